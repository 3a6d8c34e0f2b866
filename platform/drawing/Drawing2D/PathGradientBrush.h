#pragma once
// A gradient from a centre colour to the colours of a path's outline. The
// brush paints inside the path only. It is built from a Cairo mesh pattern:
// one patch per outline edge from the focus region (the outline scaled by
// FocusScales about the centre, painted in the centre colour) to the
// outline, with extra rings where a Blend or InterpolationColors bends the
// colour curve. A single ellipse with one surround colour and equal focus
// scales becomes an exact radial gradient.
#include <memory>
#include <optional>
#include <vector>

#include "platform/drawing/Brush.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/Blend.h"
#include "platform/drawing/Drawing2D/ColorBlend.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Drawing2D/MatrixOrder.h"
#include "platform/drawing/Drawing2D/WrapMode.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/RectangleF.h"

namespace System::Drawing::Drawing2D {

class PathGradientBrush : public Brush {
public:
    // Fewer than two outline points throw ArgumentException.
    explicit PathGradientBrush(const GraphicsPath& path);
    explicit PathGradientBrush(const std::vector<PointF>& points, WrapMode wrapMode = WrapMode::Clamp);
    explicit PathGradientBrush(const std::vector<Point>& points, WrapMode wrapMode = WrapMode::Clamp);

    Color GetCenterColor() const { return CenterColor_; }
    void SetCenterColor(Color c) { CenterColor_ = c; }
    // The centre defaults to the centroid of the outline.
    PointF GetCenterPoint() const { return CenterPoint_; }
    void SetCenterPoint(PointF p) { CenterPoint_ = p; }
    // One colour per outline point (a shorter list repeats its last colour).
    // More colours than points throw ArgumentException.
    std::vector<Color> GetSurroundColors() const { return SurroundColors_; }
    void SetSurroundColors(const std::vector<Color>& colors);
    // (sx, sy) in 0..1: the size of the centre-coloured focus region.
    PointF GetFocusScales() const { return FocusScales_; }
    void SetFocusScales(PointF scales) { FocusScales_ = scales; }

    // Position 0 is the outline, 1 the centre.
    Blend GetBlend() const;
    void SetBlend(const Blend& blend);
    ColorBlend GetInterpolationColors() const;
    void SetInterpolationColors(const ColorBlend& blend);
    void SetSigmaBellShape(float focus, float scale = 1.0f);
    void SetBlendTriangularShape(float focus, float scale = 1.0f);

    WrapMode GetWrapMode() const { return WrapMode_; }
    void SetWrapMode(WrapMode mode) { WrapMode_ = mode; }
    RectangleF GetRectangle() const { return bounds_; }

    Matrix GetTransform() const { return Transform_; }
    void SetTransform(const Matrix& m) { Transform_ = m; }
    void ResetTransform() { Transform_.Reset(); }
    void MultiplyTransform(const Matrix& m, MatrixOrder order = MatrixOrder::Prepend) { Transform_.Multiply(m, order); }
    void TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrder::Prepend) { Transform_.Translate(dx, dy, order); }
    void ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrder::Prepend) { Transform_.Scale(sx, sy, order); }
    void RotateTransform(float angle, MatrixOrder order = MatrixOrder::Prepend) { Transform_.Rotate(angle, order); }

    std::unique_ptr<Brush> Clone() const override { return std::make_unique<PathGradientBrush>(*this); }
    cairo_pattern_t* CreateNativePattern() const override;
    bool AppendRasterCacheKey(std::vector<double>& key) const override;

private:
    void Init(const GraphicsPath& path);
    // Colour at blend position p (0 outline .. 1 centre) between an outline colour and the centre.
    Color ColorAt(Color surround, double p) const;
    std::vector<double> RingPositions() const;
    cairo_pattern_t* CreateRadial() const;
    cairo_pattern_t* CreateMesh() const;

    GraphicsPath path_;
    std::vector<PointF> outline_;       // the flattened outline (one closed polygon per figure)
    std::vector<int> figureStarts_;     // index of each figure's first outline point
    std::vector<int> outlineSource_;    // path point of each outline point, or an encoded Bezier fraction
    bool isEllipse_ = false;
    RectangleF bounds_;
    Color CenterColor_ = Color::FromArgb(255, 0, 0, 0);
    PointF CenterPoint_;
    std::vector<Color> SurroundColors_{Color::FromArgb(255, 255, 255, 255)};
    PointF FocusScales_;
    std::optional<Blend> blend_;
    std::optional<ColorBlend> interpolation_;
    WrapMode WrapMode_ = WrapMode::Clamp;
    Matrix Transform_;
};

}  // namespace System::Drawing::Drawing2D

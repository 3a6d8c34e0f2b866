#pragma once
// A two-colour (or multi-colour) linear gradient. The gradient runs across
// Rectangle along the brush's angle; outside it the colours repeat by
// WrapMode (Tile by default). Graphics serves repeated fills from the
// gradient raster cache (see GradientCache.h).
#include <memory>
#include <optional>
#include <vector>

#include "platform/drawing/Brush.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/Blend.h"
#include "platform/drawing/Drawing2D/ColorBlend.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Drawing2D/MatrixOrder.h"
#include "platform/drawing/Drawing2D/WrapMode.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"

namespace System::Drawing::Drawing2D {

class LinearGradientBrush : public Brush {
public:
    // From point1 (color1) to point2 (color2); the rectangle is the square
    // box the two points span. Equal points throw ArgumentException.
    LinearGradientBrush(PointF point1, PointF point2, Color color1, Color color2);
    LinearGradientBrush(Point point1, Point point2, Color color1, Color color2);
    // A rectangle with zero width or height throws ArgumentException
    // "Rectangle '{X=..,Y=..,Width=..,Height=..}' cannot have a width or height equal to 0."
    LinearGradientBrush(const RectangleF& rect, Color color1, Color color2, LinearGradientMode mode);
    LinearGradientBrush(const Rectangle& rect, Color color1, Color color2, LinearGradientMode mode);
    // angle in degrees clockwise from the x axis. With isAngleScaleable the
    // angle is taken in the rectangle normalised to a square, so that 45
    // degrees always runs from corner to corner.
    LinearGradientBrush(const RectangleF& rect, Color color1, Color color2, float angle, bool isAngleScaleable = false);
    LinearGradientBrush(const Rectangle& rect, Color color1, Color color2, float angle, bool isAngleScaleable = false);

    // { start colour, end colour }. Setting needs at least two colours.
    std::vector<Color> GetLinearColors() const { return {color1_, color2_}; }
    void SetLinearColors(const std::vector<Color>& colors);
    RectangleF GetRectangle() const { return rect_; }

    // The factor blend; the default is the single factor 1 at position 1
    // (a straight blend from the start to the end colour).
    Blend GetBlend() const;
    // Factors and positions must have the same count (>= 2), positions
    // from 0 to 1; otherwise ArgumentException.
    void SetBlend(const Blend& blend);
    // Throws ArgumentException when no interpolation colours are set.
    ColorBlend GetInterpolationColors() const;
    void SetInterpolationColors(const ColorBlend& blend);
    void SetSigmaBellShape(float focus, float scale = 1.0f);
    void SetBlendTriangularShape(float focus, float scale = 1.0f);

    WrapMode GetWrapMode() const { return WrapMode_; }
    // Clamp is not valid for a linear gradient: ArgumentException.
    void SetWrapMode(WrapMode mode);
    bool GetGammaCorrection() const { return GammaCorrection_; }
    void SetGammaCorrection(bool value) { GammaCorrection_ = value; }

    Matrix GetTransform() const { return Transform_; }
    void SetTransform(const Matrix& m) { Transform_ = m; }
    void ResetTransform() { Transform_.Reset(); }
    void MultiplyTransform(const Matrix& m, MatrixOrder order = MatrixOrder::Prepend) { Transform_.Multiply(m, order); }
    void TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrder::Prepend) { Transform_.Translate(dx, dy, order); }
    void ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrder::Prepend) { Transform_.Scale(sx, sy, order); }
    void RotateTransform(float angle, MatrixOrder order = MatrixOrder::Prepend) { Transform_.Rotate(angle, order); }

    std::unique_ptr<Brush> Clone() const override { return std::make_unique<LinearGradientBrush>(*this); }
    cairo_pattern_t* CreateNativePattern() const override;
    // Appends everything that decides the brush's pixels (for the gradient raster cache).
    bool AppendRasterCacheKey(std::vector<double>& key) const override;

    // The gradient's start and end points (colour 1 at start, colour 2 at
    // end) in brush space, before Transform.
    PointF GetStartPoint() const { return start_; }
    PointF GetEndPoint() const { return end_; }

private:
    void InitAngle(const RectangleF& rect, float angle, bool scaleable);
    struct Stop { double offset; Color color; };
    std::vector<Stop> BuildStops() const;

    RectangleF rect_;
    Color color1_, color2_;
    PointF start_, end_;  // gradient axis: t = 0 at start_, t = 1 at end_
    float angle_ = 0.0f;
    bool scaleable_ = false;
    std::optional<Blend> blend_;
    std::optional<ColorBlend> interpolation_;
    WrapMode WrapMode_ = WrapMode::Tile;
    bool GammaCorrection_ = false;
    Matrix Transform_;
};

}  // namespace System::Drawing::Drawing2D

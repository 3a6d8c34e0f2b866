#pragma once
// A pen: a brush (or colour), a width and the stroke style. Width 0 strokes
// a one-device-pixel hairline. Dash lengths and the dash offset are in
// multiples of the width (Dash = 3 on 1 off, Dot = 1,1, DashDot = 3,1,1,1,
// DashDotDot = 3,1,1,1,1,1, Custom = DashPattern).
#include <memory>
#include <vector>

#include "platform/drawing/Brush.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashCap.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/LineCap.h"
#include "platform/drawing/Drawing2D/LineJoin.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Drawing2D/MatrixOrder.h"
#include "platform/drawing/Drawing2D/PenAlignment.h"
#include "platform/drawing/Drawing2D/PenType.h"

namespace System::Drawing {

class Pen {
public:
    explicit Pen(Color color, float width = 1.0f);
    explicit Pen(const Brush& brush, float width = 1.0f);
    Pen(const Pen& other);
    Pen& operator=(const Pen& other);
    Pen(Pen&&) noexcept = default;
    Pen& operator=(Pen&&) noexcept = default;
    ~Pen();

    std::unique_ptr<Pen> Clone() const { return std::make_unique<Pen>(*this); }

    // The colour of a solid pen; Empty for a pen with another kind of brush.
    Color GetColor() const;
    void SetColor(Color color);
    // The pen's own copy of its brush.
    const Brush& GetBrush() const { return *Brush_; }
    void SetBrush(const Brush& brush);
    Drawing2D::PenType GetPenType() const;

    float GetWidth() const { return Width_; }
    void SetWidth(float width) { Width_ = width; }

    Drawing2D::DashStyle GetDashStyle() const { return DashStyle_; }
    void SetDashStyle(Drawing2D::DashStyle style);
    // The pattern of the current style in multiples of the width; empty for Solid.
    std::vector<float> GetDashPattern() const;
    // Sets DashStyle to Custom. An empty pattern or an element <= 0 throws ArgumentException.
    void SetDashPattern(const std::vector<float>& pattern);
    float GetDashOffset() const { return DashOffset_; }
    void SetDashOffset(float offset) { DashOffset_ = offset; }
    Drawing2D::DashCap GetDashCap() const { return DashCap_; }
    void SetDashCap(Drawing2D::DashCap cap) { DashCap_ = cap; }

    Drawing2D::PenAlignment GetAlignment() const { return Alignment_; }
    void SetAlignment(Drawing2D::PenAlignment a) { Alignment_ = a; }
    Drawing2D::LineCap GetStartCap() const { return StartCap_; }
    void SetStartCap(Drawing2D::LineCap cap) { StartCap_ = cap; }
    Drawing2D::LineCap GetEndCap() const { return EndCap_; }
    void SetEndCap(Drawing2D::LineCap cap) { EndCap_ = cap; }
    void SetLineCap(Drawing2D::LineCap startCap, Drawing2D::LineCap endCap, Drawing2D::DashCap dashCap) {
        StartCap_ = startCap;
        EndCap_ = endCap;
        DashCap_ = dashCap;
    }
    Drawing2D::LineJoin GetLineJoin() const { return LineJoin_; }
    void SetLineJoin(Drawing2D::LineJoin join) { LineJoin_ = join; }
    float GetMiterLimit() const { return MiterLimit_; }
    void SetMiterLimit(float limit) { MiterLimit_ = limit < 1.0f ? 1.0f : limit; }

    // The pen's own transform, applied to the stroke geometry (width and dashes).
    Drawing2D::Matrix GetTransform() const { return Transform_; }
    void SetTransform(const Drawing2D::Matrix& m) { Transform_ = m; }
    void ResetTransform() { Transform_.Reset(); }
    void MultiplyTransform(const Drawing2D::Matrix& m, Drawing2D::MatrixOrder order = Drawing2D::MatrixOrder::Prepend) {
        Transform_.Multiply(m, order);
    }
    void TranslateTransform(float dx, float dy, Drawing2D::MatrixOrder order = Drawing2D::MatrixOrder::Prepend) {
        Transform_.Translate(dx, dy, order);
    }
    void ScaleTransform(float sx, float sy, Drawing2D::MatrixOrder order = Drawing2D::MatrixOrder::Prepend) {
        Transform_.Scale(sx, sy, order);
    }
    void RotateTransform(float angle, Drawing2D::MatrixOrder order = Drawing2D::MatrixOrder::Prepend) {
        Transform_.Rotate(angle, order);
    }

    // Writes the dash lengths of the current style, already multiplied by
    // scale, into out (capacity max); returns the count (0 for Solid).
    int GetScaledDashes(double scale, double* out, int max) const;

private:
    std::unique_ptr<Brush> Brush_;
    float Width_ = 1.0f;
    Drawing2D::DashStyle DashStyle_ = Drawing2D::DashStyle::Solid;
    std::vector<float> DashPattern_;
    float DashOffset_ = 0.0f;
    Drawing2D::DashCap DashCap_ = Drawing2D::DashCap::Flat;
    Drawing2D::PenAlignment Alignment_ = Drawing2D::PenAlignment::Center;
    Drawing2D::LineCap StartCap_ = Drawing2D::LineCap::Flat;
    Drawing2D::LineCap EndCap_ = Drawing2D::LineCap::Flat;
    Drawing2D::LineJoin LineJoin_ = Drawing2D::LineJoin::Miter;
    float MiterLimit_ = 10.0f;
    Drawing2D::Matrix Transform_;
};

}  // namespace System::Drawing

/*
 * Holds one colour and builds a pattern from it on request, so SetColor affects only patterns
 * created later.
 */
#pragma once
// A brush of one colour.
#include "platform/drawing/Brush.h"
#include "platform/drawing/Color.h"

namespace System::Drawing {

class SolidBrush : public Brush {
public:
    explicit SolidBrush(Color color) : Color_(color) {}

    Color GetColor() const { return Color_; }
    void SetColor(Color color) { Color_ = color; }

    // The copy has its own colour, independent of this brush.
    std::unique_ptr<Brush> Clone() const override { return std::make_unique<SolidBrush>(*this); }
    cairo_pattern_t* CreateNativePattern() const override;

private:
    Color Color_;
};

}  // namespace System::Drawing

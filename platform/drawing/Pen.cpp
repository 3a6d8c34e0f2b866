/*
 * Implements a pen that owns a clone of its brush and keeps the stroke settings beside it. Colour
 * and pen type are read from the brush's dynamic type, so replacing the brush changes both. The
 * dash style selects a built-in pattern or the stored custom one.
 */
#include "platform/drawing/Pen.h"

#include <algorithm>

#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Drawing2D/PathGradientBrush.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextureBrush.h"
#include "platform/system/Exception.h"

namespace System::Drawing {

using namespace Drawing2D;

Pen::Pen(Color color, float width) : Brush_(std::make_unique<SolidBrush>(color)), Width_(width) {}
Pen::Pen(const Brush& brush, float width) : Brush_(brush.Clone()), Width_(width) {}
Pen::~Pen() = default;

// unique_ptr can't be copied, so the members are listed by hand. A field left out here would
// silently take its default in copies, assignments and Clone(). The source must still own a brush,
// which a moved-from pen doesn't.
Pen::Pen(const Pen& other)
    : Brush_(other.Brush_->Clone()), Width_(other.Width_), DashStyle_(other.DashStyle_),
      DashPattern_(other.DashPattern_), DashOffset_(other.DashOffset_), DashCap_(other.DashCap_),
      Alignment_(other.Alignment_), StartCap_(other.StartCap_), EndCap_(other.EndCap_), LineJoin_(other.LineJoin_),
      MiterLimit_(other.MiterLimit_), Transform_(other.Transform_) {}

Pen& Pen::operator=(const Pen& other) {
    if (this != &other) {
        // Copying first means that a throwing Clone() leaves this pen unchanged; the move after it
        // is noexcept.
        Pen copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Color Pen::GetColor() const {
    if (auto* solid = dynamic_cast<const SolidBrush*>(Brush_.get())) return solid->GetColor();
    return Color::Empty;
}

void Pen::SetColor(Color color) { Brush_ = std::make_unique<SolidBrush>(color); }
void Pen::SetBrush(const Brush& brush) { Brush_ = brush.Clone(); }

PenType Pen::GetPenType() const {
    if (dynamic_cast<const SolidBrush*>(Brush_.get())) return PenType::SolidColor;
    if (dynamic_cast<const TextureBrush*>(Brush_.get())) return PenType::TextureFill;
    if (dynamic_cast<const LinearGradientBrush*>(Brush_.get())) return PenType::LinearGradient;
    if (dynamic_cast<const PathGradientBrush*>(Brush_.get())) return PenType::PathGradient;
    // The fallback for any brush not matched above, so a new brush class needs its own test before
    // this line.
    return PenType::HatchFill;
}

void Pen::SetDashStyle(DashStyle style) {
    if (int(style) < int(DashStyle::Solid) || int(style) > int(DashStyle::Custom))
        throw ArgumentException("The value of argument 'value' (" + std::to_string(int(style)) +
                                ") is invalid for Enum type 'DashStyle'.", "value");
    DashStyle_ = style;
    // Gives Custom a one-element pattern if none was ever set. An earlier custom pattern survives
    // a switch to another style and is used again here.
    if (style == DashStyle::Custom && DashPattern_.empty()) DashPattern_ = {1.0f};
}

std::vector<float> Pen::GetDashPattern() const {
    switch (DashStyle_) {
        case DashStyle::Solid: return {};
        case DashStyle::Dash: return {3, 1};
        case DashStyle::Dot: return {1, 1};
        case DashStyle::DashDot: return {3, 1, 1, 1};
        case DashStyle::DashDotDot: return {3, 1, 1, 1, 1, 1};
        case DashStyle::Custom: return DashPattern_;
    }
    return {};
}

void Pen::SetDashPattern(const std::vector<float>& pattern) {
    if (pattern.empty()) throw ArgumentException("Parameter is not valid.");
    // The negated test also rejects NaN. Checking before assigning leaves pattern and style
    // untouched on a throw.
    for (float f : pattern)
        if (!(f > 0.0f)) throw ArgumentException("Parameter is not valid.");
    DashPattern_ = pattern;
    DashStyle_ = DashStyle::Custom;
}

// Fills the caller's buffer without allocating. The built-in tables repeat those in
// GetDashPattern, so change both together. Dash with scale 2.5 writes 7.5 and 2.5 and returns 2.
int Pen::GetScaledDashes(double scale, double* out, int max) const {
    static constexpr double dash[] = {3, 1}, dot[] = {1, 1}, dashDot[] = {3, 1, 1, 1}, dashDotDot[] = {3, 1, 1, 1, 1, 1};
    const double* src = nullptr;
    int n = 0;
    switch (DashStyle_) {
        case DashStyle::Solid: return 0;
        case DashStyle::Dash: src = dash; n = 2; break;
        case DashStyle::Dot: src = dot; n = 2; break;
        case DashStyle::DashDot: src = dashDot; n = 4; break;
        case DashStyle::DashDotDot: src = dashDotDot; n = 6; break;
        case DashStyle::Custom: {
            // Elements beyond max are dropped, so a longer custom pattern is stroked with only its
            // first max lengths.
            n = std::min<int>(int(DashPattern_.size()), max);
            for (int i = 0; i < n; ++i) out[i] = DashPattern_[i] * scale;
            return n;
        }
    }
    n = std::min(n, max);
    for (int i = 0; i < n; ++i) out[i] = src[i] * scale;
    return n;
}

}  // namespace System::Drawing

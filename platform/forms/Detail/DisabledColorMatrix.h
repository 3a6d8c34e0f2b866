#pragma once
// The colour matrix of the disabled (greyed) look: half contrast, grey =
// 0.5 * luminance (0.299, 0.587, 0.114) + 0.5 * the background's brightness,
// alpha kept. ControlPaint::DrawImageDisabled draws images through it; a
// disabled control's face is painted with it set as the Graphics' colour
// filter.
#include "platform/drawing/Color.h"
#include "platform/drawing/Imaging/ColorMatrix.h"

namespace System::Windows::Forms::Detail {

inline System::Drawing::Imaging::ColorMatrix DisabledColorMatrix(System::Drawing::Color background) {
    constexpr float kContrast = 0.5f;
    const float lift = (1.0f - kContrast) * background.GetBrightness();
    const float r = 0.299f * kContrast, g = 0.587f * kContrast, b = 0.114f * kContrast;
    const float values[5][5] = {
        {r, r, r, 0, 0},
        {g, g, g, 0, 0},
        {b, b, b, 0, 0},
        {0, 0, 0, 1, 0},
        {lift, lift, lift, 0, 1},
    };
    return System::Drawing::Imaging::ColorMatrix(values);
}

}  // namespace System::Windows::Forms::Detail

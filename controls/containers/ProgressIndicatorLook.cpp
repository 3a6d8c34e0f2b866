#include "controls/containers/ProgressIndicatorLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/drawing/Drawing2D/InterpolationMode.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::RectangleF;
using System::Drawing::SolidBrush;
namespace D2 = System::Drawing::Drawing2D;

namespace {

// The opacity of circle i (1-based) of the ramp: 255 * i / n truncated,
// 31 for every circle while stopped.
// A paint draws at most this many circles: beyond a tenth of a degree apart
// further circles fall on the ones drawn, and a huge count must not make
// one paint draw millions of ellipses.
constexpr int kMaxPaintedCircles = 3600;

int RampAlpha(int i, int n, bool stopped) {
    if (stopped) return 31;
    const int alpha = static_cast<int>(255.0f * (static_cast<float>(i) / static_cast<float>(n)));
    return alpha > 255 ? 0 : alpha;
}

void PaintDefault(Graphics& g, const ProgressIndicatorLook& look) {
    const int w = look.size.Width, h = look.size.Height;
    const int n = look.circles;
    const float step = 360.0f / static_cast<float>(n);
    g.TranslateTransform(static_cast<float>(w / 2), static_cast<float>(h / 2));
    g.RotateTransform(step * static_cast<float>(look.step));
    g.SetInterpolationMode(D2::InterpolationMode::HighQualityBicubic);
    g.SetSmoothingMode(D2::SmoothingMode::AntiAlias);
    // Every circle's box lies to the lower right of the centre in its own
    // turned frame.
    const float d = static_cast<float>(w) / (4.5f / look.circleSize);
    const float e = static_cast<float>(w) / 4.5f - d;
    const RectangleF box(static_cast<float>(w / 9) + e, static_cast<float>(h / 9) + e, d, d);
    for (int i = 1; i <= std::min(n, kMaxPaintedCircles); ++i) {
        SolidBrush brush(Color::FromArgb(RampAlpha(i, look.rampCircles, look.stopped), look.color));
        g.FillEllipse(brush, box);
        g.RotateTransform(step);
    }
}

void PaintWindows(Graphics& g, const ProgressIndicatorLook& look) {
    g.SetSmoothingMode(D2::SmoothingMode::HighQuality);
    const int n = look.circles;
    const int side = std::min(look.size.Width, look.size.Height);
    const float centre = static_cast<float>(side / 2);
    const float ring = static_cast<float>(side / 2) - look.circleSize - static_cast<float>(n - 1) * 1.0f;
    const int angleStep = 360 / n;
    // A full turn starts again from position 0.
    const int first = look.step >= n ? 0 : look.step;
    SolidBrush brush(look.color);
    for (int j = 0; j < std::min(n, kMaxPaintedCircles); ++j) {
        const int m = (first + j) % n;
        const double angle = static_cast<double>(angleStep * m) * std::numbers::pi / 180.0;
        const float x = centre + static_cast<float>(ring * std::cos(angle));
        const float y = centre + static_cast<float>(ring * std::sin(angle));
        const float r = look.circleSize + static_cast<float>(j) * 1.0f;
        g.FillEllipse(brush, RectangleF(x - r, y - r, 2.0f * r, 2.0f * r));
    }
}

}  // namespace

void PaintProgressIndicator(Graphics& g, const ProgressIndicatorLook& look) {
    if (look.circles <= 0 || look.size.Width <= 0 || look.size.Height <= 0) return;
    System::Drawing::GraphicsStateGuard guard(g);
    if (look.style == Enums::ProgressIndicatorStyle::Windows)
        PaintWindows(g, look);
    else
        PaintDefault(g, look);
}

}  // namespace Orva::Qiv::WinForms

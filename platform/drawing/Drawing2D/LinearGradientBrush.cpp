// Linear gradients as Cairo linear patterns, optionally served from the
// gradient raster cache.
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/Detail/CairoPtr.h"
#include "platform/system/Exception.h"

namespace System::Drawing::Drawing2D {

namespace {
// Reduces each way of defining a linear gradient to one axis, start_ to end_, and turns that axis
// plus the colour settings into a Cairo pattern. The constructors fix the axis, either from two
// points or through InitAngle. SetBlend and SetInterpolationColors each clear the other's state,
// so at most one of the two is set. BuildStops resolves colours, blend and gamma into a plain stop
// list, and both CreateNativePattern and AppendRasterCacheKey read that list, which keeps the
// cache key in step with what is painted.
constexpr double Pi = 3.14159265358979323846;

// Only exact zeros are rejected, because InitAngle divides by the sides and by the projected span;
// negative sizes pass.
void CheckRect(const RectangleF& rect) {
    if (rect.Width == 0.0f || rect.Height == 0.0f)
        throw ArgumentException("Rectangle '" + rect.ToString() + "' cannot have a width or height equal to 0.");
}

Color Lerp(Color a, Color b, double f) {
    // Blend factors are not range-checked, so a channel can overshoot: 0 to 255 at factor 1.5
    // rounds to 383 and is clamped to 255.
    auto ch = [f](int x, int y) { return int(std::lround(x + (y - x) * f)); };
    return Color::FromArgb(std::clamp(ch(a.GetA(), b.GetA()), 0, 255), std::clamp(ch(a.GetR(), b.GetR()), 0, 255),
                           std::clamp(ch(a.GetG(), b.GetG()), 0, 255), std::clamp(ch(a.GetB(), b.GetB()), 0, 255));
}

void CheckBlend(const std::vector<float>& factorsOrColors, std::size_t colorCount, const std::vector<float>& positions) {
    (void)factorsOrColors;
    if (colorCount != positions.size() || positions.empty())
        throw ArgumentException("Parameter is not valid.");
    // A single entry may sit at any position; two or more must cover exactly 0 to 1.
    if (positions.size() >= 2 && (positions.front() != 0.0f || positions.back() != 1.0f))
        throw ArgumentException("Parameter is not valid.");
    // Equal neighbours are accepted and give a hard colour step.
    for (std::size_t i = 1; i < positions.size(); ++i)
        if (positions[i] < positions[i - 1]) throw ArgumentException("Parameter is not valid.");
}

Blend BellBlend(float focus, float scale) {
    if (focus < 0 || focus > 1 || scale < 0 || scale > 1) throw ArgumentException("Parameter is not valid.");
    // A smooth bell: a raised cosine rising from 0 at each end to scale at focus.
    constexpr int n = 33;
    Blend b(n);
    for (int i = 0; i < n; ++i) {
        // The step is 1/32, which float holds exactly, so the last position is exactly 1 as
        // CheckBlend demands.
        float p = float(i) / (n - 1);
        double v;
        // The tests for focus 0 and 1 avoid dividing by a zero-length side. With focus 0.5, p =
        // 0.25 gives (1 - cos(pi/2)) / 2 = 0.5, then times scale.
        if (p <= focus)
            v = focus == 0 ? 1.0 : (1 - std::cos(Pi * p / focus)) / 2;
        else
            v = focus == 1 ? 1.0 : (1 - std::cos(Pi * (1 - p) / (1 - focus))) / 2;
        b.Positions[i] = p;
        b.Factors[i] = float(v * scale);
    }
    return b;
}

Blend TriangularBlend(float focus, float scale) {
    if (focus < 0 || focus > 1 || scale < 0 || scale > 1) throw ArgumentException("Parameter is not valid.");
    // A peak at either end needs two entries; the three-entry form would put two of them at the
    // same position.
    if (focus == 0) return Blend({scale, 0}, {0, 1});
    if (focus == 1) return Blend({0, scale}, {0, 1});
    return Blend({0, scale, 0}, {0, focus, 1});
}

// The sRGB transfer curve, from an 8-bit channel to linear light in 0..1; FromLinear is its
// inverse.
double ToLinear(int c) {
    double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
int FromLinear(double v) {
    double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return std::clamp(int(std::lround(s * 255.0)), 0, 255);
}
}  // namespace

LinearGradientBrush::LinearGradientBrush(PointF point1, PointF point2, Color color1, Color color2)
    : color1_(color1), color2_(color2), start_(point1), end_(point2) {
    if (point1 == point2) throw ArgumentException("Parameter is not valid.");
    float w = std::fabs(point2.X - point1.X), h = std::fabs(point2.Y - point1.Y);
    float x = std::min(point1.X, point2.X), y = std::min(point1.Y, point2.Y);
    // A horizontal or vertical axis has no extent in one direction, so the box becomes a square
    // centred on the line: (10,20) to (50,20) gives X=10, Y=0, 40 by 40. Both sides can't be 0
    // here because equal points have already thrown.
    if (w == 0) { w = h; x -= w / 2; }
    if (h == 0) { h = w; y -= h / 2; }
    rect_ = RectangleF(x, y, w, h);
    angle_ = float(std::atan2(point2.Y - point1.Y, point2.X - point1.X) * 180.0 / Pi);
}

LinearGradientBrush::LinearGradientBrush(Point point1, Point point2, Color color1, Color color2)
    : LinearGradientBrush(PointF(point1), PointF(point2), color1, color2) {}

LinearGradientBrush::LinearGradientBrush(const RectangleF& rect, Color color1, Color color2, LinearGradientMode mode)
    : color1_(color1), color2_(color2) {
    CheckRect(rect);
    // The diagonal modes use the scaleable form, so their direction follows the rectangle's
    // proportions instead of a fixed 45 or 135 degrees.
    switch (mode) {
        case LinearGradientMode::Horizontal: InitAngle(rect, 0.0f, false); break;
        case LinearGradientMode::Vertical: InitAngle(rect, 90.0f, false); break;
        case LinearGradientMode::ForwardDiagonal: InitAngle(rect, 45.0f, true); break;
        case LinearGradientMode::BackwardDiagonal: InitAngle(rect, 135.0f, true); break;
        default:
            throw ArgumentException("The value of argument 'linearGradientMode' (" + std::to_string(int(mode)) +
                                    ") is invalid for Enum type 'LinearGradientMode'.", "linearGradientMode");
    }
}

LinearGradientBrush::LinearGradientBrush(const Rectangle& rect, Color color1, Color color2, LinearGradientMode mode)
    : LinearGradientBrush(RectangleF(rect), color1, color2, mode) {}

LinearGradientBrush::LinearGradientBrush(const RectangleF& rect, Color color1, Color color2, float angle,
                                         bool isAngleScaleable)
    : color1_(color1), color2_(color2) {
    CheckRect(rect);
    InitAngle(rect, angle, isAngleScaleable);
}

LinearGradientBrush::LinearGradientBrush(const Rectangle& rect, Color color1, Color color2, float angle,
                                         bool isAngleScaleable)
    : LinearGradientBrush(RectangleF(rect), color1, color2, angle, isAngleScaleable) {}

// Finds the axis by projecting the four corners on the gradient direction. For a 200 by 100
// rectangle at the origin, 45 degrees and scaleable, the projections are 0, 0.707, 0.707 and
// 1.414, so a = 0.0025, b = 0.005 and the axis ends at (80,160). That point lies outside the
// rectangle, yet t is 1 at corner (200,100) and 0.5 at the other two.
void LinearGradientBrush::InitAngle(const RectangleF& rect, float angle, bool scaleable) {
    rect_ = rect;
    angle_ = angle;
    scaleable_ = scaleable;
    double th = std::fmod(double(angle), 360.0) * Pi / 180.0;
    double c = std::cos(th), s = std::sin(th);
    // Without rounding, cos(90 degrees) is a tiny non-zero number and the axis would not be
    // exactly vertical.
    if (std::fmod(angle, 90.0f) == 0.0f) { c = std::round(c); s = std::round(s); }
    // t(x, y) = a*x + b*y + k, 0 at the first corner the gradient reaches and 1 at the last.
    double sx = scaleable ? 1.0 / rect.Width : 1.0, sy = scaleable ? 1.0 / rect.Height : 1.0;
    double corners[4][2] = {{rect.X, rect.Y}, {rect.X + double(rect.Width), rect.Y},
                            {rect.X, rect.Y + double(rect.Height)}, {rect.X + double(rect.Width), rect.Y + double(rect.Height)}};
    double minP = 0, maxP = 0;
    int minI = 0;
    for (int i = 0; i < 4; ++i) {
        double p = (corners[i][0] - rect.X) * sx * c + (corners[i][1] - rect.Y) * sy * s;
        // The strict comparison keeps the first corner on a tie, so at 0 and 90 degrees the axis
        // starts at the rectangle's X, Y.
        if (i == 0 || p < minP) { minP = p; minI = i; }
        if (i == 0 || p > maxP) maxP = p;
    }
    double span = maxP - minP;
    double a = sx * c / span, b = sy * s / span;
    // Moving by (a, b) / len2 raises t by exactly 1, which gives the end point from the start
    // corner.
    double len2 = a * a + b * b;
    start_ = PointF(float(corners[minI][0]), float(corners[minI][1]));
    end_ = PointF(float(corners[minI][0] + a / len2), float(corners[minI][1] + b / len2));
}

void LinearGradientBrush::SetLinearColors(const std::vector<Color>& colors) {
    // Colours after the second are ignored.
    if (colors.size() < 2) throw ArgumentException("Parameter is not valid.");
    color1_ = colors[0];
    color2_ = colors[1];
}

Blend LinearGradientBrush::GetBlend() const {
    if (blend_) return *blend_;
    return Blend({1.0f}, {1.0f});
}

void LinearGradientBrush::SetBlend(const Blend& blend) {
    // Validation comes before any assignment, so a rejected blend leaves the brush unchanged.
    CheckBlend(blend.Factors, blend.Factors.size(), blend.Positions);
    blend_ = blend;
    // BuildStops looks at interpolation_ first; left set, it would hide the new blend.
    interpolation_.reset();
}

ColorBlend LinearGradientBrush::GetInterpolationColors() const {
    if (!interpolation_) throw ArgumentException("Property must be set to a valid ColorBlend object to use interpolation colors.");
    return *interpolation_;
}

void LinearGradientBrush::SetInterpolationColors(const ColorBlend& blend) {
    if (blend.Colors.size() < 2) throw ArgumentException("Parameter is not valid.");
    CheckBlend({}, blend.Colors.size(), blend.Positions);
    interpolation_ = blend;
    blend_.reset();
}

void LinearGradientBrush::SetSigmaBellShape(float focus, float scale) { SetBlend(BellBlend(focus, scale)); }
void LinearGradientBrush::SetBlendTriangularShape(float focus, float scale) { SetBlend(TriangularBlend(focus, scale)); }

void LinearGradientBrush::SetWrapMode(WrapMode mode) {
    // Values cast from integers outside the enumeration are refused along with Clamp.
    if (mode == WrapMode::Clamp || int(mode) < 0 || int(mode) > int(WrapMode::Clamp))
        throw ArgumentException("Parameter is not valid.");
    WrapMode_ = mode;
}

// Interpolation colours win over a factor blend, and the plain colour pair is the fallback. A
// factor of 0 means color1_ and 1 means color2_.
std::vector<LinearGradientBrush::Stop> LinearGradientBrush::BuildStops() const {
    std::vector<Stop> stops;
    if (interpolation_) {
        for (std::size_t i = 0; i < interpolation_->Colors.size(); ++i)
            stops.push_back({interpolation_->Positions[i], interpolation_->Colors[i]});
    } else if (blend_) {
        for (std::size_t i = 0; i < blend_->Factors.size(); ++i)
            stops.push_back({blend_->Positions[i], Lerp(color1_, color2_, blend_->Factors[i])});
        // One stop alone would paint a solid colour. Starting from color1_ at 0 makes the default
        // blend, factor 1 at position 1, equal to the plain two-colour gradient.
        if (stops.size() == 1) stops.insert(stops.begin(), Stop{0.0, color1_});
    } else {
        stops = {{0.0, color1_}, {1.0, color2_}};
    }
    // Cairo blends stored channel values linearly between stops, so the curve is approximated by
    // 16 short pieces per segment; two stops become 17. Halfway from black to white this yields
    // 188 instead of 128.
    if (GammaCorrection_ && stops.size() >= 2) {
        // Interpolate in linear light: sample each segment finely in sRGB.
        std::vector<Stop> fine;
        constexpr int steps = 16;
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            const Stop& a = stops[i];
            const Stop& b = stops[i + 1];
            for (int k = 0; k < steps; ++k) {
                double f = double(k) / steps;
                auto mix = [&](int x, int y) { return FromLinear(ToLinear(x) + (ToLinear(y) - ToLinear(x)) * f); };
                // Alpha is coverage, not light, so it is mixed without the transfer curve.
                int alpha = int(std::lround(a.color.GetA() + (b.color.GetA() - a.color.GetA()) * f));
                fine.push_back({a.offset + (b.offset - a.offset) * f,
                                Color::FromArgb(alpha, mix(a.color.GetR(), b.color.GetR()),
                                                mix(a.color.GetG(), b.color.GetG()), mix(a.color.GetB(), b.color.GetB()))});
            }
        }
        // Each segment omits its own end, which the next one supplies as its start; only the final
        // stop has to be added.
        fine.push_back(stops.back());
        stops = std::move(fine);
    }
    return stops;
}

// Returns null when the transform can't be inverted, so callers must handle that. Otherwise the
// caller owns the pattern reference and releases it with cairo_pattern_destroy.
cairo_pattern_t* LinearGradientBrush::CreateNativePattern() const {
    if (!Transform_.IsInvertible()) return nullptr;
    cairo_pattern_t* p = cairo_pattern_create_linear(start_.X, start_.Y, end_.X, end_.Y);
    for (const Stop& s : BuildStops()) {
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.GetR() / 255.0, s.color.GetG() / 255.0,
                                          s.color.GetB() / 255.0, s.color.GetA() / 255.0);
    }
    cairo_pattern_set_extend(p, WrapMode_ == WrapMode::Tile ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_REFLECT);
    if (!Transform_.IsIdentity()) {
        // Cairo's pattern matrix maps user space to pattern space, the opposite direction to
        // Transform_, hence the inverse.
        Matrix inv = Transform_;
        inv.Invert();
        auto e = inv.ToCairoOrder();
        cairo_matrix_t m;
        cairo_matrix_init(&m, e[0], e[1], e[2], e[3], e[4], e[5]);
        cairo_pattern_set_matrix(p, &m);
    }
    return p;
}

// Gamma, blend and interpolation need no entries of their own because they act only through the
// stops. The key is 11 fixed numbers followed by offset and colour pairs. New state that
// CreateNativePattern reads must be added here, or different brushes would share a key.
bool LinearGradientBrush::AppendRasterCacheKey(std::vector<double>& key) const {
    key.insert(key.end(), {start_.X, start_.Y, end_.X, end_.Y, double(WrapMode_)});
    for (float e : Transform_.GetElements()) key.push_back(e);
    for (const Stop& s : BuildStops()) {
        key.push_back(s.offset);
        key.push_back(double(std::uint32_t(s.color.ToArgb())));
    }
    return true;
}

}  // namespace System::Drawing::Drawing2D

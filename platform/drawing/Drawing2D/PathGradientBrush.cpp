// Path gradients emulated with Cairo mesh and radial patterns.
#include "platform/drawing/Drawing2D/PathGradientBrush.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Exception.h"

namespace System::Drawing::Drawing2D {

namespace {
// Paints a gradient that runs from a path's outline to a centre point, by building Cairo patterns.
// Init, run by the constructors, flattens the path into outline_, remembers in outlineSource_
// which path point each entry came from, and picks the default centre. ColorAt gives the colour at
// a position p that is 0 on the outline and 1 at the centre, and RingPositions lists where that
// colour function bends. CreateNativePattern then picks a radial pattern for simple ellipses and a
// mesh of patches for the rest, both drawn from those two helpers.
constexpr std::uint8_t TypeMask = 7;
constexpr std::uint8_t TypeStart = 0;
constexpr std::uint8_t TypeBezier = 3;

// Channels in 0..1, not multiplied by alpha, which is the form Cairo's colour calls take.
struct Rgba {
    double r, g, b, a;
};

Rgba ToRgba(Color c) { return {c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0}; }

// f is not limited to 0..1; ToColor clamps whatever overshoots.
Rgba Mix(Rgba x, Rgba y, double f) {
    return {x.r + (y.r - x.r) * f, x.g + (y.g - x.g) * f, x.b + (y.b - x.b) * f, x.a + (y.a - x.a) * f};
}

Color ToColor(Rgba c) {
    auto b = [](double v) { return std::clamp(int(std::lround(v * 255.0)), 0, 255); };
    return Color::FromArgb(b(c.a), b(c.r), b(c.g), b(c.b));
}

// Piecewise-linear lookup of values at positions.
template <class T, class F>
auto Lookup(const std::vector<float>& positions, const std::vector<T>& values, double p, F mix) {
    // Both vectors must be non-empty and of equal length. The end cases go through mix too, so
    // each return has the same type.
    if (p <= positions.front()) return mix(values.front(), values.front(), 0.0);
    for (std::size_t i = 1; i < positions.size(); ++i) {
        if (p <= positions[i]) {
            double span = positions[i] - positions[i - 1];
            // p is above the previous position here, so at a repeated position the earlier value
            // wins. With positions 0, 0.4, 1 and p = 0.7, f is 0.3 / 0.6 = 0.5.
            double f = span > 0 ? (p - positions[i - 1]) / span : 1.0;
            return mix(values[i - 1], values[i], f);
        }
    }
    return mix(values.back(), values.back(), 0.0);
}

void CheckBlendPositions(std::size_t count, const std::vector<float>& positions) {
    if (count != positions.size() || positions.empty()) throw ArgumentException("Parameter is not valid.");
    // One entry may have any position; from two on, the ends must be exactly 0 and 1.
    if (positions.size() >= 2 && (positions.front() != 0.0f || positions.back() != 1.0f))
        throw ArgumentException("Parameter is not valid.");
}
}  // namespace

PathGradientBrush::PathGradientBrush(const GraphicsPath& path) { Init(path); }

PathGradientBrush::PathGradientBrush(const std::vector<PointF>& points, WrapMode wrapMode) : WrapMode_(wrapMode) {
    if (points.size() < 2) throw ArgumentException("Parameter is not valid.");
    // Builds one polygon: the first point starts the figure, the rest are line points. The flag on
    // the last lies outside TypeMask, so Init's type tests don't see it.
    std::vector<std::uint8_t> types(points.size(), 1);
    types[0] = 0;
    types.back() |= 0x80;
    Init(GraphicsPath(points, types));
}

PathGradientBrush::PathGradientBrush(const std::vector<Point>& points, WrapMode wrapMode)
    : PathGradientBrush(
          [&] {
              std::vector<PointF> p;
              for (auto& q : points) p.push_back(PointF(q));
              return p;
          }(),
          wrapMode) {}

// Must run once per object, because it appends to outline_, outlineSource_ and figureStarts_
// without clearing them. The first two stay parallel: each push to one has a matching push to the
// other.
void PathGradientBrush::Init(const GraphicsPath& path) {
    const auto& pts = path.GetPathPoints();
    const auto& types = path.GetPathTypes();
    if (pts.size() < 2) throw ArgumentException("Parameter is not valid.");
    path_ = path;
    bounds_ = path.GetBounds();

    // Flatten: on-curve points keep their index; points inside a Bezier
    // segment carry the fraction between the segment's end indices.
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Starts are indices into outline_, not into the path, since curves add points and shift
        // everything after them.
        if ((types[i] & TypeMask) == TypeStart) figureStarts_.push_back(int(outline_.size()));
        // The bounds tests guard the reads from i - 1 to i + 2. Bezier points without a full
        // segment are taken as plain outline points.
        if ((types[i] & TypeMask) == TypeBezier && i + 2 < pts.size() && i > 0) {
            PointF p0 = pts[i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[i + 2];
            // The control polygon is never shorter than the curve, so it serves as a cheap length
            // estimate: about one step per 3 units, kept within 4 to 64. A length of 90 gives 30
            // steps.
            double len = std::hypot(p1.X - p0.X, p1.Y - p0.Y) + std::hypot(p2.X - p1.X, p2.Y - p1.Y) +
                         std::hypot(p3.X - p2.X, p3.Y - p2.Y);
            int steps = std::clamp(int(len / 3.0), 4, 64);
            // Starts at 1 because the segment's first point is already in the outline.
            for (int k = 1; k <= steps; ++k) {
                double t = double(k) / steps, u = 1 - t;
                double x = u * u * u * p0.X + 3 * u * u * t * p1.X + 3 * u * t * t * p2.X + t * t * t * p3.X;
                double y = u * u * u * p0.Y + 3 * u * u * t * p1.Y + 3 * u * t * t * p2.Y + t * t * t * p3.Y;
                outline_.push_back({float(x), float(y)});
                // Inside the segment: -(from * 1000 + fraction * 999) - 1, where
                // from is the segment's first point; CreateMesh decodes it.
                outlineSource_.push_back(k == steps ? int(i + 2) : -(int(i - 1) * 1000 + int(t * 999)) - 1);
            }
            // Together with the loop's own increment this skips all three Bezier points.
            i += 2;
        } else {
            outline_.push_back(pts[i]);
            outlineSource_.push_back(int(i));
        }
    }

    // Default centre: the area centroid of the outline (the mean of its points if it has no area).
    double area = 0, cx = 0, cy = 0;
    for (std::size_t f = 0; f < figureStarts_.size(); ++f) {
        std::size_t s = figureStarts_[f];
        std::size_t e = f + 1 < figureStarts_.size() ? std::size_t(figureStarts_[f + 1]) : outline_.size();
        for (std::size_t i = s; i < e; ++i) {
            const PointF& a = outline_[i];
            // The last point joins back to the figure's first, so open figures are measured as if
            // closed.
            const PointF& b = outline_[i + 1 < e ? i + 1 : s];
            double cross = double(a.X) * b.Y - double(b.X) * a.Y;
            // The cross products sum to twice the signed area, which is why the divisor below is 3
            // * area and not 6. For a square from 0 to 2, area is 8 and cx is 24, giving 24 / 24 =
            // 1. Figures wound the opposite way subtract.
            area += cross;
            cx += (a.X + b.X) * cross;
            cy += (a.Y + b.Y) * cross;
        }
    }
    // Collinear outlines sum to almost nothing, and dividing by that would throw the centre far
    // away.
    if (std::fabs(area) > 1e-9) {
        CenterPoint_ = PointF(float(cx / (3 * area)), float(cy / (3 * area)));
    } else {
        for (auto& p : outline_) { cx += p.X; cy += p.Y; }
        CenterPoint_ = PointF(float(cx / outline_.size()), float(cy / outline_.size()));
    }

    // Recognises an ellipse by building one over the same bounds and comparing points and types in
    // order. An ellipse whose points start elsewhere does not match and is painted as a mesh.
    GraphicsPath ellipse;
    ellipse.AddEllipse(bounds_);
    // Equal counts must be established first, since the loop indexes both paths with the same i.
    if (ellipse.GetPointCount() == int(pts.size()) && figureStarts_.size() == 1) {
        bool same = true;
        for (std::size_t i = 0; i < pts.size() && same; ++i)
            same = std::fabs(pts[i].X - ellipse.GetPathPoints()[i].X) < 1e-3f &&
                   std::fabs(pts[i].Y - ellipse.GetPathPoints()[i].Y) < 1e-3f &&
                   (types[i] & TypeMask) == (ellipse.GetPathTypes()[i] & TypeMask);
        isEllipse_ = same;
    }
}

void PathGradientBrush::SetSurroundColors(const std::vector<Color>& colors) {
    // At least one colour is required because CreateRadial takes the front one and CreateMesh
    // computes size() - 1. Fewer colours than points is fine: the last one is reused.
    if (colors.empty() || colors.size() > std::size_t(path_.GetPointCount()))
        throw ArgumentException("Parameter is not valid.");
    SurroundColors_ = colors;
}

Blend PathGradientBrush::GetBlend() const {
    if (blend_) return *blend_;
    return Blend({1.0f}, {0.0f});
}

void PathGradientBrush::SetBlend(const Blend& blend) {
    CheckBlendPositions(blend.Factors.size(), blend.Positions);
    blend_ = blend;
    // ColorAt consults interpolation_ first, so it has to be cleared for the blend to take effect.
    interpolation_.reset();
}

ColorBlend PathGradientBrush::GetInterpolationColors() const {
    // Unset colours are not an error here, unlike in LinearGradientBrush, which throws.
    if (!interpolation_) return ColorBlend(0);
    return *interpolation_;
}

void PathGradientBrush::SetInterpolationColors(const ColorBlend& blend) {
    if (blend.Colors.size() < 2) throw ArgumentException("Parameter is not valid.");
    CheckBlendPositions(blend.Colors.size(), blend.Positions);
    interpolation_ = blend;
    blend_.reset();
}

// Position 0 is the outline and 1 the centre, so focus is where the centre colour is strongest,
// and scale is how much of it is mixed in there.
void PathGradientBrush::SetSigmaBellShape(float focus, float scale) {
    if (focus < 0 || focus > 1 || scale < 0 || scale > 1) throw ArgumentException("Parameter is not valid.");
    constexpr int n = 33;
    Blend b(n);
    for (int i = 0; i < n; ++i) {
        float p = float(i) / (n - 1);
        // Focus 0 and 1 are handled apart to avoid a division by zero.
        double v = p <= focus ? (focus == 0 ? 1.0 : (1 - std::cos(3.14159265358979 * p / focus)) / 2)
                              : (focus == 1 ? 1.0 : (1 - std::cos(3.14159265358979 * (1 - p) / (1 - focus))) / 2);
        b.Positions[i] = p;
        b.Factors[i] = float(v * scale);
    }
    SetBlend(b);
}

void PathGradientBrush::SetBlendTriangularShape(float focus, float scale) {
    if (focus < 0 || focus > 1 || scale < 0 || scale > 1) throw ArgumentException("Parameter is not valid.");
    if (focus == 0)
        SetBlend(Blend({scale, 0}, {0, 1}));
    else if (focus == 1)
        SetBlend(Blend({0, scale}, {0, 1}));
    else
        SetBlend(Blend({0, scale, 0}, {0, focus, 1}));
}

Color PathGradientBrush::ColorAt(Color surround, double p) const {
    // Interpolation colours replace both the surround and the centre colour, so surround has no
    // effect in this case.
    if (interpolation_)
        return Lookup(interpolation_->Positions, interpolation_->Colors, p,
                      [](Color a, Color b, double f) { return ToColor(Mix(ToRgba(a), ToRgba(b), f)); });
    double f = p;
    if (blend_) {
        // A single factor is the same mix at every distance from the outline.
        if (blend_->Factors.size() == 1)
            f = blend_->Factors[0];
        else
            f = Lookup(blend_->Positions, blend_->Factors, p, [](float a, float b, double t) { return a + (b - a) * t; });
    }
    // With a black surround, a white centre, factors 0, 1, 0 at 0, 0.5, 1 and p = 0.25, f is 0.5
    // and each channel becomes 128.
    return ToColor(Mix(ToRgba(surround), ToRgba(CenterColor_), f));
}

// Cairo blends linearly between rings, so a ring is needed at each position where the colour
// function changes slope. Positions 0, 0.3, 1 give three rings and hence two bands. A one-factor
// blend is constant and adds none.
std::vector<double> PathGradientBrush::RingPositions() const {
    std::vector<double> r{0.0, 1.0};
    if (interpolation_) r.insert(r.end(), interpolation_->Positions.begin(), interpolation_->Positions.end());
    if (blend_ && blend_->Positions.size() > 1) r.insert(r.end(), blend_->Positions.begin(), blend_->Positions.end());
    for (auto& v : r) v = std::clamp(v, 0.0, 1.0);
    // std::unique removes only adjacent duplicates, so the sort has to come first; 0 and 1 usually
    // occur twice.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

namespace {
// The transform must be invertible, which CreateNativePattern checks beforehand; Invert throws
// otherwise.
void SetMatrix(cairo_pattern_t* p, const Matrix& transform, const cairo_matrix_t* extra) {
    cairo_matrix_t m;
    cairo_matrix_init_identity(&m);
    if (!transform.IsIdentity()) {
        Matrix inv = transform;
        inv.Invert();
        auto e = inv.ToCairoOrder();
        cairo_matrix_init(&m, e[0], e[1], e[2], e[3], e[4], e[5]);
    }
    // cairo_matrix_multiply applies its first operand first: user space goes to brush space, then
    // through extra.
    if (extra) cairo_matrix_multiply(&m, &m, extra);
    cairo_pattern_set_matrix(p, &m);
}
}  // namespace

// Works in a space where the ellipse is the unit circle, so one circular gradient fits any
// proportions. The caller guarantees non-zero width and height, which are divided by here.
cairo_pattern_t* PathGradientBrush::CreateRadial() const {
    double a = bounds_.Width / 2.0, b = bounds_.Height / 2.0;
    double ex = bounds_.X + a, ey = bounds_.Y + b;
    double fx = (CenterPoint_.X - ex) / a, fy = (CenterPoint_.Y - ey) / b;
    // One focus scale is enough, since this path is taken only when both are equal.
    double s = std::clamp(double(FocusScales_.X), 0.0, 1.0);
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, 0.0, 0.0, 0.0, 1.0);
    Color surround = SurroundColors_.front();
    auto add = [&](double t, Color c) {
        cairo_pattern_add_color_stop_rgba(p, t, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
    };
    Color centre = ColorAt(surround, 1.0);
    // Stop 0 and the innermost ring at s share the centre colour, which leaves the focus area
    // solid.
    add(0.0, centre);
    auto rings = RingPositions();
    // Rings count inward while Cairo's offsets count outward, hence the reverse walk. With s =
    // 0.2, rings 1, 0.5 and 0 land at 0.2, 0.6 and 1.
    for (auto it = rings.rbegin(); it != rings.rend(); ++it) add(s + (1.0 - *it) * (1.0 - s), ColorAt(surround, *it));
    // Nothing is painted beyond the ellipse.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
    cairo_matrix_t toUnit;
    cairo_matrix_init_scale(&toUnit, 1.0 / a, 1.0 / b);
    // cairo_matrix_translate takes effect before the existing scale, so a point maps to ((x - ex)
    // / a, (y - ey) / b).
    cairo_matrix_translate(&toUnit, -ex, -ey);
    SetMatrix(p, Transform_, &toUnit);
    return p;
}

// Lays one four-sided patch for each pair of outline edge and ring band, with a colour at each
// corner. The caller owns the returned pattern.
cairo_pattern_t* PathGradientBrush::CreateMesh() const {
    cairo_pattern_t* p = cairo_pattern_create_mesh();
    auto rings = RingPositions();
    const auto& pts = path_.GetPathPoints();
    double sx = std::clamp(double(FocusScales_.X), 0.0, 1.0), sy = std::clamp(double(FocusScales_.Y), 0.0, 1.0);
    double cx = CenterPoint_.X, cy = CenterPoint_.Y;
    auto surroundOf = [&](int pathIndex) {
        // Path points past the end of the colour list take the last colour.
        std::size_t i = std::min<std::size_t>(std::size_t(pathIndex), SurroundColors_.size() - 1);
        return ToRgba(SurroundColors_[i]);
    };
    // Surround colour of each outline point (interpolated inside Bezier segments).
    std::vector<Rgba> colour(outline_.size());
    for (std::size_t i = 0; i < outline_.size(); ++i) {
        int src = outlineSource_[i];
        if (src >= 0) {
            colour[i] = surroundOf(src);
        } else {
            // Undoes Init's packing: segment start 3 at fraction 0.5 was stored as -(3000 + 499) -
            // 1 = -3500, and gives back code 3499, from 3 and t = 499 / 999. The extra -1 keeps
            // start 0 with fraction 0 negative, apart from the plain indices.
            int code = -(src + 1);
            int from = code / 1000;
            double t = (code % 1000) / 999.0;
            // A Bezier segment ends three path points after its start.
            colour[i] = Mix(surroundOf(from), surroundOf(std::min<int>(from + 3, int(pts.size()) - 1)), t);
        }
    }
    // Position 1 is the outline shrunk toward the centre by the focus scales, not always the
    // centre itself. With centre 50, b.X = 100 and scale 0.2, the inner end is 60 and position 0.5
    // gives 80.
    auto ringPoint = [&](const PointF& b, double pos) {
        double fx = cx + (b.X - cx) * sx, fy = cy + (b.Y - cy) * sy;
        return std::pair<double, double>(b.X + (fx - b.X) * pos, b.Y + (fy - b.Y) * pos);
    };
    auto colourAt = [&](const Rgba& surround, double pos) { return ToRgba(ColorAt(ToColor(surround), pos)); };
    auto corner = [&](int idx, const Rgba& c) { cairo_mesh_pattern_set_corner_color_rgba(p, idx, c.r, c.g, c.b, c.a); };

    for (std::size_t f = 0; f < figureStarts_.size(); ++f) {
        std::size_t s = figureStarts_[f];
        std::size_t e = f + 1 < figureStarts_.size() ? std::size_t(figureStarts_[f + 1]) : outline_.size();
        // A closing point equal to the first adds nothing.
        if (e - s >= 2 && outline_[e - 1] == outline_[s]) --e;
        // A figure reduced to a single point has no edge to build a patch from.
        if (e - s < 2) continue;
        for (std::size_t i = s; i < e; ++i) {
            // The last point connects to the first, closing the figure.
            std::size_t j = i + 1 < e ? i + 1 : s;
            for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
                auto a0 = ringPoint(outline_[i], rings[k]), b0 = ringPoint(outline_[j], rings[k]);
                auto b1 = ringPoint(outline_[j], rings[k + 1]), a1 = ringPoint(outline_[i], rings[k + 1]);
                cairo_mesh_pattern_begin_patch(p);
                cairo_mesh_pattern_move_to(p, a0.first, a0.second);
                cairo_mesh_pattern_line_to(p, b0.first, b0.second);
                cairo_mesh_pattern_line_to(p, b1.first, b1.second);
                cairo_mesh_pattern_line_to(p, a1.first, a1.second);
                // Corner numbers follow the order in which the patch's points were given: a0, b0,
                // b1, a1. Changing one order without the other would swap colours.
                corner(0, colourAt(colour[i], rings[k]));
                corner(1, colourAt(colour[j], rings[k]));
                corner(2, colourAt(colour[j], rings[k + 1]));
                corner(3, colourAt(colour[i], rings[k + 1]));
                cairo_mesh_pattern_end_patch(p);
            }
            // With both scales 0 the innermost ring has already collapsed onto the centre and
            // leaves no area to fill.
            if (sx > 0 || sy > 0) {
                // The focus region in the centre colour.
                auto a = ringPoint(outline_[i], 1.0), b = ringPoint(outline_[j], 1.0);
                // Using CenterColor_ as the surround makes the mix yield that colour whatever the
                // factor; interpolation colours, if set, still take over.
                Rgba c = ToRgba(ColorAt(CenterColor_, 1.0));
                cairo_mesh_pattern_begin_patch(p);
                cairo_mesh_pattern_move_to(p, cx, cy);
                cairo_mesh_pattern_line_to(p, a.first, a.second);
                cairo_mesh_pattern_line_to(p, b.first, b.second);
                // Returning to the centre makes two corners coincide, turning the four-sided patch
                // into a triangle.
                cairo_mesh_pattern_line_to(p, cx, cy);
                for (int q = 0; q < 4; ++q) corner(q, c);
                cairo_mesh_pattern_end_patch(p);
            }
        }
    }
    SetMatrix(p, Transform_, nullptr);
    return p;
}

bool PathGradientBrush::AppendRasterCacheKey(std::vector<double>& key) const {
    // Everything CreateNativePattern reads.
    key.push_back(double(outline_.size()));
    for (PointF p : outline_) key.insert(key.end(), {p.X, p.Y});
    key.push_back(double(figureStarts_.size()));
    key.insert(key.end(), figureStarts_.begin(), figureStarts_.end());
    key.push_back(double(outlineSource_.size()));
    key.insert(key.end(), outlineSource_.begin(), outlineSource_.end());
    key.insert(key.end(), {double(isEllipse_), bounds_.X, bounds_.Y, bounds_.Width, bounds_.Height,
                           double(std::uint32_t(CenterColor_.ToArgb())), CenterPoint_.X, CenterPoint_.Y,
                           FocusScales_.X, FocusScales_.Y, double(WrapMode_)});
    key.push_back(double(SurroundColors_.size()));
    for (Color c : SurroundColors_) key.push_back(double(std::uint32_t(c.ToArgb())));
    // -1 marks an absent blend, a value no real count can take.
    key.push_back(blend_ ? double(blend_->GetFactors().size()) : -1.0);
    if (blend_) {
        key.insert(key.end(), blend_->GetFactors().begin(), blend_->GetFactors().end());
        key.push_back(double(blend_->GetPositions().size()));
        key.insert(key.end(), blend_->GetPositions().begin(), blend_->GetPositions().end());
    }
    key.push_back(interpolation_ ? double(interpolation_->GetColors().size()) : -1.0);
    if (interpolation_) {
        for (Color c : interpolation_->GetColors()) key.push_back(double(std::uint32_t(c.ToArgb())));
        key.push_back(double(interpolation_->GetPositions().size()));
        key.insert(key.end(), interpolation_->GetPositions().begin(), interpolation_->GetPositions().end());
    }
    for (float e : Transform_.GetElements()) key.push_back(e);
    return true;
}

cairo_pattern_t* PathGradientBrush::CreateNativePattern() const {
    // A singular transform has no inverse for SetMatrix; callers get null and must handle it.
    if (!Transform_.IsInvertible()) return nullptr;
    bool oneColour = std::all_of(SurroundColors_.begin(), SurroundColors_.end(),
                                 [&](const Color& c) { return c.ToArgb() == SurroundColors_.front().ToArgb(); });
    PointF ellipseCentre(bounds_.X + bounds_.Width / 2, bounds_.Y + bounds_.Height / 2);
    bool centred = std::fabs(CenterPoint_.X - ellipseCentre.X) < 1e-3f && std::fabs(CenterPoint_.Y - ellipseCentre.Y) < 1e-3f;
    bool noFocus = FocusScales_.X == 0 && FocusScales_.Y == 0;
    // The radial form holds one surround colour and one focus scale, and divides by the half
    // sizes, so each of these must fit. An off-centre focal point is allowed only without a focus
    // area, because CreateRadial's solid core is not laid out for both together.
    if (isEllipse_ && oneColour && bounds_.Width > 0 && bounds_.Height > 0 && FocusScales_.X == FocusScales_.Y &&
        (centred || noFocus))
        return CreateRadial();
    return CreateMesh();
}

}  // namespace System::Drawing::Drawing2D

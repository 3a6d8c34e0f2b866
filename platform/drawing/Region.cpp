// Regions as trees of combined rectangles and paths.
#include "platform/drawing/Region.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/drawing/Detail/CairoPtr.h"

namespace System::Drawing {

using Drawing2D::CombineMode;
using Drawing2D::GraphicsPath;
using Drawing2D::Matrix;

// One immutable tree node; kind decides which other fields carry meaning. Nodes are shared between
// regions and between trees, so a change means building new nodes, never editing a reachable one.
struct Region::Node {
    enum class Kind { Empty, Infinite, Rect, Path, Combine };
    Kind kind = Kind::Empty;
    RectangleF rect;
    std::shared_ptr<const GraphicsPath> path;
    CombineMode op = CombineMode::Replace;
    // Operands of a Combine node, in order, since Exclude and Complement are not symmetric. The
    // tree walks dereference both without checking, so neither may be null when kind is Combine.
    std::shared_ptr<const Node> a, b;
};

namespace {

using Node = Region::Node;
using Kind = Region::Node::Kind;
using NodePtr = std::shared_ptr<const Node>;

// The platform's "infinite" extent.
constexpr RectangleF InfiniteRect(-4194304.0f, -4194304.0f, 8388608.0f, 8388608.0f);
// Rasterising a region with paths never covers more than this many pixels per side.
constexpr int MaxRasterSide = 4096;

NodePtr MakeLeaf(Kind kind) {
    auto n = std::make_shared<Node>();
    n->kind = kind;
    return n;
}

// Turns a negative size into the same area with a positive one: {10, 0, -4, 5} becomes {6, 0, 4,
// 5}.
RectangleF Normalize(RectangleF r) {
    if (r.Width < 0) { r.X += r.Width; r.Width = -r.Width; }
    if (r.Height < 0) { r.Y += r.Height; r.Height = -r.Height; }
    return r;
}

NodePtr MakeRect(const RectangleF& r) {
    RectangleF n = Normalize(r);
    // The negated comparisons also send NaN sizes to Empty, so a Rect leaf built here has a
    // positive width and height.
    if (!(n.Width > 0) || !(n.Height > 0)) return MakeLeaf(Kind::Empty);
    auto node = std::make_shared<Node>();
    node->kind = Kind::Rect;
    node->rect = n;
    return node;
}

NodePtr MakePath(const GraphicsPath& p) {
    if (p.IsEmpty()) return MakeLeaf(Kind::Empty);
    auto node = std::make_shared<Node>();
    node->kind = Kind::Path;
    // The node owns its own GraphicsPath object, constructed from the argument, so the tree does
    // not depend on the lifetime of the caller's path.
    node->path = std::make_shared<GraphicsPath>(p);
    return node;
}

// Joins two trees, first trying answers that need no new node so that trees stay small over many
// operations. An operand returned as it is gets shared, not copied. Cases without a shortcut break
// out of the switch and become a Combine node.
NodePtr CombineNodes(NodePtr a, NodePtr b, CombineMode op) {
    switch (op) {
        case CombineMode::Replace:
            return b;
        case CombineMode::Intersect:
            if (a->kind == Kind::Empty || b->kind == Kind::Empty) return MakeLeaf(Kind::Empty);
            if (a->kind == Kind::Infinite) return b;
            if (b->kind == Kind::Infinite) return a;
            if (a->kind == Kind::Rect && b->kind == Kind::Rect) {
                RectangleF r = RectangleF::Intersect(a->rect, b->rect);
                // Clipping a rectangle by another stays a single leaf. If they do not overlap, the
                // intersection has no size and MakeRect turns it into an Empty leaf.
                return MakeRect(r);
            }
            break;
        case CombineMode::Union:
            if (a->kind == Kind::Infinite || b->kind == Kind::Infinite) return MakeLeaf(Kind::Infinite);
            if (a->kind == Kind::Empty) return b;
            if (b->kind == Kind::Empty) return a;
            // Two rectangles collapse only when one covers the other; any other union may not be a
            // rectangle and has to stay a tree.
            if (a->kind == Kind::Rect && b->kind == Kind::Rect && a->rect.Contains(b->rect)) return a;
            if (a->kind == Kind::Rect && b->kind == Kind::Rect && b->rect.Contains(a->rect)) return b;
            break;
        case CombineMode::Xor:
            if (a->kind == Kind::Empty) return b;
            if (b->kind == Kind::Empty) return a;
            break;
        case CombineMode::Exclude:
            if (a->kind == Kind::Empty || b->kind == Kind::Infinite) return MakeLeaf(Kind::Empty);
            if (b->kind == Kind::Empty) return a;
            break;
        // Complement means b minus a, the mirror of Exclude, so the shortcuts are the same with
        // the operands exchanged.
        case CombineMode::Complement:
            if (b->kind == Kind::Empty || a->kind == Kind::Infinite) return MakeLeaf(Kind::Empty);
            if (a->kind == Kind::Empty) return b;
            break;
    }
    auto n = std::make_shared<Node>();
    n->kind = Kind::Combine;
    n->op = op;
    n->a = std::move(a);
    n->b = std::move(b);
    return n;
}

// Answers for a single point by evaluating the tree directly, with no mask. ExactScans calls it
// once per grid cell, so its cost grows with both tree size and cell count.
bool Contains(const Node& n, float x, float y) {
    switch (n.kind) {
        case Kind::Empty: return false;
        case Kind::Infinite: return true;
        case Kind::Rect: return n.rect.Contains(x, y);
        case Kind::Path: return n.path->IsVisible(x, y);
        case Kind::Combine: break;
    }
    bool a = Contains(*n.a, x, y), b = Contains(*n.b, x, y);
    switch (n.op) {
        case CombineMode::Intersect: return a && b;
        case CombineMode::Union: return a || b;
        case CombineMode::Xor: return a != b;
        case CombineMode::Exclude: return a && !b;
        case CombineMode::Complement: return b && !a;
        case CombineMode::Replace: return b;
    }
    return false;
}

// Decides between the exact and the raster route: a single path anywhere in the tree, even in a
// subtracted operand, sends the whole region to the raster one.
bool HasPath(const Node& n) {
    if (n.kind == Kind::Path) return true;
    if (n.kind == Kind::Combine) return HasPath(*n.a) || HasPath(*n.b);
    return false;
}

// An over-estimate of the region's extent.
struct Box {
    // Takes precedence over the other fields: r has meaning only when this is false. For an
    // infinite box r is InfiniteRect.
    bool empty = true;
    bool infinite = false;
    RectangleF r;
};

// Computes bounds from the operands' boxes alone, which is cheap but may be too large. An empty
// result means the region is certainly empty; a non-empty one proves nothing, as a rectangle
// excluded from itself still reports its own box.
Box ApproxBounds(const Node& n) {
    Box box;
    switch (n.kind) {
        case Kind::Empty: return box;
        case Kind::Infinite: box.empty = false; box.infinite = true; box.r = InfiniteRect; return box;
        case Kind::Rect: box.empty = false; box.r = n.rect; return box;
        case Kind::Path: {
            RectangleF r = n.path->GetBounds();
            box.empty = false;
            box.r = r;
            return box;
        }
        case Kind::Combine: break;
    }
    Box a = ApproxBounds(*n.a), b = ApproxBounds(*n.b);
    switch (n.op) {
        case CombineMode::Intersect:
            if (a.empty || b.empty) return box;
            if (a.infinite) return b;
            if (b.infinite) return a;
            if (!a.r.IntersectsWith(b.r)) return box;
            box.empty = false;
            box.r = RectangleF::Intersect(a.r, b.r);
            return box;
        // Xor can cover no more than Union does, so the union of both boxes serves for either.
        case CombineMode::Union:
        case CombineMode::Xor:
            if (a.empty) return b;
            if (b.empty) return a;
            box.empty = false;
            box.infinite = a.infinite || b.infinite;
            box.r = box.infinite ? InfiniteRect : RectangleF::Union(a.r, b.r);
            return box;
        // Subtracting can only shrink an area, so the box of the operand being cut is still large
        // enough.
        case CombineMode::Exclude: return a;
        case CombineMode::Complement: return b;
        case CombineMode::Replace: return b;
    }
    return box;
}

// Gathers each coordinate at which membership can change. Empty and Infinite leaves have no edges,
// and paths add none, so the grid is only meaningful for trees without paths.
void CollectEdges(const Node& n, std::vector<float>& xs, std::vector<float>& ys) {
    if (n.kind == Kind::Rect) {
        xs.push_back(n.rect.X);
        xs.push_back(n.rect.X + n.rect.Width);
        ys.push_back(n.rect.Y);
        ys.push_back(n.rect.Y + n.rect.Height);
    } else if (n.kind == Kind::Combine) {
        CollectEdges(*n.a, xs, ys);
        CollectEdges(*n.b, xs, ys);
    }
}

// Merges per-row runs into rectangles: rows with identical runs that touch
// become one taller rectangle.
struct Band {
    float y0, y1;
    std::vector<std::pair<float, float>> runs;
};

// Expects bands ordered from top to bottom and consumes them, as kept bands are moved out. Bands
// 0..1 and 1..2 with the same runs become one band 0..2; a skipped empty band leaves a gap in y
// that prevents merging across it.
std::vector<RectangleF> BandsToRects(std::vector<Band>& bands) {
    std::vector<Band> merged;
    for (auto& band : bands) {
        if (band.runs.empty()) continue;
        if (!merged.empty() && merged.back().y1 == band.y0 && merged.back().runs == band.runs)
            merged.back().y1 = band.y1;
        else
            merged.push_back(std::move(band));
    }
    std::vector<RectangleF> out;
    for (auto& band : merged)
        for (auto& run : band.runs) out.push_back({run.first, band.y0, run.second - run.first, band.y1 - band.y0});
    return out;
}

// Exact disjoint rectangles of a region made only of rectangles, within limit.
std::vector<RectangleF> ExactScans(const Node& root, const RectangleF& limit) {
    // The limit's own edges go in first, so the grid spans the whole limit even where an Infinite
    // leaf supplies no edges.
    std::vector<float> xs{limit.X, limit.X + limit.Width}, ys{limit.Y, limit.Y + limit.Height};
    CollectEdges(root, xs, ys);
    auto clampSort = [](std::vector<float>& v, float lo, float hi) {
        // Edges outside the limit collapse onto its border and are then removed as duplicates.
        // Sorting has to come before unique, which drops only adjacent equals.
        for (auto& e : v) e = std::clamp(e, lo, hi);
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    clampSort(xs, limit.X, limit.X + limit.Width);
    clampSort(ys, limit.Y, limit.Y + limit.Height);
    std::vector<Band> bands;
    // No rectangle edge runs through a grid cell, so its centre speaks for all of it. For {0, 0,
    // 10, 10} minus {0, 0, 5, 5} both axes give 0, 5, 10: the upper row keeps 5..10, the lower row
    // joins both cells, and the result is {5, 0, 5, 5} and {0, 5, 10, 5}.
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        Band band{ys[j], ys[j + 1], {}};
        // The midpoint is taken in double so that adding the two edges does not round before the
        // halving.
        float cy = float((double(ys[j]) + ys[j + 1]) / 2.0);
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            float cx = float((double(xs[i]) + xs[i + 1]) / 2.0);
            if (!Contains(root, cx, cy)) continue;
            // Exact float equality works because both sides are copies of the same grid value.
            if (!band.runs.empty() && band.runs.back().second == xs[i])
                band.runs.back().second = xs[i + 1];
            else
                band.runs.push_back({xs[i], xs[i + 1]});
        }
        bands.push_back(std::move(band));
    }
    return BandsToRects(bands);
}

// Renders the region into a one-bit-per-pixel A8 mask covering the integer box.
Detail::SurfaceRef Rasterize(const Node& n, const Rectangle& box) {
    // Both operands are drawn into masks of the same box, so they line up at offset 0, 0. The
    // first mask is the destination, the second the source, and the destination is reused as the
    // result.
    if (n.kind == Kind::Combine) {
        auto a = Rasterize(*n.a, box);
        auto b = Rasterize(*n.b, box);
        cairo_operator_t op = CAIRO_OPERATOR_OVER;
        switch (n.op) {
            case CombineMode::Intersect: op = CAIRO_OPERATOR_IN; break;
            case CombineMode::Union: op = CAIRO_OPERATOR_OVER; break;
            case CombineMode::Xor: op = CAIRO_OPERATOR_XOR; break;
            case CombineMode::Exclude: op = CAIRO_OPERATOR_DEST_OUT; break;
            // DEST_OUT keeps the destination where the source is clear, which is a minus b.
            // Swapping the masks first gives b minus a.
            case CombineMode::Complement: op = CAIRO_OPERATOR_DEST_OUT; std::swap(a, b); break;
            case CombineMode::Replace: op = CAIRO_OPERATOR_SOURCE; break;
        }
        Detail::ContextPtr cr(cairo_create(a.get()));
        cairo_set_operator(cr.get(), op);
        cairo_set_source_surface(cr.get(), b.get(), 0, 0);
        cairo_paint(cr.get());
        cr.reset();
        // Pending drawing must reach the pixel buffer before RasterScans reads the bytes directly.
        cairo_surface_flush(a.get());
        return a;
    }
    // A new image surface starts fully transparent, so an Empty leaf needs no drawing and falls
    // through to the default case below.
    Detail::SurfaceRef s(cairo_image_surface_create(CAIRO_FORMAT_A8, box.Width, box.Height));
    Detail::ContextPtr cr(cairo_create(s.get()));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    // Moves the box's top-left corner to pixel 0, 0, so leaves can be drawn in region coordinates.
    cairo_translate(cr.get(), -box.X, -box.Y);
    switch (n.kind) {
        case Kind::Infinite: cairo_paint(cr.get()); break;
        case Kind::Rect:
            cairo_rectangle(cr.get(), n.rect.X, n.rect.Y, n.rect.Width, n.rect.Height);
            cairo_fill(cr.get());
            break;
        case Kind::Path:
            n.path->AppendTo(cr.get());
            cairo_set_fill_rule(cr.get(), n.path->GetFillMode() == Drawing2D::FillMode::Winding
                                              ? CAIRO_FILL_RULE_WINDING
                                              : CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr.get());
            break;
        default: break;
    }
    cr.reset();
    cairo_surface_flush(s.get());
    return s;
}

// Grows to whole pixels, so partly covered ones are included: X = 1.5 with Width = 2 spans 1 to 4,
// a width of 3. The far edge is summed in double to avoid float rounding before ceil.
Rectangle RoundOut(const RectangleF& r) {
    double x0 = std::floor(r.X), y0 = std::floor(r.Y);
    double x1 = std::ceil(double(r.X) + r.Width), y1 = std::ceil(double(r.Y) + r.Height);
    return Rectangle::FromLTRB(int(x0), int(y0), int(x1), int(y1));
}

// Turns the mask into rectangles: each pixel row becomes a band one unit high whose runs are
// stretches of set pixels, and BandsToRects then joins equal neighbouring rows. The results lie on
// whole pixel edges, so they can reach slightly past a fractional limit.
std::vector<RectangleF> RasterScans(const Node& root, RectangleF limit) {
    Box approx = ApproxBounds(root);
    if (approx.empty) return {};
    RectangleF area = approx.infinite ? limit : RectangleF::Intersect(approx.r, limit);
    if (area.Width <= 0 || area.Height <= 0) return {};
    Rectangle box = RoundOut(area);
    box.Width = std::min(box.Width, MaxRasterSide);
    box.Height = std::min(box.Height, MaxRasterSide);
    if (box.Width <= 0 || box.Height <= 0) return {};
    auto mask = Rasterize(root, box);
    const unsigned char* data = cairo_image_surface_get_data(mask.get());
    int stride = cairo_image_surface_get_stride(mask.get());
    std::vector<Band> bands;
    for (int y = 0; y < box.Height; ++y) {
        // Within the infinite bounds these integers are exact in float, so one row's end equals
        // the next row's start, as the merge test requires.
        Band band{float(box.Y + y), float(box.Y + y + 1), {}};
        // Rows are stride bytes apart, which can exceed the box width because cairo pads them.
        const unsigned char* row = data + std::size_t(y) * stride;
        int x = 0;
        while (x < box.Width) {
            while (x < box.Width && row[x] < 128) ++x;
            if (x >= box.Width) break;
            int start = x;
            while (x < box.Width && row[x] >= 128) ++x;
            band.runs.push_back({float(box.X + start), float(box.X + x)});
        }
        bands.push_back(std::move(band));
    }
    return BandsToRects(bands);
}

// Common entry for queries that need actual rectangles. The estimate settles empty regions at once
// and narrows the working area, then the presence of a path selects the method.
std::vector<RectangleF> Scans(const Node& root, const RectangleF& limit) {
    Box approx = ApproxBounds(root);
    if (approx.empty) return {};
    if (!HasPath(root)) {
        RectangleF area = approx.infinite ? limit : RectangleF::Intersect(approx.r, limit);
        if (area.Width <= 0 || area.Height <= 0) return {};
        return ExactScans(root, area);
    }
    return RasterScans(root, limit);
}

RectangleF BoundsOf(const std::vector<RectangleF>& rects) {
    if (rects.empty()) return RectangleF();
    // Starts from a real rectangle, as an all-zero start could draw the origin into the bounds.
    RectangleF r = rects[0];
    for (std::size_t i = 1; i < rects.size(); ++i) r = RectangleF::Union(r, rects[i]);
    return r;
}

// Builds a transformed tree and leaves the old one intact for regions that share it. Empty and
// Infinite are returned unchanged whatever the matrix.
NodePtr TransformNode(const NodePtr& n, const Matrix& m) {
    switch (n->kind) {
        case Kind::Empty:
        case Kind::Infinite:
            return n;
        case Kind::Rect: {
            auto e = m.GetElements();
            // Without these two terms the matrix only scales and moves, so a rectangle stays one.
            // Otherwise it becomes a path, even for a quarter turn, and the region loses its exact
            // decomposition.
            if (e[1] == 0.0f && e[2] == 0.0f) {
                PointF p0 = m.TransformPoint(n->rect.GetLocation());
                PointF p1 = m.TransformPoint({n->rect.GetRight(), n->rect.GetBottom()});
                // A negative scale reverses the corners: {0, 0, 10, 5} mirrored in x gives corners
                // (0, 0) and (-10, 5), ordered here into {-10, 0, 10, 5}.
                return MakeRect(RectangleF::FromLTRB(std::min(p0.X, p1.X), std::min(p0.Y, p1.Y), std::max(p0.X, p1.X),
                                                     std::max(p0.Y, p1.Y)));
            }
            GraphicsPath p;
            p.AddRectangle(n->rect);
            p.Transform(m);
            return MakePath(p);
        }
        case Kind::Path: {
            GraphicsPath p(*n->path);
            p.Transform(m);
            return MakePath(p);
        }
        case Kind::Combine: {
            // Copies the node to keep its kind and op, then replaces both children. The shortcuts
            // of CombineNodes are not run again, so a child that turns Empty stays in the tree.
            auto c = std::make_shared<Node>(*n);
            c->a = TransformNode(n->a, m);
            c->b = TransformNode(n->b, m);
            return c;
        }
    }
    return n;
}

// Leaves of a pure intersection chain, or false when the tree is anything else.
bool IntersectionLeaves(const NodePtr& n, std::vector<const Node*>& out) {
    // The collected pointers are borrowed and live only as long as the tree. When the result is
    // false, out may hold some leaves already and must be ignored.
    if (n->kind != Kind::Combine) {
        out.push_back(n.get());
        return true;
    }
    if (n->op != CombineMode::Intersect) return false;
    return IntersectionLeaves(n->a, out) && IntersectionLeaves(n->b, out);
}

}  // namespace

Region::Region() : root_(MakeLeaf(Kind::Infinite)) {}
Region::Region(const RectangleF& rect) : root_(MakeRect(rect)) {}
Region::Region(const Rectangle& rect) : root_(MakeRect(RectangleF(rect))) {}
Region::Region(const GraphicsPath& path) : root_(MakePath(path)) {}

void Region::MakeEmpty() { root_ = MakeLeaf(Kind::Empty); }
void Region::MakeInfinite() { root_ = MakeLeaf(Kind::Infinite); }

// Each set operation ends here. Only this region's root pointer changes, so copies made earlier
// keep their area.
void Region::CombineNode(std::shared_ptr<const Node> other, CombineMode mode) { root_ = CombineNodes(root_, std::move(other), mode); }

void Region::Intersect(const RectangleF& r) { CombineNode(MakeRect(r), CombineMode::Intersect); }
void Region::Intersect(const GraphicsPath& p) { CombineNode(MakePath(p), CombineMode::Intersect); }
void Region::Intersect(const Region& r) { CombineNode(r.root_, CombineMode::Intersect); }
void Region::Union(const RectangleF& r) { CombineNode(MakeRect(r), CombineMode::Union); }
void Region::Union(const GraphicsPath& p) { CombineNode(MakePath(p), CombineMode::Union); }
void Region::Union(const Region& r) { CombineNode(r.root_, CombineMode::Union); }
void Region::Xor(const RectangleF& r) { CombineNode(MakeRect(r), CombineMode::Xor); }
void Region::Xor(const GraphicsPath& p) { CombineNode(MakePath(p), CombineMode::Xor); }
void Region::Xor(const Region& r) { CombineNode(r.root_, CombineMode::Xor); }
void Region::Exclude(const RectangleF& r) { CombineNode(MakeRect(r), CombineMode::Exclude); }
void Region::Exclude(const GraphicsPath& p) { CombineNode(MakePath(p), CombineMode::Exclude); }
void Region::Exclude(const Region& r) { CombineNode(r.root_, CombineMode::Exclude); }
void Region::Complement(const RectangleF& r) { CombineNode(MakeRect(r), CombineMode::Complement); }
void Region::Complement(const GraphicsPath& p) { CombineNode(MakePath(p), CombineMode::Complement); }
void Region::Complement(const Region& r) { CombineNode(r.root_, CombineMode::Complement); }
void Region::Combine(const Region& region, CombineMode mode) { CombineNode(region.root_, mode); }

void Region::Translate(float dx, float dy) {
    // Returning early keeps the same root, so IsCopyOf still recognises copies after a move by
    // nothing.
    if (dx == 0 && dy == 0) return;
    root_ = TransformNode(root_, Matrix(1, 0, 0, 1, dx, dy));
}

void Region::Transform(const Matrix& matrix) {
    if (matrix.IsIdentity()) return;
    root_ = TransformNode(root_, matrix);
}

RectangleF Region::GetBounds() const {
    Box approx = ApproxBounds(*root_);
    if (approx.empty) return RectangleF();
    // A lone path reports its own bounds, not bounds widened to whole pixels by the mask.
    if (root_->kind == Kind::Path) return approx.r;
    // Answers from the estimate, so an unbounded tree with paths is not rasterised.
    if (approx.infinite && HasPath(*root_)) return InfiniteRect;
    return BoundsOf(Scans(*root_, InfiniteRect));
}

bool Region::IsEmpty() const {
    Box approx = ApproxBounds(*root_);
    if (approx.empty) return true;
    if (root_->kind == Kind::Rect || root_->kind == Kind::Infinite) return false;
    if (approx.infinite && HasPath(*root_)) return false;
    return Scans(*root_, InfiniteRect).empty();
}

bool Region::IsInfinite() const {
    if (root_->kind == Kind::Infinite) return true;
    if (HasPath(*root_)) return false;
    // A tree can cover everything without an Infinite root: the infinite region minus a rectangle,
    // united with that rectangle again, scans to one rectangle equal to InfiniteRect.
    auto scans = Scans(*root_, InfiniteRect);
    return scans.size() == 1 && scans[0] == InfiniteRect;
}

bool Region::IsRectangular() const { return !HasPath(*root_); }

bool Region::IsVisible(float x, float y) const { return Contains(*root_, x, y); }

bool Region::IsVisible(const RectangleF& rect) const {
    RectangleF r = Normalize(rect);
    if (!(r.Width > 0) || !(r.Height > 0)) return false;
    // The copy shares the tree, and intersecting it replaces only the copy's root. Passing r as
    // the limit restricts the work to the queried area.
    Region probe(*this);
    probe.Intersect(r);
    return !Scans(*probe.root_, r).empty();
}

bool Region::Equals(const Region& other, const Graphics& g) const {
    (void)g;
    // Trees built differently compare equal because merging removes the extra grid lines: {0, 0,
    // 10, 10} and the union of its left and right halves both scan to one rectangle.
    return Scans(*root_, InfiniteRect) == Scans(*other.root_, InfiniteRect);
}

std::vector<RectangleF> Region::GetRegionScans(const Matrix& matrix) const {
    Region r(*this);
    r.Transform(matrix);
    return Scans(*r.root_, InfiniteRect);
}

// Narrows the clip in one of two ways. A pure intersection is applied leaf by leaf, since
// successive cairo clips intersect, and needs no scans; any other tree is first turned into
// rectangles within limit. The context's current path is discarded, while its antialias mode and
// fill rule are restored.
void Region::ApplyClip(cairo_t* cr, const RectangleF& limit) const {
    if (root_->kind == Kind::Infinite) return;
    cairo_antialias_t saved = cairo_get_antialias(cr);
    cairo_fill_rule_t savedRule = cairo_get_fill_rule(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_new_path(cr);
    std::vector<const Node*> leaves;
    if (IntersectionLeaves(root_, leaves)) {
        for (const Node* leaf : leaves) {
            switch (leaf->kind) {
                // Continues the loop, skipping cairo_clip: clipping with no path added would shut
                // out all drawing instead of leaving the clip alone.
                case Kind::Infinite: continue;
                // A rectangle without area makes the clip empty, so later drawing has no effect.
                case Kind::Empty: cairo_rectangle(cr, 0, 0, 0, 0); cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING); break;
                case Kind::Rect:
                    cairo_rectangle(cr, leaf->rect.X, leaf->rect.Y, leaf->rect.Width, leaf->rect.Height);
                    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                    break;
                case Kind::Path:
                    leaf->path->AppendTo(cr);
                    cairo_set_fill_rule(cr, leaf->path->GetFillMode() == Drawing2D::FillMode::Winding
                                                ? CAIRO_FILL_RULE_WINDING
                                                : CAIRO_FILL_RULE_EVEN_ODD);
                    break;
                case Kind::Combine: break;
            }
            // Also clears the current path, so the next leaf starts from an empty one.
            cairo_clip(cr);
        }
    } else {
        auto rects = Scans(*root_, limit);
        for (auto& r : rects) cairo_rectangle(cr, r.X, r.Y, r.Width, r.Height);
        if (rects.empty()) cairo_rectangle(cr, 0, 0, 0, 0);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr);
    }
    cairo_set_fill_rule(cr, savedRule);
    cairo_set_antialias(cr, saved);
}

}  // namespace System::Drawing

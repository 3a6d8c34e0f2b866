/*
 * Fills areas with an image through Cairo surface patterns. Constructors store the image and wrap
 * mode and then call Init, which validates them and prepares tile_ when the image has to be
 * cropped or adjusted; without a tile_ the image's own surface is used. CreateNativePattern
 * combines tile, wrap mode and transform into a new pattern, and CreateFillPattern adds the pixel
 * offset on top. Copies of a brush share the reference-counted tile_.
 */
#include "platform/drawing/TextureBrush.h"

#include <cmath>

#include "platform/drawing/Detail/CairoPtr.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Imaging/ImageAttributes.h"
#include "platform/system/Exception.h"

namespace System::Drawing {

using Drawing2D::WrapMode;

TextureBrush::TextureBrush(std::shared_ptr<Image> image, WrapMode wrapMode) : Image_(std::move(image)), WrapMode_(wrapMode) {
    Init(nullptr, nullptr);
}

TextureBrush::TextureBrush(std::shared_ptr<Image> image, WrapMode wrapMode, const RectangleF& dstRect)
    : Image_(std::move(image)), WrapMode_(wrapMode) {
    Init(&dstRect, nullptr);
}

TextureBrush::TextureBrush(std::shared_ptr<Image> image, WrapMode wrapMode, const Rectangle& dstRect)
    : TextureBrush(std::move(image), wrapMode, RectangleF(dstRect)) {}

TextureBrush::TextureBrush(std::shared_ptr<Image> image, const RectangleF& dstRect,
                           const Imaging::ImageAttributes* attributes)
    : Image_(std::move(image)) {
    // Must run before Init, which checks WrapMode_.
    if (attributes) WrapMode_ = attributes->GetWrapMode();
    Init(&dstRect, attributes);
}

TextureBrush::TextureBrush(std::shared_ptr<Image> image, const Rectangle& dstRect,
                           const Imaging::ImageAttributes* attributes)
    : TextureBrush(std::move(image), RectangleF(dstRect), attributes) {}

TextureBrush::~TextureBrush() {
    if (tile_) cairo_surface_destroy(tile_);
}

// Takes another reference to the same surface instead of copying pixels; each brush's destructor
// drops its own. Sharing works because tile_ is not drawn to after Init.
TextureBrush::TextureBrush(const TextureBrush& other)
    : Brush(other), Image_(other.Image_), WrapMode_(other.WrapMode_), Transform_(other.Transform_),
      tile_(other.tile_ ? cairo_surface_reference(other.tile_) : nullptr), srcRect_(other.srcRect_) {}

TextureBrush& TextureBrush::operator=(const TextureBrush& other) {
    if (this != &other) {
        // References the new surface before dropping the old one; if both brushes already share a
        // surface, its count ends unchanged.
        cairo_surface_t* t = other.tile_ ? cairo_surface_reference(other.tile_) : nullptr;
        if (tile_) cairo_surface_destroy(tile_);
        tile_ = t;
        Image_ = other.Image_;
        WrapMode_ = other.WrapMode_;
        Transform_ = other.Transform_;
        srcRect_ = other.srcRect_;
    }
    return *this;
}

void TextureBrush::SetWrapMode(WrapMode mode) {
    // Relies on Clamp being the highest enumerator. Changing the mode needs no new tile_, since
    // mirroring happens per pattern.
    if (int(mode) < 0 || int(mode) > int(WrapMode::Clamp)) throw ArgumentException("Parameter is not valid.");
    WrapMode_ = mode;
}

void TextureBrush::Init(const RectangleF* dstRect, const Imaging::ImageAttributes* attributes) {
    if (!Image_) throw ArgumentNullException("image");
    if (int(WrapMode_) < 0 || int(WrapMode_) > int(WrapMode::Clamp)) throw ArgumentException("Parameter is not valid.");
    cairo_surface_t* src = Image_->GetNativeSurface();
    srcRect_ = RectangleF(0, 0, float(Image_->GetWidth()), float(Image_->GetHeight()));
    Detail::SurfaceRef adjusted;
    if (attributes) adjusted.reset(attributes->CreateAdjustedSurface(src));
    if (adjusted) src = adjusted.get();
    if (dstRect) {
        // Limits the crop to the image: for a 100 x 50 image, (80, 10, 40, 20) becomes (80, 10,
        // 20, 20). A crop wholly outside throws.
        RectangleF r = RectangleF::Intersect(*dstRect, srcRect_);
        if (r.Width <= 0 || r.Height <= 0) throw ArgumentException("Parameter is not valid.");
        // Fractional sizes round up, so a crop 10.2 wide gets an 11 pixel tile.
        int w = int(std::ceil(r.Width)), h = int(std::ceil(r.Height));
        tile_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        Detail::ContextPtr cr(cairo_create(tile_));
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        // The negative offset brings the crop's corner to the tile's origin: with r.X = 80, source
        // column 80 lands in column 0.
        cairo_set_source_surface(cr.get(), src, -r.X, -r.Y);
        cairo_paint(cr.get());
        cr.reset();
        cairo_surface_flush(tile_);
        srcRect_ = RectangleF(0, 0, float(w), float(h));
    } else if (adjusted) {
        // Hands ownership to tile_; otherwise the surface would be freed when Init returns.
        tile_ = adjusted.release();
    }
}

// Returns null for a transform that cannot be inverted; otherwise the caller owns the new pattern.
cairo_pattern_t* TextureBrush::CreateNativePattern() const {
    if (!Transform_.IsInvertible()) return nullptr;
    cairo_surface_t* tile = tile_ ? tile_ : Image_->GetNativeSurface();
    int w = cairo_image_surface_get_width(tile), h = cairo_image_surface_get_height(tile);
    Detail::SurfaceRef flipped;
    bool fx = WrapMode_ == WrapMode::TileFlipX || WrapMode_ == WrapMode::TileFlipXY;
    bool fy = WrapMode_ == WrapMode::TileFlipY || WrapMode_ == WrapMode::TileFlipXY;
    if (fx || fy) {
        // One period of the flipped tiling: the tile and its mirror images.
        flipped.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fx ? 2 * w : w, fy ? 2 * h : h));
        Detail::ContextPtr cr(cairo_create(flipped.get()));
        for (int j = 0; j < (fy ? 2 : 1); ++j) {
            for (int i = 0; i < (fx ? 2 : 1); ++i) {
                cairo_save(cr.get());
                // Moving by twice the size and then scaling by -1 maps x to 2w - x. With w = 10,
                // the mirror image fills 10 to 20 and its right edge meets the original's at 10.
                cairo_translate(cr.get(), i ? 2.0 * w : 0.0, j ? 2.0 * h : 0.0);
                cairo_scale(cr.get(), i ? -1.0 : 1.0, j ? -1.0 : 1.0);
                cairo_set_source_surface(cr.get(), tile, 0, 0);
                cairo_paint(cr.get());
                cairo_restore(cr.get());
            }
        }
        cr.reset();
        cairo_surface_flush(flipped.get());
        tile = flipped.get();
    }
    // The pattern holds its own reference to the surface, so flipped may be released on return.
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(p, WrapMode_ == WrapMode::Clamp ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_REPEAT);
    if (!Transform_.IsIdentity()) {
        // A Cairo pattern matrix maps user space to the pattern, the reverse of Transform_, hence
        // the inverse: doubling the tile needs a factor of 0.5.
        Drawing2D::Matrix inv = Transform_;
        inv.Invert();
        auto e = inv.ToCairoOrder();
        cairo_matrix_t m;
        cairo_matrix_init(&m, e[0], e[1], e[2], e[3], e[4], e[5]);
        cairo_pattern_set_matrix(p, &m);
    }
    return p;
}

// If the user-to-device matrix cannot be inverted, the unshifted pattern is returned.
cairo_pattern_t* TextureBrush::CreateFillPattern(const BrushFillInfo& info) const {
    cairo_pattern_t* p = CreateNativePattern();
    if (!p || info.pixelOffset == 0.0) return p;
    // Shift by the half pixel in device space, expressed in user space.
    double dx = info.pixelOffset, dy = info.pixelOffset;
    cairo_matrix_t linear = info.userToDevice;
    linear.x0 = linear.y0 = 0;
    if (cairo_matrix_invert(&linear) != CAIRO_STATUS_SUCCESS) return p;
    // Converts a device distance to user units: under a scale of 2, an offset of 0.5 becomes 0.25.
    cairo_matrix_transform_distance(&linear, &dx, &dy);
    cairo_matrix_t m, shift;
    cairo_pattern_get_matrix(p, &m);
    cairo_matrix_init_translate(&shift, dx, dy);
    // Cairo applies the first operand first, so the point is shifted in user space before the
    // existing pattern matrix maps it to the tile.
    cairo_matrix_multiply(&m, &shift, &m);
    cairo_pattern_set_matrix(p, &m);
    return p;
}

}  // namespace System::Drawing

#pragma once
// A brush that tiles an image (or a part of it). The image is shared with
// the caller; its pixels are read when the brush paints.
#include <memory>

#include "platform/drawing/Brush.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Drawing2D/MatrixOrder.h"
#include "platform/drawing/Drawing2D/WrapMode.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"

namespace System::Drawing {

class Image;
namespace Imaging {
class ImageAttributes;
}

class TextureBrush : public Brush {
public:
    // Throws ArgumentNullException("image") for a null image.
    explicit TextureBrush(std::shared_ptr<Image> image, Drawing2D::WrapMode wrapMode = Drawing2D::WrapMode::Tile);
    // dstRect picks the part of the image that is tiled.
    TextureBrush(std::shared_ptr<Image> image, Drawing2D::WrapMode wrapMode, const RectangleF& dstRect);
    TextureBrush(std::shared_ptr<Image> image, Drawing2D::WrapMode wrapMode, const Rectangle& dstRect);
    TextureBrush(std::shared_ptr<Image> image, const RectangleF& dstRect, const Imaging::ImageAttributes* attributes = nullptr);
    TextureBrush(std::shared_ptr<Image> image, const Rectangle& dstRect, const Imaging::ImageAttributes* attributes = nullptr);
    ~TextureBrush() override;
    TextureBrush(const TextureBrush& other);
    TextureBrush& operator=(const TextureBrush& other);

    const std::shared_ptr<Image>& GetImage() const { return Image_; }
    Drawing2D::WrapMode GetWrapMode() const { return WrapMode_; }
    // Throws ArgumentException for a value outside the enum.
    void SetWrapMode(Drawing2D::WrapMode mode);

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

    std::unique_ptr<Brush> Clone() const override { return std::make_unique<TextureBrush>(*this); }
    cairo_pattern_t* CreateNativePattern() const override;
    // Puts image pixels on device pixels (not on the half-pixel offset grid).
    cairo_pattern_t* CreateFillPattern(const BrushFillInfo& info) const override;

private:
    void Init(const RectangleF* dstRect, const Imaging::ImageAttributes* attributes);

    std::shared_ptr<Image> Image_;
    Drawing2D::WrapMode WrapMode_ = Drawing2D::WrapMode::Tile;
    Drawing2D::Matrix Transform_;
    cairo_surface_t* tile_ = nullptr;  // the (adjusted, cropped) tile, or null to use the image's surface
    RectangleF srcRect_;
};

}  // namespace System::Drawing

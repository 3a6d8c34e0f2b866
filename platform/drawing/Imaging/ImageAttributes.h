#pragma once
// How an image's colours are adjusted and how it repeats when drawn. Settings
// are kept per ColorAdjustType; a kind with no settings of its own uses the
// Default settings, and a kind with any setting of its own ignores the
// Default ones (as the platform does). The adjustments, in order: colour key
// (pixels between the low and high colour become transparent), colour
// matrix, gamma.
#include <cairo.h>

#include <array>
#include <memory>
#include <optional>

#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/WrapMode.h"
#include "platform/drawing/Imaging/ColorAdjustType.h"
#include "platform/drawing/Imaging/ColorMatrix.h"
#include "platform/drawing/Imaging/ColorMatrixFlag.h"

namespace System::Drawing::Imaging {

class ImageAttributes {
public:
    ImageAttributes() = default;
    std::unique_ptr<ImageAttributes> Clone() const { return std::make_unique<ImageAttributes>(*this); }

    // Wrap mode for drawing the image beyond its bounds, with the colour that
    // Clamp uses outside the image (default transparent black).
    void SetWrapMode(Drawing2D::WrapMode mode);
    void SetWrapMode(Drawing2D::WrapMode mode, Color color);
    void SetWrapMode(Drawing2D::WrapMode mode, Color color, bool clamp);
    Drawing2D::WrapMode GetWrapMode() const { return wrapMode_; }
    Color GetWrapColor() const { return wrapColor_; }
    bool GetWrapClamp() const { return clamp_; }

    // A type of Count or Any throws ArgumentException "Parameter is not
    // valid."; so does AltGrays without a grey matrix (SetColorMatrix).
    void SetColorMatrix(const ColorMatrix& matrix, ColorMatrixFlag flags = ColorMatrixFlag::Default,
                        ColorAdjustType type = ColorAdjustType::Default);
    void SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                          ColorMatrixFlag flags = ColorMatrixFlag::Default,
                          ColorAdjustType type = ColorAdjustType::Default);
    void ClearColorMatrix(ColorAdjustType type = ColorAdjustType::Default);

    // Pixels whose red, green and blue each lie between those of low and
    // high (inclusive) become transparent.
    void SetColorKey(Color colorLow, Color colorHigh, ColorAdjustType type = ColorAdjustType::Default);
    void ClearColorKey(ColorAdjustType type = ColorAdjustType::Default);

    // Gamma above 0 (ArgumentException otherwise); 1 changes nothing.
    void SetGamma(float gamma, ColorAdjustType type = ColorAdjustType::Default);
    void ClearGamma(ColorAdjustType type = ColorAdjustType::Default);

    // Turns every adjustment of the type off until ClearNoOp.
    void SetNoOp(ColorAdjustType type = ColorAdjustType::Default);
    void ClearNoOp(ColorAdjustType type = ColorAdjustType::Default);

    // Whether a surface of the given kind would be changed at all.
    bool HasColorAdjustments(ColorAdjustType type = ColorAdjustType::Bitmap) const;

    // A new ARGB32 surface (a new reference the caller destroys) holding src
    // with the colour adjustments of the given kind applied, or nullptr when
    // that kind has none, so the caller draws src itself. src must be an
    // image surface (ARGB32 or RGB24); anything else throws ArgumentException.
    cairo_surface_t* CreateAdjustedSurface(cairo_surface_t* src,
                                           ColorAdjustType type = ColorAdjustType::Bitmap) const;

private:
    struct Adjustments {
        std::optional<ColorMatrix> colorMatrix;
        std::optional<ColorMatrix> grayMatrix;
        ColorMatrixFlag matrixFlags = ColorMatrixFlag::Default;
        std::optional<std::pair<Color, Color>> colorKey;
        std::optional<float> gamma;
        bool noOp = false;
        bool AnySet() const { return colorMatrix || colorKey || gamma || noOp; }
        bool Changes() const { return !noOp && (colorMatrix || colorKey || (gamma && *gamma != 1.0f)); }
    };
    Adjustments& At(ColorAdjustType type);
    const Adjustments& Effective(ColorAdjustType type) const;

    std::array<Adjustments, 5> adjustments_{};
    Drawing2D::WrapMode wrapMode_ = Drawing2D::WrapMode::Tile;
    Color wrapColor_ = Color::FromArgb(0, 0, 0, 0);
    bool clamp_ = false;
};

}  // namespace System::Drawing::Imaging

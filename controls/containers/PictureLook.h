#pragma once
// The paint state of one paint of the library's picture boxes
// (Orva2PictureBox, Orva2CirclePictureBox), the free functions that paint
// it, and their shared loader.
//
// The composed picture is a bitmap of the control's size holding the image
// turned by `rotate` degrees about its own centre (on a canvas of the
// image's size, so corners may be cut), then mirrored by `flip`, placed by
// the size mode and padding; pixels the image does not cover stay
// transparent. Without an image it is filled with `fillColor`.
#include <memory>
#include <string>

#include "foundation/Enums/FlipOrientation.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/Padding.h"
#include "platform/forms/PictureBoxSizeMode.h"

namespace System::Drawing {
class Bitmap;
class Graphics;
}  // namespace System::Drawing

namespace System::Windows::Forms {
class PictureBox;
}

namespace Orva::Qiv::WinForms {

namespace Suite {
class CustomizableEdges;
}

struct PictureLook {
    System::Drawing::Rectangle client;
    // The image at its due animation frame; null: none.
    std::shared_ptr<System::Drawing::Image> image;
    Enums::FlipOrientation flip = Enums::FlipOrientation::Normal;
    float rotate = 0.0f;
    System::Windows::Forms::Padding padding;
    System::Windows::Forms::PictureBoxSizeMode sizeMode = System::Windows::Forms::PictureBoxSizeMode::Normal;
    System::Drawing::Color fillColor;

    // Whether the picture box paints anything: an image, or a fill colour.
    bool HasContent() const { return image || !fillColor.IsEmpty(); }
    // Whether the image is drawn as it is (no rotation, no mirror).
    bool IsUpright() const { return flip == Enums::FlipOrientation::Normal && rotate == 0.0f; }
};

// The look of a picture box: its client rectangle, image (advanced to the
// due animation frame; a disposed image counts as none), size mode and
// padding, with the flip, rotation and fill colour given.
PictureLook GatherPictureLook(System::Windows::Forms::PictureBox& box, Enums::FlipOrientation flip, float rotate,
                              System::Drawing::Color fillColor);

// The part `area` of the composed picture (see above), in the control's
// coordinates; area normally comes from OffscreenLayer::Bounds. Null when
// area is empty.
std::shared_ptr<System::Drawing::Bitmap> ComposePicture(const PictureLook& look, System::Drawing::Rectangle area);

// The composed picture laid 1:1 on the control and filled into the rounded
// outline of the client rectangle (corner diameter 2 x radius, square corners
// where edges says), antialiased. Nothing without content.
void PaintRoundedPicture(System::Drawing::Graphics& g, const PictureLook& look, int radius,
                         const Suite::CustomizableEdges* edges);
// The same into the ellipse inscribed in the client rectangle less 1.
void PaintCirclePicture(System::Drawing::Graphics& g, const PictureLook& look);
// The turned and mirrored image drawn into its size-mode rectangle (the
// unrounded picture box with a rotation or a flip).
void PaintTurnedImage(System::Drawing::Graphics& g, const PictureLook& look);

// Loads a picture box's location at once: the decoded file or download, or
// the box's ErrorImage for an empty location and for any failure (a location
// that is neither a readable image file nor an http or https address is a
// failure). A result that is not null becomes the box's Image.
void LoadPictureLocation(System::Windows::Forms::PictureBox& box, const std::string& location);

}  // namespace Orva::Qiv::WinForms

#pragma once
// The drawing operations shared by the painted controls: rounded outlines
// with individually rounded corners, borders, per-side border bands, colour
// blending, flipped and rotated images, image placement and text with an
// image beside or above it.
//
// The geometry is computed exactly as the controls' look is defined: single
// precision where a size or rectangle is a float, integer arithmetic where it
// is an int, and rounding to the nearest integer with halves to even where a
// value is rounded. A path, bitmap or image that an operation returns belongs
// to the caller; pens, brushes and graphics made for an operation's own work
// are released before it returns. A null CustomizableEdges rounds all four
// corners.
#include <memory>
#include <string>

#include "foundation/Enums/FlipOrientation.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/StringAlignment.h"
#include "platform/drawing/Text/TextRenderingHint.h"
#include "platform/forms/HorizontalAlignment.h"
#include "platform/forms/ImageLayout.h"
#include "platform/forms/Padding.h"
#include "platform/forms/PictureBoxSizeMode.h"
#include "platform/forms/RightToLeft.h"

namespace System::Drawing {
class Brush;
class Font;
class Graphics;
class Image;
}  // namespace System::Drawing

namespace Orva::Qiv::WinForms::Suite {
class CustomizableEdges;
}

namespace Orva::Qiv::WinForms::Helpers {

class GraphicsHelper {
public:
    GraphicsHelper() = delete;

    // The sides of a border band (spelled as the library has always spelled it).
    enum class Posisition : int { Top = 0, Left = 1, Right = 2, Bottom = 3, None = 4 };

    // ---- outlines and borders ----------------------------------------------------
    // The same X and Y, width and height each reduced by 1.
    static System::Drawing::RectangleF SmoothRect(System::Drawing::RectangleF rect);
    // A closed outline: rect moved 0.1 to the left, then four 90-degree arcs
    // clockwise from the top-left corner, each in a size x size box (size is
    // the corner's diameter); a corner that edges leaves square gets a 1 x 1
    // box in its corner instead. Callers pass a size above 0.
    static System::Drawing::Drawing2D::GraphicsPath RoundRect(System::Drawing::RectangleF rect, float size,
                                                              const Suite::CustomizableEdges* edges);
    // RoundRect from a small per-thread store of the outlines built last:
    // a repaint asks for the same outlines again and builds none of them.
    // The path is shared and must not be changed; it stays valid as long as
    // the caller holds it.
    static std::shared_ptr<const System::Drawing::Drawing2D::GraphicsPath> SharedRoundRect(
        System::Drawing::RectangleF rect, float size, const Suite::CustomizableEdges* edges);
    // The outline a border of the thickness strokes inside rect (width and
    // height less 1; a thicker pen moved in by half its width).
    static System::Drawing::Drawing2D::GraphicsPath RoundBorderRect(System::Drawing::Rectangle rect, float radius,
                                                                    float thickness,
                                                                    const Suite::CustomizableEdges* edges);
    // Strokes RoundBorderRect with a pen of the brush, thickness and dash
    // style; nothing below thickness 1. The brush stays the caller's.
    static void DrawRoundBorder(System::Drawing::Graphics& g, const System::Drawing::Brush& brush,
                                System::Drawing::Rectangle rect, int radius, int thickness,
                                System::Drawing::Drawing2D::DashStyle style, const Suite::CustomizableEdges* edges);
    // A border or band thicker than the rectangle it is drawn in covers it
    // whole: a thickness bounded by twice the rectangle's larger side (plus
    // a pixel) paints the same pixels, and no path or pen meets a huge
    // width. Negative thicknesses become 0. The border painters apply it.
    static int BoundThickness(int thickness, System::Drawing::Rectangle rect);
    // A rectangular border inside rect: a 1-pixel border strokes (X, Y,
    // Width - 1, Height - 1), a thicker one the rectangle moved in by half the
    // thickness (integer) and reduced by the thickness. Nothing below 1.
    static void DrawBorder(System::Drawing::Graphics& g, const System::Drawing::Brush& brush,
                           System::Drawing::Rectangle rect, int thickness, System::Drawing::Drawing2D::DashStyle style);
    // One ellipse in rect less 1 in width and height, pulled in so that a pen
    // of width t (other than 1) stays inside.
    static System::Drawing::Drawing2D::GraphicsPath CircleBorderRect(System::Drawing::RectangleF rect, float t);
    static void DrawCircleBorder(System::Drawing::Graphics& g, const System::Drawing::Brush& brush,
                                 System::Drawing::RectangleF rect, int thickness,
                                 System::Drawing::Drawing2D::DashStyle style);
    // Plain border bands from the origin (not from rect.X, rect.Y), each only
    // when its thickness is above 0, in the order top, left, right, bottom.
    static void DrawFlatLine(System::Drawing::Graphics& g, const System::Drawing::Brush& brush,
                             System::Drawing::Rectangle rect, int top, int left, int right, int bottom);
    // The custom per-side border: with radius 0 or less the flat bands; with
    // a radius, each band shows the part of the control's rounded outline
    // shape (rect's size, corners as edges says) that lies inside the band.
    static void DrawLine(System::Drawing::Graphics& g, System::Drawing::Color color, System::Drawing::Rectangle rect,
                         System::Windows::Forms::Padding thickness, int radius, const Suite::CustomizableEdges* edges);

    // ---- colours -------------------------------------------------------------------
    // a weighted by amount / 255 and b by the rest, channel by channel
    // (truncated, kept within 0..255); a itself when amount is above 255.
    static System::Drawing::Color BlendColorARGB(System::Drawing::Color a, System::Drawing::Color b, double amount);
    // From a (percent 0) to b (percent 100); Transparent counts as ARGB 0.
    static System::Drawing::Color Interpolate(System::Drawing::Color a, System::Drawing::Color b, int percent);
    // The channel-wise mean of two colours (truncated).
    static System::Drawing::Color BindColor(System::Drawing::Color a, System::Drawing::Color b);
    // Left -> Near, Center -> Center, Right -> Far; other values by number.
    static System::Drawing::StringAlignment HorToStringAlign(System::Windows::Forms::HorizontalAlignment align);

    // ---- images ----------------------------------------------------------------------
    // The image itself when flip is Normal and angle is 0 (or the image is
    // null); otherwise a new bitmap of the same size holding the image turned
    // by angle degrees about its centre (corners that leave the canvas are
    // cut), then mirrored by flip.
    static std::shared_ptr<System::Drawing::Image> FlipRotateImage(std::shared_ptr<System::Drawing::Image> image,
                                                                   Enums::FlipOrientation flip, float angle);
    // Where a picture box draws an image of this size mode inside bounds
    // less the padding (Zoom centres in the unshrunk bounds).
    static System::Drawing::Rectangle ImageRectangleFromSizeMode(const System::Drawing::Image* image,
                                                                 System::Drawing::Rectangle bounds,
                                                                 System::Windows::Forms::Padding padding,
                                                                 System::Windows::Forms::PictureBoxSizeMode mode);
    // A background image in bounds as controls draw theirs, cut to clip:
    // Tile fills clip with the tiled image (moved by scrollOffset); None sits
    // at the top-left corner (top-right with rtl Yes), Center in the middle,
    // Stretch fills bounds, Zoom fits bounds keeping the aspect ratio.
    static void DrawBackgroundImage(System::Drawing::Graphics& g, const std::shared_ptr<System::Drawing::Image>& image,
                                    System::Windows::Forms::ImageLayout layout, System::Drawing::Rectangle bounds,
                                    System::Drawing::Rectangle clip, System::Drawing::Point scrollOffset,
                                    System::Windows::Forms::RightToLeft rtl);

    // ---- text --------------------------------------------------------------------------
    // One block of text and an optional image inside bounds, placed by the
    // two alignments and offsets; imageOnTop stacks the image above the
    // text. Failures draw nothing and are not reported.
    static void DrawTextImage(System::Drawing::Graphics& g, const std::string& text, System::Drawing::Color foreColor,
                              const System::Drawing::Font& font, System::Windows::Forms::HorizontalAlignment textAlign,
                              System::Drawing::Text::TextRenderingHint hint, System::Drawing::Point textOffset,
                              const System::Drawing::Image* image, System::Drawing::Size imageSize,
                              System::Windows::Forms::HorizontalAlignment imageAlign,
                              System::Drawing::Point imageOffset, bool imageOnTop,
                              System::Windows::Forms::Padding padding, System::Drawing::Rectangle bounds);

    // Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
    static int RoundHalfToEven(double value);
};

}  // namespace Orva::Qiv::WinForms::Helpers

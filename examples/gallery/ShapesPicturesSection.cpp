// The shapes and the picture boxes: every shape, a star, rotated and
// mirrored shapes, a shapes tool drawing on a picture box, rotated and
// flipped pictures, a circle picture and an animated GIF (made here, in
// memory: the gallery never goes to the network).
#include <gif_lib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GallerySection.h"
#include "controls/containers/Orva2CirclePictureBox.h"
#include "controls/containers/Orva2PictureBox.h"
#include "controls/containers/Orva2Shapes.h"
#include "controls/containers/Orva2ShapesTool.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/PictureBox.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Enums::FlipOrientation;
using Enums::ShapeType;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::Control;
using System::Windows::Forms::PictureBoxSizeMode;

constexpr int kShape = 110, kGap = 16, kTop = 20;

// The tools live as long as the gallery; each lets go of its target by itself.
std::vector<std::unique_ptr<Orva2ShapesTool>>& Tools() {
    static std::vector<std::unique_ptr<Orva2ShapesTool>> tools;
    return tools;
}

// A small landscape: sky, sun and a hill, so that turns and mirrors show.
std::shared_ptr<System::Drawing::Bitmap> Landscape() {
    auto bmp = std::make_shared<System::Drawing::Bitmap>(160, 100);
    auto g = System::Drawing::Graphics::FromImage(*bmp);
    System::Drawing::SolidBrush sky(SuitePalette::Sky()), sun(SuitePalette::Orange()), hill(SuitePalette::Green());
    g->FillRectangle(sky, 0, 0, 160, 100);
    g->FillEllipse(sun, 18, 12, 30, 30);
    g->FillPolygon(hill, std::vector<System::Drawing::Point>{{0, 100}, {0, 70}, {70, 45}, {160, 80}, {160, 100}});
    return bmp;
}

int AppendGifBytes(GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
}

// An endless GIF of eight 120 ms frames: a block that walks round a square.
std::vector<std::uint8_t> WalkingBlockGif() {
    constexpr int side = 48, block = 16;
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendGifBytes, &error);
    if (!gif) return out;
    GifColorType colors[4] = {{255, 255, 255}, {94, 148, 255}, {255, 77, 165}, {193, 200, 207}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, side, side, 2, 0, map);
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    const GifByteType loop[3] = {1, 0, 0};
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    const int path[8][2] = {{0, 0}, {16, 0}, {32, 0}, {32, 16}, {32, 32}, {16, 32}, {0, 32}, {0, 16}};
    for (int f = 0; f < 8; ++f) {
        GraphicsControlBlock gcb{};
        gcb.DelayTime = 12;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const std::size_t n = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
        EGifPutImageDesc(gif, 0, 0, side, side, false, nullptr);
        std::vector<GifPixelType> row(side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool inBlock = x >= path[f][0] && x < path[f][0] + block && y >= path[f][1] &&
                                     y < path[f][1] + block;
                const bool frame = x == 0 || y == 0 || x == side - 1 || y == side - 1;
                row[x] = inBlock ? GifPixelType(f % 2 ? 2 : 1) : frame ? GifPixelType(3) : GifPixelType(0);
            }
            EGifPutLine(gif, row.data(), side);
        }
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

Orva2Shapes* PlaceShape(Control& content, int column, int row, const std::string& label, ShapeType shape) {
    auto* s = content.Controls().Add(std::make_unique<Orva2Shapes>());
    s->SetBounds(column * (kShape + kGap), kTop + row * (kShape + kGap + kTop), kShape, kShape);
    s->SetShape(shape);
    Gallery::AddLabelAbove(*s, label);
    return s;
}

template <class T>
T* PlacePicture(Control& content, Rectangle bounds, const std::string& label) {
    auto* p = content.Controls().Add(std::make_unique<T>());
    p->SetBounds(bounds);
    p->SetImage(Landscape());
    p->SetSizeMode(PictureBoxSizeMode::StretchImage);
    Gallery::AddLabelAbove(*p, label);
    return p;
}

Size BuildShapesPictures(Control& content) {
    // Every shape, then a star and a turned, mirrored triangle.
    PlaceShape(content, 0, 0, "Rectangle", ShapeType::Rectangle);
    PlaceShape(content, 1, 0, "Ellipse", ShapeType::Ellipse)->SetBorderStyle(System::Drawing::Drawing2D::DashStyle::Dash);
    PlaceShape(content, 2, 0, "Rounded", ShapeType::Rounded);
    PlaceShape(content, 3, 0, "Pentagon", ShapeType::Polygon);
    auto* line = PlaceShape(content, 4, 0, "Line", ShapeType::Line);
    line->SetLineEndCap(System::Drawing::Drawing2D::LineCap::ArrowAnchor);
    auto* star = PlaceShape(content, 5, 0, "Star 5/2", ShapeType::Polygon);
    star->SetPolygonSkip(2);
    star->SetFillColor(SuitePalette::Orange());
    star->SetBorderColor(SuitePalette::Pink());
    auto* turned = PlaceShape(content, 6, 0, "Turned 30, mirrored", ShapeType::Polygon);
    turned->SetPolygonSides(3);
    turned->SetRotate(30.0f);
    turned->SetFlip(FlipOrientation::Horizontal);
    turned->SetFillColor(SuitePalette::Green());

    // Pictures: rounded with a shapes tool drawing on it, turned, mirrored,
    // a circle, and an animated GIF.
    const int y = kTop + kShape + kGap + kTop;
    const int h = 110;
    auto* rounded = PlacePicture<Orva2PictureBox>(content, Rectangle(0, y, 176, h), "Rounded, with a tool star");
    rounded->SetBorderRadius(16);
    auto tool = std::make_unique<Orva2ShapesTool>();
    tool->SetPolygonSkip(2);
    tool->SetFillColor(Color::FromArgb(230, 255, 255, 255));
    tool->SetBorderColor(SuitePalette::Violet());
    tool->SetLocation(System::Drawing::Point(120, 8));
    tool->SetSize(Size(48, 48));
    tool->SetTargetControl(rounded);
    Tools().push_back(std::move(tool));

    auto* rotated = PlacePicture<Orva2PictureBox>(content, Rectangle(176 + kGap, y, 176, h), "ImageRotate 20");
    rotated->SetImageRotate(20.0f);
    auto* flipped = PlacePicture<Orva2PictureBox>(content, Rectangle(2 * (176 + kGap), y, 176, h),
                                                  "ImageFlip Horizontal, radius 8");
    flipped->SetImageFlip(FlipOrientation::Horizontal);
    flipped->SetBorderRadius(8);
    auto* circle = PlacePicture<Orva2CirclePictureBox>(content, Rectangle(3 * (176 + kGap), y, h, h), "Circle");
    circle->SetImageRotate(15.0f);

    auto* animated = content.Controls().Add(std::make_unique<System::Windows::Forms::PictureBox>());
    animated->SetBounds(3 * (176 + kGap) + h + kGap, y, 96, 96);
    animated->SetSizeMode(PictureBoxSizeMode::StretchImage);
    const std::vector<std::uint8_t> gif = WalkingBlockGif();
    animated->SetImage(System::Drawing::Image::FromStream(std::span<const std::uint8_t>(gif)));
    Gallery::AddLabelAbove(*animated, "Animated GIF");

    return Size(7 * (kShape + kGap) - kGap, y + h + 8);
}

Gallery::GallerySectionRegistration shapesPictures("Shapes and pictures", 50, &BuildShapesPictures);

}  // namespace

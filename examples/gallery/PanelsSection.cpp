// The rounded panel family: radius 0 and 12, custom corners, automatic
// corners, border bands, dashed borders, gradients, shadows, a see-through
// panel over a picture, and the container control.
#include <memory>

#include "GallerySection.h"
#include "controls/containers/Orva2ContainerControl.h"
#include "controls/containers/Orva2GradientPanel.h"
#include "controls/containers/Orva2Panel.h"
#include "foundation/Suite/Resources.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Panel.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::Drawing2D::DashStyle;
using System::Drawing::Drawing2D::LinearGradientMode;
using System::Windows::Forms::Control;
using System::Windows::Forms::Padding;

// The vertical gap is larger than the horizontal one because the label of the next row is drawn
// inside it.
constexpr int kW = 200, kH = 100, kGapX = 24, kGapY = 42;

// Maps a grid position to bounds, with 22 pixels kept above the first row for labels. Columns are
// 224 apart and rows 142, so Cell(3, 2) starts at (672, 306).
Rectangle Cell(int column, int row) { return Rectangle(column * (kW + kGapX), 22 + row * (kH + kGapY), kW, kH); }

// A small landscape for the see-through panel to sit on.
std::shared_ptr<System::Drawing::Bitmap> Picture(Size size) {
    // The scene is painted once into a bitmap, which then serves as a background image, instead of
    // being redrawn at every paint.
    auto picture = std::make_shared<System::Drawing::Bitmap>(size.Width, size.Height);
    auto g = System::Drawing::Graphics::FromImage(*picture);
    // The brush covers the same rectangle as the fill, so the gradient runs exactly once from top
    // to bottom.
    System::Drawing::Drawing2D::LinearGradientBrush sky(Rectangle(0, 0, size.Width, size.Height), SuitePalette::Sky(),
                                                        SuitePalette::Violet(), LinearGradientMode::Vertical);
    g->FillRectangle(sky, Rectangle(0, 0, size.Width, size.Height));
    // Only the curved shapes need smoothing, so it is switched on after the rectangular sky is
    // done.
    g->SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
    System::Drawing::SolidBrush sun(SuitePalette::Orange());
    g->FillEllipse(sun, Rectangle(size.Width - 70, 14, 40, 40));
    System::Drawing::SolidBrush hills(SuitePalette::Green());
    // The hills are ellipses reaching past the bitmap's edges, which cut them off so that only the
    // crests show. At 200 x 100 the first spans x -40 to 140 and starts at y 50.
    g->FillEllipse(hills, Rectangle(-40, size.Height - 50, 180, 110));
    g->FillEllipse(hills, Rectangle(90, size.Height - 40, 220, 110));
    g->DrawImage(*Suite::Resources::FullImage_64px(), 12, 12);
    return picture;
}

Size BuildPanels(Control& content) {
    // Row 1: radius and corners.
    auto* square = Gallery::Place<Orva2Panel>(content, Cell(0, 0), "Orva2Panel, radius 0");
    square->SetFillColor(SuitePalette::Accent());
    Gallery::AddCaption(*square, "BorderRadius 0");

    auto* rounded = Gallery::Place<Orva2Panel>(content, Cell(1, 0), "radius 12, 2 px border");
    rounded->SetFillColor(SuitePalette::Accent());
    rounded->SetBorderRadius(12);
    rounded->SetBorderColor(SuitePalette::SlateDark());
    rounded->SetBorderThickness(2);
    Gallery::AddCaption(*rounded, "BorderRadius 12");

    auto* edges = Gallery::Place<Orva2Panel>(content, Cell(2, 0), "custom edges");
    edges->SetFillColor(SuitePalette::Green());
    edges->SetBorderRadius(24);
    // Switches off two opposite corners; the other two keep the radius of 24.
    edges->GetCustomizableEdges()->SetTopLeft(false);
    edges->GetCustomizableEdges()->SetBottomRight(false);
    Gallery::AddCaption(*edges, "TopLeft, BottomRight square");

    auto* automatic = Gallery::Place<Orva2Panel>(content, Cell(3, 0), "AutoRoundedCorners");
    automatic->SetFillColor(SuitePalette::Pink());
    automatic->SetAutoRoundedCorners(true);
    // Lowers the cell's height from 100 to 60, for which the caption's formula gives a radius of
    // 29.
    automatic->SetHeight(60);
    Gallery::AddCaption(*automatic, "radius = height / 2 - 1");

    // Row 2: borders and bands.
    auto* band = Gallery::Place<Orva2Panel>(content, Cell(0, 1), "custom border band");
    band->SetFillColor(SuitePalette::Cloud());
    band->SetCustomBorderColor(SuitePalette::Orange());
    // Padding takes left, top, right, bottom, so the 5 is the top band. In the next panel 6 is the
    // left band and 3 the bottom one.
    band->SetCustomBorderThickness(Padding(0, 5, 0, 0));
    Gallery::AddCaption(*band, "Top band 5, radius 0");

    auto* bands = Gallery::Place<Orva2Panel>(content, Cell(1, 1), "bands follow the corners");
    bands->SetFillColor(SuitePalette::Cloud());
    bands->SetBorderRadius(12);
    bands->SetCustomBorderColor(SuitePalette::Violet());
    bands->SetCustomBorderThickness(Padding(6, 0, 0, 3));
    Gallery::AddCaption(*bands, "Left 6, Bottom 3, radius 12");

    auto* dashed = Gallery::Place<Orva2Panel>(content, Cell(2, 1), "dashed border");
    dashed->SetFillColor(Color::White);
    dashed->SetBorderRadius(8);
    dashed->SetBorderColor(SuitePalette::Accent());
    dashed->SetBorderThickness(2);
    dashed->SetBorderStyle(DashStyle::Dash);
    Gallery::AddCaption(*dashed, "BorderStyle Dash");

    auto* gradient = Gallery::Place<Orva2GradientPanel>(content, Cell(3, 1), "Orva2GradientPanel");
    gradient->SetFillColor(Color::White);
    gradient->SetFillColor2(Color::FromArgb(0x8f, 0xb8, 0xe8));
    gradient->SetGradientMode(LinearGradientMode::ForwardDiagonal);
    gradient->SetBorderRadius(10);
    gradient->SetBorderColor(Color::FromArgb(0x2f, 0x5f, 0x9a));
    gradient->SetBorderThickness(2);
    gradient->SetBorderStyle(DashStyle::Dash);
    Gallery::AddCaption(*gradient, "Hello, panel");

    // Row 3: gradient without radius, shadows, transparency, container.
    auto* flat = Gallery::Place<Orva2GradientPanel>(content, Cell(0, 2), "gradient, radius 0");
    // No gradient mode is set for this panel, so it shows the default; setting one here means
    // changing the caption too.
    flat->SetFillColor(SuitePalette::Violet());
    flat->SetFillColor2(SuitePalette::Pink());
    Gallery::AddCaption(*flat, "Horizontal");

    auto* shadow = Gallery::Place<Orva2Panel>(content, Cell(1, 2), "ShadowDecoration");
    shadow->SetFillColor(Color::White);
    shadow->SetBorderRadius(12);
    shadow->GetShadowDecoration()->SetDepth(14);
    shadow->GetShadowDecoration()->SetShadow(Padding(8));
    // The shadow has a radius of its own, which must be kept equal to the panel's 12 for the two
    // outlines to match.
    shadow->GetShadowDecoration()->SetBorderRadius(12);
    // Radius known: enabling makes the panel see-through at its corners.
    shadow->GetShadowDecoration()->SetEnabled(true);
    Gallery::AddCaption(*shadow, "shadow, radius 12");

    // A square of side kH rather than the full cell: automatic corners round a square into a
    // circle, which the circular shadow mode then matches.
    auto* circle = Gallery::Place<Orva2Panel>(content, Rectangle(Cell(2, 2).X + 60, Cell(2, 2).Y, kH, kH), "circle shadow");
    circle->SetFillColor(SuitePalette::Sky());
    circle->SetAutoRoundedCorners(true);
    circle->GetShadowDecoration()->SetMode(Enums::ShadowMode::Circle);
    circle->GetShadowDecoration()->SetDepth(14);
    circle->GetShadowDecoration()->SetShadow(Padding(8));
    circle->GetShadowDecoration()->SetEnabled(true);
    circle->SetBackColor(Color::Transparent);

    // The see-through panel lies in front of the picture (index 0).
    Rectangle pictureCell = Cell(3, 2);
    // Placed 40 to the right of and 18 below the picture's corner, at 150 x 64, so that the
    // picture stays visible around the panel.
    auto* glass = Gallery::Place<Orva2Panel>(content, Rectangle(pictureCell.X + 40, pictureCell.Y + 18, 150, 64),
                                    "transparent over a picture");
    auto* picture = content.Controls().Add(std::make_unique<System::Windows::Forms::Panel>());
    picture->SetBounds(pictureCell);
    // The bitmap is made in exactly the panel's size, so it fills the panel without any scaling
    // under ImageLayout::None.
    picture->SetBackgroundImage(Picture(pictureCell.GetSize()));
    picture->SetBackgroundImageLayout(System::Windows::Forms::ImageLayout::None);
    // The order of creation is not relied on: this call puts the glass panel in front of the
    // picture, which shares its parent.
    glass->BringToFront();
    glass->SetUseTransparentBackground(true);
    // White with an alpha of 110 out of 255, about 43 percent opaque, lets the picture show
    // through.
    glass->SetFillColor(Color::FromArgb(110, 255, 255, 255));
    glass->SetBorderRadius(12);
    glass->SetBorderColor(Color::White);
    glass->SetBorderThickness(1);
    Gallery::AddCaption(*glass, "see-through fill");

    // Spans two columns and the gap between them, 424 wide, in a fourth row starting at y 448.
    auto* container = Gallery::Place<Orva2ContainerControl>(content, Rectangle(0, Cell(0, 3).Y, 2 * kW + kGapX, kH),
                                                   "Orva2ContainerControl");
    container->SetBorderRadius(8);
    container->SetBorderColor(SuitePalette::Silver());
    container->SetBorderThickness(1);
    auto* inner = container->Controls().Add(std::make_unique<Orva2Panel>());
    // Child bounds are relative to the container. The two panels cover x 16 to 176 and 192 to 400,
    // with 16 pixels above, between and below them.
    inner->SetBounds(16, 16, 160, 68);
    inner->SetFillColor(SuitePalette::Accent());
    inner->SetBorderRadius(6);
    Gallery::AddCaption(*inner, "a child panel");
    auto* innerBands = container->Controls().Add(std::make_unique<Orva2Panel>());
    innerBands->SetBounds(192, 16, 208, 68);
    innerBands->SetFillColor(SuitePalette::Cloud());
    innerBands->SetCustomBorderColor(SuitePalette::Accent());
    innerBands->SetCustomBorderThickness(Padding(4, 0, 0, 0));
    Gallery::AddCaption(*innerBands, "Left band 4");

    // The height is taken from the last row: 448 + 100 + 8 = 556, with a width of 872. Adding a
    // row means changing the row index here.
    return Size(4 * kW + 3 * kGapX, Cell(0, 3).Y + kH + 8);
}

Gallery::GallerySectionRegistration panels("Rounded panels", 10, &BuildPanels);

}  // namespace

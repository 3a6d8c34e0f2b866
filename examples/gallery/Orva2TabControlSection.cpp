// Orva2TabControl with its menu on each of the four sides, pages with
// images from an ImageList on two of them; hover a button, click it or
// press Ctrl+Tab to switch pages.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/Orva2TabControl.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/ImageList.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::Control;
using System::Windows::Forms::ImageList;

constexpr int kW = 380, kH = 190, kGap = 24, kLabel = 22;

// A tab control that owns the image list its pages draw from.
class ImageMenu : public Orva2TabControl {
public:
    // The order of the images matters: pages pick theirs by index, so the three entries must match
    // the page order Home, Stats, Settings.
    ImageMenu() {
        images_.SetImageSize(Size(16, 16));
        images_.GetImages().Add("home", Gallery::Dot(SuitePalette::Accent()));
        images_.GetImages().Add("stats", Gallery::Dot(SuitePalette::Green()));
        images_.GetImages().Add("settings", Gallery::Dot(SuitePalette::Orange()));
        // The control receives the address of a member, so the object must stay where it was
        // constructed; Place creates it on the heap and only moves the pointer.
        SetImageList(&images_);
    }

private:
    ImageList images_;
};

// Builds one tab control with three pages in a cell of the two-column layout. The caller gets a
// pointer for further styling, while the content panel owns the control.
Orva2TabControl* Place(Control& content, int column, int row, TabMenuOrientation orientation, bool images,
                       const std::string& label) {
    std::unique_ptr<Orva2TabControl> made =
        images ? std::make_unique<ImageMenu>() : std::make_unique<Orva2TabControl>();
    Orva2TabControl* tabs = content.Controls().Add(std::move(made));
    // Each row reserves label height above the control. Column 1, row 1 lands at x 404 and y 22 +
    // 236 = 258.
    tabs->SetBounds(column * (kW + kGap), kLabel + row * (kH + kGap + kLabel), kW, kH);
    Gallery::AddLabelAbove(*tabs, label);
    const bool vertical =
        orientation == TabMenuOrientation::VerticalLeft || orientation == TabMenuOrientation::VerticalRight;
    // Three buttons fit along either side: 3 x 36 = 108 of the height 190, or 3 x 110 = 330 of the
    // width 380.
    tabs->SetTabButtonSize(vertical ? Size(120, 36) : Size(110, 36));
    tabs->SetTabMenuOrientation(orientation);
    const char* names[] = {"Home", "Stats", "Settings"};
    for (int i = 0; i < 3; ++i) {
        auto* page = tabs->GetTabPages().Add(names[i]);
        page->SetBackColor(Color::White);
        if (images) page->SetImageIndex(i);
        Gallery::AddCaption(*page, std::string(names[i]) + " page");
    }
    return tabs;
}

Size BuildOrva2TabControls(Control& content) {
    Place(content, 0, 0, TabMenuOrientation::VerticalLeft, true, "VerticalLeft, images");
    auto* right = Place(content, 1, 0, TabMenuOrientation::VerticalRight, false, "VerticalRight, separators");
    right->GetTabButtonIdleState()->SetBorderColor(Color::FromArgb(48, 58, 75));
    // Selecting by index works only after Place has added the pages; this opens "Stats".
    right->SelectTab(1);
    auto* top = Place(content, 0, 1, TabMenuOrientation::HorizontalTop, true, "HorizontalTop, images, light");
    // The menu and the idle buttons share one colour, so only hovered and selected buttons stand
    // out from the strip.
    top->SetTabMenuBackColor(SuitePalette::Cloud());
    top->GetTabButtonIdleState()->SetFillColor(SuitePalette::Cloud());
    top->GetTabButtonIdleState()->SetInnerColor(SuitePalette::Cloud());
    top->GetTabButtonIdleState()->SetForeColor(SuitePalette::SlateDark());
    top->GetTabButtonHoverState()->SetFillColor(SuitePalette::Silver());
    top->GetTabButtonHoverState()->SetInnerColor(SuitePalette::Silver());
    top->GetTabButtonSelectedState()->SetFillColor(Color::White);
    top->GetTabButtonSelectedState()->SetForeColor(SuitePalette::Accent());
    top->GetTabButtonSelectedState()->SetInnerColor(SuitePalette::Accent());
    auto* bottom = Place(content, 1, 1, TabMenuOrientation::HorizontalBottom, false, "HorizontalBottom");
    bottom->SelectTab(2);
    // Comes to 784 x 448, where 448 is also the lower edge of the second row.
    return {2 * kW + kGap, 2 * (kLabel + kH) + kGap};
}

Gallery::GallerySectionRegistration orva2TabControls("Tab control menus", 61, &BuildOrva2TabControls);

}  // namespace

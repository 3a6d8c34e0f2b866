// The platform tab control in its plain look: tabs along the top with page
// images from an ImageList, and along the left in the fixed size mode. Click
// a tab or press Ctrl+Tab to switch pages.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/TabControl.h"

namespace {

using Orva::Qiv::WinForms::Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using namespace System::Windows::Forms;

// A tab control that owns the image list its pages draw from.
class ImageTabs : public TabControl {
public:
    ImageTabs() {
        images_.SetImageSize(Size(16, 16));
        for (Color c : {SuitePalette::Accent(), SuitePalette::Green(), SuitePalette::Orange()})
            images_.GetImages().Add(Gallery::Dot(c));
        SetImageList(&images_);
    }

private:
    ImageList images_;
};

void FillPage(TabPage& page, const std::string& text, Color back) {
    page.SetBackColor(back);
    Gallery::AddCaption(page, text);
}

Size BuildTabControl(Control& content) {
    constexpr int kW = 260, kH = 160;
    auto* top = content.Controls().Add(std::make_unique<ImageTabs>());
    top->SetBounds(Rectangle(0, 22, kW, kH));
    Gallery::AddLabelAbove(*top, "TabControl, Top, ImageList");
    const char* names[] = {"General", "Layout", "Colours"};
    for (int i = 0; i < 3; ++i) {
        TabPage* page = top->GetTabPages().Add(names[i]);
        page->SetImageIndex(i);
        FillPage(*page, std::string(names[i]) + " page", Color::White);
    }

    auto* left = content.Controls().Add(std::make_unique<TabControl>());
    left->SetBounds(Rectangle(kW + 24, 22, kW, kH));
    Gallery::AddLabelAbove(*left, "TabControl, Left, Fixed 56 x 24");
    left->SetAlignment(TabAlignment::Left);
    left->SetSizeMode(TabSizeMode::Fixed);
    left->SetItemSize(Size(56, 24));
    for (const char* name : {"One", "Two", "Three"})
        FillPage(*left->GetTabPages().Add(name), name, SuitePalette::Cloud());
    left->SelectTab(1);
    return {2 * kW + 24, 22 + kH};
}

Gallery::GallerySectionRegistration tabControl("Tab control", 60, &BuildTabControl);

}  // namespace

// Scroll binding: a bordered panel with more rows than fit, its own
// vertical bar replaced by an Orva2VScrollBar through PanelScrollHelper.
// The wheel over the panel moves the bar, and dragging the bar scrolls the
// rows; the bar comes and goes with the panel's own bar.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "controls/containers/scrolling/PanelScrollHelper.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/Panel.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::BorderStyle;
using System::Windows::Forms::Control;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::Panel;

// A panel that owns the helper binding its bar, so the binding ends with it.
class ScrolledPanel : public Panel {
public:
    void Bind(Orva2VScrollBar* bar) { helper_ = std::make_unique<Helpers::PanelScrollHelper>(this, bar, true); }

private:
    std::unique_ptr<Helpers::PanelScrollHelper> helper_;
};

// A row that can take the focus, so the wheel reaches the panel through it.
class Row : public Control {
public:
    Row() { SetStyle(ControlStyles::Selectable, true); }
};

Size BuildScrollBinding(Control& content) {
    constexpr int kWidth = 280, kHeight = 180, kRow = 34, kRows = 14;
    auto* panel = content.Controls().Add(std::make_unique<ScrolledPanel>());
    panel->SetBounds(Rectangle(0, 22, kWidth, kHeight));
    panel->SetBorderStyle(BorderStyle::FixedSingle);
    panel->SetBackColor(Color::White);
    Gallery::AddLabelAbove(*panel, "Panel + PanelScrollHelper(Orva2VScrollBar)");
    const Color shades[] = {SuitePalette::Accent(), SuitePalette::Sky(), SuitePalette::Cloud()};
    for (int i = 0; i < kRows; ++i) {
        auto* row = panel->Controls().Add(std::make_unique<Row>());
        row->SetBounds(8, 6 + i * kRow, kWidth - 50, kRow - 6);
        row->SetBackColor(shades[i % 3]);
        Gallery::AddCaption(*row, "Row " + std::to_string(i + 1));
    }
    auto* bar = content.Controls().Add(std::make_unique<Orva2VScrollBar>());
    bar->SetThumbColor(SuitePalette::Accent());
    bar->SetBorderRadius(6);
    panel->Bind(bar);
    return {kWidth, 22 + kHeight};
}

Gallery::GallerySectionRegistration scrollBinding("Scroll binding", 45, &BuildScrollBinding);

}  // namespace

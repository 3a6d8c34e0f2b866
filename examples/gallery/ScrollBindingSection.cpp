// Scroll binding of the scrollable containers: a bordered panel of rows, a
// flow layout panel of tiles in one long line and a user control of rows,
// each with its own bar replaced by assigning the host to BindingContainer
// of one of the library's bars (vertical for the panel and the user
// control, horizontal for the flow layout panel). The wheel over a host
// moves its bar, dragging the bar scrolls the host, and the bar comes and
// goes with the host's own bar. Each bar owns its binding, which ends when
// the bar or the host goes.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/FlowLayoutPanel.h"
#include "platform/forms/Panel.h"
#include "platform/forms/UserControl.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::BorderStyle;
using System::Windows::Forms::Control;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::FlowLayoutPanel;
using System::Windows::Forms::Panel;
using System::Windows::Forms::UserControl;

// A row or tile that can take the focus, so the wheel reaches its host.
class Row : public Control {
public:
    Row() { SetStyle(ControlStyles::Selectable, true); }
};

const Color kShades[] = {SuitePalette::Accent(), SuitePalette::Sky(), SuitePalette::Cloud()};

void AddRows(Control& host, int width) {
    constexpr int kRow = 34, kRows = 14;
    for (int i = 0; i < kRows; ++i) {
        auto* row = host.Controls().Add(std::make_unique<Row>());
        row->SetBounds(8, 6 + i * kRow, width, kRow - 6);
        row->SetBackColor(kShades[i % 3]);
        Gallery::AddCaption(*row, "Row " + std::to_string(i + 1));
    }
}

template <class Bar>
Bar* AddBar(Control& content, Control& host) {
    auto* bar = content.Controls().Add(std::make_unique<Bar>());
    bar->SetThumbColor(SuitePalette::Accent());
    bar->SetBorderRadius(6);
    bar->SetBindingContainer(&host);
    return bar;
}

Size BuildScrollBinding(Control& content) {
    constexpr int kWidth = 200, kHeight = 180, kGap = 24;
    auto* panel = Gallery::Place<Panel>(content, Rectangle(0, 22, kWidth, kHeight), "Panel");
    panel->SetBorderStyle(BorderStyle::FixedSingle);
    panel->SetBackColor(Color::White);
    AddRows(*panel, kWidth - 50);
    AddBar<Orva2VScrollBar>(content, *panel);

    auto* flow = Gallery::Place<FlowLayoutPanel>(content, Rectangle(kWidth + kGap, 22, kWidth, kHeight),
                                                 "FlowLayoutPanel (horizontal bar)");
    flow->SetWrapContents(false);
    flow->SetBackColor(Color::White);
    for (int i = 0; i < 10; ++i) {
        auto* tile = flow->Controls().Add(std::make_unique<Row>());
        tile->SetSize(Size(70, kHeight - 40));
        tile->SetBackColor(kShades[i % 3]);
        Gallery::AddCaption(*tile, "Tile " + std::to_string(i + 1));
    }
    AddBar<Orva2HScrollBar>(content, *flow);

    auto* user = Gallery::Place<UserControl>(content, Rectangle(2 * (kWidth + kGap), 22, kWidth, kHeight),
                                             "UserControl");
    user->SetBorderStyle(BorderStyle::FixedSingle);
    user->SetBackColor(Color::White);
    AddRows(*user, kWidth - 50);
    AddBar<Orva2VScrollBar>(content, *user);
    return {3 * kWidth + 2 * kGap, 22 + kHeight};
}

Gallery::GallerySectionRegistration scrollBinding("Scroll binding", 45, &BuildScrollBinding);

}  // namespace

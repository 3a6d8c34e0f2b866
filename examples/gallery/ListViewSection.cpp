// The platform list view in the Details view, its own vertical bar replaced
// by an Orva2VScrollBar through BindingContainer: the wheel over the
// list moves the bar, and dragging the bar makes that row the top item.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/ListView.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using namespace System::Windows::Forms;

// Fills the list first and binds the bar last, when columns, rows and selection are in place.
Size BuildListView(Control& content) {
    constexpr int kWidth = 300, kHeight = 180;
    const char* fruits[] = {"Apple",  "Banana", "Cherry", "Damson", "Elderberry", "Fig",   "Grape",
                            "Guava",  "Kiwi",   "Lemon",  "Lime",   "Mango",      "Melon", "Nectarine",
                            "Orange", "Papaya", "Peach",  "Pear",   "Plum",       "Quince"};
    auto* list = Gallery::Place<ListView>(content, Rectangle(0, 22, kWidth, kHeight),
                                          "ListView (Details) + Orva2VScrollBar");
    list->SetView(View::Details);
    list->SetFullRowSelect(true);
    list->SetGridLines(true);
    // The columns add up to 270 of the list's 300 pixels.
    list->GetColumns().Add("Fruit", 130);
    list->GetColumns().Add("Stock", 70, HorizontalAlignment::Right);
    list->GetColumns().Add("Shelf", 70, HorizontalAlignment::Center);
    // Holds back redrawing until EndUpdate, so the list is not repainted for each of the rows.
    list->BeginUpdate();
    int i = 0;
    for (const char* fruit : fruits) {
        ListViewItem* item = list->GetItems().Add(fruit);
        // Made-up but repeatable stock figures from 5 to 94: row 3 gives 111 % 90 + 5 = 26. The
        // shelf letter below cycles through A to F, so row 7 is on B.
        item->GetSubItems().Add(std::to_string((i * 37) % 90 + 5));
        item->GetSubItems().Add(std::string(1, static_cast<char>('A' + i % 6)));
        ++i;
    }
    list->EndUpdate();
    list->GetItems()[2]->SetSelected(true);
    // The bar is a sibling of the list within the content panel, not its child, and is given no
    // bounds here.
    auto* bar = content.Controls().Add(std::make_unique<Orva2VScrollBar>());
    bar->SetThumbColor(SuitePalette::Accent());
    bar->SetBorderRadius(6);
    bar->SetBindingContainer(list);
    return {kWidth, 22 + kHeight};
}

// Order 46 is also used by "List and tree binding"; the title breaks the tie, so this card comes
// second.
Gallery::GallerySectionRegistration listView("List view", 46, &BuildListView);

}  // namespace

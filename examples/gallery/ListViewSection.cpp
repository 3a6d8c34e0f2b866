// The platform list view in the Details view, its own vertical bar replaced
// by an Orva2VScrollBar through ListViewScrollHelper: the wheel over the
// list moves the bar, and dragging the bar makes that row the top item.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/ListViewScrollHelper.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/ListView.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using namespace System::Windows::Forms;

// A list view that owns the helper binding its bar, so the binding ends with it.
class BoundListView : public ListView {
public:
    void Bind(Orva2VScrollBar* bar) { helper_ = std::make_unique<Helpers::ListViewScrollHelper>(this, bar, true); }

private:
    std::unique_ptr<Helpers::ListViewScrollHelper> helper_;
};

Size BuildListView(Control& content) {
    constexpr int kWidth = 300, kHeight = 180;
    const char* fruits[] = {"Apple",  "Banana", "Cherry", "Damson", "Elderberry", "Fig",   "Grape",
                            "Guava",  "Kiwi",   "Lemon",  "Lime",   "Mango",      "Melon", "Nectarine",
                            "Orange", "Papaya", "Peach",  "Pear",   "Plum",       "Quince"};
    auto* list = content.Controls().Add(std::make_unique<BoundListView>());
    list->SetBounds(Rectangle(0, 22, kWidth, kHeight));
    list->SetView(View::Details);
    list->SetFullRowSelect(true);
    list->SetGridLines(true);
    Gallery::AddLabelAbove(*list, "ListView (Details) + ListViewScrollHelper(Orva2VScrollBar)");
    list->GetColumns().Add("Fruit", 130);
    list->GetColumns().Add("Stock", 70, HorizontalAlignment::Right);
    list->GetColumns().Add("Shelf", 70, HorizontalAlignment::Center);
    list->BeginUpdate();
    int i = 0;
    for (const char* fruit : fruits) {
        ListViewItem* item = list->GetItems().Add(fruit);
        item->GetSubItems().Add(std::to_string((i * 37) % 90 + 5));
        item->GetSubItems().Add(std::string(1, static_cast<char>('A' + i % 6)));
        ++i;
    }
    list->EndUpdate();
    list->GetItems()[2]->SetSelected(true);
    auto* bar = content.Controls().Add(std::make_unique<Orva2VScrollBar>());
    bar->SetThumbColor(SuitePalette::Accent());
    bar->SetBorderRadius(6);
    list->Bind(bar);
    return {kWidth, 22 + kHeight};
}

Gallery::GallerySectionRegistration listView("List view", 46, &BuildListView);

}  // namespace

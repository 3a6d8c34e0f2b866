// List box, checked list box and tree view binding: a list box of sixty
// items, a checked list box of forty and a tree view with expanded
// branches, each with its own native bars replaced by the library's bars
// through BindingContainer (a vertical and a horizontal one for the list,
// a vertical one for the others). The bars follow the wheel, the keys,
// items coming and going and expanding or collapsing; dragging them
// scrolls the rows.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/CheckedListBox.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TreeView.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::BorderStyle;
using System::Windows::Forms::CheckedListBox;
using System::Windows::Forms::Control;
using System::Windows::Forms::ListBox;
using System::Windows::Forms::TreeNode;
using System::Windows::Forms::TreeView;

template <class Bar>
void BindBar(Control& content, Control& host) {
    auto* bar = content.Controls().Add(std::make_unique<Bar>());
    bar->SetThumbColor(SuitePalette::Accent());
    bar->SetBorderRadius(6);
    bar->SetBindingContainer(&host);
}

Size BuildListTreeBinding(Control& content) {
    constexpr int kWidth = 200, kHeight = 180, kGap = 24;
    auto* list = Gallery::Place<ListBox>(content, Rectangle(0, 22, kWidth, kHeight), "ListBox (two bars)");
    list->SetIntegralHeight(false);
    list->SetBorderStyle(BorderStyle::FixedSingle);
    list->BeginUpdate();
    for (int i = 1; i <= 60; ++i)
        list->Items().Add(i % 7 == 0 ? "Item " + std::to_string(i) + " with a longer text that needs scrolling"
                                     : "Item " + std::to_string(i));
    list->EndUpdate();
    list->SetSelectedIndex(2);
    BindBar<Orva2VScrollBar>(content, *list);
    BindBar<Orva2HScrollBar>(content, *list);

    auto* checks = Gallery::Place<CheckedListBox>(content, Rectangle(kWidth + kGap, 22, kWidth, kHeight),
                                                  "CheckedListBox");
    checks->SetIntegralHeight(false);
    checks->SetBorderStyle(BorderStyle::FixedSingle);
    checks->BeginUpdate();
    for (int i = 1; i <= 40; ++i) checks->Items().Add("Option " + std::to_string(i));
    checks->EndUpdate();
    for (int i : {0, 3, 4, 9}) checks->SetItemChecked(i, true);
    BindBar<Orva2VScrollBar>(content, *checks);

    auto* tree = Gallery::Place<TreeView>(content, Rectangle(2 * (kWidth + kGap), 22, kWidth, kHeight), "TreeView");
    tree->SetBorderStyle(BorderStyle::FixedSingle);
    tree->BeginUpdate();
    for (int f = 1; f <= 6; ++f) {
        TreeNode* folder = tree->Nodes().Add("Folder " + std::to_string(f));
        for (int c = 1; c <= 4; ++c) folder->Nodes().Add("Document " + std::to_string(f) + "." + std::to_string(c));
    }
    tree->Nodes()[0]->Expand();
    tree->Nodes()[2]->Expand();
    tree->EndUpdate();
    tree->SetSelectedNode(tree->Nodes()[0]->Nodes()[1]);
    BindBar<Orva2VScrollBar>(content, *tree);
    return {3 * kWidth + 2 * kGap, 22 + kHeight};
}

Gallery::GallerySectionRegistration listTreeBinding("List and tree binding", 46, &BuildListTreeBinding);

}  // namespace

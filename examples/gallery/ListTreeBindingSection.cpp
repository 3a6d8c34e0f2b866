// List box and tree view binding: a list box of sixty items and a tree view
// with expanded branches, each with its own native bars replaced by the
// library's bars through their binders (a vertical and a horizontal one for
// the list, a vertical one for the tree). The bars follow the wheel, the
// keys and expanding or collapsing; dragging them scrolls the rows.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/BindListBoxScrollBar.h"
#include "controls/containers/scrolling/BindTreeViewScrollBar.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TreeView.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::BorderStyle;
using System::Windows::Forms::Control;
using System::Windows::Forms::ListBox;
using System::Windows::Forms::TreeNode;
using System::Windows::Forms::TreeView;

// A list box that owns the binders of its bars, so the binding ends with it.
class BoundListBox : public ListBox {
public:
    void Bind(Orva2VScrollBar* v, Orva2HScrollBar* h) {
        vertical_ = std::make_unique<Helpers::BindListBoxScrollBar>(this, v, true);
        horizontal_ = std::make_unique<Helpers::BindListBoxScrollBar>(this, h, true);
    }

private:
    std::unique_ptr<Helpers::BindListBoxScrollBar> vertical_;
    std::unique_ptr<Helpers::BindListBoxScrollBar> horizontal_;
};

class BoundTreeView : public TreeView {
public:
    void Bind(Orva2VScrollBar* v) { binder_ = std::make_unique<Helpers::BindTreeViewScrollBar>(this, v, true); }

private:
    std::unique_ptr<Helpers::BindTreeViewScrollBar> binder_;
};

template <class Bar>
Bar* AddBar(Control& content) {
    auto* bar = content.Controls().Add(std::make_unique<Bar>());
    bar->SetThumbColor(SuitePalette::Accent());
    bar->SetBorderRadius(6);
    return bar;
}

Size BuildListTreeBinding(Control& content) {
    constexpr int kWidth = 200, kHeight = 180, kGap = 24;
    auto* list = content.Controls().Add(std::make_unique<BoundListBox>());
    list->SetIntegralHeight(false);
    list->SetBounds(Rectangle(0, 22, kWidth, kHeight));
    list->SetBorderStyle(BorderStyle::FixedSingle);
    list->BeginUpdate();
    for (int i = 1; i <= 60; ++i)
        list->Items().Add(i % 7 == 0 ? "Item " + std::to_string(i) + " with a longer text that needs scrolling"
                                     : "Item " + std::to_string(i));
    list->EndUpdate();
    list->SetSelectedIndex(2);
    Gallery::AddLabelAbove(*list, "ListBox + two bound bars");
    list->Bind(AddBar<Orva2VScrollBar>(content), AddBar<Orva2HScrollBar>(content));

    auto* tree = content.Controls().Add(std::make_unique<BoundTreeView>());
    tree->SetBounds(Rectangle(kWidth + kGap, 22, kWidth, kHeight));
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
    Gallery::AddLabelAbove(*tree, "TreeView + bound bar");
    tree->Bind(AddBar<Orva2VScrollBar>(content));
    return {2 * kWidth + kGap, 22 + kHeight};
}

Gallery::GallerySectionRegistration listTreeBinding("List and tree binding", 46, &BuildListTreeBinding);

}  // namespace

/*
 * Connects a tree view to a scroll bar by choosing the orientation and passing both controls to
 * Bind, then refreshing the bar when rows may have changed. Tree events lead to SyncScrollBar,
 * while a position from the bar comes back through SetValue, which moves the tree. Horizontal
 * positions are left to NativeScrollBinder; vertical ones are turned into a node here.
 */
#include "controls/containers/scrolling/BindTreeViewScrollBar.h"

#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;

BindTreeViewScrollBar::BindTreeViewScrollBar(TreeView* treeView, HScrollBar* hScrollBar, bool fixedLocation) {
    // The flag is set before Bind runs. Bind is called from this constructor's body, so virtual
    // calls made during it reach the overrides of this class.
    isDesignMode_ = true;
    Bind(treeView, hScrollBar, ScrollOrientation::HorizontalScroll, fixedLocation);
}

BindTreeViewScrollBar::BindTreeViewScrollBar(TreeView* treeView, VScrollBar* vScrollBar, bool fixedLocation) {
    isDesignMode_ = true;
    Bind(treeView, vScrollBar, ScrollOrientation::VerticalScroll, fixedLocation);
}

BindTreeViewScrollBar::BindTreeViewScrollBar(TreeView* treeView, Orva2HScrollBar* orva2HScrollBar,
                                             bool fixedLocation) {
    isDesignMode_ = true;
    Bind(treeView, orva2HScrollBar, ScrollOrientation::HorizontalScroll, fixedLocation);
}

BindTreeViewScrollBar::BindTreeViewScrollBar(TreeView* treeView, Orva2VScrollBar* orva2VScrollBar,
                                             bool fixedLocation) {
    isDesignMode_ = true;
    Bind(treeView, orva2VScrollBar, ScrollOrientation::VerticalScroll, fixedLocation);
}

BindTreeViewScrollBar::~BindTreeViewScrollBar() = default;

TreeView* BindTreeViewScrollBar::TreeHost() const { return static_cast<TreeView*>(Host()); }

void BindTreeViewScrollBar::HookHostEvents(bool attach) {
    TreeView* tree = TreeHost();
    // Detaching needs no work here because each connection below is handed to KeepHostConnection
    // when it is made.
    if (!attach || !tree) return;
    KeepHostConnection(tree->ControlAdded.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(tree->ControlRemoved.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(tree->AfterCollapse.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(tree->AfterExpand.Connect([this] { SyncScrollBar(); }));
}

void BindTreeViewScrollBar::SetValue(int value) {
    if (ScrollOrientation_ == ScrollOrientation::HorizontalScroll) {
        NativeScrollBinder::SetValue(value);
        return;
    }
    // The bar counts the rows the tree shows: its value k is the row k.
    TreeView* tree = TreeHost();
    if (!tree) return;
    // With value 3, the node shown at row 3 becomes the top node; a null node means there is no
    // such row, and the tree stays put.
    if (TreeNode* node = tree->GetVisibleNode(value)) tree->SetTopNode(node);
}

bool BindTreeViewScrollBar::HasBorderInset() const {
    TreeView* tree = TreeHost();
    return tree && tree->GetBorderStyle() != BorderStyle::None;
}

}  // namespace Orva::Qiv::WinForms::Helpers

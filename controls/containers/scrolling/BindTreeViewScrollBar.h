#pragma once
// Binds a scroll bar to a tree view, in the native form: the bar mirrors
// the tree view's own rows (vertically: every node whose ancestors are
// expanded is a row) or pixels (horizontally). Moving a horizontal bar
// posts the tree a scroll message; moving a vertical bar to k makes the
// node shown at row k the tree's TopNode (with nothing expanded, the k-th
// top-level node), so the bar's value and the tree's top row stay one; a
// value outside the rows leaves the tree where it is. Besides the frame's
// events the bar follows the tree's ControlAdded, ControlRemoved,
// AfterCollapse and AfterExpand. A bordered tree view gets the inset bar.
#include "controls/containers/scrolling/NativeScrollBinder.h"
#include "controls/containers/scrolling/ScrollBarKinds.h"

namespace System::Windows::Forms {
class TreeView;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms::Helpers {

class BindTreeViewScrollBar : public NativeScrollBinder {
public:
    // A null tree view or bar leaves the binder unbound.
    BindTreeViewScrollBar(System::Windows::Forms::TreeView* treeView, System::Windows::Forms::HScrollBar* hScrollBar,
                          bool fixedLocation);
    BindTreeViewScrollBar(System::Windows::Forms::TreeView* treeView, System::Windows::Forms::VScrollBar* vScrollBar,
                          bool fixedLocation);
    BindTreeViewScrollBar(System::Windows::Forms::TreeView* treeView, Orva2HScrollBar* orva2HScrollBar,
                          bool fixedLocation);
    BindTreeViewScrollBar(System::Windows::Forms::TreeView* treeView, Orva2VScrollBar* orva2VScrollBar,
                          bool fixedLocation);
    ~BindTreeViewScrollBar() override;

protected:
    void HookHostEvents(bool attach) override;
    void SetValue(int value) override;
    bool HasBorderInset() const override;

private:
    System::Windows::Forms::TreeView* TreeHost() const;
};

}  // namespace Orva::Qiv::WinForms::Helpers

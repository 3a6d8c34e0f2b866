#pragma once
// Binds a vertical scroll bar to a list view shown as a report (the Details
// view): the bar mirrors the list's native vertical scroll state (range,
// page and position in items), lies over the list's own vertical bar, and
// moving it makes the item at the bar's position the list's TopItem. Besides
// the frame's events it follows the list's ControlAdded and ControlRemoved.
//
// In every other view a synchronisation only keeps the bar beside the list
// (its parent); it places, shows, hides and sets nothing, and moving the bar
// scrolls nothing: the bar stays as it was until the list is back in
// Details. A position with no item behind it leaves the list where it is.
// A bordered list gets the inset bar.
#include "controls/containers/scrolling/ScrollBarKinds.h"
#include "controls/containers/scrolling/ScrollBinder.h"

namespace System::Windows::Forms {
class ListView;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms::Helpers {

class BindListViewScrollBar : public ScrollBinder {
public:
    // A null list or bar leaves the binder unbound.
    BindListViewScrollBar(System::Windows::Forms::ListView* listView, System::Windows::Forms::VScrollBar* vScrollBar,
                          bool fixedLocation);
    BindListViewScrollBar(System::Windows::Forms::ListView* listView, Orva2VScrollBar* orva2VScrollBar,
                          bool fixedLocation);
    ~BindListViewScrollBar() override;

protected:
    void HookHostEvents(bool attach) override;
    void SyncScrollBar() override;
    void ReadHostRange() override;
    int GetValue() override;
    void SetValue(int value) override;
    bool HasBorderInset() const override;

private:
    System::Windows::Forms::ListView* ListHost() const;
    bool IsDetails() const;

    bool inSync_ = false;
};

}  // namespace Orva::Qiv::WinForms::Helpers

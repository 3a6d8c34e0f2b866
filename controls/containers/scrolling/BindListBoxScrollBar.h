#pragma once
// Binds a scroll bar to a list box (a checked list box included), in the
// native form: the bar mirrors the list box's own rows (vertically) or
// pixels (horizontally) and moving it scrolls the list by a posted scroll
// message. Binding a horizontal bar turns the list box's
// HorizontalScrollbar on, so that it keeps a horizontal range to mirror.
// Besides the frame's events, a 300 ms forms timer polls the item count and
// synchronises when it changed (replacing an item in place does not); the
// timer is disposed with the binder, and stops once the list box or the
// bar is gone.
// A bordered list box gets the inset bar.
#include <memory>

#include "controls/containers/scrolling/NativeScrollBinder.h"
#include "controls/containers/scrolling/ScrollBarKinds.h"

namespace System::Windows::Forms {
class ListBox;
class Timer;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms::Helpers {

class BindListBoxScrollBar : public NativeScrollBinder {
public:
    // A null list box or bar leaves the binder unbound (and without a timer).
    BindListBoxScrollBar(System::Windows::Forms::ListBox* listBox, System::Windows::Forms::HScrollBar* hScrollBar,
                         bool fixedLocation);
    BindListBoxScrollBar(System::Windows::Forms::ListBox* listBox, System::Windows::Forms::VScrollBar* vScrollBar,
                         bool fixedLocation);
    BindListBoxScrollBar(System::Windows::Forms::ListBox* listBox, Orva2HScrollBar* orva2HScrollBar,
                         bool fixedLocation);
    BindListBoxScrollBar(System::Windows::Forms::ListBox* listBox, Orva2VScrollBar* orva2VScrollBar,
                         bool fixedLocation);
    ~BindListBoxScrollBar() override;
    using ScrollBinder::Dispose;

    // The poll's interval in milliseconds.
    static constexpr int RefreshInterval = 300;
    // Whether the item-count poll is running.
    bool IsPolling() const;

protected:
    void OnBound() override;
    bool HasBorderInset() const override;
    void Dispose(bool disposing) override;

private:
    void StartPolling();
    void OnTimerTick();
    System::Windows::Forms::ListBox* ListHost() const;

    std::unique_ptr<System::Windows::Forms::Timer> refreshTimer_;
    int lastItemCount_ = 0;
};

}  // namespace Orva::Qiv::WinForms::Helpers

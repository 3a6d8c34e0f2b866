#pragma once
// Binds a scroll bar to one auto-scroll direction of a scrollable container
// (Panel, FlowLayoutPanel, TabPage, UserControl, ContainerControl, ...; a
// Form is refused). Binding turns the host's AutoScroll on for good. The bar
// mirrors the host's HorizontalScroll or VerticalScroll (its own range and
// page, unchanged) and moving it sets the host's AutoScrollPosition, the
// other direction keeping its place. Besides the frame's events the bar
// follows the host's ControlAdded and ControlRemoved. A bordered Panel or
// UserControl gets the inset bar; every other host a flush one.
//
// The host is scrolled through AutoScrollPosition, not by a posted message,
// so positions of any size reach it whole.
#include "controls/containers/scrolling/ScrollBarKinds.h"
#include "controls/containers/scrolling/ScrollBinder.h"
#include "platform/forms/ScrollableControl.h"

namespace Orva::Qiv::WinForms::Helpers {

class BindScrollableControlScrollBar : public ScrollBinder {
public:
    // A Form host throws System::Exception (two new lines, then the
    // binder's description); a null host or bar leaves the binder unbound.
    BindScrollableControlScrollBar(System::Windows::Forms::ScrollableControl* control,
                                   System::Windows::Forms::HScrollBar* hScrollBar, bool fixedLocation);
    BindScrollableControlScrollBar(System::Windows::Forms::ScrollableControl* control,
                                   System::Windows::Forms::VScrollBar* vScrollBar, bool fixedLocation);
    BindScrollableControlScrollBar(System::Windows::Forms::ScrollableControl* control,
                                   Orva2HScrollBar* orva2HScrollBar, bool fixedLocation);
    BindScrollableControlScrollBar(System::Windows::Forms::ScrollableControl* control,
                                   Orva2VScrollBar* orva2VScrollBar, bool fixedLocation);
    ~BindScrollableControlScrollBar() override;

    // The refusal's text after the two new lines.
    static const char* const FormRefusalMessage;

protected:
    void ValidateHost(System::Windows::Forms::Control& host) override;
    void OnBound() override;
    void HookHostEvents(bool attach) override;
    void ReadHostRange() override;
    int GetValue() override;
    void SetValue(int value) override;
    bool HasBorderInset() const override;

private:
    System::Windows::Forms::ScrollableControl* ScrollHost() const;
    System::Windows::Forms::ScrollProperties* Properties() const;
};

}  // namespace Orva::Qiv::WinForms::Helpers

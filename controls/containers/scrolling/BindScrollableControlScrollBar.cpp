#include "controls/containers/scrolling/BindScrollableControlScrollBar.h"

#include <string>

#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/Form.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Panel.h"
#include "platform/forms/UserControl.h"
#include "platform/forms/VScrollBar.h"
#include "platform/system/Exception.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;

const char* const BindScrollableControlScrollBar::FormRefusalMessage =
    "BindScrollableControlScrollBar: Attaches the ScrollBar to the scroll events of any scrollable "
    "container-control, e.g: 'Panel', 'FlowLayoutPanel', 'UserControl', 'ContainerControl' or 'TextBox', "
    "'RichTextBox', 'DataGridView', 'ListBox', 'CheckedListBox' and 'TreeView'.'";

BindScrollableControlScrollBar::BindScrollableControlScrollBar(ScrollableControl* control, HScrollBar* hScrollBar,
                                                               bool fixedLocation) {
    isDesignMode_ = true;
    Bind(control, hScrollBar, ScrollOrientation::HorizontalScroll, fixedLocation);
}

BindScrollableControlScrollBar::BindScrollableControlScrollBar(ScrollableControl* control, VScrollBar* vScrollBar,
                                                               bool fixedLocation) {
    isDesignMode_ = true;
    Bind(control, vScrollBar, ScrollOrientation::VerticalScroll, fixedLocation);
}

BindScrollableControlScrollBar::BindScrollableControlScrollBar(ScrollableControl* control,
                                                               Orva2HScrollBar* orva2HScrollBar, bool fixedLocation) {
    isDesignMode_ = true;
    Bind(control, orva2HScrollBar, ScrollOrientation::HorizontalScroll, fixedLocation);
}

BindScrollableControlScrollBar::BindScrollableControlScrollBar(ScrollableControl* control,
                                                               Orva2VScrollBar* orva2VScrollBar, bool fixedLocation) {
    isDesignMode_ = true;
    Bind(control, orva2VScrollBar, ScrollOrientation::VerticalScroll, fixedLocation);
}

BindScrollableControlScrollBar::~BindScrollableControlScrollBar() = default;

void BindScrollableControlScrollBar::ValidateHost(Control& host) {
    if (dynamic_cast<Form*>(&host))
        throw System::Exception(std::string(System::Environment::NewLine) + System::Environment::NewLine +
                                FormRefusalMessage);
}

void BindScrollableControlScrollBar::OnBound() {
    // The host computes a scroll range and shows its own bars only with
    // AutoScroll; it stays on after the binder goes.
    if (ScrollableControl* host = ScrollHost(); host && !host->GetAutoScroll()) host->SetAutoScroll(true);
}

void BindScrollableControlScrollBar::HookHostEvents(bool attach) {
    Control* host = Host();
    if (!attach || !host) return;
    KeepHostConnection(host->ControlAdded.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(host->ControlRemoved.Connect([this] { SyncScrollBar(); }));
}

ScrollableControl* BindScrollableControlScrollBar::ScrollHost() const {
    return static_cast<ScrollableControl*>(Host());
}

ScrollProperties* BindScrollableControlScrollBar::Properties() const {
    ScrollableControl* host = ScrollHost();
    if (!host) return nullptr;
    return ScrollOrientation_ == ScrollOrientation::HorizontalScroll ? &host->GetHorizontalScroll()
                                                                     : &host->GetVerticalScroll();
}

void BindScrollableControlScrollBar::ReadHostRange() {
    ScrollProperties* props = Properties();
    if (!props) return;
    SmallChange_ = props->GetSmallChange();
    LargeChange_ = props->GetLargeChange();
    Minimum_ = props->GetMinimum();
    Maximum_ = props->GetMaximum();
}

int BindScrollableControlScrollBar::GetValue() {
    ScrollProperties* props = Properties();
    return props ? props->GetValue() : 0;
}

void BindScrollableControlScrollBar::SetValue(int value) {
    ScrollableControl* host = ScrollHost();
    if (!host) return;
    if (ScrollOrientation_ == ScrollOrientation::HorizontalScroll)
        host->SetAutoScrollPosition({value, host->GetVerticalScroll().GetValue()});
    else
        host->SetAutoScrollPosition({host->GetHorizontalScroll().GetValue(), value});
}

bool BindScrollableControlScrollBar::HasBorderInset() const {
    Control* host = Host();
    if (auto* panel = dynamic_cast<Panel*>(host)) return panel->GetBorderStyle() != BorderStyle::None;
    if (auto* user = dynamic_cast<UserControl*>(host)) return user->GetBorderStyle() != BorderStyle::None;
    return false;
}

}  // namespace Orva::Qiv::WinForms::Helpers

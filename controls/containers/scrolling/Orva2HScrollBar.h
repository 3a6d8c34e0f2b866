#pragma once
// The library's horizontal scroll bar: a user control that hosts one
// InnerScrollBar (named "owner"), docked to fill it, and passes its
// properties and events through. FillOffset (the control's Padding) insets
// the inner bar from the outer edges. The outer control and the inner bar
// share one pair of GotFocus / LostFocus events, merged by an
// Orva2ControlFocusHandler: GotFocus when either takes the focus while
// neither had it, LostFocus 150 ms after the last of them lost it.
//
// Scroll binders drive the bar through Minimum, Maximum, SmallChange,
// LargeChange, Value and Scroll; writing Value raises ValueChanged and then
// Scroll (type ThumbPosition, old value -1) before it returns, so a binder
// that copies its host's position into the bar hears its own write back.
//
// Orva2VScrollBar is the same control laid out vertically: it passes its
// orientation to the protected constructor, because a C++ base constructor
// does not see the derived class's CreateParams.
#include <memory>
#include <string>

#include "components/Orva2ControlFocusHandler.h"
#include "controls/containers/scrolling/InnerScrollBar.h"
#include "platform/componentmodel/Container.h"
#include "platform/forms/ScrollEventArgs.h"
#include "platform/forms/ScrollOrientation.h"
#include "platform/forms/UserControl.h"

namespace Orva::Qiv::WinForms {

class Orva2HScrollBar : public System::Windows::Forms::UserControl {
    ORVA_OBJECT(Orva2HScrollBar, System::Windows::Forms::UserControl, "Orva.Qiv.WinForms.Orva2HScrollBar")

public:
    Orva2HScrollBar();
    ~Orva2HScrollBar() override;
    using UserControl::Dispose;

    // ---- the inner bar's value model ---------------------------------------------
    int GetValue() const { return owner_->GetValue(); }
    void SetValue(int value) { owner_->SetValue(value); }
    int GetMinimum() const { return owner_->GetMinimum(); }
    // A value other than the current one goes to the inner bar (which may
    // ignore it as out of range) and raises MinimumChanged either way.
    void SetMinimum(int value);
    int GetMaximum() const { return owner_->GetMaximum(); }
    // As SetMinimum, raising MaximumChanged.
    void SetMaximum(int value);
    int GetSmallChange() const { return owner_->GetSmallChange(); }
    void SetSmallChange(int value) { owner_->SetSmallChange(value); }
    int GetLargeChange() const { return owner_->GetLargeChange(); }
    void SetLargeChange(int value) { owner_->SetLargeChange(value); }

    // ---- the inner bar's look and behaviour ----------------------------------------
    System::Drawing::Color GetThumbColor() const { return owner_->GetThumbColor(); }
    void SetThumbColor(System::Drawing::Color value) { owner_->SetThumbColor(value); }
    System::Drawing::Color GetFillColor() const { return owner_->GetFillColor(); }
    void SetFillColor(System::Drawing::Color value) { owner_->SetFillColor(value); }
    System::Drawing::Color GetBorderColor() const { return owner_->GetBorderColor(); }
    void SetBorderColor(System::Drawing::Color value) { owner_->SetBorderColor(value); }
    int GetBorderRadius() const { return owner_->GetBorderRadius(); }
    void SetBorderRadius(int value) { owner_->SetBorderRadius(value); }
    bool GetAutoRoundedCorners() const { return owner_->GetAutoRoundedCorners(); }
    void SetAutoRoundedCorners(bool value) { owner_->SetAutoRoundedCorners(value); }
    Enums::ThumbStyle GetThumbStyle() const { return owner_->GetThumbStyle(); }
    void SetThumbStyle(Enums::ThumbStyle value) { owner_->SetThumbStyle(value); }
    float GetThumbSize() const { return owner_->GetThumbSize(); }
    void SetThumbSize(float value) { owner_->SetThumbSize(value); }
    // 0 or less throws ArgumentOutOfRangeException.
    int GetMouseWheelBarPartitions() const { return owner_->GetMouseWheelBarPartitions(); }
    void SetMouseWheelBarPartitions(int value) { owner_->SetMouseWheelBarPartitions(value); }
    bool GetHighlightOnWheel() const { return owner_->GetHighlightOnWheel(); }
    void SetHighlightOnWheel(bool value) { owner_->SetHighlightOnWheel(value); }
    // The inner bar's thickness; it follows the outer size and FillOffset.
    int GetScrollbarSize() const { return owner_->GetScrollbarSize(); }
    void SetScrollbarSize(int value) { owner_->SetScrollbarSize(value); }
    std::shared_ptr<Suite::ScrollBarState> GetHoverState() const { return owner_->GetHoverState(); }
    std::shared_ptr<Suite::ScrollBarState> GetPressedState() const { return owner_->GetPressedState(); }
    // The control's Padding: how far the inner bar sits from each edge.
    System::Windows::Forms::Padding GetFillOffset() const { return GetPadding(); }
    void SetFillOffset(System::Windows::Forms::Padding value) { SetPadding(value); }
    // The inner bar's update flag, without the redraw message or the layout
    // that BeginUpdate and EndUpdate add.
    bool GetInUpdate() const { return owner_->GetUpdating(); }
    void SetInUpdate(bool value) { owner_->SetUpdating(value); }

    // Whether the point, in the inner bar's client coordinates (the outer
    // ones while FillOffset is zero), lies on the thumb.
    bool HitTest(System::Drawing::Point p) const { return owner_->IsPointInThumb(p); }
    void BeginUpdate() { owner_->BeginUpdate(); }
    void EndUpdate() { owner_->EndUpdate(); }

    // The hosted bar.
    InnerScrollBar& GetInnerBar() const { return *owner_; }

    // Declared anew: the inner bar's events with this control as sender.
    System::Windows::Forms::ScrollEventHandler Scroll;
    System::EventHandler ValueChanged;
    System::EventHandler MinimumChanged;
    System::EventHandler MaximumChanged;
    // The merged focus of the outer control and the inner bar. They hide
    // Control's own GotFocus and LostFocus, which stay reachable through a
    // Control reference.
    System::EventHandler GotFocus;
    System::EventHandler LostFocus;

protected:
    // Builds the bar for the orientation; Orva2VScrollBar passes
    // VerticalScroll (its CreateParams also carries the vertical style bit).
    explicit Orva2HScrollBar(System::Windows::Forms::ScrollOrientation orientation);

    // Each invalidates the control, then raises its event.
    virtual void OnScrollChanged(System::Windows::Forms::ScrollEventArgs& e);
    virtual void OnValueChanged(System::EventArgs& e);
    virtual void OnMinimumChanged(System::EventArgs& e);
    virtual void OnMaximumChanged(System::EventArgs& e);

    void OnResize(System::EventArgs& e) override;
    // Disposes the component container, and so the focus handler and its
    // timer, then the control and the inner bar.
    void Dispose(bool disposing) override;

private:
    void InitializeComponent();

    std::unique_ptr<System::ComponentModel::Container> components_;
    std::unique_ptr<Orva2ControlFocusHandler> focusHandler_;
    InnerScrollBar* owner_ = nullptr;  // owned by Controls()
    System::ScopedConnection innerScroll_;
    System::ScopedConnection innerValueChanged_;
    System::ScopedConnection focusGot_;
    System::ScopedConnection focusLost_;
};

}  // namespace Orva::Qiv::WinForms

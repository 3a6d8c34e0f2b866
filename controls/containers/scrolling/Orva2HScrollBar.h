#pragma once
// The library's horizontal scroll bar: a user control that hosts one
// InnerScrollBar (named "owner"), docked to fill it, and passes its
// properties and events through. FillOffset (the control's Padding) insets
// the inner bar from the outer edges. The outer control and the inner bar
// share one pair of GotFocus / LostFocus events, merged by an
// Orva2ControlFocusHandler: GotFocus when either takes the focus while
// neither had it, LostFocus 150 ms after the last of them lost it.
//
// Scroll binders drive the bar through IBindableScrollBar: Minimum, Maximum,
// SmallChange, LargeChange, Value and Scroll; writing Value raises
// ValueChanged and then Scroll (type ThumbPosition, old value -1) before it
// returns, so a binder that copies its host's position into the bar hears
// its own write back (the interface's write guard tells it so).
//
// BindingContainer binds the bar to a host control by assignment: the bar
// builds the scroll binder for the host's type, which lays the bar over the
// host's own bar (fixedLocation) and keeps the two in step. The bar owns
// its binder: assigning another host, null, or a refused host ends it, and
// so do disposing the bar and disposing (or destroying) the host, after
// which the property reads null. What BindingContainer reads is thus
// always what is bound.
//
// Orva2VScrollBar is the same control laid out vertically: it passes its
// orientation to the protected constructor, because a C++ base constructor
// does not see the derived class's CreateParams.
#include <memory>
#include <string>
#include <type_traits>

#include "components/Orva2ControlFocusHandler.h"
#include "controls/containers/scrolling/InnerScrollBar.h"
#include "platform/forms/IBindableScrollBar.h"
#include "platform/forms/ScrollEventArgs.h"
#include "platform/forms/ScrollOrientation.h"
#include "platform/forms/UserControl.h"
#include "platform/system/WeakRef.h"

namespace Orva::Qiv::WinForms::Helpers {
class IScroll;
}  // namespace Orva::Qiv::WinForms::Helpers

namespace Orva::Qiv::WinForms {

class Orva2HScrollBar : public System::Windows::Forms::UserControl, public System::Windows::Forms::IBindableScrollBar {
    ORVA_OBJECT(Orva2HScrollBar, System::Windows::Forms::UserControl, "Orva.Qiv.WinForms.Orva2HScrollBar")

public:
    Orva2HScrollBar();
    ~Orva2HScrollBar() override;
    using UserControl::Dispose;

    // ---- the inner bar's value model ---------------------------------------------
    // Once the inner bar is gone, every getter returns the bar's initial
    // value (InnerScrollBar::Initial) and every setter does nothing.
    int GetValue() const override { return Read(&InnerScrollBar::GetValue, Initial::Value); }
    void SetValue(int value) { Write(&InnerScrollBar::SetValue, value); }
    int GetMinimum() const override { return Read(&InnerScrollBar::GetMinimum, Initial::Minimum); }
    // A value other than the current one goes to the inner bar (which may
    // ignore it as out of range) and raises MinimumChanged either way; once
    // the inner bar is gone, nothing happens.
    void SetMinimum(int value) override;
    int GetMaximum() const override { return Read(&InnerScrollBar::GetMaximum, Initial::Maximum); }
    // As SetMinimum, raising MaximumChanged.
    void SetMaximum(int value) override;
    int GetSmallChange() const override { return Read(&InnerScrollBar::GetSmallChange, Initial::SmallChange); }
    void SetSmallChange(int value) override { Write(&InnerScrollBar::SetSmallChange, value); }
    int GetLargeChange() const override { return Read(&InnerScrollBar::GetLargeChange, Initial::LargeChange); }
    void SetLargeChange(int value) override { Write(&InnerScrollBar::SetLargeChange, value); }
    // A binder's write of Value: out of range it is ignored, as any write.
    void SetBoundValue(int value) override { SetValue(value); }
    System::Windows::Forms::ScrollEventHandler& GetScrollEvent() override { return Scroll; }

    // ---- the inner bar's look and behaviour ----------------------------------------
    System::Drawing::Color GetThumbColor() const { return Read(&InnerScrollBar::GetThumbColor, Initial::ThumbColor()); }
    void SetThumbColor(System::Drawing::Color value) { Write(&InnerScrollBar::SetThumbColor, value); }
    System::Drawing::Color GetFillColor() const { return Read(&InnerScrollBar::GetFillColor, Initial::FillColor()); }
    void SetFillColor(System::Drawing::Color value) { Write(&InnerScrollBar::SetFillColor, value); }
    System::Drawing::Color GetBorderColor() const {
        return Read(&InnerScrollBar::GetBorderColor, Initial::BorderColor());
    }
    void SetBorderColor(System::Drawing::Color value) { Write(&InnerScrollBar::SetBorderColor, value); }
    int GetBorderRadius() const { return Read(&InnerScrollBar::GetBorderRadius, Initial::BorderRadius); }
    void SetBorderRadius(int value) { Write(&InnerScrollBar::SetBorderRadius, value); }
    bool GetAutoRoundedCorners() const { return Read(&InnerScrollBar::GetAutoRoundedCorners, Initial::AutoRoundedCorners); }
    void SetAutoRoundedCorners(bool value) { Write(&InnerScrollBar::SetAutoRoundedCorners, value); }
    Enums::ThumbStyle GetThumbStyle() const { return Read(&InnerScrollBar::GetThumbStyle, Initial::ThumbStyle); }
    void SetThumbStyle(Enums::ThumbStyle value) { Write(&InnerScrollBar::SetThumbStyle, value); }
    float GetThumbSize() const { return Read(&InnerScrollBar::GetThumbSize, Initial::ThumbSize); }
    void SetThumbSize(float value) { Write(&InnerScrollBar::SetThumbSize, value); }
    // 0 or less throws ArgumentOutOfRangeException.
    int GetMouseWheelBarPartitions() const {
        return Read(&InnerScrollBar::GetMouseWheelBarPartitions, Initial::MouseWheelBarPartitions);
    }
    void SetMouseWheelBarPartitions(int value) { Write(&InnerScrollBar::SetMouseWheelBarPartitions, value); }
    bool GetHighlightOnWheel() const { return Read(&InnerScrollBar::GetHighlightOnWheel, Initial::HighlightOnWheel); }
    void SetHighlightOnWheel(bool value) { Write(&InnerScrollBar::SetHighlightOnWheel, value); }
    // The inner bar's thickness; it follows the outer size and FillOffset.
    int GetScrollbarSize() const { return Read(&InnerScrollBar::GetScrollbarSize, InnerBarThickness); }
    void SetScrollbarSize(int value) { Write(&InnerScrollBar::SetScrollbarSize, value); }
    // Null once the inner bar is gone.
    std::shared_ptr<Suite::ScrollBarState> GetHoverState() const {
        return Read(&InnerScrollBar::GetHoverState, nullptr);
    }
    std::shared_ptr<Suite::ScrollBarState> GetPressedState() const {
        return Read(&InnerScrollBar::GetPressedState, nullptr);
    }
    // The control's Padding: how far the inner bar sits from each edge.
    System::Windows::Forms::Padding GetFillOffset() const { return GetPadding(); }
    void SetFillOffset(System::Windows::Forms::Padding value) { SetPadding(value); }
    // The inner bar's update flag, without the redraw message or the layout
    // that BeginUpdate and EndUpdate add.
    bool GetInUpdate() const { return Read(&InnerScrollBar::GetUpdating, Initial::Updating); }
    void SetInUpdate(bool value) { Write(&InnerScrollBar::SetUpdating, value); }

    // Whether the point, in the inner bar's client coordinates (the outer
    // ones while FillOffset is zero), lies on the thumb.
    bool HitTest(System::Drawing::Point p) const {
        const InnerScrollBar* inner = Inner();
        return inner && inner->IsPointInThumb(p);
    }
    void BeginUpdate() {
        if (InnerScrollBar* inner = Inner()) inner->BeginUpdate();
    }
    void EndUpdate() {
        if (InnerScrollBar* inner = Inner()) inner->EndUpdate();
    }

    // The hosted bar. Throws InvalidOperationException once it is gone.
    InnerScrollBar& GetInnerBar() const;

    // ---- binding to a host control ---------------------------------------------------
    // The host this bar stands in for the scroll bar of; null while unbound.
    System::Windows::Forms::Control* GetBindingContainer() const;
    // Disposes the current binder, then builds the binder for the host's
    // type, tested in this order: Orva2TextBox, TextBox, RichTextBox,
    // DataGridView, ListBox (CheckedListBox included), TreeView, (the
    // vertical bar: ListView), Form (refused), ScrollableControl (Panel,
    // FlowLayoutPanel, UserControl, ContainerControl, ...). The binder
    // places the bar itself. Null unbinds. A refused host (a Form, a type
    // no binder takes, this bar itself or a control inside it) throws
    // System::Exception with two new lines and the refusal text
    // ("Orva2HScrollBar: Bind scrollbar ..."), and leaves the bar unbound.
    // A disposed host, or any host given to a disposed bar, throws
    // ObjectDisposedException and leaves the bar unbound. The horizontal
    // bar rebuilds its binder when given its current host again.
    virtual void SetBindingContainer(System::Windows::Forms::Control* value);
    // Copies the host's scrolling state into the bar at once; nothing while
    // unbound.
    void UpdateScroll();
    // The current binder; null while unbound.
    Helpers::IScroll* GetBinder() const { return scroll_.get(); }

    // The property's description, which the refusal repeats after the bar's
    // class name.
    static constexpr const char* BindingContainerDescription =
        "Bind scrollbar to selected control, e.g: 'Panel', 'FlowLayoutPanel', 'UserControl', 'ContainerControl' or "
        "'TextBox', 'RichTextBox', 'DataGridView', 'ListBox', 'CheckedListBox' and 'TreeView'.'";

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
    // Ends the binding (disposing the binder), then disposes the focus
    // handler and its timer, then the control and the inner bar.
    void Dispose(bool disposing) override;

private:
    using Initial = InnerScrollBar::Initial;
    // The inner bar's thickness as the initialisation sets it.
    static constexpr int InnerBarThickness = 26;

    void InitializeComponent();
    // Disposes and drops the binder and forgets the host.
    void Unbind();

    class FocusHandler;
    std::unique_ptr<Orva2ControlFocusHandler> focusHandler_;
    // The hosted bar, or null once it has been disposed or destroyed (an
    // application may clear Controls()): every forwarder then does nothing
    // and every getter returns the bar's initial value.
    InnerScrollBar* Inner() const {
        InnerScrollBar* inner = owner_.Get();
        return inner && !inner->IsDisposed() ? inner : nullptr;
    }
    template <class R>
    R Read(R (InnerScrollBar::*get)() const, std::type_identity_t<R> fallback) const {
        const InnerScrollBar* inner = Inner();
        return inner ? (inner->*get)() : fallback;
    }
    template <class V>
    void Write(void (InnerScrollBar::*set)(V), std::type_identity_t<V> value) {
        if (InnerScrollBar* inner = Inner()) (inner->*set)(value);
    }

    // Owned by Controls(), which an application may clear.
    System::WeakRef<InnerScrollBar> owner_;
    System::ScopedConnection innerScroll_;
    System::ScopedConnection innerValueChanged_;

    // The binder and its host (the property's value): both set or both null.
    std::unique_ptr<Helpers::IScroll> scroll_;
    System::WeakRef<System::Windows::Forms::Control> BindingContainer_;
    // The host's Disposed, which ends the binding.
    System::ScopedConnection hostDisposed_;
};

}  // namespace Orva::Qiv::WinForms

/*
 * Implements the public scroll bar as an outer control that wraps one docked InnerScrollBar and
 * can stand in for the scroll bar of another control. Values and looks live in the inner bar; its
 * Scroll and ValueChanged events are passed on as the outer bar's own. Setting a binding container
 * picks a binder by the host's type, and the binder then links host and bar until another
 * container is set, the host is disposed or the bar is disposed. The vertical bar shares this
 * code, differing in the orientation given to the constructor and in the binder chosen.
 */
#include "controls/containers/scrolling/Orva2HScrollBar.h"

#include <string>

#include "controls/containers/scrolling/BindDataGridViewScrollBar.h"
#include "controls/containers/scrolling/BindListBoxScrollBar.h"
#include "controls/containers/scrolling/BindListViewScrollBar.h"
#include "controls/containers/scrolling/BindRichTextBoxScrollBar.h"
#include "controls/containers/scrolling/BindScrollableControlScrollBar.h"
#include "controls/containers/scrolling/BindTextBoxScrollBar.h"
#include "controls/containers/scrolling/BindTreeViewScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "controls/input/Orva2TextBox.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Font.h"
#include "platform/forms/DataGridView.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/ScrollableControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/system/Exception.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Size;
using System::Windows::Forms::Control;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::DockStyle;
using System::Windows::Forms::Padding;
using System::Windows::Forms::ScrollEventArgs;
using System::Windows::Forms::ScrollOrientation;
namespace CM = System::ComponentModel;
namespace SWF = System::Windows::Forms;

namespace {

// The binder for the host's type, the types tested in the bars' order; the
// bar's class fixes the direction. Null when no binder takes the host.
template <class Bar>
std::unique_ptr<Helpers::IScroll> CreateBinderFor(Control& host, Bar* bar) {
    using namespace Helpers;
    // The first matching type wins, so a specific type has to be tested before a base class that
    // would also accept it.
    if (auto* box = dynamic_cast<Orva2TextBox*>(&host)) return std::make_unique<BindTextBoxScrollBar>(box, bar, true);
    if (auto* box = dynamic_cast<SWF::TextBox*>(&host)) return std::make_unique<BindTextBoxScrollBar>(box, bar, true);
    if (auto* box = dynamic_cast<SWF::RichTextBox*>(&host))
        return std::make_unique<BindRichTextBoxScrollBar>(box, bar, true);
    if (auto* grid = dynamic_cast<SWF::DataGridView*>(&host))
        return std::make_unique<BindDataGridViewScrollBar>(grid, bar, true);
    if (auto* list = dynamic_cast<SWF::ListBox*>(&host)) return std::make_unique<BindListBoxScrollBar>(list, bar, true);
    if (auto* tree = dynamic_cast<SWF::TreeView*>(&host)) return std::make_unique<BindTreeViewScrollBar>(tree, bar, true);
    // Only a vertical bar stands in for a list view's bar.
    if constexpr (std::is_same_v<Bar, Orva2VScrollBar>)
        if (auto* list = dynamic_cast<SWF::ListView*>(&host))
            return std::make_unique<BindListViewScrollBar>(list, bar, true);
    // A form is a scrollable control, but no bar stands in for its own.
    if (dynamic_cast<SWF::Form*>(&host)) return nullptr;
    // This broad test comes last because it accepts whole families of containers, such as panels
    // and user controls, that have no binder of their own.
    if (auto* panel = dynamic_cast<SWF::ScrollableControl*>(&host))
        return std::make_unique<BindScrollableControlScrollBar>(panel, bar, true);
    // SetBindingContainer turns this null into an exception. A list view offered to a horizontal
    // bar also ends here.
    return nullptr;
}

}  // namespace

// Describes the bar to the designer. A default value here sets nothing on a new bar; it only tells
// the designer which value needs no writing, and the starting values come from the constructor and
// the inner bar.
ORVA_REGISTER_TYPE(Orva2HScrollBar) {
    using B = Orva2HScrollBar;
    t.ToolboxItem(true)
        .ToolboxBitmap("System.Windows.Forms.HScrollBar")
        .Description("A HScrollBar control.")
        .Designer("Orva.Qiv.Designer.ScrollBarDesigner")
        .DefaultEvent("Scroll")
        .DefaultProperty("Value");
    t.Property("Value", &B::GetValue, &B::SetValue).Description("The scrollbar current value.").DefaultValue(0);
    t.Property("Minimum", &B::GetMinimum, &B::SetMinimum).Description("The minimum scrollbar value").DefaultValue(0);
    t.Property("Maximum", &B::GetMaximum, &B::SetMaximum).Description("The maximum scrollbar value").DefaultValue(100);
    t.Property("SmallChange", &B::GetSmallChange, &B::SetSmallChange)
        .Description("The amount by which the scroll box position changes when the user clicks a scroll arrow or "
                     "presses an arrow key.")
        .DefaultValue(1);
    // The initialisation sets 10, so the designer writes it.
    t.Property("LargeChange", &B::GetLargeChange, &B::SetLargeChange)
        .Description("The amount by which the scroll box position changes when the user clicks a scroll arrow or "
                     "presses the PAGE UP or PAGE DOWN keys.")
        .DefaultValue(5);
    // The default is given as text, which the colour type's converter turns into a colour.
    t.Property("ThumbColor", &B::GetThumbColor, &B::SetThumbColor)
        .Description("The scrollbar thumb color.")
        .DefaultValue(System::TypeOf<Color>(), "139, 152, 166");
    t.Property("FillColor", &B::GetFillColor, &B::SetFillColor)
        .Description("The BackColor that will fill the control.")
        .DefaultValue(System::TypeOf<Color>(), "213, 218, 223");
    t.Property("BorderColor", &B::GetBorderColor, &B::SetBorderColor)
        .Description("The control's border color.")
        .DefaultValue(Color::Empty);
    t.Property("BorderRadius", &B::GetBorderRadius, &B::SetBorderRadius)
        .Description("The curve angle of the control on all angles.")
        .DefaultValue(0);
    t.Property("AutoRoundedCorners", &B::GetAutoRoundedCorners, &B::SetAutoRoundedCorners)
        .Description("If true, the border on the control is rounded off automatically.")
        .DefaultValue(false);
    t.Property("ThumbStyle", &B::GetThumbStyle, &B::SetThumbStyle)
        .Description("Sets the thumb's style in relation to the ScrollBar.")
        .DefaultValue(Enums::ThumbStyle::Default);
    t.Property("ThumbSize", &B::GetThumbSize, &B::SetThumbSize)
        .Description("The control's thumb size.")
        .DefaultValue(10.0f);
    t.Property("MouseWheelBarPartitions", &B::GetMouseWheelBarPartitions, &B::SetMouseWheelBarPartitions)
        .Description("The MouseWheel Bar Partitions when using the mouse wheel.")
        .DefaultValue(10);
    t.Property("HighlightOnWheel", &B::GetHighlightOnWheel, &B::SetHighlightOnWheel)
        .Description("If true, the bar will be highlighted on mouse wheel")
        .DefaultValue(false);
    t.Property("ScrollbarSize", &B::GetScrollbarSize, &B::SetScrollbarSize).Description("The size of the scrollbar");
    // Registered with a getter alone: the state object is edited in place, and Content makes the
    // designer write its properties instead of the object itself.
    t.Property("HoverState", &B::GetHoverState)
        .Description("The properties that will be applied when the cursor is hover the control.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("PressedState", &B::GetPressedState)
        .Description("The state of the control when pressed.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("FillOffset", &B::GetFillOffset, &B::SetFillOffset)
        .Description("The bar positioning property.")
        .DefaultValue(System::TypeOf<Padding>(), "0, 0, 0, 0");
    // Null is the unbound state, so a bar without a host writes nothing.
    t.Property("BindingContainer", &B::GetBindingContainer, &B::SetBindingContainer)
        .Description(B::BindingContainerDescription)
        .DefaultValue(nullptr);
    t.Property("InUpdate", &B::GetInUpdate, &B::SetInUpdate)
        .Description("The state of the control indicating whether it is being updated or not.")
        .Browsable(false);
    t.Property("Font", &B::GetFont, &B::SetFont)
        .Description("The font used to display text in the control.")
        .Browsable(false);
    t.Property("Text", &B::GetText, &B::SetText).Description("The control's text.").Browsable(false);
    t.Property("ForeColor", &B::GetForeColor, &B::SetForeColor)
        .Description("The foreground color of this control, which is used to display text.")
        .Browsable(false);
    t.Event("Scroll");
    t.Event("ValueChanged");
    t.Event("MinimumChanged");
    t.Event("MaximumChanged");
    t.Event("GotFocus");
    t.Event("LostFocus");
}

// The merged focus of the outer control and the inner bar, raised as the
// bar's own GotFocus and LostFocus with the bar as sender.
class Orva2HScrollBar::FocusHandler final : public Orva2ControlFocusHandler {
public:
    // Keeps a plain reference, so the handler must not outlive the bar, which owns it.
    explicit FocusHandler(Orva2HScrollBar& bar) : bar_(bar) {}

protected:
    void OnGotFocus(System::EventArgs& e) override {
        // The base class finishes its own handling first, so subscribers of the bar run after it.
        Orva2ControlFocusHandler::OnGotFocus(e);
        bar_.GotFocus.Raise(&bar_, e);
    }
    void OnLostFocus(System::EventArgs& e) override {
        Orva2ControlFocusHandler::OnLostFocus(e);
        bar_.LostFocus.Raise(&bar_, e);
    }

private:
    Orva2HScrollBar& bar_;
};

Orva2HScrollBar::Orva2HScrollBar() : Orva2HScrollBar(ScrollOrientation::HorizontalScroll) {}

// Runs the shared setup as a horizontal bar first, then applies the size and direction. A value
// other than VerticalScroll leaves the bar horizontal.
Orva2HScrollBar::Orva2HScrollBar(ScrollOrientation orientation) {
    InitializeComponent();
    // UserPaint together with AllPaintingInWmPaint and the double buffer draws background and
    // content in one pass, which avoids flicker. The transparent back colour also depends on
    // UserPaint.
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::Selectable |
                 ControlStyles::UserMouse | ControlStyles::SupportsTransparentBackColor |
                 ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    // Outer and inner control are both watched, so that focus on either one counts as focus on the
    // bar. This needs owner_, which InitializeComponent has set by now.
    focusHandler_->Add(this);
    focusHandler_->Add(owner_.Get());
    if (orientation != ScrollOrientation::VerticalScroll) {
        // Replaces the 421 pixel width that InitializeComponent left behind.
        SetSize(Size(300, 18));
    } else {
        SetSize(Size(18, 300));
        owner_->SetOrientation(ScrollOrientation::VerticalScroll);
    }
}

Orva2HScrollBar::~Orva2HScrollBar() {
    // A virtual call made in a destructor goes no further down than this class, so the
    // Dispose(bool) below does the cleanup here while the members it uses still exist.
    Dispose();
    ExpireWeakReferences();
}

// Builds the inner bar completely before it becomes a child. Layout stays suspended meanwhile, so
// the docked child is not laid out anew for each property.
void Orva2HScrollBar::InitializeComponent() {
    auto inner = std::make_unique<InnerScrollBar>();
    focusHandler_ = std::make_unique<FocusHandler>(*this);
    SuspendLayout();

    inner->SetBackColor(Color::Transparent);
    inner->SetDock(DockStyle::Fill);
    inner->SetLargeChange(10);
    inner->SetLocation({0, 0});
    inner->SetMaximum(100);
    inner->SetMinimum(0);
    inner->SetMouseWheelBarPartitions(10);
    inner->SetName("owner");
    // The inner bar is still horizontal at this point, so this sets its height.
    inner->SetScrollbarSize(InnerBarThickness);
    inner->SetSize(Size(421, InnerBarThickness));
    inner->SetTabIndex(0);
    inner->SetThumbColor(Suite::SuitePalette::Slate());
    // Connected after the values above are set, so that the setup raises no events on the outer
    // bar.
    innerScroll_ = inner->Scroll.Connect([this](ScrollEventArgs& e) { OnScrollChanged(e); });
    innerValueChanged_ = inner->ValueChanged.Connect([this](System::EventArgs& e) { OnValueChanged(e); });

    focusHandler_->SetIsFocused(false);

    // Ownership passes to the control collection. owner_ merely refers to the inner bar and can
    // become empty when that is removed, which is why other methods check Inner() for null.
    owner_ = Controls().Add(std::move(inner));
    SetName("Orva2HScrollBar");
    SetSize(Size(421, InnerBarThickness));
    // False resumes layout without carrying out a pending one immediately.
    ResumeLayout(false);
}

// For callers that cannot go on without the inner bar. SetMinimum and SetMaximum take the other
// course and do nothing when it is gone.
InnerScrollBar& Orva2HScrollBar::GetInnerBar() const {
    InnerScrollBar* inner = Inner();
    if (!inner) throw System::InvalidOperationException("The inner scroll bar has been removed from the control.");
    return *inner;
}

// A host that is disposed but still referenced is reported as null, the same as no host.
Control* Orva2HScrollBar::GetBindingContainer() const {
    Control* host = BindingContainer_.Get();
    return host && !host->IsDisposed() ? host : nullptr;
}

// Replaces the binding. The old one is released first, so null simply unbinds, and a call that
// throws leaves the bar unbound instead of tied to its former host.
void Orva2HScrollBar::SetBindingContainer(Control* value) {
    Unbind();
    if (!value) return;
    if (IsDisposed()) throw System::ObjectDisposedException(GetType().GetName());
    if (value->IsDisposed()) throw System::ObjectDisposedException(value->GetType().GetName());
    // The class of the bar decides which overload of the binder's constructor is used, so the
    // vertical bar has to be recognised here, where the static type is the horizontal one.
    auto* vertical = dynamic_cast<Orva2VScrollBar*>(this);
    // A weak reference, because building the binder can run handlers that destroy the host; the
    // raw pointer could not be tested afterwards.
    const System::WeakRef<Control> host(value);
    std::unique_ptr<Helpers::IScroll> binder;
    // The bar cannot stand in beside itself or beside a control inside it.
    if (value != this && !Contains(value))
        binder = vertical ? CreateBinderFor(*value, vertical) : CreateBinderFor(*value, this);
    if (!binder)
        throw System::Exception(std::string(System::Environment::NewLine) + System::Environment::NewLine +
                                (vertical ? "Orva2VScrollBar: " : "Orva2HScrollBar: ") + BindingContainerDescription);
    // A handler of the first synchronisation may have disposed the host.
    if (!host || host->IsDisposed()) {
        // The binder is not stored yet, so Unbind would not reach it and it has to be disposed
        // here.
        binder->Dispose();
        return;
    }
    scroll_ = std::move(binder);
    BindingContainer_ = value;
    // Ends the binding together with the host, so the binder does not go on working with a
    // disposed control.
    hostDisposed_ = value->Disposed.Connect([this] { Unbind(); });
}

void Orva2HScrollBar::UpdateScroll() {
    if (scroll_) scroll_->UpdateScrollBar();
}

// Can be called repeatedly; with nothing bound it has no effect. The binder is moved out of
// scroll_ before it is disposed, so a nested call made during Dispose finds scroll_ empty and does
// not dispose it twice.
void Orva2HScrollBar::Unbind() {
    hostDisposed_.Disconnect();
    BindingContainer_ = nullptr;
    if (std::unique_ptr<Helpers::IScroll> binder = std::move(scroll_)) binder->Dispose();
}

void Orva2HScrollBar::SetMinimum(int value) {
    InnerScrollBar* inner = Inner();
    // Setting the value already held raises no event and repaints nothing.
    if (!inner || value == inner->GetMinimum()) return;
    inner->SetMinimum(value);
    OnMinimumChanged(System::EventArgs::Empty);
}

void Orva2HScrollBar::SetMaximum(int value) {
    InnerScrollBar* inner = Inner();
    if (!inner || value == inner->GetMaximum()) return;
    inner->SetMaximum(value);
    OnMaximumChanged(System::EventArgs::Empty);
}

// Passes the inner bar's argument object on unchanged, so subscribers see its old and new value.
// As the inner bar raises ValueChanged before Scroll, the outer events keep that order.
void Orva2HScrollBar::OnScrollChanged(ScrollEventArgs& e) {
    Invalidate();
    RaiseEvent(Scroll, e);
}

void Orva2HScrollBar::OnValueChanged(System::EventArgs& e) {
    Invalidate();
    RaiseEvent(ValueChanged, e);
}

void Orva2HScrollBar::OnMinimumChanged(System::EventArgs&) {
    Invalidate();
    RaiseEvent(MinimumChanged, System::EventArgs::Empty);
}

void Orva2HScrollBar::OnMaximumChanged(System::EventArgs&) {
    Invalidate();
    RaiseEvent(MaximumChanged, System::EventArgs::Empty);
}

void Orva2HScrollBar::OnResize(System::EventArgs& e) {
    Invalidate();
    // Invalidating a control does not include its child windows, so the inner bar is invalidated
    // separately. The check covers a resize while there is no inner bar.
    if (InnerScrollBar* inner = Inner()) inner->Invalidate();
    UserControl::OnResize(e);
}

void Orva2HScrollBar::Dispose(bool disposing) {
    // The binder goes first, while the bar and its child controls are still alive, then the focus
    // handler, and only then does the base class dispose the controls that the handler watches.
    if (disposing) Unbind();
    if (disposing && focusHandler_) focusHandler_->Dispose();
    UserControl::Dispose(disposing);
}

}  // namespace Orva::Qiv::WinForms

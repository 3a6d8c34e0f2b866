/*
 * Keeps a tree of controls in which a parent owns its children through unique_ptr and a child
 * points back through parent_. Colours, font, cursor, reading direction, visibility and enabled
 * state are resolved up that chain on each read, so setters and AssignParent compare the effective
 * value before and after, and a real change cascades down to the children that inherit it. Handles
 * are made parent first and destroyed children first, and native messages enter through WndProc. A
 * child disposed on its own is not freed at once but waits in a per-thread list for the
 * dispatcher.
 */
#include "platform/forms/Control.h"

#include <algorithm>
#include <cctype>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Application.h"
#include "platform/forms/Compositor.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Detail/NativeScrollBarInput.h"
#include "platform/forms/Form.h"
#include "platform/forms/InputRouter.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

// The common properties, with the platform's categories, for property
// grids, designers and serialisers.
ORVA_REGISTER_TYPE(Control) {
    using System::Drawing::Image;
    t.DefaultEvent("Click").DefaultProperty("Text");
    t.Property("Name", &Control::GetName, &Control::SetName).Category("Design").DefaultValue(std::string());
    t.Property("Text", &Control::GetText, &Control::SetText).Category("Appearance").Localizable(true)
        .DefaultValue(std::string());
    // The serialisation tests look at the stored field, not the getter: GetBackColor also returns
    // inherited and default colours, which would then be written out as if they had been set on
    // this control.
    t.Property("BackColor", &Control::GetBackColor, &Control::SetBackColor).Category("Appearance")
        .ShouldSerialize([](const Control& c) { return !c.BackColor_.IsEmpty(); })
        .Reset([](Control& c) { c.ResetBackColor(); });
    t.Property("ForeColor", &Control::GetForeColor, &Control::SetForeColor).Category("Appearance")
        .ShouldSerialize([](const Control& c) { return !c.ForeColor_.IsEmpty(); })
        .Reset([](Control& c) { c.ResetForeColor(); });
    t.Property("Font", &Control::GetFont, &Control::SetFont).Category("Appearance").Localizable(true)
        .ShouldSerialize([](const Control& c) { return c.Font_.has_value(); })
        .Reset([](Control& c) { c.ResetFont(); });
    t.Property("BackgroundImage", &Control::GetBackgroundImage, &Control::SetBackgroundImage)
        .Category("Appearance").Localizable(true).DefaultValue(std::shared_ptr<Image>());
    t.Property("BackgroundImageLayout", &Control::GetBackgroundImageLayout, &Control::SetBackgroundImageLayout)
        .Category("Appearance").Localizable(true).DefaultValue(ImageLayout::Tile);
    t.Property("Cursor", &Control::GetCursor, &Control::SetCursor).Category("Appearance")
        .ShouldSerialize([](const Control& c) { return c.Cursor_ != nullptr; });
    t.Property("RightToLeft", &Control::GetRightToLeft, &Control::SetRightToLeft).Category("Appearance")
        .Localizable(true).DefaultValue(RightToLeft::Inherit);
    t.Property("Location", &Control::GetLocation, &Control::SetLocation).Category("Layout").Localizable(true);
    t.Property("Size", &Control::GetSize, &Control::SetSize).Category("Layout").Localizable(true);
    t.Property("Dock", &Control::GetDock, &Control::SetDock).Category("Layout").Localizable(true)
        .RefreshProperties(System::ComponentModel::RefreshProperties::Repaint).DefaultValue(DockStyle::None);
    t.Property("Anchor", &Control::GetAnchor, &Control::SetAnchor).Category("Layout").Localizable(true)
        .RefreshProperties(System::ComponentModel::RefreshProperties::Repaint)
        .DefaultValue(AnchorStyles::Top | AnchorStyles::Left);
    t.Property("Padding", &Control::GetPadding, &Control::SetPadding).Category("Layout").Localizable(true)
        .DefaultValue(Padding());
    t.Property("Margin", &Control::GetMargin, &Control::SetMargin).Category("Layout").Localizable(true)
        .ShouldSerialize([](const Control& c) { return c.Margin_ && *c.Margin_ != c.GetDefaultMargin(); });
    t.Property("MinimumSize", &Control::GetMinimumSize, &Control::SetMinimumSize).Category("Layout")
        .Localizable(true).DefaultValue(System::Drawing::Size());
    t.Property("MaximumSize", &Control::GetMaximumSize, &Control::SetMaximumSize).Category("Layout")
        .Localizable(true).DefaultValue(System::Drawing::Size());
    t.Property("AutoSize", &Control::GetAutoSize, &Control::SetAutoSize).Category("Layout").Localizable(true)
        .RefreshProperties(System::ComponentModel::RefreshProperties::All).DefaultValue(false);
    t.Property("Visible", &Control::GetVisibleCore, &Control::SetVisible).Category("Behavior").Localizable(true)
        .DefaultValue(true);
    // Reads the control's own flag. GetEnabled would report false under a disabled parent, and
    // that would be taken for this control's own setting.
    t.Property("Enabled", [](Control& c) { return c.Enabled_; }, &Control::SetEnabled).Category("Behavior")
        .Localizable(true).DefaultValue(true);
    t.Property("TabIndex", &Control::GetTabIndex, &Control::SetTabIndex).Category("Behavior");
    t.Property("TabStop", &Control::GetTabStop, &Control::SetTabStop).Category("Behavior").DefaultValue(true);
    t.Property("Bounds", &Control::GetBounds).Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Property("ClientSize", &Control::GetClientSize, &Control::SetClientSize).Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Event("Click", "Action").Event("Paint", "Appearance").Event("Resize", "Layout").Event("Layout", "Layout");
    t.Event("TextChanged", "Property Changed").Event("VisibleChanged", "Property Changed");
}

using System::Drawing::Color;
using System::Drawing::Font;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
namespace N = System::Native;

namespace {

// Disposed children wait here until the dispatcher's next turn, so that a
// control that disposes itself from one of its own handlers is not freed
// under the handler's feet.
struct DeferredRelease {
    std::vector<std::unique_ptr<Control>> items;
    bool posted = false;
};

// The list is per thread, so controls are freed on the thread that deferred them, by that thread's
// dispatcher.
DeferredRelease& Deferred() {
    thread_local DeferredRelease d;
    return d;
}

// The casts to unsigned char are required, because std::tolower is undefined for negative values
// other than EOF, and a plain char may be negative. The comparison goes byte by byte, so a
// character of several bytes is not folded as a whole.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// ============================================================================
// ControlCollection
// ============================================================================

Control* Control::ControlCollection::Add(std::unique_ptr<Control> control) {
    // The checks come before anything changes, so a rejected control leaves both trees as they
    // were. Rejecting an ancestor of the owner matters because every walk along parent_ would
    // otherwise go round without end.
    if (!control) throw ArgumentNullException("value");
    Control* c = control.get();
    if (c == &owner_ || c->Contains(&owner_))
        throw ArgumentException(
            "A circular control reference has been made. A control cannot be owned by or parented to itself.");
    if (c->IsTopLevelControl()) throw ArgumentException("Top-level control cannot be added to a control.");
    if (Control* old = c->parent_) {
        // The caller held a second owner of a control that has a parent:
        // take it from the old parent without freeing it.
        int i = old->controls_.IndexOf(c);
        if (old == &owner_) {
            // The collection's own unique_ptr already holds this control, so the caller's is let
            // go without deleting. The control then just moves to the end of the list.
            control.release();
            SetChildIndex(c, -1);
            return c;
        }
        // RemoveAt hands back the old parent's owner, and releasing it leaves the caller's pointer
        // as the single owner. Passing true keeps parent_ unchanged until InsertOwned assigns the
        // new one.
        if (i >= 0) old->controls_.RemoveAt(i, true).release();
    }
    InsertOwned(std::move(control), Count());
    return c;
}

void Control::ControlCollection::Add(Control* control) {
    if (!control) throw ArgumentNullException("value");
    // Adding a control that is already here changes only its place: it goes to the end, which is
    // the back of the z-order.
    if (control->parent_ == &owner_) {
        SetChildIndex(control, -1);
        return;
    }
    if (!control->parent_)
        throw InvalidOperationException(
            "A control without a parent belongs to its creator; add it with Controls().Add(std::unique_ptr<Control>).");
    if (control == &owner_ || control->Contains(&owner_))
        throw ArgumentException(
            "A circular control reference has been made. A control cannot be owned by or parented to itself.");
    if (control->IsTopLevelControl()) throw ArgumentException("Top-level control cannot be added to a control.");
    // Moving: the control keeps its parent pointer until the new parent has
    // it, so that ParentChanged and the ambient changes are raised once.
    Control* old = control->parent_;
    InsertOwned(old->controls_.RemoveAt(old->controls_.IndexOf(control), true), Count());
}

void Control::ControlCollection::AddRange(std::vector<std::unique_ptr<Control>> controls) {
    // Layout is held so that adding many children lays the owner out once. If one Add throws, the
    // children before it stay added, the rest are destroyed with the vector, and layout is resumed
    // before the exception goes on.
    owner_.SuspendLayout();
    try {
        for (auto& c : controls)
            if (c) Add(std::move(c));
    } catch (...) {
        owner_.ResumeLayout(false);
        throw;
    }
    owner_.ResumeLayout(true);
}

void Control::ControlCollection::InsertOwned(std::unique_ptr<Control> control, int index) {
    Control* c = control.get();
    if (c->TabIndex_ < 0) {
        // A control that never had a tab index comes after its new siblings.
        int next = 0;
        // Siblings with tab indexes 0 and 4 give the new control 5, and an empty collection gives
        // it 0. Gaps are not filled.
        for (const auto& k : items_) next = std::max(next, k->GetTabIndex() + 1);
        c->TabIndex_ = next;
    }
    index = std::clamp(index, 0, Count());
    // The control is in the list before AssignParent raises its events, so a handler already finds
    // it among its new siblings.
    items_.insert(items_.begin() + index, std::move(control));
    c->AssignParent(&owner_);
    // When the owner has no handle yet, nothing is created here. The owner's own CreateControl
    // later does it for its visible children.
    if (owner_.IsHandleCreated() && c->GetVisibleCore()) c->CreateControl();
    ControlEventArgs e(c);
    owner_.OnControlAdded(e);
    owner_.PerformLayout(c, "Parent");
    c->InvalidateWindowArea();
}

// Takes the child out of the list and nothing more: no event, no layout, and parent_ still points
// to the owner. The caller must pass a valid index and put these things right itself.
std::unique_ptr<Control> Control::ControlCollection::Detach(int index) {
    std::unique_ptr<Control> up = std::move(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    return up;
}

// Ownership goes to the caller, so ignoring the result destroys the control on the spot. A control
// that is not a direct child gives null and changes nothing.
std::unique_ptr<Control> Control::ControlCollection::Remove(Control* control) {
    int i = IndexOf(control);
    if (i < 0) return nullptr;
    return RemoveAt(i);
}

std::unique_ptr<Control> Control::ControlCollection::RemoveAt(int index) { return RemoveAt(index, false); }

std::unique_ptr<Control> Control::ControlCollection::RemoveAt(int index, bool moving) {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException("index", "Index " + std::to_string(index) + " is out of range.");
    Control* c = items_[static_cast<std::size_t>(index)].get();
    // Repaint what the child covered before it goes.
    if (c->GetVisible()) owner_.InvalidateInTop(Rectangle(c->GetBounds()));
    // From here on the local pointer keeps the control alive, so the events and the layout below
    // can still use c although it has left the list.
    std::unique_ptr<Control> up = Detach(index);
    // A moving control still names its old parent during the ControlRemoved event. Otherwise the
    // parent is cleared first, and handlers see the control without one.
    if (!moving) c->AssignParent(nullptr);
    Detail::InputRouter::OnControlRemoved(owner_, *c);  // focus and capture move off it
    ControlEventArgs e(c);
    owner_.OnControlRemoved(e);
    owner_.PerformLayout(c, "Parent");
    return up;
}

void Control::ControlCollection::Clear() {
    owner_.SuspendLayout();
    // Count is read again on each turn, since a removal handler may change the list. Taking the
    // last child avoids shifting the others.
    while (Count() > 0) {
        std::unique_ptr<Control> up = RemoveAt(Count() - 1);
        Control* c = up.get();
        // The deferred list takes ownership before Dispose runs, so c stays valid throughout the
        // call. Its parent is already null by now, so Dispose does not try to remove it a second
        // time.
        DeferRelease(std::move(up));
        c->Dispose();
    }
    owner_.ResumeLayout(true);
}

Control* Control::ControlCollection::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException("index", "Index " + std::to_string(index) + " is out of range.");
    return items_[static_cast<std::size_t>(index)].get();
}

// Searches direct children only. The first match in z-order wins when names repeat, and no match
// gives null, unlike the lookup by number, which throws.
Control* Control::ControlCollection::operator[](const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const auto& c : items_)
        if (EqualsIgnoreCase(c->GetName(), name)) return c.get();
    return nullptr;
}

int Control::ControlCollection::IndexOf(const Control* control) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == control) return static_cast<int>(i);
    return -1;
}

int Control::ControlCollection::GetChildIndex(const Control* child) const { return GetChildIndex(child, true); }

int Control::ControlCollection::GetChildIndex(const Control* child, bool throwException) const {
    int i = IndexOf(child);
    if (i < 0 && throwException) throw ArgumentException("Child is not a child control of this parent.");
    return i;
}

void Control::ControlCollection::SetChildIndex(Control* child, int newIndex) {
    int current = GetChildIndex(child);
    int last = Count() - 1;
    // Any index outside the list means the last place: with three children, both -1 and 7 become
    // 2.
    if (newIndex < 0 || newIndex > last) newIndex = last;
    if (newIndex == current) return;
    // The new index counts positions after the child has been taken out. Moving A from 0 to 2 in
    // A, B, C leaves B, C and inserts at 2, giving B, C, A. The parent stays the same, so no
    // added, removed or parent event is raised.
    std::unique_ptr<Control> up = Detach(current);
    items_.insert(items_.begin() + newIndex, std::move(up));
    // A new z-order position changes what shows and how docking goes.
    child->InvalidateWindowArea();
    owner_.PerformLayout(child, "ChildIndex");
}

// Gives a copy of the child pointers without ownership. Loops that call into controls can walk it
// while the real list changes, but a pointer in it does not keep its control alive.
std::vector<Control*> Control::ControlCollection::ToVector() const {
    std::vector<Control*> out;
    out.reserve(items_.size());
    for (const auto& c : items_) out.push_back(c.get());
    return out;
}

// ============================================================================
// Construction and lifetime
// ============================================================================

Control::Control() : controls_(*this) { Construct(); }

Control::Control(const std::string& text) : Control() { Text_ = text; }

Control::Control(const std::string& text, int left, int top, int width, int height) : Control() {
    // The fields are written directly, so no event or layout comes from the constructor. Negative
    // sizes become 0, and the client area starts out as large as the control.
    Text_ = text;
    x_ = left;
    y_ = top;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    clientWidth_ = width_;
    clientHeight_ = height_;
}

void Control::Construct() {
    // Binds the control to the dispatcher of the thread that constructs it, which BeginInvoke,
    // Invoke and GetInvokeRequired use from then on. The lifetime token is what lets a queued call
    // find out that the control is gone.
    dispatcher_ = Dispatcher::CurrentShared();
    lifetime_ = GetLifetimeToken();
    styles_ = static_cast<int>(ControlStyles::AllPaintingInWmPaint | ControlStyles::UserPaint |
                               ControlStyles::StandardClick | ControlStyles::Selectable |
                               ControlStyles::StandardDoubleClick | ControlStyles::UseTextForAccessibility);
}

Control::~Control() {
    if (parent_) {
        // Destroyed while a parent still owns it (the owner's unique_ptr was
        // bypassed): leave the parent's list without freeing twice.
        int i = parent_->controls_.IndexOf(this);
        if (i >= 0) parent_->controls_.Detach(i).release();
        parent_ = nullptr;
    }
    // With parent_ already cleared, Dispose skips the step that hands the control to the deferred
    // list, which must not own an object that is being destroyed. Virtual calls made from here
    // reach Control's versions, not those of a derived class.
    Dispose();
    ExpireWeakReferences();
    // The children are moved out and lose their parent pointer before they are destroyed.
    // Otherwise each child's destructor would go back to this half-destroyed control to take
    // itself off the list.
    std::vector<std::unique_ptr<Control>> kids = std::move(controls_.items_);
    controls_.items_.clear();
    for (auto& k : kids)
        if (k) k->parent_ = nullptr;
    kids.clear();
}

void Control::InitializeDefaultSize(Size size) {
    width_ = std::max(0, size.Width);
    height_ = std::max(0, size.Height);
    RecomputeClientSize(false);
}

void Control::DeferRelease(std::unique_ptr<Control> control) {
    if (!control) return;
    DeferredRelease& d = Deferred();
    d.items.push_back(std::move(control));
    // One posted call serves all controls deferred before it runs, so disposing of a hundred
    // children posts once.
    if (!d.posted) {
        d.posted = true;
        Dispatcher::Current().BeginInvoke([] { ReleaseDisposedControls(); });
    }
}

void Control::ReleaseDisposedControls() {
    DeferredRelease& d = Deferred();
    // Cleared before anything is destroyed, so a control deferred by a destructor may post a new
    // call. The loop below normally frees that control as well, and the later call then finds an
    // empty list.
    d.posted = false;
    // Destroying one may defer others: loop until nothing is left.
    while (!d.items.empty()) {
        // The batch is moved out first because destructors may call DeferRelease, which appends to
        // d.items. Clearing that vector directly would let it change during its own clean-up.
        std::vector<std::unique_ptr<Control>> batch = std::move(d.items);
        d.items.clear();
        batch.clear();
    }
}

void Control::Dispose(bool disposing) {
    // The flag stops a second Dispose, made by a handler or a child during the first, from running
    // the teardown again. Children also read it to tell whether their parent is on the way out.
    if (disposing && !disposing_) {
        disposing_ = true;
        Detail::InputRouter::OnControlDisposing(*this);  // capture and hover tracking end
        // This has to come while parent_ and the bounds still hold, since the parent must repaint
        // the area the control leaves.
        if (parent_ && GetVisible()) parent_->InvalidateInTop(GetBounds());
        // Children first; they stay owned by this control until it is freed.
        for (int i = controls_.Count() - 1; i >= 0; --i) {
            // A handler run by a child's Dispose may have shortened the list, so the index is
            // checked again before it is used.
            if (i >= controls_.Count()) continue;
            controls_.items_[static_cast<std::size_t>(i)]->Dispose();
        }
        DestroyHandle();
        // A control disposed with its painting suspended must give back its share of the
        // compositor's count. Otherwise the count never returns to zero, and the compositor goes
        // on looking for suspended controls.
        if (!redrawEnabled_) {
            redrawEnabled_ = true;
            Detail::Compositor::RedrawSuspendedCount(-1);
        }
        // Under a living parent the control leaves the list now but is freed on a later turn, so
        // the rest of this method still runs on a valid object. Under a parent that is itself
        // disposing it stays in the list, and the parent's destructor frees it.
        if (parent_ && !parent_->disposing_) {
            Control* p = parent_;
            std::unique_ptr<Control> self = p->controls_.Remove(this);
            DeferRelease(std::move(self));
        }
        disposing_ = false;
    }
    Component::Dispose(disposing);
}

// ============================================================================
// Tree
// ============================================================================

void Control::SetParent(Control* parent) {
    if (parent == parent_) return;
    if (parent) {
        if (parent == this || Contains(parent))
            throw ArgumentException(
                "A circular control reference has been made. A control cannot be owned by or parented to itself.");
        if (IsTopLevelControl()) throw ArgumentException("Top-level control cannot be added to a control.");
        if (!parent_)
            throw InvalidOperationException(
                "A control without a parent belongs to its creator; add it with Controls().Add(std::unique_ptr<Control>).");
        // The parent already owns the control, so the move goes through the overload for raw
        // pointers, which carries the ownership across.
        parent->controls_.Add(this);
        return;
    }
    // Out of the parent, with nobody to own it: dispose it and release it on
    // the next turn.
    std::unique_ptr<Control> self = parent_->controls_.Remove(this);
    // The deferred list takes ownership first, so Dispose can run on this object without it being
    // freed in the middle.
    DeferRelease(std::move(self));
    Dispose();
}

void Control::AssignParent(Control* newParent) {
    Control* old = parent_;
    if (old == newParent) return;
    // Ambient values before and after the move, to raise only real changes.
    Color oldBack = GetBackColor();
    Color oldFore = GetForeColor();
    Font oldFont = GetFont();
    bool oldVisible = GetVisible();
    bool oldEnabled = GetEnabled();
    RightToLeft oldRtl = GetRightToLeft();

    parent_ = newParent;
    // The anchor record belonged to the old parent. It is dropped, and a new one is taken only
    // when there is a new parent.
    anchorInfo_.valid = false;
    if (newParent) RecordAnchor();

    EventArgs e;
    // ParentChanged comes before the inherited changes, and parent_ is already the new one for all
    // of them. A visible control added to a hidden parent, for example, then gets VisibleChanged
    // too.
    OnParentChanged(e);
    if (GetBackColor() != oldBack) OnBackColorChanged(e);
    if (GetForeColor() != oldFore) OnForeColorChanged(e);
    if (GetFont() != oldFont) OnFontChanged(e);
    if (GetEnabled() != oldEnabled) OnEnabledChanged(e);
    if (GetVisible() != oldVisible) OnVisibleChanged(e);
    if (GetRightToLeft() != oldRtl) OnRightToLeftChanged(e);
}

// The walk starts at the parent, so a control does not contain itself, and null gives false. Code
// that wants to include the control itself has to compare it separately.
bool Control::Contains(const Control* control) const {
    for (const Control* c = control ? control->parent_ : nullptr; c; c = c->parent_)
        if (c == this) return true;
    return false;
}

Control* Control::GetTopLevelControl() {
    Control* c = this;
    while (c->parent_) c = c->parent_;
    return c;
}

// The search starts with the control itself, so a form finds itself. A control outside any form
// gets null.
Form* Control::FindForm() {
    for (Control* c = this; c; c = c->parent_)
        if (auto* f = dynamic_cast<Form*>(c)) return f;
    return nullptr;
}

void Control::BringToFront() {
    // Index 0 is the front of the z-order and the last index the back. Both calls do nothing
    // without a parent.
    if (parent_) parent_->controls_.SetChildIndex(this, 0);
}

void Control::SendToBack() {
    if (parent_) parent_->controls_.SetChildIndex(this, -1);
}

Control* Control::GetNextControl(Control* start, bool forward) {
    // Tab order: by TabIndex, then by z-order index, depth first.
    std::vector<Control*> order;
    std::function<void(Control*)> walk = [&](Control* c) {
        std::vector<Control*> kids = c->controls_.ToVector();
        // The sort must be stable, so that equal tab indexes keep their z-order. With A (1), B (0)
        // and C (1) as children and D inside B, the resulting order is B, D, A, C.
        std::stable_sort(kids.begin(), kids.end(),
                         [](Control* a, Control* b) { return a->GetTabIndex() < b->GetTabIndex(); });
        for (Control* k : kids) {
            order.push_back(k);
            walk(k);
        }
    };
    walk(this);
    if (order.empty()) return nullptr;
    // A start that is null or not inside this control is not found, and the search then begins at
    // the first control, or at the last when going backwards. Running off either end gives null
    // instead of wrapping. Hidden and disabled controls are included, so callers have to filter.
    auto it = std::find(order.begin(), order.end(), start);
    if (forward) {
        if (it == order.end()) return order.front();
        ++it;
        return it == order.end() ? nullptr : *it;
    }
    if (it == order.end()) return order.back();
    return it == order.begin() ? nullptr : *(it - 1);
}

void Control::OnControlAdded(ControlEventArgs& e) { RaiseEvent(ControlAdded, e); }
void Control::OnControlRemoved(ControlEventArgs& e) { RaiseEvent(ControlRemoved, e); }
void Control::OnParentChanged(EventArgs& e) { RaiseEvent(ParentChanged, e); }

// ============================================================================
// Appearance and state
// ============================================================================

Color Control::GetDefaultBackColor() { return Color::FromKnownColor(KnownColor::Control); }
Color Control::GetDefaultForeColor() { return Color::FromKnownColor(KnownColor::ControlText); }

Font Control::GetDefaultFont() {
    // The font is built once per thread on first use, and callers receive a copy.
    thread_local std::optional<Font> font;
    if (!font) font.emplace("Microsoft Sans Serif", 8.25f);
    return *font;
}

bool Control::IsValidBackColor(Color c) const {
    // Empty is accepted because it means "inherit". A colour with any transparency needs the style
    // that supports it.
    return c.IsEmpty() || c.GetA() == 255 || GetStyle(ControlStyles::SupportsTransparentBackColor);
}

Color Control::GetBackColor() const {
    if (!BackColor_.IsEmpty()) return BackColor_;
    if (parent_) {
        Color p = parent_->GetBackColor();
        // An inherited colour is checked like a set one: under a parent with a translucent colour,
        // a control without transparency support falls back to the default colour.
        if (IsValidBackColor(p)) return p;
    }
    return GetDefaultBackColor();
}

void Control::SetBackColor(Color value) {
    if (!IsValidBackColor(value)) throw ArgumentException("Control does not support transparent background colors.");
    Color old = GetBackColor();
    BackColor_ = value;
    // The effective colours are compared, not the stored ones. Setting the very colour that was
    // inherited raises nothing, yet from then on the control no longer follows its parent.
    if (GetBackColor() != old) {
        EventArgs e;
        OnBackColorChanged(e);
    }
}

Color Control::GetForeColor() const {
    if (!ForeColor_.IsEmpty()) return ForeColor_;
    if (parent_) return parent_->GetForeColor();
    return GetDefaultForeColor();
}

void Control::SetForeColor(Color value) {
    Color old = GetForeColor();
    ForeColor_ = value;
    if (GetForeColor() != old) {
        EventArgs e;
        OnForeColorChanged(e);
    }
}

Font Control::GetFont() const {
    if (Font_) return *Font_;
    if (parent_) return parent_->GetFont();
    return GetDefaultFont();
}

void Control::SetFont(const Font& value) {
    Font old = GetFont();
    Font_ = value;
    if (GetFont() != old) {
        EventArgs e;
        OnFontChanged(e);
    }
}

void Control::ResetFont() {
    if (!Font_) return;
    Font old = GetFont();
    // Dropping the own font brings the inherited one back into view, and FontChanged is raised
    // only if the two differ.
    Font_.reset();
    if (GetFont() != old) {
        EventArgs e;
        OnFontChanged(e);
    }
}

void Control::SetText(const std::string& value) {
    // Neither this method nor OnTextChanged asks for a repaint, so a control that draws its text
    // has to do so in its own override.
    if (value == Text_) return;
    Text_ = value;
    EventArgs e;
    OnTextChanged(e);
}

void Control::SetBackgroundImage(std::shared_ptr<System::Drawing::Image> value) {
    // Compares pointers, so drawing into the image already set and setting it again has no effect.
    if (value == BackgroundImage_) return;
    BackgroundImage_ = std::move(value);
    EventArgs e;
    OnBackgroundImageChanged(e);
}

void Control::SetBackgroundImageLayout(ImageLayout value) {
    Detail::CheckEnumArgument(value, ImageLayout::None, ImageLayout::Zoom, "value", "ImageLayout");
    if (value == BackgroundImageLayout_) return;
    BackgroundImageLayout_ = value;
    EventArgs e;
    OnBackgroundImageLayoutChanged(e);
}

RightToLeft Control::GetRightToLeft() const {
    if (RightToLeft_ != RightToLeft::Inherit) return RightToLeft_;
    // Inherit is resolved here and not returned to the caller: a chain of parents that all inherit
    // ends in No.
    return parent_ ? parent_->GetRightToLeft() : RightToLeft::No;
}

void Control::SetRightToLeft(RightToLeft value) {
    Detail::CheckEnumArgument(value, RightToLeft::No, RightToLeft::Inherit, "RightToLeft", "RightToLeft");
    RightToLeft old = GetRightToLeft();
    RightToLeft_ = value;
    if (GetRightToLeft() != old) {
        EventArgs e;
        OnRightToLeftChanged(e);
    }
}

// Gives the effective state, which is false as soon as one ancestor is hidden, even if the
// control's own flag is true.
bool Control::GetVisible() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Visible_) return false;
    return true;
}

void Control::SetVisible(bool value) { SetVisibleCore(value); }

void Control::SetVisibleCore(bool value) {
    if (Visible_ == value) return;
    bool wasVisible = GetVisible();
    // A control being hidden needs its area repainted while the old state can still be read. One
    // being shown is invalidated later, in OnVisibleChanged.
    if (wasVisible && parent_) parent_->InvalidateInTop(GetBounds());
    Visible_ = value;
    if (!value) Detail::InputRouter::OnControlUnavailable(*this);  // focus and capture move off it
    bool nowVisible = GetVisible();
    // A handle made through GetHandle alone leaves the children without theirs, so showing the
    // control creates its visible children as well.
    if (value && IsHandleCreated()) {
        for (Control* k : controls_.ToVector())
            if (k->GetVisibleCore()) k->CreateControl();
    }
    // Under a hidden parent the effective state stays false, so no event is raised, although the
    // flag has changed and the parent still lays itself out.
    if (nowVisible != wasVisible) {
        EventArgs e;
        OnVisibleChanged(e);
    }
    if (parent_) parent_->PerformLayout(this, "Visible");
}

bool Control::GetEnabled() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Enabled_) return false;
    return true;
}

void Control::SetEnabled(bool value) {
    if (Enabled_ == value) return;
    bool was = GetEnabled();
    Enabled_ = value;
    if (!value) Detail::InputRouter::OnControlUnavailable(*this);  // focus and capture move off it
    // The native style bit follows the control's own flag, not the effective state, so disabling a
    // parent leaves its children's bits alone. Without a handle there is nothing to update, since
    // GetCreateParams reads the flag later.
    if (IsHandleCreated()) {
        auto& table = N::HandleTable::Instance();
        std::int32_t style = table.GetWindowLong(handle_, N::GWL_STYLE);
        style = value ? (style & ~N::WS_DISABLED) : (style | N::WS_DISABLED);
        table.SetWindowLong(handle_, N::GWL_STYLE, style, false);
    }
    if (GetEnabled() != was) {
        EventArgs e;
        OnEnabledChanged(e);
    }
}

void Control::SetTabIndex(int value) {
    // Negative values are refused because a negative TabIndex_ marks a control that has no tab
    // index yet, and InsertOwned would assign it a new one.
    if (value < 0)
        throw ArgumentOutOfRangeException("TabIndex", "Value of '" + std::to_string(value) +
                                                          "' is not valid for 'TabIndex'. 'TabIndex' must be "
                                                          "greater than or equal to 0.");
    if (value == TabIndex_) return;
    TabIndex_ = value;
    EventArgs e;
    OnTabIndexChanged(e);
}

void Control::SetTabStop(bool value) {
    if (value == TabStop_) return;
    TabStop_ = value;
    EventArgs e;
    OnTabStopChanged(e);
}

std::shared_ptr<Cursor> Control::GetCursor() const {
    if (Cursor_) return Cursor_;
    if (parent_) return parent_->GetCursor();
    return Cursors::GetDefault();
}

void Control::SetCursor(std::shared_ptr<Cursor> value) {
    std::shared_ptr<Cursor> old = GetCursor();
    Cursor_ = std::move(value);
    if (GetCursor() != old) {
        EventArgs e;
        OnCursorChanged(e);
    }
}

bool Control::GetCanSelect() const {
    if (!GetStyle(ControlStyles::Selectable)) return false;
    return GetVisible() && GetEnabled();
}

void Control::OnBackColorChanged(EventArgs& e) {
    Invalidate();
    RaiseEvent(BackColorChanged, e);
    // Handlers on the parent run before the children hear of the change. A child passes it on only
    // when it has no colour of its own, so the cascade ends at the first control that sets one.
    // The count is read on each step, as handlers may add or remove children.
    for (int i = 0; i < controls_.Count(); ++i) controls_[i]->OnParentBackColorChanged(e);
}

void Control::OnForeColorChanged(EventArgs& e) {
    Invalidate();
    RaiseEvent(ForeColorChanged, e);
    for (int i = 0; i < controls_.Count(); ++i) controls_[i]->OnParentForeColorChanged(e);
}

void Control::OnFontChanged(EventArgs& e) {
    Invalidate();
    RaiseEvent(FontChanged, e);
    for (int i = 0; i < controls_.Count(); ++i) controls_[i]->OnParentFontChanged(e);
    // Layout comes last, when the children that inherit the font have already taken on the new one
    // and any size that depends on it.
    PerformLayout(this, "Font");
}

void Control::OnTextChanged(EventArgs& e) { RaiseEvent(TextChanged, e); }

void Control::OnBackgroundImageChanged(EventArgs& e) {
    Invalidate();
    RaiseEvent(BackgroundImageChanged, e);
    for (int i = 0; i < controls_.Count(); ++i) controls_[i]->OnParentBackgroundImageChanged(e);
}

void Control::OnBackgroundImageLayoutChanged(EventArgs& e) {
    Invalidate();
    RaiseEvent(BackgroundImageLayoutChanged, e);
}

void Control::OnRightToLeftChanged(EventArgs& e) {
    RaiseEvent(RightToLeftChanged, e);
    for (int i = 0; i < controls_.Count(); ++i) controls_[i]->OnParentRightToLeftChanged(e);
}

void Control::OnVisibleChanged(EventArgs& e) {
    // Once hidden, the control has nothing of its own to repaint; SetVisibleCore has already
    // invalidated the area in the parent.
    if (GetVisible()) Invalidate();
    RaiseEvent(VisibleChanged, e);
    for (int i = 0; i < controls_.Count(); ++i) controls_[i]->OnParentVisibleChanged(e);
}

void Control::OnEnabledChanged(EventArgs& e) {
    Invalidate();
    RaiseEvent(EnabledChanged, e);
    for (int i = 0; i < controls_.Count(); ++i) controls_[i]->OnParentEnabledChanged(e);
}

void Control::OnTabIndexChanged(EventArgs& e) { RaiseEvent(TabIndexChanged, e); }
void Control::OnTabStopChanged(EventArgs& e) { RaiseEvent(TabStopChanged, e); }
void Control::OnCursorChanged(EventArgs& e) {
    RaiseEvent(CursorChanged, e);
    for (int i = 0; i < controls_.Count(); ++i) {
        Control* k = controls_[i];
        // Children with a cursor of their own are passed over together with everything below them,
        // since nothing there inherits through them from this control.
        if (!k->Cursor_) k->OnCursorChanged(e);
    }
}

void Control::OnParentBackColorChanged(EventArgs& e) {
    if (BackColor_.IsEmpty()) OnBackColorChanged(e);
}
void Control::OnParentForeColorChanged(EventArgs& e) {
    if (ForeColor_.IsEmpty()) OnForeColorChanged(e);
}
void Control::OnParentFontChanged(EventArgs& e) {
    if (!Font_) OnFontChanged(e);
}
void Control::OnParentRightToLeftChanged(EventArgs& e) {
    if (RightToLeft_ == RightToLeft::Inherit) OnRightToLeftChanged(e);
}
void Control::OnParentVisibleChanged(EventArgs& e) {
    // A child whose own flag is off was hidden before and stays hidden, so the parent's change
    // does not alter its effective state and raises no event.
    if (Visible_) OnVisibleChanged(e);
}
void Control::OnParentEnabledChanged(EventArgs& e) {
    if (Enabled_) OnEnabledChanged(e);
}
void Control::OnParentBackgroundImageChanged(EventArgs& e) {
    // A transparent control shows its parent's background image.
    if (GetBackColor().GetA() < 255) Invalidate();
}

// ============================================================================
// Styles and handles
// ============================================================================

void Control::SetStyle(ControlStyles flag, bool value) {
    int f = static_cast<int>(flag);
    styles_ = value ? (styles_ | f) : (styles_ & ~f);
}

bool Control::GetStyle(ControlStyles flag) const {
    int f = static_cast<int>(flag);
    // With several flags combined, all of them must be set. Testing for a nonzero result would
    // accept just one.
    return (styles_ & f) == f;
}

void Control::SetDoubleBuffered(bool value) {
    // Turning double buffering on also sets AllPaintingInWmPaint, but turning it off clears only
    // the buffer style, so the two directions are not exact opposites.
    if (value == GetDoubleBuffered()) return;
    if (value)
        SetStyle(ControlStyles::OptimizedDoubleBuffer | ControlStyles::AllPaintingInWmPaint, true);
    else
        SetStyle(ControlStyles::OptimizedDoubleBuffer, false);
}

CreateParams Control::GetCreateParams() const {
    CreateParams cp;
    cp.Caption = Text_;
    cp.X = x_;
    cp.Y = y_;
    cp.Width = width_;
    cp.Height = height_;
    cp.Style = N::WS_CLIPCHILDREN | N::WS_CLIPSIBLINGS;
    if (!IsTopLevelControl()) cp.Style |= N::WS_CHILD;
    if (Visible_) cp.Style |= N::WS_VISIBLE;
    if (TabStop_) cp.Style |= N::WS_TABSTOP;
    if (!Enabled_) cp.Style |= N::WS_DISABLED;
    // The parent's handle is given only if it already exists; asking for it here does not create
    // one. CreateHandle therefore makes the parent's handle before it calls this method.
    if (parent_ && parent_->IsHandleCreated()) cp.Parent = parent_->handle_;
    return cp;
}

void Control::GetWindowStyles(std::int32_t& style, std::int32_t& exStyle) const {
    // Once a handle exists, the table holds the styles in force, which may have changed since
    // creation. Before that, the answer is what the handle would be created with.
    if (IsHandleCreated()) {
        auto& table = N::HandleTable::Instance();
        style = table.GetWindowLong(handle_, N::GWL_STYLE);
        exStyle = table.GetWindowLong(handle_, N::GWL_EXSTYLE);
        return;
    }
    CreateParams cp = GetCreateParams();
    style = cp.Style;
    exStyle = cp.ExStyle;
}

void Control::UpdateStyles() {
    if (IsHandleCreated()) {
        CreateParams cp = GetCreateParams();
        auto& table = N::HandleTable::Instance();
        // The scroll-bar bits belong to whoever shows the bars.
        std::int32_t current = table.GetWindowLong(handle_, N::GWL_STYLE);
        // The style word is rebuilt from the control's properties, which know nothing of these two
        // bits. Without carrying them over, any style update would drop a scroll bar that is being
        // shown.
        std::int32_t keep = current & (N::WS_HSCROLL | N::WS_VSCROLL);
        table.SetWindowLong(handle_, N::GWL_STYLE, cp.Style | keep, false);
        table.SetWindowLong(handle_, N::GWL_EXSTYLE, cp.ExStyle, false);
    }
    RecomputeClientSize(true);
    Invalidate(true);
}

IntPtr Control::GetHandle() {
    // The handle is made on first use. A disposed control without one returns 0 rather than
    // throwing.
    if (handle_ == 0 && !IsDisposed()) CreateHandle();
    return handle_;
}

void Control::CreateHandle() {
    // The flag guards against re-entry: an override of GetCreateParams that asks for the handle
    // would otherwise start a second creation inside the first.
    if (handle_ != 0 || creatingHandle_) return;
    if (IsDisposed()) throw ObjectDisposedException(GetType().GetName());
    creatingHandle_ = true;
    try {
        if (parent_ && !parent_->IsHandleCreated()) parent_->CreateHandle();
        CreateParams cp = GetCreateParams();
        handle_ = N::HandleTable::Instance().Register(this, cp.Style, cp.ExStyle);
    } catch (...) {
        // The guard is lifted on failure too, or no later attempt could ever create the handle.
        creatingHandle_ = false;
        throw;
    }
    creatingHandle_ = false;
    // The client size is brought up to date before HandleCreated is raised, so handlers read the
    // new value.
    RecomputeClientSize(true);
    EventArgs e;
    OnHandleCreated(e);
}

void Control::DestroyHandle() {
    // Children go first and even when this control has no handle, so no descendant keeps a handle
    // after its ancestor has lost its own.
    for (int i = 0; i < controls_.Count(); ++i) controls_[i]->DestroyHandle();
    if (handle_ == 0) return;
    IntPtr h = handle_;
    // Both fields are cleared before the table entry goes and the event is raised, so a handler
    // sees a control without a handle. Clearing created_ lets a later CreateControl call
    // OnCreateControl again.
    handle_ = 0;
    created_ = false;
    N::HandleTable::Instance().Unregister(h);
    EventArgs e;
    OnHandleDestroyed(e);
}

void Control::RecreateHandle() {
    if (!IsHandleCreated()) return;
    recreatingHandle_ = true;
    // This also takes the handles of all descendants. CreateControl then rebuilds them for the
    // visible children only, so code must not keep a child's old handle across this call.
    DestroyHandle();
    CreateControl();
    recreatingHandle_ = false;
    RecomputeClientSize(true);
    Invalidate(true);
}

void Control::CreateControl() {
    if (IsDisposed()) return;
    bool first = !created_;
    if (!IsHandleCreated()) CreateHandle();
    created_ = true;
    for (int i = 0; i < controls_.Count(); ++i) {
        Control* k = controls_[i];
        // Hidden children are passed over along with everything inside them.
        if (k->GetVisibleCore()) k->CreateControl();
    }
    // OnCreateControl comes after the visible children have been created, and not again until the
    // handle has been destroyed in between.
    if (first) OnCreateControl();
}

void Control::OnHandleCreated(EventArgs& e) { RaiseEvent(HandleCreated, e); }
void Control::OnHandleDestroyed(EventArgs& e) { RaiseEvent(HandleDestroyed, e); }

bool Control::GetInvokeRequired() const {
    std::shared_ptr<Dispatcher> d = dispatcher_.lock();
    // When the dispatcher no longer exists the answer is false, while BeginInvoke and Invoke throw
    // in that case.
    return d && !d->CheckAccess();
}

void Control::BeginInvoke(std::function<void()> fn) {
    // Runs only while the control is alive: a control destroyed before the
    // loop gets to it drops the call.
    std::shared_ptr<Dispatcher> d = dispatcher_.lock();
    if (!d) throw InvalidOperationException("The control's user-interface thread has ended.");
    // The lambda holds the lifetime token instead of the control, and checks it at the moment the
    // call runs, not when it is queued. The function is moved in, because the caller may have
    // returned long before.
    d->BeginInvoke([token = lifetime_, fn = std::move(fn)] {
        if (!token.expired()) fn();
    });
}

void Control::Invoke(const std::function<void()>& fn) {
    std::shared_ptr<Dispatcher> d = dispatcher_.lock();
    if (!d) throw InvalidOperationException("The control's user-interface thread has ended.");
    // Here fn is captured by reference, which relies on the dispatcher finishing the call before
    // Invoke returns. If the control has gone by then, the function is skipped without an error.
    d->Invoke([token = lifetime_, &fn] {
        if (!token.expired()) fn();
    });
}

// ============================================================================
// Messages
// ============================================================================

void Control::WndProc(Message& m) {
    switch (m.Msg) {
        case N::WM_PAINT:
            WmPaint(m);
            break;
        case N::WM_SETREDRAW:
            WmSetRedraw(m);
            break;
        case N::WM_HSCROLL:
            WmHScroll(m);
            break;
        case N::WM_VSCROLL:
            WmVScroll(m);
            break;
        case N::WM_SETFOCUS:
            WmSetFocus(m);
            break;
        case N::WM_KILLFOCUS:
            WmKillFocus(m);
            break;
        // These two messages lie outside the range from WM_MOUSEFIRST to WM_MOUSELAST, so the
        // range test below would miss them.
        case N::WM_MOUSELEAVE:
        case N::WM_MOUSEHOVER:
            WmMouse(m);
            break;
        default:
            // Mouse and keyboard messages are recognised by range, after the single cases.
            // Whatever is left goes to DefWndProc, which answers unknown messages with 0.
            if (m.Msg >= N::WM_MOUSEFIRST && m.Msg <= N::WM_MOUSELAST)
                WmMouse(m);
            else if (m.Msg >= N::WM_KEYDOWN && m.Msg <= N::WM_SYSCHAR)
                WmKey(m);
            else
                DefWndProc(m);
            break;
    }
}

void Control::DefWndProc(Message& m) {
    switch (m.Msg) {
        case N::WM_SETREDRAW: {
            bool on = m.WParam != 0;
            // Only a real change touches the compositor's count. Two suspensions in a row followed
            // by one resume count as +1 and -1, so the total returns to where it was.
            if (on != redrawEnabled_) {
                redrawEnabled_ = on;
                Detail::Compositor::RedrawSuspendedCount(on ? -1 : +1);
            }
            // The repaint covers the children too and happens on every switch-on, even if painting
            // was not suspended.
            if (on) Invalidate(true);
            m.Result = 0;
            break;
        }
        case N::WM_NCLBUTTONDOWN:
        case N::WM_NCLBUTTONDBLCLK: {
            // A press on a native bar in the edge scrolls the control by
            // the SB_ commands of the bar's parts.
            const int bar = m.WParam == N::HTVSCROLL ? N::SB_VERT : m.WParam == N::HTHSCROLL ? N::SB_HORZ : -1;
            // A press on any other part of the edge gives -1 and is answered without further
            // action.
            if (bar >= 0) {
                const Padding nc = GetNonClientEdge();
                // The message carries screen coordinates, while Press is given a point measured
                // from the window's corner. With an edge 2 pixels wide on the left, a client x of
                // 200 becomes 202.
                const Point client = PointToClient(Point(N::GET_X_LPARAM(m.LParam), N::GET_Y_LPARAM(m.LParam)));
                Detail::NativeScrollBarInput::Press(*this, bar, Point(client.X + nc.Left, client.Y + nc.Top));
            }
            m.Result = 0;
            break;
        }
        default:
            m.Result = 0;
            break;
    }
}

void Control::WmSetRedraw(Message& m) { DefWndProc(m); }

void Control::OnNativeStateChanged(int what) {
    // The two GWL_ indexes are negative numbers whose bits would overlap the NoRedraw flag, so
    // they have to be compared whole, before the flag is masked out below. A style change may
    // alter the edge, hence the new client size.
    if (what == N::GWL_STYLE || what == N::GWL_EXSTYLE) {
        RecomputeClientSize(true);
        Invalidate(true);
        return;
    }
    int code = what & ~N::NativeStateChange::NoRedraw;
    bool redraw = (what & N::NativeStateChange::NoRedraw) == 0;
    // Each base is followed by a block of three codes, base to base + 2. A change that carries
    // NoRedraw is accepted without a repaint.
    if ((code >= N::NativeStateChange::ScrollInfoBase && code < N::NativeStateChange::ScrollInfoBase + 3) ||
        (code >= N::NativeStateChange::ScrollEnableBase && code < N::NativeStateChange::ScrollEnableBase + 3)) {
        if (redraw) Invalidate();
    }
}

void Control::OnNativeInvalidate(const N::RECT* rect, bool erase) {
    // A null rectangle stands for the whole control. Otherwise the four edges are converted, so a
    // rectangle from 10 to 30 across becomes 20 wide.
    if (rect)
        Invalidate(Rectangle::FromLTRB(rect->left, rect->top, rect->right, rect->bottom));
    else
        Invalidate();
}

}  // namespace System::Windows::Forms

#pragma once
// The base of every visible element: a lightweight window with a place in a
// tree of controls, bounds in its parent's client area, ambient appearance
// (colours and font inherited from the parent), layout (dock and anchor),
// painting composited into the top-level form's back buffer, and a window
// handle from the handle table, created on demand.
//
// Ownership: a parent owns its children (Controls().Add takes a unique_ptr,
// Remove hands it back). A top-level control (a Form, or a control without a
// parent) is owned by whoever created it.
//
// Lifetime: Dispose() disposes the children, destroys the handle, leaves the
// parent and raises Disposed. A disposed child's memory is released on the
// dispatcher's next turn (not at once), so a control may dispose itself from
// its own event handlers and the caller's stack stays valid; hold a WeakRef to
// a control that may go away.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/componentmodel/Component.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/forms/AnchorStyles.h"
#include "platform/forms/BoundsParts.h"
#include "platform/forms/ControlEventArgs.h"
#include "platform/forms/ControlStyles.h"
#include "platform/forms/CreateParams.h"
#include "platform/forms/Cursor.h"
#include "platform/forms/DockStyle.h"
#include "platform/forms/ImageLayout.h"
#include "platform/forms/InvalidateEventArgs.h"
// input and focus
#include "platform/forms/KeyEventArgs.h"
#include "platform/forms/KeyPressEventArgs.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MouseButtons.h"
#include "platform/forms/MouseEventArgs.h"
#include "platform/forms/PreviewKeyDownEventArgs.h"
#include "platform/forms/LayoutEventArgs.h"
#include "platform/native/Message.h"
#include "platform/forms/Padding.h"
#include "platform/forms/PaintEventArgs.h"
#include "platform/forms/RightToLeft.h"
#include "platform/native/WindowTarget.h"
#include "platform/system/Any.h"
#include "platform/system/Event.h"

namespace System::Drawing {
class Bitmap;
class Graphics;
class Region;
}  // namespace System::Drawing

namespace System::Windows::Forms {

class Form;
class ContainerControl;
class Dispatcher;

namespace Detail {
class Compositor;
struct PaintRequest;
}  // namespace Detail

// ---- input and focus ----
namespace Detail {
class InputRouter;
class FocusManager;
}  // namespace Detail
// ---- end input and focus ----

class Control : public System::ComponentModel::Component, public System::Native::IWindowTarget {
    ORVA_OBJECT(Control, System::ComponentModel::Component, "System.Windows.Forms.Control")

public:
    // The children of one control, in z-order: index 0 is the front.
    class ControlCollection {
    public:
        explicit ControlCollection(Control& owner) : owner_(owner) {}
        ControlCollection(const ControlCollection&) = delete;
        ControlCollection& operator=(const ControlCollection&) = delete;

        // Adds the control at the end (the back of the z-order) and returns
        // it. A control that has a parent is moved here. Adding the owner
        // itself or one of its ancestors throws ArgumentException; null throws
        // ArgumentNullException.
        Control* Add(std::unique_ptr<Control> control);
        template <class T, class = std::enable_if_t<std::is_base_of_v<Control, T>>>
        T* Add(std::unique_ptr<T> control) {
            T* raw = control.get();
            Add(std::unique_ptr<Control>(std::move(control)));
            return raw;
        }
        // Moves a control that already belongs to another parent (or to this
        // one, which only moves it to the back).
        void Add(Control* control);
        void AddRange(std::vector<std::unique_ptr<Control>> controls);

        // Takes the control out and hands its ownership back; null when it is
        // not a child of this collection.
        std::unique_ptr<Control> Remove(Control* control);
        std::unique_ptr<Control> RemoveAt(int index);
        // Disposes and releases every child.
        void Clear();

        int Count() const { return static_cast<int>(items_.size()); }
        int GetCount() const { return Count(); }
        // Throws ArgumentOutOfRangeException for a bad index.
        Control* operator[](int index) const;
        Control* At(int index) const { return (*this)[index]; }
        // The first child with this name (case-insensitive), or null.
        Control* operator[](const std::string& name) const;
        bool Contains(const Control* control) const { return IndexOf(control) >= 0; }
        bool ContainsKey(const std::string& name) const { return (*this)[name] != nullptr; }
        int IndexOf(const Control* control) const;
        // Throws ArgumentException "Child is not a child control of this
        // parent." for a control that is not a child.
        int GetChildIndex(const Control* child) const;
        int GetChildIndex(const Control* child, bool throwException) const;
        // Moves the child to the index (clamped; -1 moves it to the back).
        void SetChildIndex(Control* child, int newIndex);
        Control& GetOwner() const { return owner_; }

        // Iteration over the children, front first.
        class Iterator {
        public:
            using Base = std::vector<std::unique_ptr<Control>>::const_iterator;
            explicit Iterator(Base it) : it_(it) {}
            Control* operator*() const { return it_->get(); }
            Iterator& operator++() { ++it_; return *this; }
            bool operator!=(const Iterator& o) const { return it_ != o.it_; }
            bool operator==(const Iterator& o) const { return it_ == o.it_; }

        private:
            Base it_;
        };
        Iterator begin() const { return Iterator(items_.begin()); }
        Iterator end() const { return Iterator(items_.end()); }
        // A copy of the children, safe to iterate while the collection changes.
        std::vector<Control*> ToVector() const;

    private:
        friend class Control;
        friend class Detail::Compositor;
        void InsertOwned(std::unique_ptr<Control> control, int index);
        std::unique_ptr<Control> Detach(int index);
        // moving: the control goes straight to another parent, which
        // reassigns its parent pointer.
        std::unique_ptr<Control> RemoveAt(int index, bool moving);

        Control& owner_;
        std::vector<std::unique_ptr<Control>> items_;
    };

    Control();
    explicit Control(const std::string& text);
    Control(const std::string& text, int left, int top, int width, int height);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    using System::ComponentModel::Component::Dispose;

    // ---- Tree ------------------------------------------------------------------
    Control* GetParent() const { return parent_; }
    // Moves the control to another parent (ownership moves with it); null
    // takes it out of its parent and disposes it. A control without a parent
    // belongs to its creator: give it to a parent with Controls().Add.
    void SetParent(Control* parent);
    ControlCollection& Controls() { return controls_; }
    const ControlCollection& Controls() const { return controls_; }
    bool HasChildren() const { return controls_.Count() > 0; }
    // True when control is this control's child or a deeper descendant.
    bool Contains(const Control* control) const;
    // The top-most ancestor (this control when it has no parent).
    Control* GetTopLevelControl();
    // The form this control is on (itself for a form), or null.
    Form* FindForm();
    virtual bool IsTopLevelControl() const { return false; }
    void BringToFront();
    void SendToBack();
    // The next control in tab order, forward or back; null at the end.
    Control* GetNextControl(Control* start, bool forward);

    Event<ControlEventArgs> ControlAdded;
    Event<ControlEventArgs> ControlRemoved;
    EventHandler ParentChanged;

    // ---- Geometry ----------------------------------------------------------------
    System::Drawing::Rectangle GetBounds() const { return {x_, y_, width_, height_}; }
    void SetBounds(System::Drawing::Rectangle bounds);
    void SetBounds(int x, int y, int width, int height);
    void SetBounds(int x, int y, int width, int height, BoundsSpecified specified);
    System::Drawing::Point GetLocation() const { return {x_, y_}; }
    void SetLocation(System::Drawing::Point location);
    int GetLeft() const { return x_; }
    void SetLeft(int value);
    int GetTop() const { return y_; }
    void SetTop(int value);
    int GetRight() const { return x_ + width_; }
    int GetBottom() const { return y_ + height_; }
    System::Drawing::Size GetSize() const { return {width_, height_}; }
    void SetSize(System::Drawing::Size size);
    int GetWidth() const { return width_; }
    void SetWidth(int value);
    int GetHeight() const { return height_; }
    void SetHeight(int value);
    // The size of the client area: the bounds less the non-client edge
    // (border and native scroll bars).
    System::Drawing::Size GetClientSize() const { return {clientWidth_, clientHeight_}; }
    void SetClientSize(System::Drawing::Size size);
    System::Drawing::Rectangle GetClientRectangle() const { return {0, 0, clientWidth_, clientHeight_}; }
    // The area children are laid out in: the client rectangle less Padding.
    virtual System::Drawing::Rectangle GetDisplayRectangle() const;
    // What the non-client edge takes from each side of the bounds: the border
    // (WS_BORDER 1 px, WS_EX_CLIENTEDGE 2 px) and the native scroll bars
    // (WS_VSCROLL on the right, WS_HSCROLL at the bottom).
    Padding GetNonClientEdge() const;
    // A native scroll bar's rectangle in window coordinates (bar SB_HORZ or
    // SB_VERT); empty when the bar is not shown.
    System::Drawing::Rectangle GetScrollBarRectangle(int bar) const;

    // The largest width or height a control takes: a larger one is clamped
    // to it, as sizes below zero are clamped to zero. 2^22 - 1 is far beyond
    // any screen or scroll extent, it is the drawing layer's reach (Cairo's
    // fixed-point coordinates end at 2^23, and an unbounded region is
    // 2^23 wide about the origin), and sums of a few such sizes and paddings
    // stay within int.
    static constexpr int GetMaxExtent() { return (1 << 22) - 1; }

    Padding GetPadding() const { return Padding_; }
    void SetPadding(Padding value);
    Padding GetMargin() const { return Margin_.value_or(GetDefaultMargin()); }
    void SetMargin(Padding value);
    virtual DockStyle GetDock() const { return Dock_; }
    virtual void SetDock(DockStyle value);
    virtual AnchorStyles GetAnchor() const { return Anchor_; }
    virtual void SetAnchor(AnchorStyles value);
    virtual System::Drawing::Size GetMinimumSize() const { return MinimumSize_; }
    virtual void SetMinimumSize(System::Drawing::Size value);
    virtual System::Drawing::Size GetMaximumSize() const { return MaximumSize_; }
    virtual void SetMaximumSize(System::Drawing::Size value);
    virtual bool GetAutoSize() const { return AutoSize_; }
    virtual void SetAutoSize(bool value);
    // The size the control would like within proposedSize (0 = unbounded),
    // clamped to MinimumSize and MaximumSize.
    virtual System::Drawing::Size GetPreferredSize(System::Drawing::Size proposedSize);

    void SuspendLayout();
    void ResumeLayout() { ResumeLayout(true); }
    // Lays out at once when the last suspension ends and a layout is pending
    // (performLayout) - or only lays out the children's anchors otherwise.
    void ResumeLayout(bool performLayout);
    void PerformLayout();
    void PerformLayout(Control* affectedControl, const std::string& affectedProperty);
    bool IsLayoutSuspended() const { return layoutSuspendCount_ > 0; }

    Event<LayoutEventArgs> Layout;
    EventHandler Resize;
    EventHandler SizeChanged;
    EventHandler LocationChanged;
    EventHandler Move;
    EventHandler ClientSizeChanged;
    EventHandler DockChanged;
    EventHandler PaddingChanged;
    EventHandler MarginChanged;
    EventHandler AutoSizeChanged;

    // Coordinates between this control's client area and its form's client
    // area (or the top-level control's client area).
    System::Drawing::Point PointToClient(System::Drawing::Point p) const;
    System::Drawing::Point PointToScreen(System::Drawing::Point p) const;
    System::Drawing::Rectangle RectangleToClient(System::Drawing::Rectangle r) const;
    System::Drawing::Rectangle RectangleToScreen(System::Drawing::Rectangle r) const;

    // ---- Appearance and state ------------------------------------------------------
    // BackColor, ForeColor and Font are ambient: unset, they come from the
    // parent (a transparent parent colour only when this control supports
    // transparent colours), else from the platform defaults.
    virtual System::Drawing::Color GetBackColor() const;
    // Transparent or alpha below 255 needs the SupportsTransparentBackColor
    // style, else ArgumentException "Control does not support transparent
    // background colors.". Empty resets to the ambient colour.
    virtual void SetBackColor(System::Drawing::Color value);
    virtual System::Drawing::Color GetForeColor() const;
    virtual void SetForeColor(System::Drawing::Color value);
    virtual System::Drawing::Font GetFont() const;
    virtual void SetFont(const System::Drawing::Font& value);
    // Back to the ambient font.
    void ResetFont();
    void ResetBackColor() { SetBackColor(System::Drawing::Color::Empty); }
    void ResetForeColor() { SetForeColor(System::Drawing::Color::Empty); }
    virtual const std::string& GetText() const { return Text_; }
    virtual void SetText(const std::string& value);
    virtual std::shared_ptr<System::Drawing::Image> GetBackgroundImage() const { return BackgroundImage_; }
    virtual void SetBackgroundImage(std::shared_ptr<System::Drawing::Image> value);
    virtual ImageLayout GetBackgroundImageLayout() const { return BackgroundImageLayout_; }
    virtual void SetBackgroundImageLayout(ImageLayout value);
    // Inherit takes the parent's value (No at the top).
    virtual RightToLeft GetRightToLeft() const;
    virtual void SetRightToLeft(RightToLeft value);
    // The effective visibility: this control's own flag and every ancestor's.
    bool GetVisible() const;
    void SetVisible(bool value);
    // This control's own flag, whatever its ancestors.
    bool GetVisibleCore() const { return Visible_; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // The effective state: this control's own flag and every ancestor's.
    bool GetEnabled() const;
    void SetEnabled(bool value);
    const std::string& GetName() const { return Name_; }
    void SetName(const std::string& value) { Name_ = value; }
    const System::Any& GetTag() const { return Tag_; }
    void SetTag(System::Any value) { Tag_ = std::move(value); }
    // 0 until set or until the control joins a parent, which gives it the
    // next free index among its siblings.
    int GetTabIndex() const { return TabIndex_ < 0 ? 0 : TabIndex_; }
    void SetTabIndex(int value);
    bool GetTabStop() const { return TabStop_; }
    void SetTabStop(bool value);
    virtual std::shared_ptr<Cursor> GetCursor() const;
    virtual void SetCursor(std::shared_ptr<Cursor> value);
    bool GetCanSelect() const;

    EventHandler BackColorChanged;
    EventHandler ForeColorChanged;
    EventHandler FontChanged;
    EventHandler TextChanged;
    EventHandler BackgroundImageChanged;
    EventHandler BackgroundImageLayoutChanged;
    EventHandler RightToLeftChanged;
    EventHandler VisibleChanged;
    EventHandler EnabledChanged;
    EventHandler TabIndexChanged;
    EventHandler TabStopChanged;
    EventHandler CursorChanged;

    // The platform defaults: SystemColors Control, ControlText and
    // "Microsoft Sans Serif" 8.25 pt.
    static System::Drawing::Color GetDefaultBackColor();
    static System::Drawing::Color GetDefaultForeColor();
    static System::Drawing::Font GetDefaultFont();

    // ---- Handles and messages --------------------------------------------------------
    // The window handle, created (with the parent's first) on first use.
    System::IntPtr GetHandle();
    bool IsHandleCreated() const { return handle_ != 0; }
    // Creates the handles of this control and its children.
    void CreateControl();
    bool GetCreated() const { return created_; }
    // IsDisposed() (from Component) is true from the start of Dispose on.
    bool GetIsDisposed() const { return IsDisposed(); }
    // True while Dispose runs.
    bool GetDisposing() const { return disposing_; }
    bool GetRecreatingHandle() const { return recreatingHandle_; }

    EventHandler HandleCreated;
    EventHandler HandleDestroyed;

    // Marshalling onto the user-interface thread that owns the control.
    bool GetInvokeRequired() const;
    void BeginInvoke(std::function<void()> fn);
    void Invoke(const std::function<void()>& fn);

    // ---- Painting -------------------------------------------------------------------------
    void Invalidate() { Invalidate(false); }
    void Invalidate(bool invalidateChildren);
    void Invalidate(System::Drawing::Rectangle rc) { Invalidate(rc, false); }
    void Invalidate(System::Drawing::Rectangle rc, bool invalidateChildren);
    void Invalidate(const System::Drawing::Region& region) { Invalidate(region, false); }
    void Invalidate(const System::Drawing::Region& region, bool invalidateChildren);
    // Paints what is pending on this control's form now.
    void Update();
    // Invalidates the control and its children and paints at once.
    virtual void Refresh();
    // A graphics in client coordinates on the form's back buffer, clipped to
    // the control (a scratch surface when the control is not shown). What it
    // draws reaches the window in the next paint phase, without a repaint;
    // the next paint of the area draws over it.
    std::unique_ptr<System::Drawing::Graphics> CreateGraphics();
    // Renders the control, its non-client edge and its children into the
    // bitmap at targetBounds' location, clipped to targetBounds.
    void DrawToBitmap(System::Drawing::Bitmap& bitmap, System::Drawing::Rectangle targetBounds);

    Event<PaintEventArgs> Paint;
    Event<InvalidateEventArgs> Invalidated;

    // True while WM_SETREDRAW false holds the control's painting.
    bool IsRedrawSuspended() const { return !redrawEnabled_; }

    // Releases now the memory of disposed children that waits for the
    // dispatcher's next turn (tests call it between cases).
    static void ReleaseDisposedControls();

protected:
    // The BackColor set on this control, or `fallback` while none is set:
    // for controls whose own default is a system colour (a list's Window)
    // rather than the parent's ambient one.
    System::Drawing::Color GetBackColorOr(System::Drawing::Color fallback) const {
        return BackColor_.IsEmpty() ? fallback : BackColor_;
    }
    // Used by derived classes to start with their default size (no events).
    void InitializeDefaultSize(System::Drawing::Size size);
    virtual Padding GetDefaultMargin() const { return Padding(3); }

    // ---- Styles ----------------------------------------------------------------------------
    void SetStyle(ControlStyles flag, bool value);
    bool GetStyle(ControlStyles flag) const;
    // The OptimizedDoubleBuffer style; turning it on also sets
    // AllPaintingInWmPaint.
    virtual bool GetDoubleBuffered() const { return GetStyle(ControlStyles::OptimizedDoubleBuffer); }
    virtual void SetDoubleBuffered(bool value);
    // The parameters the handle is made with; derived classes add styles
    // (for example WS_BORDER, WS_EX_CLIENTEDGE or the scroll-bar bits).
    virtual CreateParams GetCreateParams() const;
    // Re-reads the styles of CreateParams into the handle and the client size.
    void UpdateStyles();

    // ---- Handles and messages ----------------------------------------------------------------
    virtual void CreateHandle();
    virtual void DestroyHandle();
    void RecreateHandle();
    virtual void OnHandleCreated(EventArgs& e);
    virtual void OnHandleDestroyed(EventArgs& e);
    virtual void OnCreateControl() {}

    // The window procedure: a switch that calls the handlers below; the input
    // engineer's mouse, key and focus messages get their own cases here.
    void WndProc(Message& m) override;
    // What the platform does with a message nobody handled: WM_SETREDRAW
    // sets the redraw flag (and true invalidates), everything else answers 0.
    virtual void DefWndProc(Message& m);
    virtual void WmPaint(Message& m);
    virtual void WmSetRedraw(Message& m);
    virtual void WmHScroll(Message& m) { DefWndProc(m); }
    virtual void WmVScroll(Message& m) { DefWndProc(m); }
    virtual void WmSetFocus(Message& m);
    virtual void WmKillFocus(Message& m);
    // Mouse (WM_MOUSEFIRST..WM_MOUSELAST, WM_MOUSELEAVE, WM_MOUSEHOVER) and
    // key (WM_KEYDOWN..WM_SYSCHAR) messages: the input layer handles them.
    virtual void WmMouse(Message& m);
    virtual void WmKey(Message& m);
    void OnNativeStateChanged(int what) override;
    void OnNativeInvalidate(const System::Native::RECT* rect, bool erase) override;

    // ---- Dispose --------------------------------------------------------------------------------
    void Dispose(bool disposing) override;

    // ---- Layout -----------------------------------------------------------------------------------
    virtual void SetBoundsCore(int x, int y, int width, int height, BoundsSpecified specified);
    virtual void SetClientSizeCore(int x, int y);
    // Stores new bounds and raises the change events (only for a real change).
    void UpdateBounds(int x, int y, int width, int height);
    // The preferred size before MinimumSize / MaximumSize.
    virtual System::Drawing::Size GetPreferredSizeCore(System::Drawing::Size proposedSize);
    virtual void OnLayout(LayoutEventArgs& e);
    // Docks and anchors the children inside the display rectangle.
    virtual void LayoutChildren();
    virtual void OnResize(EventArgs& e);
    virtual void OnSizeChanged(EventArgs& e);
    virtual void OnLocationChanged(EventArgs& e);
    virtual void OnMove(EventArgs& e);
    // A child moved (after its Move) or changed its size (after its
    // Resize), just before its LocationChanged or SizeChanged is raised: a
    // container that follows its children's bounds overrides this instead
    // of connecting to every child's events.
    virtual void OnChildLocationOrSizeChanged(Control& /*child*/) {}
    virtual void OnClientSizeChanged(EventArgs& e);
    virtual void OnDockChanged(EventArgs& e);
    virtual void OnPaddingChanged(EventArgs& e);
    virtual void OnMarginChanged(EventArgs& e);
    virtual void OnAutoSizeChanged(EventArgs& e);

    // ---- Tree --------------------------------------------------------------------------------------
    virtual void OnControlAdded(ControlEventArgs& e);
    virtual void OnControlRemoved(ControlEventArgs& e);
    virtual void OnParentChanged(EventArgs& e);

    // ---- Appearance ------------------------------------------------------------------------------------
    virtual void OnBackColorChanged(EventArgs& e);
    virtual void OnForeColorChanged(EventArgs& e);
    virtual void OnFontChanged(EventArgs& e);
    virtual void OnTextChanged(EventArgs& e);
    virtual void OnBackgroundImageChanged(EventArgs& e);
    virtual void OnBackgroundImageLayoutChanged(EventArgs& e);
    virtual void OnRightToLeftChanged(EventArgs& e);
    virtual void OnVisibleChanged(EventArgs& e);
    virtual void OnEnabledChanged(EventArgs& e);
    virtual void OnTabIndexChanged(EventArgs& e);
    virtual void OnTabStopChanged(EventArgs& e);
    virtual void OnCursorChanged(EventArgs& e);
    // Ambient changes coming down from the parent: each raises this
    // control's own change when it has no value of its own.
    virtual void OnParentBackColorChanged(EventArgs& e);
    virtual void OnParentForeColorChanged(EventArgs& e);
    virtual void OnParentFontChanged(EventArgs& e);
    virtual void OnParentRightToLeftChanged(EventArgs& e);
    virtual void OnParentVisibleChanged(EventArgs& e);
    virtual void OnParentEnabledChanged(EventArgs& e);
    virtual void OnParentBackgroundImageChanged(EventArgs& e);
    // Sets the own visibility flag and handles the consequences (Form
    // overrides it to show or hide its window).
    virtual void SetVisibleCore(bool value);

    // ---- Painting ---------------------------------------------------------------------------------------
    // Fills the client area with BackColor (over the parent's painting when
    // BackColor is not opaque) and draws BackgroundImage.
    virtual void OnPaintBackground(PaintEventArgs& e);
    // Raises Paint.
    virtual void OnPaint(PaintEventArgs& e);
    virtual void OnInvalidated(InvalidateEventArgs& e);
    void InvokePaint(Control* c, PaintEventArgs& e);
    void InvokePaintBackground(Control* c, PaintEventArgs& e);
    // Paints the parent's background and painting, moved and clipped to
    // `rectangle` of this control, as what shows through a transparent
    // BackColor.
    void PaintTransparentBackground(PaintEventArgs& e, System::Drawing::Rectangle rectangle);
    // Draws the non-client edge (border and native scroll bars) in window
    // coordinates, after the client area.
    virtual void OnPaintNonClient(System::Drawing::Graphics& g);
    // Draws one native scroll bar (SB_HORZ or SB_VERT) from its SCROLLINFO
    // into `bounds` (window coordinates).
    virtual void DrawNativeScrollBar(System::Drawing::Graphics& g, int bar, System::Drawing::Rectangle bounds);

    // Raises an event with this control as the sender. A handler may dispose
    // the control: a disposed child's memory is released on a later loop
    // turn, so the raise and its caller stay valid.
    template <class Args>
    void RaiseEvent(Event<Args>& event, Args& e) {
        event.Raise(this, e);
    }

private:
    friend class ControlCollection;
    friend class Detail::Compositor;
    friend class Form;

    struct AnchorInfo {
        bool valid = false;
        // In 64 bits: a control far outside its parent has distances
        // beyond the range of int.
        std::int64_t left = 0, top = 0, right = 0, bottom = 0;
        int displayWidth = 0, displayHeight = 0;
    };

    void Construct();
    void SetParentInternal(Control* parent);
    void AssignParent(Control* newParent);
    void RecordAnchor();
    void ApplyAnchor(Control& child, const System::Drawing::Rectangle& display);
    void ClampSize(int& width, int& height) const;
    void RecomputeClientSize(bool raiseEvents);
    void ParentLayoutAfterChildChange(const char* property);
    void SetBoundsFromLayout(Control& child, System::Drawing::Rectangle bounds);
    // Window styles now in force (the handle's, or those of CreateParams).
    void GetWindowStyles(std::int32_t& style, std::int32_t& exStyle) const;
    // Offset of this control's client origin within the top-level control's
    // client area.
    System::Drawing::Point ClientOriginInTop() const;
    // Where the root control's pending paint goes (a shown form), or null.
    Form* PaintTarget();
    void InvalidateInTop(System::Drawing::Rectangle clientRect);
    // Whether this control and every one up to the top-level control are
    // visible with their painting on (else an invalidation reaches nothing).
    bool PaintsUpToTop() const;
    // Marks the whole window (non-client edge included) for repainting
    // without raising Invalidated: what the window system does when a
    // window appears, moves or changes its place in the z-order.
    void InvalidateWindowArea();
    bool IsValidBackColor(System::Drawing::Color c) const;
    void PaintBackgroundImage(PaintEventArgs& e);
    void DestroyHandleTree();
    static void DeferRelease(std::unique_ptr<Control> control);

    ControlCollection controls_;
    Control* parent_ = nullptr;

    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    int clientWidth_ = 0, clientHeight_ = 0;
    Padding Padding_;
    std::optional<Padding> Margin_;
    DockStyle Dock_ = DockStyle::None;
    AnchorStyles Anchor_ = AnchorStyles::Top | AnchorStyles::Left;
    AnchorInfo anchorInfo_;
    System::Drawing::Size MinimumSize_;
    System::Drawing::Size MaximumSize_;
    bool AutoSize_ = false;
    int layoutSuspendCount_ = 0;
    bool layoutPending_ = false;
    bool inLayout_ = false;

    System::Drawing::Color BackColor_;  // Empty = ambient
    System::Drawing::Color ForeColor_;  // Empty = ambient
    std::optional<System::Drawing::Font> Font_;
    std::string Text_;
    std::shared_ptr<System::Drawing::Image> BackgroundImage_;
    ImageLayout BackgroundImageLayout_ = ImageLayout::Tile;
    RightToLeft RightToLeft_ = RightToLeft::Inherit;
    bool Visible_ = true;
    bool Enabled_ = true;
    std::string Name_;
    System::Any Tag_;
    int TabIndex_ = -1;
    bool TabStop_ = true;
    std::shared_ptr<Cursor> Cursor_;
    int styles_ = 0;

    System::IntPtr handle_ = 0;
    bool created_ = false;
    bool creatingHandle_ = false;
    bool recreatingHandle_ = false;
    bool disposing_ = false;
    bool redrawEnabled_ = true;
    // The user-interface thread's dispatcher that owns this control, and the
    // control's lifetime token, both taken at construction so that other
    // threads only copy them.
    std::weak_ptr<Dispatcher> dispatcher_;
    std::weak_ptr<const void> lifetime_;

    // ---- input and focus ----
    // (ControlInput.cpp; the routing is in InputRouter, FocusManager)
public:
    // Keyboard focus. CanFocus: not disposed, visible and enabled with all
    // its parents. Focus() gives this control the focus (a container passes
    // it on to its active control) and answers whether the control or one
    // inside it now has it. Select() activates the control through its
    // containers (Enter before the focus moves); it needs CanSelect, which
    // also needs the Selectable style.
    bool Focus();
    void Select();
    bool GetFocused() const;
    bool GetContainsFocus() const;
    bool CanFocus() const;
    bool CanSelect() const { return GetCanSelect(); }
    // Selects the next (or previous) control after ctl among the controls
    // inside this one, in tab order (TabIndex, then collection order, each
    // control before its children when nested). A container whose children
    // take part is passed over for them. True when a control was selected.
    bool SelectNextControl(Control* ctl, bool forward, bool tabStopOnly, bool nested, bool wrap);
    // The mouse capture: while set, the pointer's messages come to this
    // control wherever the pointer is. A press sets it until the last button
    // is released; a control that is hidden, disabled or removed loses it.
    bool GetCapture() const;
    void SetCapture(bool value);
    // The first step of the key pipeline, before a key message is sent to
    // the focused control: key downs go through ProcessCmdKey, then (unless
    // IsInputKey) ProcessDialogKey; characters through IsInputChar and
    // ProcessDialogChar. True when the message was consumed.
    virtual bool PreProcessMessage(Message& msg);

    // The buttons held, the pointer (screen coordinates, as PointToScreen
    // gives them) and the modifier keys, as the calling thread last saw them.
    static MouseButtons GetMouseButtons();
    static System::Drawing::Point GetMousePosition();
    static Keys GetModifierKeys();

    EventHandler Click;
    EventHandler DoubleClick;
    Event<MouseEventArgs> MouseClick;
    Event<MouseEventArgs> MouseDoubleClick;
    Event<MouseEventArgs> MouseDown;
    Event<MouseEventArgs> MouseUp;
    Event<MouseEventArgs> MouseMove;
    // Raised with HandledMouseEventArgs; unhandled, the wheel goes on to the parent.
    Event<MouseEventArgs> MouseWheel;
    EventHandler MouseEnter;
    EventHandler MouseLeave;
    EventHandler MouseHover;
    Event<KeyEventArgs> KeyDown;
    Event<KeyEventArgs> KeyUp;
    Event<KeyPressEventArgs> KeyPress;
    Event<PreviewKeyDownEventArgs> PreviewKeyDown;
    // Raised through OnGotFocus / OnLostFocus, also for a derived class that
    // declares events of the same names (Control::GotFocus stays reachable).
    EventHandler GotFocus;
    EventHandler LostFocus;
    EventHandler Enter;
    EventHandler Leave;

protected:
    virtual void OnClick(EventArgs& e);
    virtual void OnDoubleClick(EventArgs& e);
    virtual void OnMouseClick(MouseEventArgs& e);
    virtual void OnMouseDoubleClick(MouseEventArgs& e);
    virtual void OnMouseDown(MouseEventArgs& e);
    virtual void OnMouseUp(MouseEventArgs& e);
    virtual void OnMouseMove(MouseEventArgs& e);
    virtual void OnMouseWheel(MouseEventArgs& e);
    virtual void OnMouseEnter(EventArgs& e);
    virtual void OnMouseLeave(EventArgs& e);
    virtual void OnMouseHover(EventArgs& e);
    virtual void OnKeyDown(KeyEventArgs& e);
    virtual void OnKeyUp(KeyEventArgs& e);
    virtual void OnKeyPress(KeyPressEventArgs& e);
    virtual void OnPreviewKeyDown(PreviewKeyDownEventArgs& e);
    virtual void OnGotFocus(EventArgs& e);
    virtual void OnLostFocus(EventArgs& e);
    virtual void OnEnter(EventArgs& e);
    virtual void OnLeave(EventArgs& e);
    // The key pipeline's steps. ProcessCmdKey and ProcessDialogKey (and
    // ProcessDialogChar) ask the parent when the control does not handle
    // the key; IsInputKey / IsInputChar answer from WM_GETDLGCODE (none by
    // default, except that Alt combinations are never input keys).
    virtual bool ProcessCmdKey(Message& msg, Keys keyData);
    virtual bool IsInputKey(Keys keyData);
    virtual bool IsInputChar(char32_t charCode);
    virtual bool ProcessDialogKey(Keys keyData);
    virtual bool ProcessDialogChar(char32_t charCode);
    // directed: selected by Tab (forward or back) rather than by Select().
    virtual void Select(bool directed, bool forward);

private:
    friend class Detail::InputRouter;
    friend class Detail::FocusManager;
    void WmMouseDown(Message& m, MouseButtons button, int clicks);
    void WmMouseUp(Message& m, MouseButtons button);
    void WmMouseWheel(Message& m);
    void BubbleWheel(Message& m);

    int pressedButtons_ = 0;      // pressed on this control, not yet released
    int doubleClickButtons_ = 0;  // their press was the second of a double click
    bool suppressKeyPress_ = false;
    // ---- end input and focus ----
};

using ControlCollection = Control::ControlCollection;

}  // namespace System::Windows::Forms

/*
 * Lays out, paints and switches the pages of a tab control. The child collection owns the pages;
 * pages_ holds plain pointers in tab order, and OnControlAdded and OnControlRemoved keep it and
 * SelectedIndex_ in step with the children. UpdateTabs turns sizes, captions, images and alignment
 * into tabRects_ and puts the pages on the display rectangle, and hit testing and painting read
 * those rectangles through GetTabRect. Mouse, keyboard and the selection setters go through
 * ChangeSelection with its cancelable events, while adding or removing a page uses ApplySelection
 * directly. Whatever changes a tab's size or place must be followed by UpdateTabs, or the
 * rectangles go stale.
 */
#include "platform/forms/TabControl.h"

#include <algorithm>

#include "platform/componentmodel/ConverterText.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Detail/InvalidIndex.h"
#include "platform/forms/ImageList.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// The first tab's distance from the control's edge along the strip, and the
// tabs' distance from the outer edge across it.
constexpr int kStripInset = 2;
// The display rectangle's distance inside the page frame.
constexpr int kDisplayInset = 4;
// Space around a caption: along the tab and across it.
constexpr int kPaddingAlong = 6;
constexpr int kPaddingAcross = 3;
// Between the image and the caption.
constexpr int kImageGap = 3;
// How far the selected tab stands out of the row.
constexpr int kSelectedGrowth = 2;

// NoPrefix, SingleLine and NoPadding match the flags TabLength measures with; if they differed, a
// caption could miss the room reserved for it. The ellipsis matters for fixed tabs that are
// narrower than their caption.
constexpr TextFormatFlags kCaptionFlags = TextFormatFlags::HorizontalCenter | TextFormatFlags::VerticalCenter |
                                          TextFormatFlags::SingleLine | TextFormatFlags::NoPrefix |
                                          TextFormatFlags::EndEllipsis | TextFormatFlags::NoPadding;

}  // namespace

ORVA_REGISTER_TYPE(TabControl) {
    namespace CM = System::ComponentModel;
    CM::RegisterEnum<TabAlignment>({{TabAlignment::Top, "Top"},
                                    {TabAlignment::Bottom, "Bottom"},
                                    {TabAlignment::Left, "Left"},
                                    {TabAlignment::Right, "Right"}});
    CM::RegisterEnum<TabSizeMode>(
        {{TabSizeMode::Normal, "Normal"}, {TabSizeMode::FillToRight, "FillToRight"}, {TabSizeMode::Fixed, "Fixed"}});
    CM::RegisterEnum<TabAppearance>({{TabAppearance::Normal, "Normal"},
                                     {TabAppearance::Buttons, "Buttons"},
                                     {TabAppearance::FlatButtons, "FlatButtons"}});
    CM::RegisterEnum<TabDrawMode>({{TabDrawMode::Normal, "Normal"}, {TabDrawMode::OwnerDrawFixed, "OwnerDrawFixed"}});
    t.DefaultEvent("SelectedIndexChanged").DefaultProperty("TabPages");
    t.Property("Alignment", &TabControl::GetAlignment, &TabControl::SetAlignment)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(TabAlignment::Top)
        .RefreshProperties(CM::RefreshProperties::All);
    t.Property("SizeMode", &TabControl::GetSizeMode, &TabControl::SetSizeMode)
        .Category("Behavior")
        .DefaultValue(TabSizeMode::Normal)
        .RefreshProperties(CM::RefreshProperties::Repaint);
    t.Property("Appearance", &TabControl::GetAppearance, &TabControl::SetAppearance)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(TabAppearance::Normal);
    t.Property("DrawMode", &TabControl::GetDrawMode, &TabControl::SetDrawMode)
        .Category("Behavior")
        .DefaultValue(TabDrawMode::Normal);
    // There is no DefaultValue because the getter reports a size computed from the font and the
    // first tab while none is set.
    t.Property("ItemSize", &TabControl::GetItemSize, &TabControl::SetItemSize).Category("Behavior").Localizable(true);
    t.Property("ImageList", &TabControl::GetImageList, &TabControl::SetImageList).Category("Behavior");
    t.Property("RightToLeftLayout", &TabControl::GetRightToLeftLayout, &TabControl::SetRightToLeftLayout)
        .Category("Appearance")
        .Localizable(true)
        .DefaultValue(false);
    t.Property("SelectedIndex", &TabControl::GetSelectedIndex, &TabControl::SetSelectedIndex)
        .Category("Behavior")
        .DefaultValue(-1)
        .Browsable(false);
    t.Event("SelectedIndexChanged", "Behavior")
        .Event("Selecting", "Action")
        .Event("Selected", "Action")
        .Event("Deselecting", "Action")
        .Event("Deselected", "Action")
        .Event("DrawItem", "Behavior")
        .Event("RightToLeftLayoutChanged", "Property Changed");
}

// ---- TabPageCollection -----------------------------------------------------------------

TabPage* TabControl::TabPageCollection::Add(std::unique_ptr<TabPage> page) {
    if (!page) throw ArgumentNullException("value");
    // Ownership moves to the child collection, and OnControlAdded enters the page in pages_. The
    // returned pointer does not own the page.
    return owner_.Controls().Add(std::move(page));
}

TabPage* TabControl::TabPageCollection::Add(const std::string& text) {
    return Add(std::make_unique<TabPage>(text));
}

TabPage* TabControl::TabPageCollection::Add(const std::string& key, const std::string& text) {
    auto page = std::make_unique<TabPage>(text);
    // The key is simply the page's name, which is what IndexOfKey searches.
    page->SetName(key);
    return Add(std::move(page));
}

TabPage* TabControl::TabPageCollection::Insert(int index, std::unique_ptr<TabPage> page) {
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count()) throw Detail::InvalidIndex("index", index);
    if (!page) throw ArgumentNullException("tabPage");
    // Adding a child carries no tab position, so the index travels through this slot to
    // OnControlAdded.
    owner_.pendingInsert_ = index;
    // Clears the slot even when Add throws; otherwise a later plain Add would insert at the
    // left-over index.
    struct Reset {
        int& slot;
        ~Reset() { slot = -1; }
    } reset{owner_.pendingInsert_};
    return owner_.Controls().Add(std::move(page));
}

TabPage* TabControl::TabPageCollection::Insert(int index, const std::string& text) {
    return Insert(index, std::make_unique<TabPage>(text));
}

std::unique_ptr<TabPage> TabControl::TabPageCollection::Remove(TabPage* page) {
    // A page that is not in this control, or null, gives back nullptr instead of throwing.
    if (IndexOf(page) < 0) return nullptr;
    std::unique_ptr<Control> owned = owner_.Controls().Remove(page);
    // The downcast holds because IndexOf found the pointer in pages_, which takes in TabPage
    // objects only. The caller now owns the page.
    return std::unique_ptr<TabPage>(static_cast<TabPage*>(owned.release()));
}

std::unique_ptr<TabPage> TabControl::TabPageCollection::RemoveAt(int index) { return Remove((*this)[index]); }

void TabControl::TabPageCollection::Clear() {
    // Goes from the last page to the first, so pages behind the selected one leave without
    // touching the selection. Once the selected page goes, the one before it is selected in turn,
    // with SelectedIndexChanged raised until no page is left.
    while (Count() > 0) {
        std::unique_ptr<TabPage> page = RemoveAt(Count() - 1);
        page->Dispose();
    }
}

TabPage* TabControl::TabPageCollection::operator[](int index) const {
    if (index < 0 || index >= Count()) throw Detail::InvalidIndex("index", index);
    return owner_.pages_[static_cast<std::size_t>(index)];
}

TabPage* TabControl::TabPageCollection::operator[](const std::string& key) const {
    // An unknown key yields nullptr, whereas the integer overload throws for a bad index.
    const int i = IndexOfKey(key);
    return i >= 0 ? owner_.pages_[static_cast<std::size_t>(i)] : nullptr;
}

int TabControl::TabPageCollection::IndexOf(const TabPage* page) const {
    auto it = std::find(owner_.pages_.begin(), owner_.pages_.end(), page);
    // Null gives -1. ChangeSelection depends on this: with nothing selected, its null old page
    // must match the old index -1.
    return it == owner_.pages_.end() || !page ? -1 : static_cast<int>(it - owner_.pages_.begin());
}

int TabControl::TabPageCollection::IndexOfKey(const std::string& key) const {
    // An empty key finds nothing, so pages without a name cannot be reached by it. Among pages
    // with equal names the first one wins.
    if (key.empty()) return -1;
    for (std::size_t i = 0; i < owner_.pages_.size(); ++i)
        if (System::ComponentModel::detail::IEquals(owner_.pages_[i]->GetName(), key)) return static_cast<int>(i);
    return -1;
}

// ---- construction and properties ---------------------------------------------------------

TabControl::TabControl() {
    // A native-looking control: it paints its own look unless a derived
    // class takes the painting over with UserPaint.
    SetStyle(ControlStyles::UserPaint, false);
    // Bottom and right tabs are placed from the far edge of the client area, so a resize has to
    // redraw everything.
    SetStyle(ControlStyles::OptimizedDoubleBuffer | ControlStyles::ResizeRedraw, true);
    InitializeDefaultSize(DefaultSize);
    UpdateTabs();
}

TabControl::~TabControl() = default;

void TabControl::SetSelectedIndex(int value) {
    // -1 is valid here and clears the selection; SelectTab(int) refuses it.
    if (value < -1 || value >= GetTabCount()) throw Detail::InvalidIndex("SelectedIndex", value);
    // The result is dropped: when a handler cancels, the setter returns normally and the old index
    // stays.
    ChangeSelection(value);
}

TabPage* TabControl::GetSelectedTab() const {
    // The upper bound matters while a page is being removed: with the last of three pages
    // selected, pages_ already holds two entries while SelectedIndex_ is still 2.
    return SelectedIndex_ >= 0 && SelectedIndex_ < GetTabCount() ? pages_[static_cast<std::size_t>(SelectedIndex_)]
                                                                 : nullptr;
}

void TabControl::SetSelectedTab(TabPage* page) {
    if (!page) {
        ChangeSelection(-1);
        return;
    }
    const int index = TabPages_.IndexOf(page);
    if (index < 0) throw ArgumentException("The page is not a page of this tab control.", "value");
    ChangeSelection(index);
}

void TabControl::SelectTab(int index) {
    if (index < 0 || index >= GetTabCount()) throw Detail::InvalidIndex("index", index);
    ChangeSelection(index);
}

void TabControl::SelectTab(TabPage* page) {
    // Null is an error here, while SetSelectedTab takes it as a request to clear the selection.
    if (!page) throw ArgumentNullException("tabPage");
    SetSelectedTab(page);
}

void TabControl::SelectTab(const std::string& tabPageName) {
    const int index = TabPages_.IndexOfKey(tabPageName);
    if (index < 0) throw ArgumentException("No page is named '" + tabPageName + "'.", "tabPageName");
    ChangeSelection(index);
}

Size TabControl::GetItemSize() const {
    // One dimension that is not 0 is enough to return the stored size as it is: {0, 30} comes back
    // with width 0, not with a measured width.
    if (ItemSize_.Width != 0 || ItemSize_.Height != 0) return ItemSize_;
    return {GetTabCount() > 0 ? TabLength(0) : 0, TabThickness()};
}

void TabControl::CheckItemSize(Size value) {
    // Zero passes and leaves that direction to be measured from the content.
    if (value.Width < 0 || value.Height < 0)
        throw ArgumentOutOfRangeException("ItemSize", "Value of '" + value.ToString() +
                                                          "' is not valid for 'ItemSize'.");
}

void TabControl::SetItemSize(Size value) {
    CheckItemSize(value);
    if (value == ItemSize_) return;
    ItemSize_ = value;
    UpdateTabs();
}

void TabControl::SetSizeMode(TabSizeMode value) {
    Detail::CheckEnumArgument(value, TabSizeMode::Normal, TabSizeMode::Fixed, "value", "TabSizeMode");
    if (value == SizeMode_) return;
    SizeMode_ = value;
    UpdateTabs();
}

void TabControl::SetAlignment(TabAlignment value) {
    Detail::CheckEnumArgument(value, TabAlignment::Top, TabAlignment::Right, "value", "TabAlignment");
    if (value == Alignment_) return;
    Alignment_ = value;
    UpdateTabs();
}

void TabControl::SetDrawMode(TabDrawMode value) {
    Detail::CheckEnumArgument(value, TabDrawMode::Normal, TabDrawMode::OwnerDrawFixed, "value", "TabDrawMode");
    if (value == DrawMode_) return;
    DrawMode_ = value;
    // No tab or page rectangle depends on the draw mode, so a repaint is enough.
    Invalidate();
}

void TabControl::SetAppearance(TabAppearance value) {
    Detail::CheckEnumArgument(value, TabAppearance::Normal, TabAppearance::FlatButtons, "value", "TabAppearance");
    if (value == Appearance_) return;
    Appearance_ = value;
    // The tab lengths and the page frame are the same for all appearances; TabIndexAt and the
    // painting read the new value when they run.
    Invalidate();
}

ImageList* TabControl::GetImageList() const {
    ImageList* list = ImageList_.Get();
    // A disposed list counts as no list, so the measuring and painting code needs no check of its
    // own.
    return list && !list->IsDisposed() ? list : nullptr;
}

void TabControl::SetImageList(ImageList* value) {
    if (value == GetImageList()) return;
    ImageList_ = value;
    // The image size enters both the thickness and the length of the tabs, so they are measured
    // again when the list recreates its handle.
    imageListHook_ = value ? value->RecreateHandle.Connect([this] { UpdateTabs(); }) : System::Connection{};
    UpdateTabs();
}

void TabControl::SetRightToLeftLayout(bool value) {
    if (value == RightToLeftLayout_) return;
    RightToLeftLayout_ = value;
    // tabRects_ stays unmirrored, but the pages' bounds come from the mirrored frame and must
    // move. This happens before the event, so handlers see the new places.
    UpdateTabs();
    EventArgs e;
    OnRightToLeftLayoutChanged(e);
}

// Both settings are needed: RightToLeftLayout has no effect on the geometry until RightToLeft is
// Yes.
bool TabControl::IsMirrored() const { return RightToLeftLayout_ && GetRightToLeft() == RightToLeft::Yes; }

// ---- geometry ------------------------------------------------------------------------------

std::shared_ptr<System::Drawing::Image> TabControl::PageImage(const TabPage& page) const {
    ImageList* list = GetImageList();
    if (!list) return nullptr;
    // A valid index wins over the key. With -1 or an index past the end of the list, the key
    // decides.
    const int index = page.GetImageIndex();
    if (index >= 0 && index < list->GetImages().Count()) return list->GetImages()[index];
    return list->GetImages()[page.GetImageKey()];
}

int TabControl::TabThickness() const {
    // A set height applies in every size mode, unlike the width, which TabLength uses for Fixed
    // only. Otherwise a font 15 high with images 16 high gives max(15, 16) + 2 * 3 = 22.
    if (ItemSize_.Height > 0) return ItemSize_.Height;
    int content = GetFont().GetHeight();
    if (ImageList* list = GetImageList()) content = std::max(content, list->GetImageSize().Height);
    return content + 2 * kPaddingAcross;
}

int TabControl::TabLength(int index) const {
    if (SizeMode_ == TabSizeMode::Fixed && ItemSize_.Width > 0) return ItemSize_.Width;
    const TabPage& page = *pages_[static_cast<std::size_t>(index)];
    // A caption 40 wide with an image 16 wide gives 12 + 40 + 16 + 3 = 71; the image alone gives
    // 28, since the gap is only added between two parts. FillToRight is measured like Normal.
    int length = 2 * kPaddingAlong;
    const std::string& text = page.GetText();
    if (!text.empty())
        length += TextRenderer::MeasureText(text, GetFont(), Size(), TextFormatFlags::NoPadding |
                                                                         TextFormatFlags::SingleLine |
                                                                         TextFormatFlags::NoPrefix)
                      .Width;
    if (PageImage(page)) length += GetImageList()->GetImageSize().Width + (text.empty() ? 0 : kImageGap);
    return length;
}

void TabControl::UpdateTabs() {
    // The rectangles form one row in unmirrored client coordinates; tabs that do not fit run on
    // past the edge. At the top, with thickness 22 and lengths 52 and 71, they are (2, 2, 52, 22)
    // and (54, 2, 71, 22). For left and right strips the length becomes the height.
    tabRects_.clear();
    const Size client = GetClientSize();
    const int across = TabThickness();
    int along = kStripInset;
    for (int i = 0; i < GetTabCount(); ++i) {
        const int length = TabLength(i);
        switch (Alignment_) {
            case TabAlignment::Top: tabRects_.emplace_back(along, kStripInset, length, across); break;
            case TabAlignment::Bottom:
                tabRects_.emplace_back(along, client.Height - kStripInset - across, length, across);
                break;
            case TabAlignment::Left: tabRects_.emplace_back(kStripInset, along, across, length); break;
            case TabAlignment::Right:
                tabRects_.emplace_back(client.Width - kStripInset - across, along, across, length);
                break;
        }
        along += length;
    }
    const Rectangle display = GetDisplayRectangle();
    // Hidden pages are placed as well, so switching the selection only has to change visibility.
    for (TabPage* page : pages_) page->SetBounds(display);
    Invalidate();
}

Rectangle TabControl::Mirror(Rectangle r) const {
    // In a client area 200 wide, a tab at X 2 with width 52 moves to 200 - 2 - 52 = 146. Mirroring
    // twice restores the rectangle, so it must be applied exactly once.
    if (IsMirrored()) r.X = GetClientSize().Width - r.X - r.Width;
    return r;
}

Rectangle TabControl::GetTabRect(int index) const {
    // Checked against tabRects_, not the page count: a page just inserted in pages_ has no
    // rectangle until UpdateTabs has run.
    if (index < 0 || index >= static_cast<int>(tabRects_.size())) throw Detail::InvalidIndex("index", index);
    return Mirror(tabRects_[static_cast<std::size_t>(index)]);
}

Rectangle TabControl::PageFrame() const {
    const Size c = GetClientSize();
    const int strip = System::Drawing::Detail::AddSaturated(TabThickness(), kStripInset);  // ItemSize may be extreme
    Rectangle r;
    // With a strip of 24 in a client area of 200 by 100, Top gives (0, 24, 200, 76).
    switch (Alignment_) {
        case TabAlignment::Top: r = Rectangle(0, strip, c.Width, c.Height - strip); break;
        case TabAlignment::Bottom: r = Rectangle(0, 0, c.Width, c.Height - strip); break;
        case TabAlignment::Left: r = Rectangle(strip, 0, c.Width - strip, c.Height); break;
        case TabAlignment::Right: r = Rectangle(0, 0, c.Width - strip, c.Height); break;
    }
    // A strip larger than the control would make the size negative. The clamp comes before Mirror,
    // which uses the width to compute X.
    r.Width = std::max(0, r.Width);
    r.Height = std::max(0, r.Height);
    return Mirror(r);
}

Rectangle TabControl::GetDisplayRectangle() const {
    Rectangle r = PageFrame();
    r.Inflate(-kDisplayInset, -kDisplayInset);
    // A frame less than 8 pixels wide or high turns negative after the inset, and is cut to an
    // empty rectangle here.
    r.Width = std::max(0, r.Width);
    r.Height = std::max(0, r.Height);
    return r;
}

int TabControl::TabIndexAt(Point p) const {
    for (int i = 0; i < static_cast<int>(tabRects_.size()); ++i) {
        // GetTabRect already mirrors, so p is compared in plain client coordinates.
        Rectangle r = GetTabRect(i);
        // The selected tab stands out of the row (as a tab, not as a button).
        if (i == SelectedIndex_ && Appearance_ == TabAppearance::Normal) r.Inflate(kSelectedGrowth, kSelectedGrowth);
        if (r.Contains(p)) return i;
    }
    return -1;
}

// ---- pages and selection ------------------------------------------------------------------------

void TabControl::OnControlAdded(ControlEventArgs& e) {
    // Other kinds of children get no tab and go straight to the base class.
    if (auto* page = dynamic_cast<TabPage*>(e.GetControl())) {
        const int at = pendingInsert_ >= 0 && pendingInsert_ <= GetTabCount() ? pendingInsert_ : GetTabCount();
        // Cleared before any call that may run handlers, so a page added from one of them is
        // appended rather than put at the same index.
        pendingInsert_ = -1;
        pages_.insert(pages_.begin() + at, page);
        // Keeps the same page selected: with 1 selected, an insert at 0 or 1 makes it 2, and an
        // insert at 2 leaves it. No event is raised, although the number changes.
        if (SelectedIndex_ >= at) ++SelectedIndex_;
        // Hidden before UpdateTabs gives it the display rectangle, where it would cover the
        // selected page.
        page->SetVisible(false);
        UpdateTabs();
        // With nothing selected, the new page is selected at once. This raises
        // SelectedIndexChanged but not Selecting, so a handler cannot cancel it.
        if (SelectedIndex_ < 0)
            ApplySelection(at, true);
        else
            page->SetVisible(false);
    }
    Control::OnControlAdded(e);
}

void TabControl::OnControlRemoved(ControlEventArgs& e) {
    auto* page = dynamic_cast<TabPage*>(e.GetControl());
    const int index = page ? TabPages_.IndexOf(page) : -1;
    if (index >= 0) {
        pages_.erase(pages_.begin() + index);
        // The page was perhaps hidden only because another tab was selected; it leaves visible so
        // that a new parent shows it.
        page->SetVisible(true);
        UpdateTabs();
        if (index == SelectedIndex_) {
            // Resetting first makes ApplySelection see a change even when the number stays the
            // same. With three pages and 1 selected, removing it selects the page that moved up to
            // 1, and the event is still raised. Removing the last of three selects min(2, 1) = 1;
            // with no page left the index stays -1 and no event follows.
            SelectedIndex_ = -1;
            ApplySelection(std::min(index, GetTabCount() - 1), true);
        } else if (index < SelectedIndex_) {
            // The selected page only moved down one place, so no event is raised.
            --SelectedIndex_;
        }
    }
    Control::OnControlRemoved(e);
}

// Everything is laid out again because a new length for one tab shifts all the tabs behind it.
void TabControl::OnPageChanged(TabPage&) { UpdateTabs(); }

void TabControl::ApplySelection(int index, bool raise) {
    const bool changed = index != SelectedIndex_;
    // Stored before the visibility changes, so code that runs because a page is shown or hidden
    // reads the new index.
    SelectedIndex_ = index;
    for (int i = 0; i < GetTabCount(); ++i) pages_[static_cast<std::size_t>(i)]->SetVisible(i == index);
    Invalidate();
    if (changed && raise) {
        EventArgs e;
        OnSelectedIndexChanged(e);
    }
}

bool TabControl::ChangeSelection(int index) {
    // True means that the requested selection is in effect. False means that a handler canceled,
    // destroyed the control or changed the pages.
    if (index == SelectedIndex_) return true;
    // Any handler may destroy this control, so the weak reference is checked after each event
    // before a member is touched.
    System::WeakRef<Control> alive(this);
    const int old = SelectedIndex_;
    TabPage* oldPage = GetSelectedTab();
    if (oldPage) {
        TabControlCancelEventArgs e(oldPage, old, false, TabControlAction::Deselecting);
        OnDeselecting(e);
        if (e.GetCancel() || !alive.Get()) return false;
        // Deselected comes before Selecting, so when Selecting is canceled the old page stays
        // selected although Deselected was raised.
        TabControlEventArgs done(oldPage, old, TabControlAction::Deselected);
        OnDeselected(done);
        if (!alive.Get()) return false;
    }
    // A handler may have changed the pages.
    if (index >= GetTabCount() || TabPages_.IndexOf(oldPage) != old) return false;
    TabPage* newPage = index >= 0 ? pages_[static_cast<std::size_t>(index)] : nullptr;
    if (newPage) {
        TabControlCancelEventArgs e(newPage, index, false, TabControlAction::Selecting);
        OnSelecting(e);
        if (e.GetCancel() || !alive.Get()) return false;
        // A Selecting handler may have moved or removed the page. IndexOf only compares pointers,
        // so this holds even if the page no longer exists.
        if (TabPages_.IndexOf(newPage) != index) return false;
    }
    // Passes false because SelectedIndexChanged must come after Selected and is raised below.
    ApplySelection(index, false);
    if (newPage) {
        TabControlEventArgs e(newPage, index, TabControlAction::Selected);
        OnSelected(e);
        // The switch has already happened, so the result is true, but no member may be used any
        // more.
        if (!alive.Get()) return true;
    }
    EventArgs changed;
    OnSelectedIndexChanged(changed);
    return true;
}

void TabControl::LayoutChildren() {
    Control::LayoutChildren();
    // Runs after the base layout so that the display rectangle has the last word on the pages'
    // bounds.
    UpdateTabs();
}

void TabControl::OnFontChanged(EventArgs& e) {
    Control::OnFontChanged(e);
    // The font decides the strip's thickness and the caption widths, and through them the pages'
    // area.
    UpdateTabs();
}

void TabControl::OnRightToLeftChanged(EventArgs& e) {
    Control::OnRightToLeftChanged(e);
    UpdateTabs();
}

// ---- input -------------------------------------------------------------------------------------------

void TabControl::OnMouseDown(MouseEventArgs& e) {
    Control::OnMouseDown(e);
    if (e.GetButton() != MouseButtons::Left) return;
    const int index = TabIndexAt(e.GetLocation());
    // A click beside the tabs neither takes the focus nor changes the selection.
    if (index < 0) return;
    Focus();
    ChangeSelection(index);
}

int TabControl::KeyTarget(Keys keyData) const {
    const int count = GetTabCount();
    if (count == 0) return -1;
    const int current = SelectedIndex_;
    // The whole key combination is compared, so an additional modifier, as in Control+Shift+Page
    // Down, does not match.
    const bool next = keyData == (Keys::Control | Keys::Tab) || keyData == (Keys::Control | Keys::Next);
    const bool previous = keyData == (Keys::Control | Keys::Shift | Keys::Tab) ||
                          keyData == (Keys::Control | Keys::Prior);
    // Wraps around: with three pages, next from 2 gives 3 % 3 = 0, and previous from 0 gives (0 -
    // 1 + 3) % 3 = 2. Adding count first is needed because % of a negative number is negative in
    // C++.
    if (next) return current < 0 ? 0 : (current + 1) % count;
    if (previous) return current < 0 ? count - 1 : (current - 1 + count) % count;
    return -1;
}

bool TabControl::ProcessCmdKey(Message& msg, Keys keyData) {
    const int target = KeyTarget(keyData);
    if (target >= 0) {
        // The key counts as handled even if a handler cancels the change, so it does not go on to
        // the base class.
        ChangeSelection(target);
        return true;
    }
    return Control::ProcessCmdKey(msg, keyData);
}

bool TabControl::IsInputKey(Keys keyData) {
    // Claims the plain navigation keys; otherwise they could be used up as dialog keys and never
    // reach OnKeyDown. Combinations with modifiers are left out, as OnKeyDown ignores them too.
    if ((keyData & Keys::Modifiers) == Keys::None) {
        switch (keyData & Keys::KeyCode) {
            case Keys::Left:
            case Keys::Right:
            case Keys::Up:
            case Keys::Down:
            case Keys::Home:
            case Keys::End:
                return true;
            default:
                break;
        }
    }
    return Control::IsInputKey(keyData);
}

void TabControl::OnKeyDown(KeyEventArgs& e) {
    Control::OnKeyDown(e);
    const int count = GetTabCount();
    // The base class ran first, so a KeyDown handler can mark the key as handled and keep the
    // selection where it is.
    if (e.GetHandled() || count == 0 || e.GetModifiers() != Keys::None) return;
    const int current = std::max(0, SelectedIndex_);
    // The arrows stop at the ends instead of wrapping like Control+Tab: Right on the last tab
    // yields the current index, and ChangeSelection returns without an event.
    int target = -1;
    switch (e.GetKeyCode()) {
        case Keys::Left:
        case Keys::Up: target = std::max(0, current - 1); break;
        case Keys::Right:
        case Keys::Down: target = std::min(count - 1, current + 1); break;
        case Keys::Home: target = 0; break;
        case Keys::End: target = count - 1; break;
        default: return;
    }
    e.SetHandled(true);
    ChangeSelection(target);
}

void TabControl::OnGotFocus(EventArgs& e) {
    // The focus rectangle and the owner-draw Focus state depend on the focus, so the tabs must be
    // redrawn.
    Invalidate();
    Control::OnGotFocus(e);
}

void TabControl::OnLostFocus(EventArgs& e) {
    Invalidate();
    Control::OnLostFocus(e);
}

// ---- events --------------------------------------------------------------------------------------------

void TabControl::OnDeselecting(TabControlCancelEventArgs& e) { RaiseEvent(Deselecting, e); }
void TabControl::OnDeselected(TabControlEventArgs& e) { RaiseEvent(Deselected, e); }
void TabControl::OnSelecting(TabControlCancelEventArgs& e) { RaiseEvent(Selecting, e); }
void TabControl::OnSelected(TabControlEventArgs& e) { RaiseEvent(Selected, e); }
void TabControl::OnSelectedIndexChanged(EventArgs& e) { RaiseEvent(SelectedIndexChanged, e); }
void TabControl::OnDrawItem(DrawItemEventArgs& e) { RaiseEvent(DrawItem, e); }
void TabControl::OnRightToLeftLayoutChanged(EventArgs& e) { RaiseEvent(RightToLeftLayoutChanged, e); }

// ---- painting ---------------------------------------------------------------------------------------------

void TabControl::OnPaintBackground(PaintEventArgs& e) {
    Control::OnPaintBackground(e);
    // With UserPaint off the tabs are drawn here, over the background from the base class.
    if (!GetStyle(ControlStyles::UserPaint)) PaintTabs(e.GetGraphics());
}

void TabControl::PaintTabs(System::Drawing::Graphics& g) {
    const Rectangle frame = PageFrame();
    const TabPage* selected = GetSelectedTab();
    Color pageColor = selected ? selected->GetBackColor() : GetBackColor();
    // A translucent page color would not cover what lies below, so the control's own color is
    // used. PaintTab makes the same choice, which keeps the selected tab and the frame in one
    // color.
    if (pageColor.GetA() < 255) pageColor = GetBackColor();
    if (frame.Width > 0 && frame.Height > 0 && Appearance_ == TabAppearance::Normal) {
        System::Drawing::SolidBrush fill(pageColor);
        g.FillRectangle(fill, frame);
        System::Drawing::Pen border(Color::FromKnownColor(KnownColor::ControlDark));
        // DrawRectangle puts its right and bottom lines at X + Width and Y + Height, so 1 is taken
        // off to stay inside the frame.
        g.DrawRectangle(border, Rectangle(frame.X, frame.Y, frame.Width - 1, frame.Height - 1));
    }
    for (int i = 0; i < GetTabCount(); ++i)
        if (i != SelectedIndex_) PaintTab(g, i);
    // Painted last because the selected tab is grown over its neighbors and over the frame's edge.
    if (selected) PaintTab(g, SelectedIndex_);
}

void TabControl::PaintTab(System::Drawing::Graphics& g, int index) {
    const TabPage& page = *pages_[static_cast<std::size_t>(index)];
    const bool isSelected = index == SelectedIndex_;
    const Rectangle tab = GetTabRect(index);
    // Two rectangles are used: r is the painted shape and may grow, while tab keeps the laid-out
    // place, so contents do not shift when the tab is selected.
    Rectangle r = tab;
    const bool buttons = Appearance_ != TabAppearance::Normal;
    Color fillColor = Color::FromKnownColor(KnownColor::ControlLight);
    if (buttons) {
        // A button: raised when idle, pressed (darker) when selected; flat
        // buttons show only the selected one's face.
        fillColor = Color::FromKnownColor(isSelected ? KnownColor::ControlDark : KnownColor::Control);
        System::Drawing::SolidBrush face(fillColor);
        g.FillRectangle(face, r);
        if (Appearance_ == TabAppearance::Buttons || isSelected) {
            System::Drawing::Pen edge(Color::FromKnownColor(isSelected ? KnownColor::ControlDarkDark
                                                                       : KnownColor::ControlDark));
            g.DrawRectangle(edge, Rectangle(r.X, r.Y, r.Width - 1, r.Height - 1));
        }
    } else if (isSelected) {
        r.Inflate(kSelectedGrowth, kSelectedGrowth);
        fillColor = page.GetBackColor().GetA() == 255 ? page.GetBackColor() : GetBackColor();
    }
    if (!buttons) {
        System::Drawing::SolidBrush fill(fillColor);
        g.FillRectangle(fill, r);
        System::Drawing::Pen border(Color::FromKnownColor(KnownColor::ControlDark));
        g.DrawRectangle(border, Rectangle(r.X, r.Y, r.Width - 1, r.Height - 1));
    }
    if (isSelected && !buttons) {
        // Open towards the page: the side on the frame takes the page colour.
        System::Drawing::Pen join(fillColor);
        const bool mirrored = IsMirrored();
        // r is already mirrored, but Alignment_ is not: a mirrored Left strip lies on the right,
        // so the side to open changes with it.
        TabAlignment side = Alignment_;
        if (mirrored && side == TabAlignment::Left) side = TabAlignment::Right;
        else if (mirrored && side == TabAlignment::Right) side = TabAlignment::Left;
        // A top tab (2, 2, 52, 22) grows to (0, 0, 56, 26) and covers the frame's top line at y
        // 24. Its own bottom line at y 25 is then painted over from x 1 to 54, which leaves the
        // side lines at 0 and 55 standing.
        switch (side) {
            case TabAlignment::Top:
                g.DrawLine(join, r.X + 1, r.GetBottom() - 1, r.GetRight() - 2, r.GetBottom() - 1);
                break;
            case TabAlignment::Bottom: g.DrawLine(join, r.X + 1, r.Y, r.GetRight() - 2, r.Y); break;
            case TabAlignment::Left:
                g.DrawLine(join, r.GetRight() - 1, r.Y + 1, r.GetRight() - 1, r.GetBottom() - 2);
                break;
            case TabAlignment::Right: g.DrawLine(join, r.X, r.Y + 1, r.X, r.GetBottom() - 2); break;
        }
    }

    // The face and border are already drawn here. The handler supplies the rest, as the return
    // skips the image, caption and focus rectangle.
    if (DrawMode_ == TabDrawMode::OwnerDrawFixed) {
        DrawItemState state = isSelected ? DrawItemState::Selected : DrawItemState::None;
        if (isSelected && GetFocused()) state = state | DrawItemState::Focus;
        if (!GetEnabled()) state = state | DrawItemState::Disabled;
        DrawItemEventArgs e(g, GetFont(), tab, index, state, GetForeColor(), fillColor);
        // Undoes whatever clip or transform the handler sets, so the next tab starts from the same
        // state.
        System::Drawing::GraphicsStateGuard guard(g);
        OnDrawItem(e);
        return;
    }

    // The contents in the tab's own frame: along the strip from left to
    // right, whatever the alignment (the left strip reads upwards, the
    // right one downwards).
    {
        System::Drawing::GraphicsStateGuard guard(g);
        // Set before the transform, so r is still in client coordinates.
        g.IntersectClip(r);
        int length = tab.Width, across = tab.Height;
        if (IsVertical()) {
            std::swap(length, across);
            // True for whichever strip ends up on the left: Left unmirrored, or Right mirrored.
            const bool readsUp = (Alignment_ == TabAlignment::Left) != IsMirrored();
            if (readsUp) {
                // The origin is the tab's lower left corner; after the turn, x runs up the screen
                // and y runs to the right. For a tab (2, 54, 22, 71) the origin is (2, 125), and x
                // 6 lies at screen y 119.
                g.TranslateTransform(static_cast<float>(tab.X), static_cast<float>(tab.GetBottom()));
                g.RotateTransform(-90.0f);
            } else {
                // Here the origin is the upper right corner, with x running down and y to the
                // left.
                g.TranslateTransform(static_cast<float>(tab.GetRight()), static_cast<float>(tab.Y));
                g.RotateTransform(90.0f);
            }
        } else {
            g.TranslateTransform(static_cast<float>(tab.X), static_cast<float>(tab.Y));
        }
        int x = kPaddingAlong;
        if (std::shared_ptr<System::Drawing::Image> image = PageImage(page)) {
            const Size size = GetImageList()->GetImageSize();
            g.DrawImage(*image, Rectangle(x, (across - size.Height) / 2, size.Width, size.Height));
            x += size.Width + kImageGap;
        }
        const Color text = GetEnabled() ? GetForeColor() : Color::FromKnownColor(KnownColor::GrayText);
        // Mirrors the sum in TabLength: for a length of 71 with a 16-wide image, x is 6 + 16 + 3 =
        // 25, and 71 - 25 - 6 = 40 is left for the caption. A narrow fixed tab can leave 0, and
        // then no text is drawn.
        const int textLength = std::max(0, length - x - kPaddingAlong);
        if (!page.GetText().empty() && textLength > 0)
            TextRenderer::DrawText(g, page.GetText(), GetFont(), Rectangle(x, 0, textLength, across), text,
                                   kCaptionFlags);
    }
    // Comes after the guard's block has restored the transform, because tab is in client
    // coordinates.
    if (isSelected && GetFocused()) {
        Rectangle focus = tab;
        focus.Inflate(-2, -2);
        ControlPaint::DrawFocusRectangle(g, focus, GetForeColor(), fillColor);
    }
}

}  // namespace System::Windows::Forms

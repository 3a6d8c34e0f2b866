// The platform tab control: tab rectangles and the display rectangle in the
// four alignments (and mirrored), the pages and which one shows, the
// cancellable selection events, clicks and keys through the synthetic
// driver, images, owner drawing and the plain painting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/TabControl.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using Log = std::vector<std::string>;

namespace {

// A plain control that can take the focus, used to send keys from inside a page rather than from
// the tab control itself.
class Focusable : public Control {
public:
    Focusable() { SetStyle(ControlStyles::Selectable, true); }
};

// Sets the pixels one by one, so the picture holds exactly the given colour without going through
// Graphics.
std::shared_ptr<Bitmap> Solid(int w, int h, Color c) {
    auto b = std::make_shared<Bitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->SetPixel(x, y, c);
    return b;
}

class TabControlTest : public Orva::Test::FormsFixture {
protected:
    // Each name serves as both key and caption, so tests can find a page by either. The form is
    // shown and pumped here, before a test subscribes to events, so the first selection never
    // reaches the log.
    TabControlTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        tabs = form.Controls().Add(std::make_unique<TabControl>());
        tabs->SetBounds(10, 20, 300, 200);
        for (const char* name : {"One", "Two", "Three"}) tabs->GetTabPages().Add(name, name);
        form.Show();
        Pump();
    }
    // Gives the tabs a set size, which makes their rectangles independent of the font. Tests that
    // expect exact pixels call it first.
    void Fixed(Size item) {
        tabs->SetSizeMode(TabSizeMode::Fixed);
        tabs->SetItemSize(item);
    }
    // The handlers read the cancel flags when an event is raised, so a test can flip them after
    // subscribing. Each one logs before it cancels, so a cancelled event still appears as the last
    // entry.
    void LogEvents() {
        tabs->Deselecting += [this](TabControlCancelEventArgs& e) {
            log.push_back("Deselecting " + std::to_string(e.GetTabPageIndex()));
            if (cancelDeselecting) e.SetCancel(true);
        };
        tabs->Deselected += [this](TabControlEventArgs& e) {
            log.push_back("Deselected " + std::to_string(e.GetTabPageIndex()));
        };
        tabs->Selecting += [this](TabControlCancelEventArgs& e) {
            log.push_back("Selecting " + std::to_string(e.GetTabPageIndex()) + " " + e.GetTabPage()->GetText());
            if (cancelSelecting) e.SetCancel(true);
        };
        tabs->Selected += [this](TabControlEventArgs& e) {
            log.push_back("Selected " + std::to_string(e.GetTabPageIndex()));
        };
        tabs->SelectedIndexChanged += [this] { log.push_back("SelectedIndexChanged"); };
    }
    // GetTabRect is relative to the tab control, while the driver clicks in form coordinates, so
    // the control's position is added. With 60 x 20 tabs, tab 0 at (2, 2) gives (10 + 2 + 30, 20 +
    // 2 + 10) = (42, 32).
    Point Centre(int tab) const {
        Rectangle r = tabs->GetTabRect(tab);
        return {tabs->GetLeft() + r.X + r.Width / 2, tabs->GetTop() + r.Y + r.Height / 2};
    }
    std::vector<bool> Visibility() const {
        std::vector<bool> v;
        for (TabPage* p : tabs->GetTabPages()) v.push_back(p->GetVisibleCore());
        return v;
    }

    // Declared before the driver, which is constructed from it. The form also owns the control
    // that the raw pointer below refers to.
    Form form;
    InputDriver input;
    TabControl* tabs = nullptr;
    Log log;
    bool cancelDeselecting = false;
    bool cancelSelecting = false;
};

}  // namespace

// ---- geometry -----------------------------------------------------------------------------

TEST_F(TabControlTest, TabRectanglesAndTheDisplayRectangleFollowTheAlignment) {
    Fixed(Size(60, 20));
    // Worked through for Top: the display starts at 22 + 4 = 26 and is 200 - 26 - 4 = 170 high and
    // 300 - 8 = 292 wide. For Bottom the tabs start at 200 - 2 - 20 = 178, and for Right at 300 -
    // 2 - 20 = 278.
    struct Case {
        TabAlignment alignment;
        Rectangle first, second, display;
    };
    // 300 x 200; tabs 60 along the strip and 20 across, 2 pixels in; the
    // strip is 22 deep and the display rectangle 4 pixels inside the rest.
    const Case cases[] = {
        {TabAlignment::Top, {2, 2, 60, 20}, {62, 2, 60, 20}, {4, 26, 292, 170}},
        {TabAlignment::Bottom, {2, 178, 60, 20}, {62, 178, 60, 20}, {4, 4, 292, 170}},
        {TabAlignment::Left, {2, 2, 20, 60}, {2, 62, 20, 60}, {26, 4, 270, 192}},
        {TabAlignment::Right, {278, 2, 20, 60}, {278, 62, 20, 60}, {4, 4, 270, 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        tabs->SetAlignment(c.alignment);
        EXPECT_EQ(tabs->GetTabRect(0), c.first);
        EXPECT_EQ(tabs->GetTabRect(1), c.second);
        EXPECT_EQ(tabs->GetDisplayRectangle(), c.display);
        // The selected page has to be laid out again by the alignment change itself; nothing is
        // pumped in between.
        EXPECT_EQ(tabs->GetSelectedTab()->GetBounds(), c.display);
        // The item size is measured along and across the strip, so it stays 60 x 20 even at the
        // sides, where the rectangles are 20 wide and 60 high.
        EXPECT_EQ(tabs->GetItemSize(), Size(60, 20));
    }
    EXPECT_THROW(tabs->GetTabRect(3), System::ArgumentOutOfRangeException);
    EXPECT_THROW(tabs->GetTabRect(-1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(tabs->SetItemSize(Size(-1, 20)), System::ArgumentOutOfRangeException);
    EXPECT_THROW(tabs->SetAlignment(static_cast<TabAlignment>(4)), System::ArgumentOutOfRangeException);
}

TEST_F(TabControlTest, RightToLeftLayoutMirrorsTheTabsAndThePages) {
    Fixed(Size(60, 20));
    int changed = 0;
    tabs->RightToLeftLayoutChanged += [&] { ++changed; };
    tabs->SetRightToLeftLayout(true);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(tabs->GetTabRect(0), Rectangle(2, 2, 60, 20));  // RightToLeft is still No
    tabs->SetRightToLeft(RightToLeft::Yes);
    // Mirroring needs both properties. The first tab then starts at 300 - 2 - 60 = 238 and the
    // second 60 further left, at 178.
    EXPECT_EQ(tabs->GetTabRect(0), Rectangle(238, 2, 60, 20));
    EXPECT_EQ(tabs->GetTabRect(1), Rectangle(178, 2, 60, 20));
    tabs->SetAlignment(TabAlignment::Left);
    // Mirrored, Left gives the same rectangles as Right does in the alignment table.
    EXPECT_EQ(tabs->GetTabRect(0), Rectangle(278, 2, 20, 60));
    EXPECT_EQ(tabs->GetDisplayRectangle(), Rectangle(4, 4, 270, 192));
}

TEST_F(TabControlTest, NormalTabsMeasureTheirCaptionAndImage) {
    // Caption widths depend on the font, so the test measures them first and states its later
    // expectations relative to them.
    const int one = tabs->GetTabRect(0).Width;
    const int three = tabs->GetTabRect(2).Width;
    EXPECT_GT(three, one);  // "Three" is longer than "One"
    EXPECT_EQ(tabs->GetTabRect(1).X, 2 + one);
    // In the Normal mode the item size reported is that of the first tab, although the tabs differ
    // in width.
    EXPECT_EQ(tabs->GetItemSize(), Size(one, tabs->GetTabRect(0).Height));

    ImageList images;
    // The list's size is 24 x 24 although the picture added is 8 x 8. The tab must make room for
    // the list's size, which is where the 24 in the checks below comes from.
    images.SetImageSize(Size(24, 24));
    images.GetImages().Add("star", Solid(8, 8, Color::Red));
    tabs->SetImageList(&images);
    tabs->GetTabPages()[0]->SetImageKey("STAR");  // keys ignore case
    EXPECT_EQ(tabs->GetTabRect(0).Width, one + 24 + 3);
    EXPECT_EQ(tabs->GetTabRect(0).Height, 24 + 6);  // the image is taller than the font
    // Detaching the list gives the old width back. It also matters for lifetime: the list is a
    // local and the control, which was given its address, outlives it.
    tabs->SetImageList(nullptr);
    EXPECT_EQ(tabs->GetTabRect(0).Width, one);
}

// ---- pages and selection -------------------------------------------------------------------

TEST_F(TabControlTest, OnlyTheSelectedPageShowsAsPagesComeAndGo) {
    // No test code has selected a page: the first one added became the selected one.
    EXPECT_EQ(tabs->GetSelectedIndex(), 0);
    EXPECT_EQ(Visibility(), (std::vector<bool>{true, false, false}));
    tabs->SelectTab(2);
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, true}));

    // Inserting before the selected page keeps that page selected.
    TabPage* zero = tabs->GetTabPages().Insert(0, "Zero");
    EXPECT_EQ(tabs->GetTabPages().IndexOf(zero), 0);
    // The index moves from 2 to 3 while the page stays the same, so code that keeps an index
    // across an insertion would point at another page.
    EXPECT_EQ(tabs->GetSelectedIndex(), 3);
    EXPECT_EQ(tabs->GetSelectedTab()->GetText(), "Three");
    EXPECT_FALSE(zero->GetVisibleCore());

    // Removing the selected (last) page selects the new last one.
    std::unique_ptr<TabPage> three = tabs->GetTabPages().RemoveAt(3);
    EXPECT_TRUE(three->GetVisibleCore());
    EXPECT_EQ(tabs->GetSelectedTab()->GetText(), "Two");
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, true}));
    // Removing a page before it keeps it.
    tabs->GetTabPages().Remove(zero)->Dispose();
    EXPECT_EQ(tabs->GetSelectedIndex(), 1);

    // A TabPage added through Controls joins the tabs.
    tabs->Controls().Add(std::make_unique<TabPage>("Four"));
    EXPECT_EQ(tabs->GetTabCount(), 3);
    EXPECT_EQ(tabs->GetTabPages()[2]->GetText(), "Four");
    // Looking a page up by key ignores case, as "two" finds "Two".
    EXPECT_EQ(tabs->GetTabPages()["two"]->GetText(), "Two");

    tabs->GetTabPages().Clear();
    // -1 stands for no selection and goes with a null selected tab. The next page added to the
    // empty control is selected without being asked for.
    EXPECT_EQ(tabs->GetSelectedIndex(), -1);
    EXPECT_EQ(tabs->GetSelectedTab(), nullptr);
    TabPage* first = tabs->GetTabPages().Add("First");
    EXPECT_EQ(tabs->GetSelectedTab(), first);
    EXPECT_TRUE(first->GetVisibleCore());
}

TEST_F(TabControlTest, SelectionRaisesTheEventsInOrderAndEitherCancelStopsIt) {
    LogEvents();
    tabs->SetSelectedIndex(1);
    // The old page's events come first, both with its index 0, then the new page's.
    // SelectedIndexChanged comes last, once nothing can cancel any more.
    EXPECT_EQ(log, (Log{"Deselecting 0", "Deselected 0", "Selecting 1 Two", "Selected 1", "SelectedIndexChanged"}));

    log.clear();
    cancelDeselecting = true;
    tabs->SetSelectedTab(tabs->GetTabPages()[2]);
    EXPECT_EQ(log, (Log{"Deselecting 1"}));
    EXPECT_EQ(tabs->GetSelectedIndex(), 1);

    log.clear();
    cancelDeselecting = false;
    cancelSelecting = true;
    tabs->SelectTab("Three");
    // A cancel at Selecting comes after Deselected has been raised, yet page 1 stays selected and
    // visible and no Selected follows. A handler must not take Deselected as proof that the page
    // has gone.
    EXPECT_EQ(log, (Log{"Deselecting 1", "Deselected 1", "Selecting 2 Three"}));
    EXPECT_EQ(tabs->GetSelectedIndex(), 1);
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, true, false}));

    log.clear();
    tabs->SetSelectedIndex(1);  // unchanged: nothing
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(tabs->SetSelectedIndex(3), System::ArgumentOutOfRangeException);
    // -2 is tried rather than -1, because -1 is the value for no selection.
    EXPECT_THROW(tabs->SetSelectedIndex(-2), System::ArgumentOutOfRangeException);
    EXPECT_THROW(tabs->SelectTab("Nine"), System::ArgumentException);
    TabPage stranger("x");
    EXPECT_THROW(tabs->SetSelectedTab(&stranger), System::ArgumentException);
    // None of the refused calls above has moved the selection.
    EXPECT_EQ(tabs->GetSelectedIndex(), 1);
}

// ---- input ---------------------------------------------------------------------------------

TEST_F(TabControlTest, ClickingATabSelectsItAndFocusesTheControl) {
    LogEvents();
    input.Click(Centre(2));
    EXPECT_EQ(tabs->GetSelectedIndex(), 2);
    EXPECT_TRUE(tabs->GetFocused());
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, true}));

    cancelSelecting = true;
    log.clear();
    input.Click(Centre(0));
    EXPECT_EQ(tabs->GetSelectedIndex(), 2);
    // Selecting is the last entry, so the cancelled click raised no Selected.
    EXPECT_EQ(log.back(), "Selecting 0 One");

    // The page area is no tab.
    cancelSelecting = false;
    const Rectangle display = tabs->GetDisplayRectangle();
    // The display rectangle is relative to the control, so its position in the form is added, as
    // Centre does.
    input.Click(Point(tabs->GetLeft() + display.X + 5, tabs->GetTop() + display.Y + 5));
    EXPECT_EQ(tabs->GetSelectedIndex(), 2);
}

TEST_F(TabControlTest, CtrlTabAndCtrlPageKeysSwitchPagesFromInsideAPageAndWrapRound) {
    auto* inner = tabs->GetTabPages()[0]->Controls().Add(std::make_unique<Focusable>());
    inner->SetBounds(5, 5, 40, 20);
    ASSERT_TRUE(inner->Focus());
    struct Step {
        Keys key;
        int expected;
    };
    // The steps build on each other, starting from page 0: 1, 2, 0, 2, 1. After the first one the
    // page holding the focused control is hidden, and the keys must still reach the tab control.
    const Step steps[] = {
        {Keys::Control | Keys::Tab, 1},
        {Keys::Control | Keys::Next, 2},
        {Keys::Control | Keys::Tab, 0},  // wraps
        {Keys::Control | Keys::Shift | Keys::Tab, 2},
        {Keys::Control | Keys::Prior, 1},
    };
    for (const Step& s : steps) {
        input.PressKey(s.key);
        EXPECT_EQ(tabs->GetSelectedIndex(), s.expected) << static_cast<int>(s.key);
    }
    // A cancelled Selecting keeps the page.
    LogEvents();
    // The handlers are attached here for their cancel flag; the log itself is not read in this
    // test.
    cancelSelecting = true;
    input.PressKey(Keys::Control | Keys::Tab);
    EXPECT_EQ(tabs->GetSelectedIndex(), 1);

    // With the focus on the control itself the arrows move without wrapping.
    cancelSelecting = false;
    ASSERT_TRUE(tabs->Focus());
    // From page 1 the first press reaches the last page, and the second stays there, where
    // Ctrl+Tab would have gone on to page 0.
    input.PressKey(Keys::Right);
    EXPECT_EQ(tabs->GetSelectedIndex(), 2);
    input.PressKey(Keys::Right);
    EXPECT_EQ(tabs->GetSelectedIndex(), 2);
    input.PressKey(Keys::Home);
    EXPECT_EQ(tabs->GetSelectedIndex(), 0);
}

// ---- painting -------------------------------------------------------------------------------

TEST_F(TabControlTest, PlainPaintingJoinsTheSelectedTabToItsPage) {
    Fixed(Size(60, 20));
    tabs->GetTabPages()[1]->SetBackColor(Color::FromArgb(200, 230, 255));
    tabs->SelectTab(1);
    auto bmp = Render(*tabs);
    const Rectangle selected = tabs->GetTabRect(1);
    const Rectangle idle = tabs->GetTabRect(0);
    const Rectangle display = tabs->GetDisplayRectangle();
    // The selected tab takes its page's colour, not the control's. The probe sits 3 pixels below
    // the tab's top edge, above the caption.
    Orva::Test::ExpectPixel(*bmp, selected.X + 30, selected.Y + 3, Color::FromArgb(200, 230, 255));
    // The frame line under the selected tab is open...
    Orva::Test::ExpectPixel(*bmp, selected.X + 30, 22 + 1, Color::FromArgb(200, 230, 255));
    Orva::Test::ExpectPixel(*bmp, display.X + 10, display.Y + 10, Color::FromArgb(200, 230, 255));
    // ...and closed under an idle one, which keeps its own colour.
    Orva::Test::ExpectPixel(*bmp, idle.X + 30, 22, Color::FromKnownColor(System::Drawing::KnownColor::ControlDark));
    Orva::Test::ExpectPixel(*bmp, idle.X + 3, idle.Y + 3, Color::FromKnownColor(System::Drawing::KnownColor::ControlLight));

    // As buttons: the selected one pressed, no page frame.
    tabs->SetAppearance(TabAppearance::Buttons);
    bmp = Render(*tabs);
    // The rectangle was taken before the change of appearance and still has to lie on the button.
    // ControlDark is the pressed look, replacing the page's colour.
    Orva::Test::ExpectPixel(*bmp, selected.X + 30, selected.Y + 3, Color::FromKnownColor(System::Drawing::KnownColor::ControlDark));
    // y = 22 is just under the 2 + 20 strip, where the frame line ran before; x = 150 lies below
    // the third tab, which spans 122..181.
    Orva::Test::ExpectPixel(*bmp, 150, 22, tabs->GetBackColor());
    EXPECT_THROW(tabs->SetAppearance(static_cast<TabAppearance>(3)), System::ArgumentOutOfRangeException);
}

TEST_F(TabControlTest, OwnerDrawRaisesDrawItemForEachTabAndLetsUserPaintClassesPaintAlone) {
    Fixed(Size(60, 20));
    std::vector<Rectangle> bounds;
    std::vector<bool> selected;
    tabs->DrawItem += [&](DrawItemEventArgs& e) {
        bounds.push_back(e.GetBounds());
        selected.push_back((e.GetState() & DrawItemState::Selected) == DrawItemState::Selected);
        System::Drawing::SolidBrush b(Color::Lime);
        e.GetGraphics().FillRectangle(b, e.GetBounds());
    };
    Render(*tabs);
    // The handler is already attached here, so the empty list shows that the draw mode alone
    // decides whether DrawItem is raised.
    EXPECT_TRUE(bounds.empty());  // Normal draws its own captions
    tabs->SetDrawMode(TabDrawMode::OwnerDrawFixed);
    auto bmp = Render(*tabs);
    ASSERT_EQ(bounds.size(), 3u);
    // Tab 0 is selected, so the order is 1, 2, 0. The selected tab comes last and is drawn over
    // its neighbours where they meet.
    EXPECT_EQ(bounds[0], tabs->GetTabRect(1));  // idle tabs first, the selected one last
    EXPECT_EQ(bounds[2], tabs->GetTabRect(0));
    EXPECT_EQ(selected, (std::vector<bool>{false, false, true}));
    // (100, 10) lies in the second tab, {62, 2, 60, 20}, so the handler's fill also reaches the
    // picture for an idle tab.
    Orva::Test::ExpectPixel(*bmp, 100, 10, Color::Lime);

    // A class that paints itself gets no plain look and no DrawItem.
    class SelfPainted : public TabControl {
    public:
        // The style is set in the constructor, so it holds before the control is ever painted.
        SelfPainted() { SetStyle(ControlStyles::UserPaint, true); }
    };
    auto* own = form.Controls().Add(std::make_unique<SelfPainted>());
    own->SetBounds(0, 0, 200, 100);
    own->SetBackColor(Color::Navy);
    own->GetTabPages().Add("A");
    own->SetDrawMode(TabDrawMode::OwnerDrawFixed);
    int raised = 0;
    own->DrawItem += [&] { ++raised; };
    auto mine = Render(*own);
    EXPECT_EQ(raised, 0);
    // The control's own background shows inside the tab, so neither the plain look nor the handler
    // has drawn there, even with owner drawing switched on.
    Orva::Test::ExpectPixel(*mine, own->GetTabRect(0).X + 5, own->GetTabRect(0).Y + 5, Color::Navy);
}

TEST(ImageListTest, ImagesByIndexAndKeyWithSizeChecks) {
    ImageList list;
    int changes = 0;
    list.RecreateHandle += [&] { ++changes; };
    list.GetImages().Add(Solid(4, 4, Color::Red));
    list.GetImages().Add("blue", Solid(4, 4, Color::Blue));
    EXPECT_EQ(list.GetImages().Count(), 2);
    EXPECT_EQ(list.GetImages().IndexOfKey("BLUE"), 1);
    // An unknown key gives null, while an index out of range throws. Callers that look images up
    // by key have to check the result.
    EXPECT_EQ(list.GetImages()["nope"], nullptr);
    EXPECT_THROW(list.GetImages()[2], System::ArgumentOutOfRangeException);
    EXPECT_THROW(list.GetImages()[-1], System::ArgumentOutOfRangeException);
    EXPECT_THROW(list.GetImages().Add(nullptr), System::ArgumentNullException);
    EXPECT_THROW(list.SetImageSize(Size(0, 16)), System::ArgumentException);
    EXPECT_THROW(list.SetImageSize(Size(16, 257)), System::ArgumentException);
    list.SetImageSize(Size(32, 32));
    list.GetImages().RemoveByKey("blue");
    // Two additions, the new size and the removal make four. The lookups and the refused calls in
    // between must not raise the event.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(list.GetImageSize(), Size(32, 32));
}

// Orva2TabControl: the button sizes and the platform's item size in the
// four orientations and with the menu hidden, the band, page area, button,
// bar and separator rectangles, the idle, hover and selected looks, hover
// tracking by synthetic mouse moves, MouseMove raised in every case, page
// switching by keys and clicks with Selecting cancelled, right-to-left text,
// page images, the lazily made button states and the designer metadata.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "controls/containers/Orva2TabControl.h"
#include "platform/componentmodel/TypeConverter.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/DesignerDefaults.h"
#include "platform/drawing/Bitmap.h"
#include "platform/forms/Form.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/InputDriver.h"
#include "platform/system/Exception.h"
#include "support/DesignSite.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"
#include "support/PropertyTable.h"

using namespace Orva::Qiv::WinForms;
using Enums::MouseState;
using Orva::Test::ExpectPixel;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using namespace System::Windows::Forms;
namespace CM = System::ComponentModel;
using State = Orva2TabControl::TabButtonState;

namespace {

const Color kBand = Color::FromArgb(33, 42, 57);
const Color kHover = Color::FromArgb(40, 52, 70);
const Color kSelected = Color::FromArgb(29, 37, 49);
const Color kBlue = Color::FromArgb(76, 132, 255);
const Color kPage = Color::FromArgb(250, 240, 200);

std::shared_ptr<Bitmap> Solid(int w, int h, Color c) {
    auto b = std::make_shared<Bitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->SetPixel(x, y, c);
    return b;
}

// The bounding box of the pixels of a bitmap area for which `match` holds.
template <class F>
Rectangle BoxOf(const Bitmap& b, Rectangle area, F match) {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.Y; y < area.Y + area.Height; ++y)
        for (int x = area.X; x < area.X + area.Width; ++x) {
            if (!match(b.GetPixel(x, y))) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return Rectangle();
    return Rectangle(left, top, right - left + 1, bottom - top + 1);
}

bool Bright(Color c) { return c.GetR() + c.GetG() + c.GetB() > 3 * 200; }

class Orva2TabControlTest : public Orva::Test::FormsFixture {
protected:
    Orva2TabControlTest() : input(form) {
        form.SetClientSize(Size(600, 400));
        tabs = form.Controls().Add(std::make_unique<Orva2TabControl>());
        tabs->SetLocation(Point(10, 10));
        for (const char* name : {"General", "Layout", "About"}) {
            TabPage* page = tabs->GetTabPages().Add(name, name);
            page->SetBackColor(kPage);
        }
        form.Show();
        Pump();
    }
    // A point of the control in form coordinates.
    Point At(int x, int y) const { return Point(tabs->GetLeft() + x, tabs->GetTop() + y); }
    Point TabCentre(int index) const {
        const Rectangle r = tabs->GetTabRect(index);
        return At(r.X + r.Width / 2, r.Y + r.Height / 2);
    }
    Form form;
    InputDriver input;
    Orva2TabControl* tabs = nullptr;
};

}  // namespace

TEST_F(Orva2TabControlTest, NewControlHasALeftMenuOf40PixelButtons) {
    EXPECT_EQ(tabs->GetSize(), Size(500, 300));
    EXPECT_EQ(tabs->GetTabMenuOrientation(), TabMenuOrientation::VerticalLeft);
    EXPECT_EQ(tabs->GetAlignment(), TabAlignment::Left);
    EXPECT_EQ(tabs->GetItemSize(), Size(180, 40));
    EXPECT_EQ(tabs->GetTabButtonSize(), Size(180, 40));
    EXPECT_EQ(tabs->TabControl::GetItemSize(), Size(40, 180));
    EXPECT_EQ(tabs->GetSizeMode(), TabSizeMode::Fixed);
    EXPECT_EQ(tabs->GetDrawMode(), TabDrawMode::OwnerDrawFixed);
    EXPECT_EQ(tabs->GetTabMenuBackColor(), kBand);
    EXPECT_EQ(tabs->GetMouseState(), MouseState::OUT);
    EXPECT_EQ(tabs->GetHoverSelectedIndex(), 0);

    auto shot = Render(*tabs);
    // The band below the three buttons, the selected button with its blue
    // bar on the left edge, an idle button in the band's colour, the page.
    ExpectPixel(*shot, 90, 200, kBand);
    ExpectPixel(*shot, 179, 299, kBand);
    ExpectPixel(*shot, 0, 20, kBlue);
    ExpectPixel(*shot, 3, 20, kBlue);
    ExpectPixel(*shot, 4, 20, kSelected);
    ExpectPixel(*shot, 20, 39, kSelected);
    ExpectPixel(*shot, 20, 40, kBand);
    ExpectPixel(*shot, 0, 60, kBand);
    ExpectPixel(*shot, 180, 150, kPage);
    ExpectPixel(*shot, 499, 0, kPage);
    // The selected caption is white, centred in its button.
    const Rectangle text = BoxOf(*shot, Rectangle(0, 0, 180, 40), Bright);
    ASSERT_GT(text.Width, 20);
    EXPECT_NEAR(text.X + text.Width / 2.0, 90.0, 3.0);
    EXPECT_NEAR(text.Y + text.Height / 2.0, 20.0, 3.0);
    // Idle captions are grey, not white.
    EXPECT_EQ(BoxOf(*shot, Rectangle(0, 40, 180, 40), Bright), Rectangle());
    EXPECT_NE(BoxOf(*shot, Rectangle(0, 40, 180, 40), [](Color c) { return c.GetR() > 100; }), Rectangle());
}

TEST_F(Orva2TabControlTest, ButtonRectanglesInTheFourOrientations) {
    // Idle buttons in grey with a red bar and a green separator, so that
    // each part shows where it lies; the selected button keeps its look.
    auto idle = tabs->GetTabButtonIdleState();
    const Color grey = Color::FromArgb(90, 90, 90);
    idle->SetFillColor(grey);
    idle->SetInnerColor(Color::Red);
    idle->SetBorderColor(Color::Lime);
    idle->SetFont(std::nullopt);

    struct Case {
        TabMenuOrientation orientation;
        Size platformItemSize;
        Rectangle band;
        Rectangle button1;      // the idle button of page 1
        Point barInside, barOutside;  // in button 1: last pixel of the bar, first pixel past it
        Point separator;        // in button 1
        Point page;             // in the selected page's area
    } cases[] = {
        {TabMenuOrientation::HorizontalTop, Size(180, 40), Rectangle(0, 0, 500, 40), Rectangle(180, 0, 180, 40),
         Point(200, 36), Point(200, 35), Point(359, 10), Point(250, 40)},
        {TabMenuOrientation::HorizontalBottom, Size(180, 40), Rectangle(0, 260, 500, 40),
         Rectangle(180, 260, 180, 40), Point(200, 263), Point(200, 264), Point(359, 280), Point(250, 259)},
        {TabMenuOrientation::VerticalLeft, Size(40, 180), Rectangle(0, 0, 180, 300), Rectangle(0, 40, 180, 40),
         Point(3, 50), Point(4, 50), Point(100, 79), Point(180, 10)},
        {TabMenuOrientation::VerticalRight, Size(40, 180), Rectangle(320, 0, 180, 300),
         Rectangle(320, 40, 180, 40), Point(496, 50), Point(495, 50), Point(400, 79), Point(319, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        tabs->SetTabMenuOrientation(c.orientation);
        EXPECT_EQ(tabs->GetAlignment(), static_cast<TabAlignment>(c.orientation));
        EXPECT_EQ(tabs->TabControl::GetItemSize(), c.platformItemSize);
        EXPECT_EQ(tabs->GetItemSize(), Size(180, 40));
        auto shot = Render(*tabs);
        ExpectPixel(*shot, c.barInside.X, c.barInside.Y, Color::Red);
        ExpectPixel(*shot, c.barOutside.X, c.barOutside.Y, grey);
        ExpectPixel(*shot, c.separator.X, c.separator.Y, Color::Lime);
        ExpectPixel(*shot, c.page.X, c.page.Y, kPage);
        // The button's corners, and the pixels just outside it towards button 0.
        ExpectPixel(*shot, c.button1.X + c.button1.Width / 2, c.button1.Y + c.button1.Height / 2, grey);
        const bool vertical = c.button1.Width == 180 && c.band.Height == 300;
        const Point before = vertical ? Point(c.button1.X + 90, c.button1.Y - 1) : Point(c.button1.X - 1, c.button1.Y + 20);
        ExpectPixel(*shot, before.X, before.Y, kSelected);
        if (vertical) ExpectPixel(*shot, c.band.X + 90, 250, kBand);  // the band below the buttons
    }
    // The button size turns with the orientation and follows TabButtonSize.
    tabs->SetTabButtonSize(Size(120, 30));
    EXPECT_EQ(tabs->TabControl::GetItemSize(), Size(30, 120));
    tabs->SetTabMenuOrientation(TabMenuOrientation::HorizontalTop);
    EXPECT_EQ(tabs->TabControl::GetItemSize(), Size(120, 30));
    EXPECT_EQ(tabs->GetTabRect(1), Rectangle(122, 2, 120, 30));
    // A negative side is refused before anything is stored.
    EXPECT_THROW(tabs->SetItemSize(Size(-1, 30)), System::ArgumentOutOfRangeException);
    EXPECT_EQ(tabs->GetItemSize(), Size(120, 30));
}

TEST_F(Orva2TabControlTest, HiddenMenuFillsTheControlWithThePageColour) {
    tabs->SetTabMenuVisible(false);
    EXPECT_EQ(tabs->TabControl::GetItemSize(), Size(1, 1));
    auto shot = Render(*tabs);
    for (Point p : {Point(0, 0), Point(20, 20), Point(90, 150), Point(250, 150), Point(499, 299)})
        ExpectPixel(*shot, p.X, p.Y, kPage);
    EXPECT_EQ(BoxOf(*shot, Rectangle(0, 0, 500, 300), [](Color c) { return c != kPage; }), Rectangle());

    // Orientation and size changes wait until the menu shows again.
    tabs->SetTabMenuOrientation(TabMenuOrientation::HorizontalBottom);
    tabs->SetTabButtonSize(Size(100, 30));
    EXPECT_EQ(tabs->TabControl::GetItemSize(), Size(1, 1));
    tabs->SetTabMenuVisible(true);
    EXPECT_EQ(tabs->TabControl::GetItemSize(), Size(100, 30));
    shot = Render(*tabs);
    ExpectPixel(*shot, 50, 290, kSelected);
    ExpectPixel(*shot, 50, 270, kBlue);  // the bar on the top edge
    ExpectPixel(*shot, 450, 290, kBand);

    // A transparent page is painted white; an opaque one in its colour.
    tabs->GetTabPages()[0]->SetBackColor(Color::Transparent);
    shot = Render(*tabs);
    ExpectPixel(*shot, 250, 2, Color::White);
    tabs->GetTabPages()[0]->SetBackColor(Color::Red);
    shot = Render(*tabs);
    ExpectPixel(*shot, 250, 2, Color::Red);
}

TEST_F(Orva2TabControlTest, HoverFollowsThePointerAndPressesShowIdle) {
    // The pointer rests on page 2's button while page 0 is selected.
    input.MoveTo(TabCentre(2));
    EXPECT_EQ(tabs->GetMouseState(), MouseState::HOVER);
    EXPECT_EQ(tabs->GetHoverSelectedIndex(), 2);
    auto shot = Render(*tabs);
    ExpectPixel(*shot, 20, 100, kHover);
    ExpectPixel(*shot, 1, 100, kHover);  // the hover bar is in the hover fill
    ExpectPixel(*shot, 20, 60, kBand);
    ExpectPixel(*shot, 20, 20, kSelected);

    // Pressed (with the switch cancelled): idle until released, then hover.
    tabs->Selecting += [](TabControlCancelEventArgs& e) { e.SetCancel(true); };
    input.Press();
    EXPECT_EQ(tabs->GetMouseState(), MouseState::DOWN);
    EXPECT_EQ(tabs->GetSelectedIndex(), 0);
    ExpectPixel(*Render(*tabs), 20, 100, kBand);
    input.Release();
    EXPECT_EQ(tabs->GetMouseState(), MouseState::HOVER);
    ExpectPixel(*Render(*tabs), 20, 100, kHover);

    // Onto the page area (the margin round the page, which is the control's
    // own): the last button touched keeps the hover look.
    input.MoveTo(At(183, 150));
    EXPECT_EQ(tabs->GetHoverSelectedIndex(), 2);
    ExpectPixel(*Render(*tabs), 20, 100, kHover);
    // Onto page 1's button, then out of the control: idle everywhere.
    input.MoveTo(TabCentre(1));
    EXPECT_EQ(tabs->GetHoverSelectedIndex(), 1);
    shot = Render(*tabs);
    ExpectPixel(*shot, 20, 60, kHover);
    ExpectPixel(*shot, 20, 100, kBand);
    input.MoveTo(Point(590, 390));
    EXPECT_EQ(tabs->GetMouseState(), MouseState::OUT);
    shot = Render(*tabs);
    ExpectPixel(*shot, 20, 60, kBand);
    ExpectPixel(*shot, 20, 20, kSelected);
}

TEST_F(Orva2TabControlTest, EnteringOverThePageHoversPageZeroFirst) {
    tabs->SelectTab(1);
    input.MoveTo(At(183, 150));  // beside the page, on the control itself
    EXPECT_EQ(tabs->GetMouseState(), MouseState::HOVER);
    auto shot = Render(*tabs);
    ExpectPixel(*shot, 20, 20, kHover);
    ExpectPixel(*shot, 20, 60, kSelected);
    // Over the selected page's own button, it stays selected.
    input.MoveTo(TabCentre(1));
    shot = Render(*tabs);
    ExpectPixel(*shot, 20, 60, kSelected);
    ExpectPixel(*shot, 20, 20, kBand);
}

TEST_F(Orva2TabControlTest, MouseMoveIsRaisedWithoutPagesAndInTheDesigner) {
    int moves = 0;
    tabs->MouseMove += [&] { ++moves; };
    input.MoveTo(TabCentre(1));
    EXPECT_EQ(moves, 1);

    tabs->GetTabPages().Clear();
    input.MoveTo(At(100, 100));
    EXPECT_EQ(moves, 2);
    input.MoveTo(At(300, 100));
    EXPECT_EQ(moves, 3);

    tabs->GetTabPages().Add("One");
    Orva::Test::DesignSite site;
    tabs->SetSite(&site);
    const int hover = tabs->GetHoverSelectedIndex();
    input.MoveTo(TabCentre(0));
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(tabs->GetHoverSelectedIndex(), hover);  // no tracking in the designer
    tabs->SetSite(nullptr);
}

TEST_F(Orva2TabControlTest, KeysAndClicksSwitchPagesUnlessSelectingIsCancelled) {
    std::vector<std::string> log;
    bool cancel = false;
    tabs->Selecting += [&](TabControlCancelEventArgs& e) {
        log.push_back("Selecting " + std::to_string(e.GetTabPageIndex()));
        e.SetCancel(cancel);
    };
    tabs->Selected += [&](TabControlEventArgs& e) { log.push_back("Selected " + std::to_string(e.GetTabPageIndex())); };

    input.Click(TabCentre(2));
    EXPECT_EQ(tabs->GetSelectedIndex(), 2);
    EXPECT_TRUE(tabs->GetFocused());
    input.PressKey(Keys::Control | Keys::Tab);
    EXPECT_EQ(tabs->GetSelectedIndex(), 0);  // wraps round
    input.PressKey(Keys::Down);
    EXPECT_EQ(tabs->GetSelectedIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Selecting 2", "Selected 2", "Selecting 0", "Selected 0", "Selecting 1",
                                             "Selected 1"}));
    // The menu repaints for the new page.
    input.MoveTo(Point(590, 390));
    auto shot = Render(*tabs);
    ExpectPixel(*shot, 20, 60, kSelected);
    ExpectPixel(*shot, 0, 60, kBlue);
    ExpectPixel(*shot, 0, 20, kBand);

    cancel = true;
    log.clear();
    input.Click(TabCentre(0));
    input.PressKey(Keys::Control | Keys::Next);
    input.PressKey(Keys::Home);
    EXPECT_EQ(tabs->GetSelectedIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Selecting 0", "Selecting 2", "Selecting 0"}));
    ExpectPixel(*Render(*tabs), 20, 60, kSelected);
}

TEST_F(Orva2TabControlTest, RightToLeftTurnsTheTextAlignment) {
    tabs->SetTabButtonTextAlign(HorizontalAlignment::Left);
    auto shot = Render(*tabs);
    const Rectangle left = BoxOf(*shot, Rectangle(0, 0, 180, 40), Bright);
    ASSERT_GT(left.Width, 0);
    EXPECT_LT(left.X + left.Width, 90);
    tabs->SetRightToLeft(RightToLeft::Yes);
    shot = Render(*tabs);
    const Rectangle right = BoxOf(*shot, Rectangle(0, 0, 180, 40), Bright);
    ASSERT_GT(right.Width, 0);
    EXPECT_GT(right.X, 90);
    EXPECT_NEAR(right.Width, left.Width, 2);
}

TEST_F(Orva2TabControlTest, RightToLeftLayoutChangedFollowsTheLayoutProperty) {
    int layoutChanged = 0, readingChanged = 0;
    tabs->RightToLeftLayoutChanged += [&] { ++layoutChanged; };
    tabs->RightToLeftChanged += [&] { ++readingChanged; };
    tabs->SetRightToLeftLayout(true);
    EXPECT_TRUE(tabs->GetRightToLeftLayout());
    EXPECT_EQ(layoutChanged, 1);
    EXPECT_EQ(readingChanged, 0);
    tabs->SetRightToLeft(RightToLeft::Yes);
    EXPECT_EQ(layoutChanged, 1);
    EXPECT_EQ(readingChanged, 1);
    // Mirrored, the whole menu turns: the band and its bars on the right,
    // the page on the left, where the platform puts it.
    ASSERT_LT(tabs->GetDisplayRectangle().X, 10);
    auto shot = Render(*tabs);
    ExpectPixel(*shot, 499, 20, kBlue);
    ExpectPixel(*shot, 496, 20, kBlue);
    ExpectPixel(*shot, 495, 20, kSelected);
    ExpectPixel(*shot, 330, 60, kBand);
    ExpectPixel(*shot, 100, 150, kPage);
    ExpectPixel(*shot, 318, 150, kPage);
    // The pointer finds the buttons where they are painted.
    input.MoveTo(At(400, 100));
    EXPECT_EQ(tabs->GetHoverSelectedIndex(), 2);
    ExpectPixel(*Render(*tabs), 330, 100, kHover);
    // A horizontal menu runs from the right, its separators on the left edges.
    tabs->GetTabButtonIdleState()->SetBorderColor(Color::Lime);
    tabs->SetTabMenuOrientation(TabMenuOrientation::HorizontalTop);
    shot = Render(*tabs);
    ExpectPixel(*shot, 450, 10, kSelected);
    ExpectPixel(*shot, 450, 38, kBlue);
    ExpectPixel(*shot, 300, 10, kBand);
    ExpectPixel(*shot, 140, 10, Color::Lime);
}

TEST_F(Orva2TabControlTest, PageImagesByIndexOrKey) {
    ImageList images;
    images.SetImageSize(Size(16, 16));
    images.GetImages().Add("blue", Solid(16, 16, Color::Blue));
    images.GetImages().Add("red", Solid(16, 16, Color::Red));
    tabs->SetImageList(&images);
    tabs->GetTabPages()[0]->SetImageIndex(1);
    tabs->GetTabPages()[1]->SetImageKey("RED");  // an index of -1, a key in the list
    tabs->GetTabPages()[1]->SetImageIndex(-1);
    tabs->GetTabPages()[1]->SetImageKey("red");
    tabs->GetTabPages()[2]->SetImageKey("missing");
    auto red = [](Color c) { return c.GetR() > 200 && c.GetG() < 60 && c.GetB() < 60; };
    auto shot = Render(*tabs);
    // Beside the centred caption: the image left of the middle, the text right of it.
    const Rectangle first = BoxOf(*shot, Rectangle(0, 0, 180, 40), red);
    EXPECT_EQ(first.Width, 16);
    EXPECT_EQ(first.Height, 16);
    EXPECT_EQ(first.Y, 12);
    EXPECT_LT(first.X, 90);
    const Rectangle caption = BoxOf(*shot, Rectangle(0, 0, 180, 40), Bright);
    EXPECT_GT(caption.X, first.X + 16);
    EXPECT_EQ(BoxOf(*shot, Rectangle(0, 40, 180, 40), red).Width, 16);
    EXPECT_EQ(BoxOf(*shot, Rectangle(0, 80, 180, 40), red), Rectangle());
    // Without an image list there are no images.
    tabs->SetImageList(nullptr);
    EXPECT_EQ(BoxOf(*Render(*tabs), Rectangle(0, 0, 180, 120), red), Rectangle());
}

TEST_F(Orva2TabControlTest, FixedPlatformSettingsIgnoreNewValues) {
    tabs->SetSizeMode(TabSizeMode::Normal);
    tabs->SetAppearance(TabAppearance::Buttons);
    tabs->SetDrawMode(TabDrawMode::Normal);
    tabs->SetMultiline(true);
    EXPECT_EQ(tabs->GetSizeMode(), TabSizeMode::Fixed);
    EXPECT_EQ(tabs->GetAppearance(), TabAppearance::Normal);
    EXPECT_EQ(tabs->GetDrawMode(), TabDrawMode::OwnerDrawFixed);
    EXPECT_FALSE(tabs->GetMultiline());
    // Through the property descriptors too.
    auto properties = CM::TypeDescriptor::GetProperties(*tabs);
    properties["SizeMode"]->SetValue(*tabs, System::Any(TabSizeMode::Normal));
    EXPECT_EQ(tabs->GetSizeMode(), TabSizeMode::Fixed);
}

TEST_F(Orva2TabControlTest, ButtonStatesAreMadeOnFirstReadAndRepaintTheirControl) {
    std::shared_ptr<State> idle = tabs->GetTabButtonIdleState();
    EXPECT_EQ(idle, tabs->GetTabButtonIdleState());
    EXPECT_EQ(idle->GetParent(), tabs);
    struct Defaults {
        std::shared_ptr<State> state;
        Color fore, fill, inner;
    } rows[] = {
        {idle, Color::FromArgb(156, 160, 167), kBand, kBand},
        {tabs->GetTabButtonHoverState(), Color::White, kHover, kHover},
        {tabs->GetTabButtonSelectedState(), Color::White, kSelected, kBlue},
    };
    for (const Defaults& d : rows) {
        EXPECT_EQ(d.state->GetForeColor(), d.fore);
        EXPECT_EQ(d.state->GetFillColor(), d.fill);
        EXPECT_EQ(d.state->GetInnerColor(), d.inner);
        EXPECT_EQ(d.state->GetBorderColor(), Color::Empty);
        ASSERT_TRUE(d.state->GetFont());
        EXPECT_EQ(d.state->GetFont()->GetName(), "Segoe UI Semibold");
        EXPECT_FLOAT_EQ(d.state->GetFont()->GetSize(), 10.0f);
        EXPECT_EQ(d.state->ToString(), "");
    }
    EXPECT_NE(&*rows[0].state->GetFont(), &*rows[1].state->GetFont());

    int invalidated = 0;
    tabs->Invalidated += [&] { ++invalidated; };
    idle->SetFillColor(Color::Red);
    idle->SetFillColor(Color::Red);
    EXPECT_EQ(invalidated, 1);

    // A replacement is adopted without a repaint; the old one lets go of nothing.
    auto mine = std::make_shared<State>();
    EXPECT_EQ(mine->GetParent(), nullptr);
    EXPECT_FALSE(mine->GetFont());
    tabs->SetTabButtonSelectedState(mine);
    EXPECT_EQ(invalidated, 1);
    EXPECT_EQ(mine->GetParent(), tabs);
    mine->SetFillColor(Color::Lime);
    EXPECT_EQ(invalidated, 2);
    // Empty colours and no font paint nothing: the band shows through.
    mine->SetFillColor(Color::Empty);
    ExpectPixel(*Render(*tabs), 20, 20, kBand);
    // Null is stored; the next read makes the default again.
    tabs->SetTabButtonSelectedState(nullptr);
    EXPECT_EQ(tabs->GetTabButtonSelectedState()->GetFillColor(), kSelected);

    // A state outlives its control safely.
    std::shared_ptr<State> kept;
    {
        Orva2TabControl gone;
        kept = gone.GetTabButtonHoverState();
    }
    EXPECT_EQ(kept->GetParent(), nullptr);
    kept->SetFillColor(Color::Red);
}

TEST_F(Orva2TabControlTest, DesignerMetadata) {
    const CM::TypeInfo& info = CM::TypeRegistry::Get<Orva2TabControl>();
    EXPECT_EQ(info.GetDesigner(), nullptr);
    EXPECT_EQ(info.GetDescription(), "");
    const std::vector<Orva::Test::PropertyRow> rows = {
        {"Alignment", "", "", false},
        {"ItemSize", "", "", false},
        {"TabButtonSize", "", "", true},
        {"TabMenuOrientation", "", "", true},
        {"TabMenuVisible", "", "", true},
        {"TabMenuBackColor", "", "", true},
        {"TabButtonImageAlign", "", "The control's image alignment", true},
        {"TabButtonImageOffset", "", "Setting the position of the control's image", true},
        {"TabButtonTextAlign", "", "The control's text alignment", true},
        {"TabButtonTextOffset", "", "The control's text position", true},
        {"TabButtonTextRenderingHint", "", "This property allows you to change how text is printed onto the control",
         true},
        {"TabButtonIdleState", "", "", true},
        {"TabButtonHoverState", "", "", true},
        {"TabButtonSelectedState", "", "", true},
        {"RightToLeftLayout", "", "", false},
        {"SizeMode", "", "", false},
        {"Appearance", "", "", false},
        {"Multiline", "", "", false},
        {"DrawMode", "", "", false},
    };
    Orva::Test::ExpectOwnProperties(info, rows);
    for (const char* state : {"TabButtonIdleState", "TabButtonHoverState", "TabButtonSelectedState"})
        EXPECT_EQ(info.FindProperty(state)->serializationVisibility, CM::DesignerSerializationVisibility::Content);
    ASSERT_TRUE(info.FindEvent("RightToLeftLayoutChanged"));
    EXPECT_FALSE(info.FindEvent("RightToLeftLayoutChanged")->browsable);

    // A new control matches the shown defaults, except the menu colour,
    // which has none.
    EXPECT_EQ(Orva::Test::WrittenProperties(*tabs, rows), std::vector<std::string>{"TabMenuBackColor"});
    auto properties = CM::TypeDescriptor::GetProperties(*tabs);

    // The property grid shows the enums by name.
    CM::Design::DesignerDefaults::Ensure();
    for (auto [name, text] : {std::pair{"TabButtonTextAlign", "Center"}, std::pair{"TabButtonImageAlign", "Center"},
                              std::pair{"TabMenuOrientation", "VerticalLeft"}}) {
        const CM::PropertyDescriptor* d = properties[name];
        EXPECT_EQ(d->GetConverter()->ConvertToString(d->GetValue(*tabs)), text) << name;
    }

    // The state is an expandable object whose text is empty.
    auto state = tabs->GetTabButtonIdleState();
    auto converter = CM::TypeDescriptor::GetConverter(*state);
    ASSERT_TRUE(converter);
    EXPECT_NE(dynamic_cast<CM::ExpandableObjectConverter*>(converter.get()), nullptr);
    EXPECT_TRUE(converter->GetPropertiesSupported());
    auto stateProperties = CM::TypeDescriptor::GetProperties(*state);
    for (const char* name : {"ForeColor", "FillColor", "BorderColor", "InnerColor", "Font"})
        EXPECT_TRUE(stateProperties[name]) << name;
    EXPECT_FALSE(stateProperties["Parent"]);
    EXPECT_TRUE(stateProperties["Font"]->ShouldSerializeValue(*state));
    State fresh;
    EXPECT_FALSE(CM::TypeDescriptor::GetProperties(fresh)["Font"]->ShouldSerializeValue(fresh));
}

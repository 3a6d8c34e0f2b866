// The linear progress bars: the value model and its events, the derived
// values and the percentage text, the progress part's rectangle in both
// orientations and backwards, the three brush modes, rounded progress,
// border and text placement, the marquee on the manual clock (and in the
// designer), the disabled look, an empty range, and the designer metadata.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controls/containers/Orva2ProgressBar.h"
#include "controls/containers/Orva2VProgressBar.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "platform/componentmodel/LicenseManager.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/DesignerHost.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextureBrush.h"
#include "platform/drawing/Graphics.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/InputDriver.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Enums::BrushMode;
using Enums::MouseState;
using Enums::ProgressBarTextMode;
using Orva::Test::ExpectNear;
using Orva::Test::ExpectPixel;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::Drawing2D::LinearGradientMode;
using System::Windows::Forms::Form;
using System::Windows::Forms::HorizontalAlignment;
using System::Windows::Forms::ProgressBarStyle;
namespace CM = System::ComponentModel;

namespace {

// The form's background. Rounded-corner tests look for it where a bar's corner is cut away, so it
// has to stay distinct from the white, red and grey used on the bars.
const Color kBack = Color::FromArgb(250, 240, 200);
// The fill a bar shows before a test sets FillColor. Its channels add up to 654, well above
// DarkBox's default limit of 300, so an untouched track is not mistaken for text.
const Color kTrack = Color::FromArgb(213, 218, 223);

// Opens the protected geometry to the tests.
template <class Base>
class Probe : public Base {
public:
    using Base::GetMarqueeLocation;
    using Base::GetProgressRectangle;
};
using HBar = Probe<Orva2ProgressBar>;
using VBar = Probe<Orva2VProgressBar>;

// The form is built but not shown here. Tests that depend on paint requests, focus or the pointer
// call form.Show() themselves, while those that only Render a bar can leave the form hidden.
class ProgressBarTest : public Orva::Test::FormsFixture {
protected:
    ProgressBarTest() {
        form.SetClientSize(Size(400, 400));
        form.SetBackColor(kBack);
    }
    // Bars added without a position all land at (10, 10) and overlap, which is why looping tests
    // dispose of their bar before adding the next and tests with two bars pass a second position.
    template <class T = HBar>
    T* Add(Point at = {10, 10}) {
        // Ownership goes to the form's control collection. The returned pointer is only borrowed
        // and must not be deleted by a test.
        T* bar = form.Controls().Add(std::make_unique<T>());
        bar->SetLocation(at);
        return bar;
    }
    // A bar with a solid red progress part on a white track.
    template <class T = HBar>
    T* AddSolid(Point at = {10, 10}) {
        // Value is left at its initial 0, so no red shows until a test sets one. Text tests rely
        // on that, because DarkBox would count pure red (sum 255) as dark.
        T* bar = Add<T>(at);
        bar->SetProgressBrushMode(BrushMode::Solid);
        bar->SetProgressColor(Color::Red);
        bar->SetFillColor(Color::White);
        return bar;
    }
    // A probe bar of either orientation, plain or as AddSolid makes it.
    Orva2ProgressBar* AddBar(bool vertical, bool solid) {
        if (vertical) return solid ? static_cast<Orva2ProgressBar*>(AddSolid<VBar>()) : Add<VBar>();
        return solid ? static_cast<Orva2ProgressBar*>(AddSolid<HBar>()) : Add<HBar>();
    }
    Form form;
};

// The progress rectangle of a probe bar of either orientation.
Rectangle PartOf(Orva2ProgressBar& bar) {
    // The vertical probe is tried first with a pointer cast, which gives null for a horizontal
    // bar. The second cast is to a reference, so a bar that is neither probe type throws
    // std::bad_cast instead of returning a wrong rectangle.
    if (auto* v = dynamic_cast<VBar*>(&bar)) return v->GetProgressRectangle();
    return dynamic_cast<HBar&>(bar).GetProgressRectangle();
}

// The bounding box of the pixels darker than a threshold.
Rectangle DarkBox(const Bitmap& b, int threshold = 100) {
    // Starting values no pixel can have: the first dark pixel replaces all four, and right staying
    // at -1 afterwards means that none was found.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x) {
            Color c = b.GetPixel(x, y);
            // Compares the mean of the three channels with the threshold without dividing. At 100
            // a pixel is dark when its sum is below 300, so black text counts, but so do pure red
            // (255) and pure blue. Alpha is ignored.
            if (c.GetR() + c.GetG() + c.GetB() >= 3 * threshold) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    // No dark pixel gives an empty rectangle, and tests read its Width of 0 as "no text painted".
    if (right < 0) return Rectangle();
    // Both ends are inclusive, hence the + 1: dark columns 3 to 7 give a width of 5, and
    // GetRight() is then 8, one past the last dark column.
    return Rectangle(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace

TEST_F(ProgressBarTest, NewBarsAreEmptyTracksOfTheirOrientation) {
    HBar* bar = Add();
    EXPECT_EQ(bar->GetSize(), Size(300, 30));
    EXPECT_EQ(bar->GetMaximum(), 100);
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ(bar->GetBorderColor(), Color::Black);
    EXPECT_EQ(bar->GetProgressColor(), Color::FromArgb(139, 201, 77));
    EXPECT_EQ(bar->GetTextRenderingHint(), System::Drawing::Text::TextRenderingHint::SystemDefault);
    EXPECT_EQ(bar->GetCustomizableEdges()->GetParent(), bar);
    EXPECT_EQ(bar->GetShadowDecoration()->GetParent(), bar);
    auto shot = Render(*bar);
    for (auto [x, y] : {std::pair{0, 0}, {150, 15}, {299, 29}}) ExpectPixel(*shot, x, y, kTrack);
    EXPECT_EQ(DarkBox(*shot).Width, 0);  // no text

    VBar* vertical = Add<VBar>({320, 10});
    EXPECT_EQ(vertical->GetSize(), Size(30, 300));
    auto& table = System::Native::HandleTable::Instance();
    // Window styles tell the two orientations apart: the lowest bit must be set on the vertical
    // bar's handle and clear on the horizontal one's.
    EXPECT_EQ(table.GetWindowLong(vertical->GetHandle(), System::Native::GWL_STYLE) & 0x1, 0x1);
    EXPECT_EQ(table.GetWindowLong(bar->GetHandle(), System::Native::GWL_STYLE) & 0x1, 0);
    vertical->SetValue(50);
    // A vertical bar fills from the bottom up, so 50 of 100 on 300 pixels is a part 150 high whose
    // top lies at 150, not at 0.
    EXPECT_EQ(vertical->GetProgressRectangle(), Rectangle(0, 150, 30, 150));
}

TEST_F(ProgressBarTest, ValueModel) {
    enum Op { Max, Min, Val, Inc, Dec };
    // A row holds the starting range and value, one operation with its argument, then the expected
    // range, value and events. Moving a limit drags the other limit and Value along, but only the
    // event of the property that was set is raised: Maximum 50 under a Value of 80 lowers Value to
    // 50 without a ValueChanged.
    struct Case {
        const char* what;
        int min0, max0, value0;
        // The rows also fix when an event is due. Setters compare the raw argument with the old
        // value, so Value 150 on a bar at 100 raises although nothing moves. Increment and
        // Decrement stay silent when the clamped result equals the old value, as with 10 added at
        // Maximum. The INT_MAX and INT_MIN rows need arithmetic that survives results outside the
        // range of int.
        Op op;
        int arg;
        int min, max, value;
        std::vector<std::string> events;
    } cases[] = {
        {"Maximum below Value", 0, 100, 80, Max, 50, 0, 50, 50, {"MaximumChanged"}},
        {"Maximum below Minimum", 50, 100, 60, Max, 30, 30, 30, 30, {"MaximumChanged"}},
        {"negative Maximum still raises", 0, 0, 0, Max, -5, 0, 0, 0, {"MaximumChanged"}},
        {"equal Maximum", 0, 100, 10, Max, 100, 0, 100, 10, {}},
        {"Minimum above Maximum", 0, 100, 50, Min, 120, 120, 120, 120, {"MinimumChanged"}},
        {"negative Minimum still raises", 0, 100, 50, Min, -3, 0, 100, 50, {"MinimumChanged"}},
        {"equal Minimum", 20, 100, 50, Min, 20, 20, 100, 50, {}},
        {"Value above Maximum still raises", 0, 100, 100, Val, 150, 0, 100, 100, {"ValueChanged"}},
        {"Value below Minimum", 10, 100, 30, Val, -10, 10, 100, 10, {"ValueChanged"}},
        {"equal Value", 0, 100, 100, Val, 100, 0, 100, 100, {}},
        {"Increment clamps", 0, 100, 95, Inc, 10, 0, 100, 100, {"ValueChanged"}},
        {"Increment at Maximum", 0, 100, 100, Inc, 10, 0, 100, 100, {}},
        {"Increment by INT_MAX", 0, 100, 50, Inc, INT_MAX, 0, 100, 100, {"ValueChanged"}},
        {"Increment by INT_MIN", 0, 100, 50, Inc, INT_MIN, 0, 100, 0, {"ValueChanged"}},
        {"Decrement clamps", 0, 100, 5, Dec, 10, 0, 100, 0, {"ValueChanged"}},
        {"Decrement at Minimum", 0, 100, 0, Dec, 10, 0, 100, 0, {}},
        {"Decrement by INT_MIN", 0, 100, 50, Dec, INT_MIN, 0, 100, 100, {"ValueChanged"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Orva2ProgressBar bar;
        // Maximum goes first and Value last, so that no starting state in the table is clamped on
        // the way: a Minimum above the current Maximum would push it up, and Value is held within
        // whatever range is set at that time.
        bar.SetMaximum(c.max0);
        bar.SetMinimum(c.min0);
        bar.SetValue(c.value0);
        std::vector<std::string> events;
        // Handlers are attached only after the setup, which raises events of its own that must not
        // reach the list.
        bar.MaximumChanged += [&] { events.push_back("MaximumChanged"); };
        bar.MinimumChanged += [&] { events.push_back("MinimumChanged"); };
        bar.ValueChanged += [&] { events.push_back("ValueChanged"); };
        switch (c.op) {
            // Exactly one operation runs per row, so whatever is in the list afterwards was caused
            // by it alone.
            case Max: bar.SetMaximum(c.arg); break;
            case Min: bar.SetMinimum(c.arg); break;
            case Val: bar.SetValue(c.arg); break;
            case Inc: bar.Increment(c.arg); break;
            case Dec: bar.Decrement(c.arg); break;
        }
        EXPECT_EQ(bar.GetMinimum(), c.min);
        EXPECT_EQ(bar.GetMaximum(), c.max);
        EXPECT_EQ(bar.GetValue(), c.value);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ProgressBarTest, EventsFollowTheRepaintRequest) {
    HBar* bar = Add();
    // The bar has to be visible and its first messages handled before the log is attached;
    // otherwise the requests that come with showing the form could mix with those under test.
    form.Show();
    Pump();
    std::vector<std::string> log;
    bar->Invalidated += [&] { log.push_back("Invalidated"); };
    // Events take handlers with or without the sender and arguments. This one uses the full form
    // to check that the sender is the bar itself.
    bar->ValueChanged += [&](System::Object* sender, System::EventArgs&) {
        EXPECT_EQ(sender, bar);
        log.push_back("ValueChanged");
    };
    bar->MaximumChanged += [&] { log.push_back("MaximumChanged"); };
    bar->SetValue(40);
    // The new Maximum of 60 is still above the Value of 40, so Value is not clamped and the call
    // leaves exactly one repaint request and one event.
    bar->SetMaximum(60);
    // The repaint is requested before the event is raised, for Value and Maximum alike, so a
    // handler runs when the bar has already been marked for painting.
    EXPECT_EQ(log, (std::vector<std::string>{"Invalidated", "ValueChanged", "Invalidated", "MaximumChanged"}));
}

TEST_F(ProgressBarTest, PercentTextRoundsHalvesToEven) {
    // Eighths are exact in binary, so they give true ties: 12.5 goes to 12, 37.5 to 38, 62.5 to 62
    // and 87.5 to 88. The last row shows that the percentage is Value over Maximum and leaves
    // Minimum out: 100 of 150 is 67 %, although the value stands halfway between 50 and 150.
    struct Case {
        int min, max, value;
        const char* text;
    } cases[] = {
        {0, 100, 33, "33%"}, {0, 8, 1, "12%"},  {0, 8, 3, "38%"},   {0, 8, 5, "62%"},  {0, 8, 7, "88%"},
        {0, 100, 0, "0%"},   {0, 3, 2, "67%"},  {0, 100, 100, "100%"}, {50, 150, 100, "67%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Orva2ProgressBar bar;
        bar.SetMaximum(c.max);
        bar.SetMinimum(c.min);
        bar.SetValue(c.value);
        EXPECT_EQ(bar.GetProgressPercentText(), c.text);
        // The percent is the unrounded fraction times 100. Only the text is rounded, so code that
        // needs a whole number has to choose its own rounding.
        EXPECT_DOUBLE_EQ(bar.GetProgressTotalPercent(), bar.GetProgressTotalValue() * 100.0);
    }
    Orva2ProgressBar bar;
    bar.SetValue(33);
    // This shortfall is visible elsewhere: SolidTransition truncates the percent and so takes the
    // colour at 32, while the text rounds it and says 33%.
    EXPECT_LT(bar.GetProgressTotalPercent(), 33.0);  // 32.99999999999999
    EXPECT_TRUE(bar.GetShowPercentage());
    // ShowPercentage only reflects whether TextMode is Percentage. Writing to it changes nothing;
    // switching TextMode to Value is what turns it false.
    bar.SetShowPercentage(false);  // no effect
    EXPECT_TRUE(bar.GetShowPercentage());
    bar.SetTextMode(ProgressBarTextMode::Value);
    EXPECT_FALSE(bar.GetShowPercentage());
}

TEST_F(ProgressBarTest, ProgressRectangleInBothOrientations) {
    // Unlike the percentage text, the part's length is measured from Minimum: with a range of 50
    // to 100 a value of 75 fills half, 150 of 300 pixels. Backwards anchors the part at the
    // opposite end: 25 of 100 on a vertical bar lies at Y 225 normally and at Y 0 backwards.
    struct Case {
        bool vertical, backwards;
        int min, value;
        Rectangle part;
    } cases[] = {
        {false, false, 0, 50, {0, 0, 150, 30}},   {false, true, 0, 50, {150, 0, 150, 30}},
        {false, false, 0, 33, {0, 0, 99, 30}},    {false, false, 50, 75, {0, 0, 150, 30}},
        {true, false, 0, 25, {0, 225, 30, 75}},   {true, true, 0, 25, {0, 0, 30, 75}},
        {true, false, 0, 100, {0, 0, 30, 300}},   {true, true, 60, 90, {0, 0, 30, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "vertical " << c.vertical << " backwards " << c.backwards << " value "
                                          << c.value);
        Orva2ProgressBar* bar = AddBar(c.vertical, true);
        bar->SetMinimum(c.min);
        // Rows with a Minimum get a range as long as that Minimum, so 50 means 50 to 100 and 60
        // means 60 to 120. Setting Minimum first is harmless here because both lie below the
        // initial Maximum of 100.
        bar->SetMaximum(c.min == 0 ? 100 : c.min * 2);
        bar->SetValue(c.value);
        bar->SetBackwards(c.backwards);
        EXPECT_EQ(PartOf(*bar), c.part);
        auto shot = Render(*bar);
        // Just inside each end of the part, and just beyond it.
        const Rectangle p = c.part;
        // The probes run along the middle of the bar. For the part {0, 225, 30, 75} they expect
        // red at Y 225 and 299 and white at 224. The guards skip the pixel beyond an end that
        // coincides with the bar's own edge, which would be outside the picture.
        if (c.vertical) {
            ExpectPixel(*shot, 15, p.Y, Color::Red);
            ExpectPixel(*shot, 15, p.GetBottom() - 1, Color::Red);
            if (p.Y > 0) ExpectPixel(*shot, 15, p.Y - 1, Color::White);
            if (p.GetBottom() < 300) ExpectPixel(*shot, 15, p.GetBottom(), Color::White);
        } else {
            ExpectPixel(*shot, p.X, 15, Color::Red);
            ExpectPixel(*shot, p.GetRight() - 1, 15, Color::Red);
            if (p.X > 0) ExpectPixel(*shot, p.X - 1, 15, Color::White);
            if (p.GetRight() < 300) ExpectPixel(*shot, p.GetRight(), 15, Color::White);
        }
        // The next row puts its bar at the same place on the same form, so this one has to go
        // first.
        bar->Dispose();
    }
}

// Undefined values of the bar's own enum properties are kept and painted as
// the property's default; a bar far larger than a layer paints what shows.
TEST_F(ProgressBarTest, UndefinedEnumsPaintAsTheDefaultAndAHugeBarPaintsWhatShows) {
    HBar* bar = AddSolid();
    bar->SetProgressBrushMode(BrushMode::Gradient);
    bar->SetProgressColor2(Color::Blue);
    bar->SetShowPercentage(true);
    bar->SetValue(60);
    // Taken while the three properties still have their initial values, so it is the picture the
    // undefined values below have to reproduce.
    auto expected = Render(*bar);
    bar->SetGradientMode(static_cast<LinearGradientMode>(99));
    bar->SetTextAlign(static_cast<System::Windows::Forms::HorizontalAlignment>(-1));
    bar->SetTextRenderingHint(static_cast<System::Drawing::Text::TextRenderingHint>(INT_MIN));
    // The getter gives back the number that was set; the fallback happens only when painting and
    // does not rewrite the property.
    EXPECT_EQ(static_cast<int>(bar->GetGradientMode()), 99);
    EXPECT_EQ(static_cast<int>(bar->GetTextAlign()), -1);
    auto shot = Render(*bar);
    // Every third pixel in both directions is enough to notice a different gradient, and ASSERT
    // ends the test at the first mismatch instead of reporting thousands.
    for (int y = 0; y < 30; y += 3)
        for (int x = 0; x < 300; x += 3) ASSERT_EQ(shot->GetPixel(x, y), expected->GetPixel(x, y)) << x << ", " << y;

    HBar* huge = AddSolid();
    // A radius sends the bar through the rounded painting, which works with an intermediate layer.
    // At the greatest width a control may have, a layer of the whole bar would not be possible.
    huge->SetBorderRadius(8);
    huge->SetSize(Size(System::Windows::Forms::Control::GetMaxExtent(), 30));
    huge->SetValue(50);
    // Only the first 300 pixels are asked for. Half of the huge width reaches far beyond them, so
    // the middle of this picture must lie inside the red part.
    System::Drawing::Bitmap part(300, 30);
    huge->DrawToBitmap(part, Rectangle(0, 0, 300, 30));
    ExpectPixel(part, 150, 15, Color::Red);
}

TEST_F(ProgressBarTest, BrushModes) {
    const Color a = Color::FromArgb(255, 0, 0), b = Color::FromArgb(0, 0, 255);
    HBar* bar = AddSolid();
    bar->SetProgressColor(a);
    bar->SetProgressColor2(b);

    // Gradient: one gradient across the whole track, whatever the value.
    bar->SetProgressBrushMode(BrushMode::Gradient);
    // A full bar shows the whole gradient: the first colour at one end, the second at the other
    // and their mean, (128, 0, 128), in the middle.
    bar->SetValue(100);
    auto full = Render(*bar);
    ExpectPixel(*full, 0, 15, a, 4);
    ExpectPixel(*full, 150, 15, Color::FromArgb(128, 0, 128), 4);
    ExpectPixel(*full, 299, 15, b, 4);
    bar->SetValue(50);
    auto half = Render(*bar);
    // At 50 the colour at X 100 must be the one it had on the full bar. A gradient squeezed into
    // the part would already be two thirds of the way to blue there.
    ExpectNear(half->GetPixel(100, 15), full->GetPixel(100, 15), 1);
    ExpectPixel(*half, 200, 15, Color::White);
    bar->SetGradientMode(LinearGradientMode::Vertical);
    auto vertical = Render(*bar);
    // Across 30 rows the colour changes by about 8.5 per row, against less than 1 per column along
    // 300, so the end rows need a wider tolerance.
    ExpectPixel(*vertical, 50, 0, a, 12);
    ExpectPixel(*vertical, 50, 29, b, 12);

    // SolidTransition: the colour at the truncated percent; 33 of 100 is 32 %.
    bar->SetProgressBrushMode(BrushMode::SolidTransition);
    struct Case {
        int value, percent;
    } cases[] = {{1, 1}, {33, 32}, {50, 50}, {100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->SetValue(c.value);
        auto shot = Render(*bar);
        // Pixel 0 is used because at value 1 the part is only 3 pixels wide (1 % of 300).
        ExpectPixel(*shot, 0, 15, Helpers::GraphicsHelper::Interpolate(a, b, c.percent));
    }
    // Value is still 100 from the last row of the table.
    ExpectPixel(*Render(*bar), 10, 15, b);  // 100 %: exactly the second colour
    bar->SetValue(1);
    ExpectPixel(*Render(*bar), 1, 15, a, 6);
    bar->SetValue(33);
    // One percent shifts red and blue by about 2.5 each, enough to tell the colour at 32 from the
    // one at 33. The same value nevertheless reads 33% as text, since that is rounded and not
    // truncated.
    EXPECT_NE(Render(*bar)->GetPixel(10, 15), Helpers::GraphicsHelper::Interpolate(a, b, 33));
    EXPECT_EQ(bar->GetProgressPercentText(), "33%");

    // Solid: ProgressColor, or ProgressColor2 when the first is Empty.
    bar->SetProgressBrushMode(BrushMode::Solid);
    ExpectPixel(*Render(*bar), 50, 15, a);
    // Value is 33 at this point, so the part is 99 pixels long and X 50 lies inside it; an Empty
    // first colour must not leave it unpainted.
    bar->SetProgressColor(Color::Empty);
    ExpectPixel(*Render(*bar), 50, 15, b);
}

TEST_F(ProgressBarTest, RoundedProgressStaysInsideTheRoundedTrack) {
    HBar* bar = AddSolid();
    bar->SetBorderRadius(10);
    bar->SetValue(50);
    auto shot = Render(*bar);
    ExpectPixel(*shot, 1, 1, kBack, 10);           // outside the track's corner
    ExpectPixel(*shot, 140, 15, Color::Red);        // the part
    // The part ends at 150, so (147, 1) is inside its rectangle but cut off by its own corner of
    // radius 10, and the white track shows through.
    ExpectPixel(*shot, 147, 1, Color::White, 10);   // the part's own rounded far end
    ExpectPixel(*shot, 160, 15, Color::White);      // the track beyond it
    ExpectPixel(*shot, 298, 28, kBack, 10);         // the track's far corner

    // 5 %: a short part, still cut by the track's rounded start.
    bar->SetValue(5);
    shot = Render(*bar);
    ExpectPixel(*shot, 7, 15, Color::Red, 10);
    ExpectPixel(*shot, 1, 1, kBack, 10);
    ExpectPixel(*shot, 30, 15, Color::White);

    // Square corners where CustomizableEdges says so.
    bar->SetValue(50);
    // One switch squares the corner of both the track and the part, so the red now reaches (1, 1)
    // while the bottom left corner stays round.
    bar->GetCustomizableEdges()->SetTopLeft(false);
    shot = Render(*bar);
    ExpectPixel(*shot, 1, 1, Color::Red, 10);
    ExpectPixel(*shot, 1, 28, kBack, 10);
}

// The rounded progress painted the plain way: the part into a transparent
// layer of the whole bar, then the track's outline filled from that layer.
// The bar may paint it more cheaply, but not differently.
TEST_F(ProgressBarTest, RoundedProgressMatchesAFullSizeLayer) {
    using Helpers::GraphicsHelper;
    using System::Drawing::Graphics;
    using System::Drawing::RectangleF;
    using System::Drawing::Drawing2D::SmoothingMode;
    // The rows pick parts that are hard to cut: 15, 9 and 6 pixels against a corner diameter of
    // 20, no part at all (Value equal to Minimum), and marquee blocks partly off the bar. After
    // 140 ticks backwards the block lies at 70 - 280 = -210, and after 160 ticks upwards, past one
    // wrap, at Y 70 + 210 = 280, so 20 pixels show in both.
    struct Case {
        bool vertical, backwards, marquee, gradient, squareTopLeft;
        int minimum, value, radius, ticks;
    } cases[] = {
        {false, false, false, true, false, 0, 50, 10, 0},   {false, false, false, false, false, 0, 5, 10, 0},
        {false, true, false, true, false, 0, 3, 10, 0},     {false, false, false, true, false, 20, 20, 10, 0},
        {false, false, false, false, true, 0, 100, 14, 0},  {true, false, false, true, false, 0, 40, 10, 0},
        {true, true, false, false, false, 0, 2, 10, 0},     {false, false, true, true, false, 0, 0, 10, 3},
        {false, true, true, false, false, 0, 0, 10, 140},   {true, false, true, true, false, 0, 0, 12, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "vertical " << c.vertical << " backwards " << c.backwards << " marquee "
                                          << c.marquee << " value " << c.value << " ticks " << c.ticks);
        Orva2ProgressBar* bar = AddBar(c.vertical, false);
        bar->SetProgressColor(Color::FromArgb(255, 40, 90));
        bar->SetProgressColor2(Color::FromArgb(20, 60, 250));
        bar->SetProgressBrushMode(c.gradient ? BrushMode::Gradient : BrushMode::Solid);
        bar->SetMinimum(c.minimum);
        bar->SetValue(c.value);
        bar->SetBackwards(c.backwards);
        bar->SetBorderRadius(c.radius);
        bar->GetCustomizableEdges()->SetTopLeft(!c.squareTopLeft);
        if (c.marquee) {
            form.Show();
            bar->SetStyle(ProgressBarStyle::Marquee);
            // The marquee moves once per 20 of the pumped time, so this runs exactly the number of
            // ticks in the row.
            Pump(20 * c.ticks);
        }
        auto shot = Render(*bar);

        const Rectangle client = bar->GetClientRectangle();
        // Read after the pumping, so that for a marquee the reference is drawn where the block
        // stands in the shot.
        const Rectangle part = PartOf(*bar);
        // RoundRect is given the corner's diameter, twice the bar's radius.
        const float size = 2.0f * c.radius;
        const Suite::CustomizableEdges* edges = bar->GetCustomizableEdges().get();
        Bitmap expected(client.Width, client.Height);
        auto g = Graphics::FromImage(expected);
        // The corner pixels blend with whatever lies behind them, so the reference has to start
        // from the form's colour to match exactly.
        g->Clear(kBack);
        g->SetSmoothingMode(SmoothingMode::AntiAlias);
        System::Drawing::SolidBrush track(bar->GetFillColor());
        auto outline = [&] { return GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(client)), size, edges); };
        g->FillPath(track, outline());
        // A new bitmap is fully transparent, and what the part does not cover must stay that way
        // so that the track filled earlier remains visible.
        auto layer = std::make_shared<Bitmap>(client.Width, client.Height);
        {
            // The inner scope ends the drawing on the layer before the layer is used as a texture.
            auto lg = Graphics::FromImage(*layer);
            lg->SetSmoothingMode(SmoothingMode::AntiAlias);
            // The gradient's rectangle covers the whole bar plus one pixel on each side, not just
            // the part. An exact comparison needs the same rectangle the bar uses, since a shift
            // of one pixel already changes the interpolated colours.
            std::unique_ptr<System::Drawing::Brush> brush;
            if (c.gradient)
                brush = std::make_unique<System::Drawing::Drawing2D::LinearGradientBrush>(
                    Rectangle(-1, 0, client.Width + 2, client.Height), bar->GetProgressColor(),
                    bar->GetProgressColor2(), LinearGradientMode::Horizontal);
            else
                brush = std::make_unique<System::Drawing::SolidBrush>(bar->GetProgressColor());
            lg->FillPath(*brush, GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(part)), size, edges));
        }
        System::Drawing::TextureBrush texture(layer);
        // Filling the track's outline with the layer as a texture clips the part to the track's
        // rounded corners, smoothed edges included, which a plain rectangular clip would not do.
        g->FillPath(texture, outline());

        // All differing pixels are counted, but only the first three are printed. The counter sits
        // behind the &&, so it advances only for pixels that really differ.
        int differing = 0;
        for (int y = 0; y < client.Height; ++y)
            for (int x = 0; x < client.Width; ++x)
                if (shot->GetPixel(x, y).ToArgb() != expected.GetPixel(x, y).ToArgb() && differing++ < 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << Orva::Test::Argb(shot->GetPixel(x, y))
                                  << " instead of " << Orva::Test::Argb(expected.GetPixel(x, y));
        EXPECT_EQ(differing, 0);
        bar->Dispose();
    }
}

TEST_F(ProgressBarTest, BorderLiesOverTheProgress) {
    HBar* bar = AddSolid();
    // A full bar puts red under the border on all sides, so blue at the edge proves that the
    // border is painted after the part.
    bar->SetValue(100);
    bar->SetBorderColor(Color::Blue);
    bar->SetBorderThickness(2);
    auto shot = Render(*bar);
    ExpectPixel(*shot, 1, 15, Color::Blue);
    ExpectPixel(*shot, 150, 1, Color::Blue);
    ExpectPixel(*shot, 150, 15, Color::Red);
    bar->SetBorderRadius(10);
    shot = Render(*bar);
    ExpectPixel(*shot, 1, 15, Color::Blue, 40);
    ExpectPixel(*shot, 150, 15, Color::Red);
    // Thickness 0 means no border at all, whatever BorderColor says: (150, 1) is red again.
    bar->SetBorderThickness(0);
    ExpectPixel(*Render(*bar), 150, 1, Color::Red);
}

TEST_F(ProgressBarTest, TextPlacementAlongTheBar) {
    // Text keeps 10 pixels from the ends, so Left starts at 10 and Right ends at 300 - 10 = 290.
    // On a vertical bar the same alignment runs along the height: Left is the top and Right the
    // bottom. The offset of 40 moves the centre from 150 to 190.
    struct Case {
        bool vertical;
        HorizontalAlignment align;
        Point offset;
        // Which edge of the text box to check, and where it lies.
        enum Edge { CentreX, CentreY, LeftX, RightX, TopY, BottomY } edge;
        int at;
    } cases[] = {
        {false, HorizontalAlignment::Center, {0, 0}, Case::CentreX, 150},
        {false, HorizontalAlignment::Center, {0, 0}, Case::CentreY, 15},
        {false, HorizontalAlignment::Left, {0, 0}, Case::LeftX, 10},
        {false, HorizontalAlignment::Right, {0, 0}, Case::RightX, 290},
        {false, HorizontalAlignment::Center, {40, 0}, Case::CentreX, 190},
        {true, HorizontalAlignment::Center, {0, 0}, Case::CentreY, 150},
        {true, HorizontalAlignment::Center, {0, 0}, Case::CentreX, 15},
        {true, HorizontalAlignment::Left, {0, 0}, Case::TopY, 10},
        {true, HorizontalAlignment::Right, {0, 0}, Case::BottomY, 290},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "vertical " << c.vertical << " align " << int(c.align) << " edge "
                                          << int(c.edge));
        Orva2ProgressBar* bar = AddBar(c.vertical, true);
        // The vertical bar is widened from 30 to 60 so that the text has room across it.
        bar->SetSize(c.vertical ? Size(60, 300) : Size(300, 30));
        bar->SetForeColor(Color::Black);
        bar->SetShowText(true);
        bar->SetTextAlign(c.align);
        bar->SetTextOffset(c.offset);
        Rectangle box = DarkBox(*Render(*bar));
        // Without text the box is empty, and the checks below would compare positions that mean
        // nothing.
        ASSERT_GT(box.Width, 4);
        const int tolerance = 4;
        switch (c.edge) {
            // The table gives the middle of a bar 30 wide; the vertical one is 60 wide here, so 15
            // is added to get its real middle of 30.
            case Case::CentreX: EXPECT_NEAR(box.X + box.Width / 2.0, c.at + (c.vertical ? 15 : 0), tolerance); break;
            case Case::CentreY: EXPECT_NEAR(box.Y + box.Height / 2.0, c.at, tolerance); break;
            case Case::LeftX: EXPECT_NEAR(box.X, c.at, tolerance); break;
            case Case::RightX: EXPECT_NEAR(box.GetRight(), c.at, tolerance); break;
            case Case::TopY: EXPECT_NEAR(box.Y, c.at, tolerance); break;
            case Case::BottomY: EXPECT_NEAR(box.GetBottom(), c.at, tolerance); break;
        }
        bar->Dispose();
    }
}

TEST_F(ProgressBarTest, TextModesAndTheirRepaints) {
    HBar* bar = AddSolid();
    bar->SetProgressColor(Color::FromArgb(255, 200, 200));  // lighter than the text
    bar->SetForeColor(Color::Black);
    bar->SetShowText(true);
    form.Show();
    Pump();
    int invalidated = 0;
    bar->Invalidated += [&] { ++invalidated; };
    // Not shown while TextMode is Percentage: no repaint.
    bar->SetText("Busy");
    EXPECT_EQ(bar->GetText(), "Busy");
    EXPECT_EQ(invalidated, 0);
    // The width of "0%" serves as the measure for the other modes, which keeps the test
    // independent of the font's actual size.
    const int percentWidth = DarkBox(*Render(*bar)).Width;  // "0%"
    bar->SetTextMode(ProgressBarTextMode::Custom);
    // Reset because changing TextMode may itself have asked for a repaint; only the text changes
    // below are to be counted.
    invalidated = 0;
    bar->SetText("Busy, please wait");
    EXPECT_EQ(invalidated, 1);
    // Setting the text it already has must not ask for another paint, so the count stays at 1.
    bar->SetText("Busy, please wait");
    EXPECT_EQ(invalidated, 1);
    EXPECT_GT(DarkBox(*Render(*bar)).Width, percentWidth * 3);
    bar->SetTextMode(ProgressBarTextMode::Value);
    bar->SetValue(7);
    // A single digit without the percent sign has to be narrower than "0%". The part at value 7 is
    // pale and does not count as dark.
    EXPECT_LT(DarkBox(*Render(*bar)).Width, percentWidth);  // "7"
    bar->SetShowText(false);
    EXPECT_EQ(DarkBox(*Render(*bar)).Width, 0);
}

TEST_F(ProgressBarTest, MarqueeSlidesAndWraps) {
    HBar* bar = AddSolid();
    form.Show();
    bar->SetValue(50);  // ignored by the marquee
    bar->SetStyle(ProgressBarStyle::Marquee);
    // The block is 300 / 1.3 = 230 pixels long.
    EXPECT_EQ(bar->GetProgressRectangle(), Rectangle(0, 0, 230, 30));
    Pump(100);
    // Ticks come every 20 and move the block by 2, so 100 makes 5 ticks and 10 pixels. The block
    // then covers columns 10 to 239.
    EXPECT_EQ(bar->GetMarqueeLocation(), 10);
    auto shot = Render(*bar);
    ExpectPixel(*shot, 9, 15, Color::White);
    ExpectPixel(*shot, 10, 15, Color::Red);
    ExpectPixel(*shot, 239, 15, Color::Red);
    ExpectPixel(*shot, 240, 15, Color::White);
    // 150 ticks take it to the far edge; the next starts again outside the start.
    Pump(2900);
    // 2900 adds 145 ticks to the 5 before, and 150 times 2 is 300. The far edge itself is still a
    // valid position; the wrap waits for the next tick.
    EXPECT_EQ(bar->GetMarqueeLocation(), 300);
    Pump(20);
    // The wrap and the step fall in the same tick: the block goes back to -230, fully outside, and
    // moves on by 2. It then ends at -228 + 230 = 2, so only columns 0 and 1 are red.
    EXPECT_EQ(bar->GetMarqueeLocation(), -228);
    shot = Render(*bar);
    ExpectPixel(*shot, 1, 15, Color::Red);
    ExpectPixel(*shot, 2, 15, Color::White);

    // Backwards the block moves the other way; leaving Marquee puts it back.
    bar->SetBackwards(true);
    Pump(40);
    // Two ticks bring the location to -224. The location keeps counting upwards as before;
    // Backwards only mirrors the rectangle, 300 - 230 - (-224) = 294.
    EXPECT_EQ(bar->GetProgressRectangle(), Rectangle(300 - 230 + 224, 0, 230, 30));
    bar->SetStyle(ProgressBarStyle::Continuous);
    // Leaving Marquee resets the location and stops the ticks, and the rectangle again follows
    // Value: 50 backwards is the far half.
    EXPECT_EQ(bar->GetMarqueeLocation(), 0);
    Pump(100);
    EXPECT_EQ(bar->GetMarqueeLocation(), 0);
    EXPECT_EQ(bar->GetProgressRectangle(), Rectangle(150, 0, 150, 30));
}

TEST_F(ProgressBarTest, VerticalMarqueeMovesUp) {
    VBar* bar = AddSolid<VBar>();
    form.Show();
    bar->SetStyle(ProgressBarStyle::Marquee);
    Pump(60);
    // Three ticks are 6 pixels. The block starts at the bottom, so its top is 300 - 230 - 6 = 64
    // and gets smaller as it moves.
    EXPECT_EQ(bar->GetProgressRectangle(), Rectangle(0, 300 - 230 - 6, 30, 230));
    bar->SetBackwards(true);
    // Backwards takes effect at once without a tick: the same location of 6 is now measured from
    // the top.
    EXPECT_EQ(bar->GetProgressRectangle(), Rectangle(0, 6, 30, 230));
}

TEST_F(ProgressBarTest, MarqueeStandsStillInTheDesignerAndWhileDisabled) {
    {
        HBar* bar = AddSolid();
        // Adding the bar to a host puts it in design mode. That has to happen before the style is
        // set, as the marquee is decided on at that moment.
        CM::Design::DesignerHost host;
        host.Add(bar, "bar");
        ASSERT_TRUE(bar->GetDesignMode());
        bar->SetStyle(ProgressBarStyle::Marquee);
        Pump(100);
        EXPECT_EQ(bar->GetMarqueeLocation(), 0);
        auto shot = Render(*bar);
        // The block is still painted in the designer, at its starting place, columns 0 to 229.
        ExpectPixel(*shot, 0, 15, Color::Red);
        ExpectPixel(*shot, 229, 15, Color::Red);
        ExpectPixel(*shot, 230, 15, Color::White);
    }
    // Disabled: the style changes, the block does not move; Enabled alone
    // does not start it, setting the style again does.
    HBar* bar = AddSolid({10, 60});
    bar->SetEnabled(false);
    bar->SetStyle(ProgressBarStyle::Marquee);
    Pump(100);
    EXPECT_EQ(bar->GetMarqueeLocation(), 0);
    bar->SetEnabled(true);
    Pump(100);
    EXPECT_EQ(bar->GetMarqueeLocation(), 0);
    // Style already is Marquee here, so the setter must not return early on an equal value: this
    // call is what starts the movement.
    bar->SetStyle(ProgressBarStyle::Marquee);
    Pump(100);
    EXPECT_EQ(bar->GetMarqueeLocation(), 10);
}

// A hidden or unparented marquee keeps its block moving but asks for no
// paint; shown again, the next tick paints where the block has got to.
TEST_F(ProgressBarTest, HiddenMarqueeKeepsMovingWithoutPainting) {
    HBar* bar = AddSolid();
    int invalidated = 0;
    bar->Invalidated += [&] { ++invalidated; };
    bar->SetStyle(ProgressBarStyle::Marquee);
    // Setting the style may ask for a paint of its own, so the count starts again before the
    // ticks.
    invalidated = 0;
    Pump(100);  // the form is not shown yet
    EXPECT_EQ(bar->GetMarqueeLocation(), 10);
    EXPECT_EQ(invalidated, 0);
    form.Show();
    // No time passes, so no tick runs; the messages from showing the form are handled and then
    // left out of the count.
    Pump(0);
    invalidated = 0;
    Pump(40);
    EXPECT_EQ(bar->GetMarqueeLocation(), 14);
    // A visible marquee asks for one paint per tick: 40 is two ticks, 4 pixels and two requests.
    EXPECT_EQ(invalidated, 2);
    bar->Hide();
    invalidated = 0;
    Pump(100);
    // Five ticks while hidden move the block from 14 to 24, so the animation does not pause and
    // then jump or restart when the bar comes back.
    EXPECT_EQ(bar->GetMarqueeLocation(), 24);
    EXPECT_EQ(invalidated, 0);
    bar->Show();
    Pump(0);
    invalidated = 0;
    Pump(20);
    EXPECT_EQ(invalidated, 1);
}

// The disabled look follows the bar: each paint shows the bar as it is now,
// the same as a bar painted disabled for the first time, at every size it
// takes.
TEST_F(ProgressBarTest, DisabledLookShowsTheCurrentFace) {
    HBar* kept = AddSolid();
    kept->SetEnabled(false);
    // The steps change Value at the same width, then make the bar narrower, then wider. A greyed
    // picture kept from an earlier paint would show the wrong part in the first case and have the
    // wrong size in the others.
    for (auto [value, width] : {std::pair{70, 300}, {20, 300}, {90, 120}, {40, 260}}) {
        SCOPED_TRACE(::testing::Message() << "value " << value << " width " << width);
        kept->SetValue(value);
        kept->SetWidth(width);
        auto again = Render(*kept);
        // The second bar gets the same state but has never been painted disabled, so nothing kept
        // can influence it. It stands at Y 100, clear of the first.
        HBar* fresh = AddSolid({10, 100});
        fresh->SetValue(value);
        fresh->SetWidth(width);
        fresh->SetEnabled(false);
        auto first = Render(*fresh);
        // The loop below reads both pictures with the size of one, so a difference in width has to
        // stop the test here.
        ASSERT_EQ(again->GetWidth(), first->GetWidth());
        int differing = 0;
        for (int y = 0; y < first->GetHeight(); ++y)
            for (int x = 0; x < first->GetWidth(); ++x)
                if (again->GetPixel(x, y).ToArgb() != first->GetPixel(x, y).ToArgb()) ++differing;
        EXPECT_EQ(differing, 0);
        fresh->Dispose();
    }
}

TEST_F(ProgressBarTest, MarqueeEndsWithTheBar) {
    // This bar belongs to no form, which shows that the marquee needs neither a parent nor a
    // visible window to tick.
    HBar bar;
    bar.SetStyle(ProgressBarStyle::Marquee);
    Pump(40);
    EXPECT_EQ(bar.GetMarqueeLocation(), 4);
    bar.Dispose();
    Pump(100);
    // Dispose stops the ticks but keeps the location where it was, unlike a change of style, which
    // puts it back to 0.
    EXPECT_EQ(bar.GetMarqueeLocation(), 4);
    bar.SetStyle(ProgressBarStyle::Marquee);  // a disposed bar stays still
    Pump(100);
    EXPECT_EQ(bar.GetMarqueeLocation(), 4);
    {
        // Here the bar is destroyed without a call to Dispose, after one tick has shown that it is
        // running. Its destructor has to detach it from the clock.
        auto destroyed = std::make_unique<HBar>();
        destroyed->SetStyle(ProgressBarStyle::Marquee);
        Pump(20);
    }
    // Nothing is checked afterwards; a tick that still reached the bar would touch freed memory.
    Pump(100);  // no tick reaches the destroyed bar
}

TEST_F(ProgressBarTest, DisabledBarIsGreyedOverWhite) {
    HBar* bar = AddSolid();
    bar->SetValue(50);
    bar->SetEnabled(false);
    auto shot = Render(*bar);
    // Half-contrast luminance lifted towards white.
    for (auto [x, y, c] : {std::tuple{50, 15, Color::Red}, {250, 15, Color::White}}) {
        // Worked through for red: the luminance is 76.2, half of it plus 127.5 is 165.6, cut to
        // 165. White gives 127.5 + 127.5 = 255 and so stays white, which leaves a white track
        // unchanged.
        const double l = 0.299 * c.GetR() + 0.587 * c.GetG() + 0.114 * c.GetB();
        const int grey = static_cast<int>(0.5 * l + 127.5);
        ExpectPixel(*shot, x, y, Color::FromArgb(grey, grey, grey), 2);
    }
    bar->SetEnabled(true);
    ExpectPixel(*Render(*bar), 50, 15, Color::Red);

    // The same greying on a dark background is dim rather than pale.
    Bitmap picture(4, 4), target(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, Color::White);
    auto g = System::Drawing::Graphics::FromImage(target);
    // The last argument is the background the picture is meant for. White, which stays 255 over a
    // white background, comes out at about 128 over black.
    System::Windows::Forms::ControlPaint::DrawImageDisabled(*g, picture, 0, 0, Color::Black);
    ExpectPixel(target, 2, 2, Color::FromArgb(128, 128, 128), 1);
}

// A rounded bar with a gradient part, a border and text shows, disabled, its
// enabled picture drawn through the disabled colour matrix (the bar stands on
// white, which the matrix keeps), within the rounding of partly covered and
// interpolated pixels; the track is exact. Painted three times: the
// repeated shapes come from the drawing layer's caches, and the enabled
// picture's kept progress part is not reused for the greyed one.
TEST_F(ProgressBarTest, DisabledRoundedBarIsItsEnabledPictureGreyed) {
    HBar* bar = Add();
    bar->SetBackColor(Color::White);
    bar->SetBorderRadius(10);
    bar->SetFillColor(Color::FromArgb(227, 232, 238));
    bar->SetBorderColor(Color::FromArgb(123, 138, 154));
    bar->SetBorderThickness(1);
    bar->SetProgressColor(Color::FromArgb(111, 176, 255));
    bar->SetProgressColor2(Color::FromArgb(31, 95, 184));
    bar->SetValue(50);
    bar->SetShowText(true);
    bar->SetForeColor(Color::FromArgb(19, 35, 58));
    // Rendered before the bar is disabled; both the expected grey picture and the final check are
    // made from it.
    auto enabled = Render(*bar);
    Bitmap expected(enabled->GetWidth(), enabled->GetHeight());
    System::Windows::Forms::ControlPaint::DrawImageDisabled(*System::Drawing::Graphics::FromImage(expected), *enabled,
                                                            0, 0, Color::White);
    bar->SetEnabled(false);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        auto shot = Render(*bar);
        int worst = 0;
        for (int y = 0; y < shot->GetHeight(); ++y)
            for (int x = 0; x < shot->GetWidth(); ++x) {
                const Color a = shot->GetPixel(x, y), b = expected.GetPixel(x, y);
                // Keeps the largest difference of any single channel over the whole picture, so
                // one bad pixel is enough to fail.
                worst = std::max({worst, std::abs(a.GetR() - b.GetR()), std::abs(a.GetG() - b.GetG()),
                                  std::abs(a.GetB() - b.GetB())});
            }
        EXPECT_LE(worst, 2);
        // The part ends at 150, so X 250 is plain track with no smoothing or interpolation, where
        // no rounding is allowed for.
        ExpectPixel(*shot, 250, 15, expected.GetPixel(250, 15));
        ExpectPixel(*shot, 0, 0, Color::White);
    }
    // Enabled again: the progress part kept from the greyed paints is not
    // taken for the enabled one.
    bar->SetEnabled(true);
    EXPECT_TRUE(Orva::Test::SamePixels(*Render(*bar), *enabled));
}

TEST_F(ProgressBarTest, AnEmptyRangeIsEmptyOrFullNeverNaN) {
    HBar* bar = AddSolid();
    // With both limits at 0 a plain Value / Maximum would be 0 / 0. The bar must report 0 instead,
    // since a NaN would spread to the text, the rectangle and the SolidTransition colour.
    bar->SetMaximum(0);  // Minimum, Maximum and Value all 0
    EXPECT_EQ(bar->GetProgressTotalValue(), 0.0);
    EXPECT_EQ(bar->GetProgressPercentText(), "0%");
    auto shot = Render(*bar);
    ExpectPixel(*shot, 0, 15, Color::White);
    ExpectPixel(*shot, 299, 15, Color::White);
    bar->SetProgressBrushMode(BrushMode::SolidTransition);
    ExpectPixel(*Render(*bar), 0, 15, Color::White);

    bar->SetMaximum(100);
    // A Minimum above Maximum pulls Maximum and Value up to 120. The range is empty again, but 120
    // / 120 is 1, so this bar counts as full where the one at 0 counts as empty.
    bar->SetMinimum(120);  // Minimum = Maximum = Value = 120
    bar->SetProgressBrushMode(BrushMode::Solid);
    EXPECT_EQ(bar->GetProgressPercentText(), "100%");
    EXPECT_EQ(bar->GetProgressRectangle(), Rectangle(0, 0, 300, 30));
    shot = Render(*bar);
    ExpectPixel(*shot, 0, 15, Color::Red);
    ExpectPixel(*shot, 299, 15, Color::Red);
    bar->SetShowText(true);
    bar->SetBorderRadius(10);
    Render(*bar);  // paints without a division by zero

    VBar* vertical = AddSolid<VBar>({330, 10});
    // Same rule on the vertical bar: 150 is above the initial Maximum of 100, so all three become
    // 150 and the part covers the full height.
    vertical->SetMinimum(150);
    EXPECT_EQ(vertical->GetProgressRectangle(), Rectangle(0, 0, 30, 300));
}

TEST_F(ProgressBarTest, RadiusRuleAndShadow) {
    HBar* bar = Add();
    bar->SetBorderRadius(-5);
    EXPECT_EQ(bar->GetBorderRadius(), 0);
    bar->SetAutoRoundedCorners(true);
    EXPECT_EQ(bar->GetBorderRadius(), 14);  // 30 / 2 - 1
    const CM::PropertyInfo* radius = CM::TypeRegistry::Get<Orva2ProgressBar>().FindProperty("BorderRadius");
    ASSERT_TRUE(radius && radius->shouldSerialize);
    // While the radius is worked out from the bar's height it is not written by the designer; a
    // radius set by hand is.
    EXPECT_FALSE(radius->shouldSerialize(*bar));
    bar->SetBorderRadius(8);
    EXPECT_TRUE(radius->shouldSerialize(*bar));

    // With the shadow on, a radius makes the bar see-through at its corners.
    HBar* shadowed = Add({10, 60});
    shadowed->GetShadowDecoration()->SetEnabled(true);
    shadowed->SetBorderRadius(6);
    EXPECT_EQ(shadowed->GetBackColor(), Color::Transparent);
    auto replacement = std::make_shared<Suite::ShadowDecoration>(shadowed);
    shadowed->SetShadowDecoration(replacement);
    EXPECT_EQ(replacement->GetParent(), shadowed);
}

TEST_F(ProgressBarTest, TransparentBackgroundShowsTheSiblingBehind) {
    // A sibling of a colour different from the form's shows whether the corner really displays the
    // control behind it or merely the parent's background.
    auto* behind = form.Controls().Add(std::make_unique<System::Windows::Forms::Control>());
    behind->SetBounds(0, 0, 400, 100);
    behind->SetBackColor(Color::Green);
    HBar* bar = Add();
    // In Windows Forms a control added later lies behind the earlier ones. The explicit call makes
    // the stacking certain instead of leaving it to the order of the two additions.
    bar->BringToFront();
    bar->SetBorderRadius(10);
    bar->SetUseTransparentBackground(true);
    form.Show();
    Pump();
    auto shot = Snapshot(form);
    // The snapshot is of the whole form, so positions include the bar's offset of (10, 10): this
    // is the bar's own pixel (1, 1), and the next check is its middle, (150, 15).
    ExpectPixel(*shot, 11, 11, Color::Green, 10);  // outside the rounded corner
    ExpectPixel(*shot, 160, 25, kTrack);
}

TEST_F(ProgressBarTest, PointerStateFields) {
    HBar* bar = Add();
    HBar* other = Add({10, 60});
    EXPECT_EQ(bar->GetMouseState(), MouseState::OUT);
    EXPECT_FALSE(bar->GetIsHover());
    form.Show();
    Pump();
    int invalidated = 0;
    bar->Invalidated += [&] { ++invalidated; };
    System::Windows::Forms::InputDriver input(form);
    // Positions are in the form's coordinates: (50, 20) lies on the first bar, which spans X 10 to
    // 310 and Y 10 to 40, and (50, 200) lies below both bars.
    input.MoveTo(50, 20);
    EXPECT_EQ(bar->GetMouseState(), MouseState::HOVER);
    EXPECT_TRUE(bar->GetIsHover());
    input.Press();
    EXPECT_EQ(bar->GetMouseState(), MouseState::DOWN);
    input.Release();
    EXPECT_EQ(bar->GetMouseState(), MouseState::HOVER);
    input.MoveTo(50, 200);
    EXPECT_EQ(bar->GetMouseState(), MouseState::OUT);
    EXPECT_FALSE(bar->GetIsHover());
    // Focus leaving the bar counts as the pointer leaving it.
    bar->Focus();
    input.MoveTo(50, 20);
    ASSERT_TRUE(bar->GetFocused());
    // The pointer has not moved and is still over the first bar, so only the loss of focus can
    // have reset its state.
    other->Focus();
    EXPECT_EQ(bar->GetMouseState(), MouseState::OUT);
    EXPECT_FALSE(bar->GetIsHover());
    EXPECT_EQ(invalidated, 0);  // the pointer state does not repaint
}

TEST_F(ProgressBarTest, DesignerMetadata) {
    const CM::TypeInfo& info = CM::TypeRegistry::Get<Orva2ProgressBar>();
    EXPECT_EQ(info.GetDescription(), "An advanced progress bar control.");
    EXPECT_EQ(info.GetDefaultEvent(), "ValueChanged");
    EXPECT_TRUE(info.GetToolboxItem());
    EXPECT_EQ(info.GetToolboxBitmap(), "System.Windows.Forms.ProgressBar");
    const CM::TypeInfo& vertical = CM::TypeRegistry::Get<Orva2VProgressBar>();
    EXPECT_EQ(vertical.GetDescription(), "A vertical ProgressBar Control");
    EXPECT_EQ(vertical.GetToolboxBitmap(), "System.Windows.Forms.ProgressBar");

    // The rows stand in the order in which the type registers its own properties, and that order
    // is checked too. A new, removed or moved property therefore needs the same change here.
    struct Case {
        const char* name;
        const char* description;
        bool browsable;
    } cases[] = {
        {"AutoRoundedCorners", "If true, the border on the control is rounded off automatically.", true},
        {"BorderRadius", "The curve angle of the control on all angles.", true},
        {"BorderStyle", "The css-like style of the border. You can customize the border to meet your design needs.",
         true},
        {"BorderColor", "The control's border color.", true},
        {"BorderThickness", "The border thickness. The higher the value, the thicker the border.", true},
        {"IsDesignMode", "Gets a value that indicates whether the Component is currently in design mode.", false},
        {"CustomizableEdges", "Style the control's border sides.", true},
        {"ShadowDecoration", "Shadow property of the control.", true},
        {"UseTransparentBackground", "If true, the background will allow a transparent color.", true},
        {"TextRenderingHint", "This property allows you to change how text is printed onto the control.", true},
        {"TextOffset", "The control's text position.", true},
        {"TextAlign", "The control's text alignment.", true},
        {"ShowPercentage", "If true, the control's percentile value will be shown.", false},
        {"Maximum", "The control's maximum value.", true},
        {"Minimum", "The control's minimum value.", true},
        {"Value", "Gets or sets the current position of the progress bar.", true},
        {"Backwards", "If true, the control will progress in a backward direction.", true},
        {"Style", "The progress bar style.", true},
        {"ProgressColor", "The progress bar color.", true},
        {"ProgressColor2", "The progress bar second color in a gradient mode.", true},
        {"ProgressBrushMode", "The progress bar brush mode.", true},
        {"FillColor", "The BackColor that will fill the control.", true},
        {"GradientMode", "The gradient mode to be applied.", true},
        {"ProgressTotalValue", "The progress value.", false},
        {"ProgressTotalPercent", "The progress value represented as percentage.", false},
        {"ProgressPercentText", "Ther progress percentage text.", false},
        {"TextMode", "Allows you to change the text mode to Percentage, Value and Custom when ShowText = true.", true},
        {"ShowText", "Allows you to show or hide text.", true},
    };
    std::vector<std::string> order, expectedOrder;
    for (const auto& p : info.GetOwnProperties()) order.push_back(p.name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectedOrder.push_back(c.name);
        const CM::PropertyInfo* p = info.FindProperty(c.name);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->description, c.description);
        EXPECT_EQ(p->browsable, c.browsable);
        EXPECT_EQ(p->category, "");
    }
    // Compared once as a whole, so a registered property that has no row fails here even though
    // the loop over the rows cannot notice it.
    EXPECT_EQ(order, expectedOrder);
    // ShowPercentage only mirrors TextMode, so the designer must not write it out.
    // CustomizableEdges is an object whose own properties are written instead of the reference.
    EXPECT_EQ(info.FindProperty("ShowPercentage")->serializationVisibility,
              CM::DesignerSerializationVisibility::Hidden);
    EXPECT_EQ(info.FindProperty("CustomizableEdges")->serializationVisibility,
              CM::DesignerSerializationVisibility::Content);
    for (const char* name : {"IsDesignMode", "ProgressTotalValue", "ProgressTotalPercent", "ProgressPercentText"})
        EXPECT_TRUE(info.FindProperty(name)->IsReadOnly()) << name;

    // A new bar matches every designer default except the text rendering
    // hint (ClearTypeGridFit in the designer, SystemDefault at construction).
    HBar bar;
    auto properties = CM::TypeDescriptor::GetProperties(bar);
    std::vector<std::string> written;
    for (const Case& c : cases) {
        const CM::PropertyDescriptor* d = properties[c.name];
        ASSERT_TRUE(d) << c.name;
        // Only what the designer would write as a plain assignment is looked at, so the read-only
        // properties, ShowPercentage and CustomizableEdges drop out.
        if (d->IsReadOnly() || d->GetSerializationVisibility() != CM::DesignerSerializationVisibility::Visible)
            continue;
        if (d->ShouldSerializeValue(bar)) written.push_back(c.name);
    }
    EXPECT_EQ(written, (std::vector<std::string>{"TextRenderingHint"}));
    // Design mode follows the process-wide usage mode.
    EXPECT_FALSE(bar.IsDesignMode());
    // The scope object changes the mode until the end of the test, so it is created after the
    // check that the bar starts outside design mode.
    CM::UsageModeScope design(CM::LicenseUsageMode::Designtime);
    EXPECT_TRUE(bar.IsDesignMode());
}

// The rounded part's layer is kept between paints and painted again only
// when the part, its brush or the bar's size change: each change below,
// painted right after the bar's old look, gives the pixels of the same bar
// painted when the kept layer last held another bar's part.
TEST_F(ProgressBarTest, RepaintsReuseTheKeptPartOnlyWhenNothingOfItChanged) {
    // The changes are plain function pointers, which lambdas without captures convert to. That
    // lets the loop below recognise single entries by comparing pointers.
    struct Change {
        const char* what;
        void (*apply)(HBar&);
    } changes[] = {
        {"nothing", [](HBar&) {}},
        {"value", [](HBar& b) { b.SetValue(61); }},
        {"first colour", [](HBar& b) { b.SetProgressColor(Color::FromArgb(10, 200, 30)); }},
        {"second colour", [](HBar& b) { b.SetProgressColor2(Color::FromArgb(250, 220, 0)); }},
        {"gradient mode", [](HBar& b) { b.SetGradientMode(LinearGradientMode::Vertical); }},
        {"brush mode", [](HBar& b) { b.SetProgressBrushMode(BrushMode::Solid); }},
        {"transition percent",
         [](HBar& b) {
             b.SetProgressBrushMode(BrushMode::SolidTransition);
             b.SetValue(50);
         }},
        {"radius", [](HBar& b) { b.SetBorderRadius(6); }},
        {"square corner", [](HBar& b) { b.GetCustomizableEdges()->SetBottomRight(false); }},
        {"width", [](HBar& b) { b.SetSize(Size(230, 30)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        HBar* bar = Add();
        bar->SetSize(Size(200, 30));
        bar->SetBorderRadius(10);
        bar->SetProgressColor(Color::FromArgb(255, 40, 90));
        bar->SetProgressColor2(Color::FromArgb(20, 60, 250));
        // Entry 6 is the transition case, found by its index, so the table must not be reordered
        // without changing this line. It starts in SolidTransition at 49, so that the change to 50
        // moves the percent and nothing about the brush mode.
        if (change.apply == changes[6].apply) {
            bar->SetProgressBrushMode(BrushMode::SolidTransition);
            bar->SetValue(49);
        } else {
            bar->SetValue(50);
        }
        // Besides giving the picture to compare with, this paint leaves the old look's layer
        // behind, which the next paint must not take over by mistake.
        auto before = Render(*bar);
        change.apply(*bar);
        auto shot = Render(*bar);
        // Another bar's part takes the kept layer; the bar then paints its own afresh.
        HBar* other = Add({10, 100});
        other->SetSize(Size(90, 20));
        other->SetValue(70);
        // The picture itself is not needed; the call is made for its effect on the kept layer.
        Render(*other);
        auto expected = Render(*bar);
        int differing = 0, changed = 0;
        for (int y = 0; y < shot->GetHeight(); ++y)
            for (int x = 0; x < shot->GetWidth(); ++x) {
                if (shot->GetPixel(x, y).ToArgb() != expected->GetPixel(x, y).ToArgb() && differing++ < 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << Orva::Test::Argb(shot->GetPixel(x, y))
                                  << " instead of " << Orva::Test::Argb(expected->GetPixel(x, y));
                // The width case makes the bar grow from 200 to 230, so columns the earlier
                // picture does not have are left out.
                if (x < before->GetWidth() && before->GetPixel(x, y).ToArgb() != shot->GetPixel(x, y).ToArgb())
                    ++changed;
            }
        EXPECT_EQ(differing, 0);
        // Each change shows (so the kept layer could have been wrong).
        if (change.apply != changes[0].apply) {
            // A change without a visible effect would let a stale layer pass unnoticed, so the row
            // would prove nothing. Entry 0, the unchanged bar, is the one exception.
            EXPECT_GT(changed, 0);
        }
        bar->Dispose();
        other->Dispose();
    }
}

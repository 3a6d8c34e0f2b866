// The mouse on the native scroll bars drawn in a control's edge: arrow and
// track presses (with the repeat on the manual clock), thumb drags, the
// messages they send, and an auto-scrolling form that draws and hit-tests
// its own bars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Color.h"
#include "platform/forms/Form.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/Panel.h"
#include "platform/forms/TextBox.h"
#include "platform/native/NativeConstants.h"
#include "platform/system/WeakRef.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
namespace N = System::Native;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// A panel of 200 x 100 at (10, 10) scrolling a child 500 px tall: range
// 0 .. 499, page 100, small change 5. Its vertical bar lies at x 193 .. 209
// of the form; arrows at y 10 .. 26 and 93 .. 109; the 66-pixel track
// between them holds a 13-pixel thumb.
class NativeBarMouseTest : public Orva::Test::FormsFixture {
protected:
    NativeBarMouseTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        panel = form.Controls().Add(std::make_unique<Panel>());
        panel->SetBounds(10, 10, 200, 100);
        panel->SetAutoScroll(true);
        Control* child = panel->Controls().Add(std::make_unique<Control>());
        child->SetBounds(0, 0, 50, 500);
        panel->Scroll += [this](ScrollEventArgs& e) { types.push_back(e.GetType()); };
        form.Show();
        Pump();
    }
    int Value() const { return panel->GetVerticalScroll().GetValue(); }

    Form form;
    InputDriver input;
    Panel* panel = nullptr;
    std::vector<ScrollEventType> types;
};

TEST_F(NativeBarMouseTest, AnArrowPressStepsRepeatsWhileHeldAndEndsAtTheRelease) {
    ASSERT_EQ(panel->GetScrollBarRectangle(N::SB_VERT), Rectangle(183, 0, 17, 100));
    input.MoveTo(200, 100);
    input.Press();
    EXPECT_EQ(Value(), 5);
    Application::AdvanceTime(399);
    EXPECT_EQ(Value(), 5);  // the first repeat comes after 4/5 of the double-click time
    Application::AdvanceTime(1);
    EXPECT_EQ(Value(), 10);
    Application::AdvanceTime(100);  // then every tenth of it
    EXPECT_EQ(Value(), 20);
    // Off the arrow the repeat waits; back on it, it goes on.
    input.MoveTo(300, 200);
    Application::AdvanceTime(100);
    EXPECT_EQ(Value(), 20);
    input.MoveTo(200, 100);
    Application::AdvanceTime(50);
    EXPECT_EQ(Value(), 25);
    input.Release();
    Application::AdvanceTime(500);
    EXPECT_EQ(Value(), 25);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), ScrollEventType::SmallIncrement);
    EXPECT_EQ(types.back(), ScrollEventType::EndScroll);
    // The top arrow steps back.
    input.Click(Point(200, 15));
    EXPECT_EQ(Value(), 20);
}

TEST_F(NativeBarMouseTest, ATrackPressPagesUntilTheThumbReachesThePointer) {
    input.MoveTo(200, 80);  // on the track, below the thumb
    input.Press();
    EXPECT_EQ(Value(), 100);
    EXPECT_EQ(types, std::vector<ScrollEventType>{ScrollEventType::LargeIncrement});
    Application::AdvanceTime(400);
    EXPECT_EQ(Value(), 200);
    Application::AdvanceTime(100);
    EXPECT_EQ(Value(), 400);  // the last page: the thumb now lies under the pointer
    Application::AdvanceTime(500);
    EXPECT_EQ(Value(), 400);
    input.Release();
    EXPECT_EQ(types.back(), ScrollEventType::EndScroll);
    // Above the thumb the track pages back.
    input.Click(Point(200, 30));
    EXPECT_EQ(Value(), 300);
}

TEST_F(NativeBarMouseTest, AThumbDragTracksThePositionAndSetsItAtTheRelease) {
    input.MoveTo(200, 32);  // on the thumb (y 27 .. 39), 5 px into it
    input.Press();
    EXPECT_TRUE(types.empty());
    input.MoveTo(200, 58);  // the thumb's start 26 px down the 53 px it can travel
    EXPECT_EQ(Value(), 196);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.back(), ScrollEventType::ThumbTrack);
    input.MoveTo(200, 500);  // far below: the last position
    EXPECT_EQ(Value(), 400);
    input.MoveTo(200, 58);
    input.Release();
    EXPECT_EQ(Value(), 196);
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[types.size() - 2], ScrollEventType::ThumbPosition);
    EXPECT_EQ(types.back(), ScrollEventType::EndScroll);
    // The pointer goes back to the controls after the release.
    input.Click(Point(50, 50));
    EXPECT_EQ(Value(), 196);
}

TEST_F(NativeBarMouseTest, AControlDisposedDuringAPressEndsTheTrackingQuietly) {
    System::WeakRef<Panel> ref(panel);
    input.MoveTo(200, 100);
    input.Press();
    panel->Dispose();
    Application::AdvanceTime(1000);
    input.MoveTo(200, 60);
    input.Release();
    EXPECT_TRUE(ref.Get() == nullptr || ref.Get()->IsDisposed());
}

// A text box that counts the scroll messages its bars send it.
class CountingTextBox : public TextBox {
public:
    int vscrolls = 0;

protected:
    void WmVScroll(Message& m) override {
        ++vscrolls;
        TextBox::WmVScroll(m);
    }
};

TEST_F(NativeBarMouseTest, ADisabledBarTakesNoClicksAndAnEnabledOneScrollsATextBox) {
    auto* box = form.Controls().Add(std::make_unique<CountingTextBox>());
    box->SetMultiline(true);
    box->SetScrollBars(ScrollBars::Vertical);
    box->SetBounds(220, 10, 120, 80);
    box->SetText("one line");
    Pump();
    const Rectangle bar = box->GetScrollBarRectangle(N::SB_VERT);
    ASSERT_FALSE(bar.IsEmpty());  // shown, but disabled: nothing to scroll
    const Point arrow(220 + bar.X + 8, 10 + bar.GetBottom() - 4);
    input.Click(arrow);
    EXPECT_EQ(box->vscrolls, 0);
    std::string text;
    for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + "\n";
    box->SetText(text);
    Pump();
    Application::AdvanceTime(1000);
    input.Click(arrow);
    EXPECT_EQ(box->vscrolls, 2);  // SB_LINEDOWN, then SB_ENDSCROLL
    EXPECT_EQ(box->GetFirstVisibleLine(), 1);
}

TEST_F(NativeBarMouseTest, AnAutoScrollingFormDrawsItsBarsAndTheMouseScrollsIt) {
    panel->Dispose();
    Pump();
    form.SetAutoScroll(true);
    Control* tall = form.Controls().Add(std::make_unique<Control>());
    tall->SetBounds(0, 0, 50, 900);
    Pump();
    const Rectangle bar = form.GetScrollBarRectangle(N::SB_VERT);
    ASSERT_FALSE(bar.IsEmpty());
    EXPECT_EQ(bar.GetRight(), form.GetWidth());
    auto shot = Snapshot(form);
    ASSERT_EQ(shot->GetWidth(), form.GetWidth());
    const int x = bar.X + bar.Width / 2;
    Orva::Test::ExpectPixel(*shot, x, bar.Y + 17 + 4, Color::FromArgb(205, 205, 205));    // thumb
    Orva::Test::ExpectPixel(*shot, x, bar.GetBottom() - 17 - 4, Color::FromArgb(240, 240, 240));  // track
    input.Click(Point(x, bar.GetBottom() - 5));
    EXPECT_EQ(form.GetVerticalScroll().GetValue(), form.GetVerticalScroll().GetSmallChange());
    Pump();
    shot = Snapshot(form);
    // The track press pages down and the thumb moves with it.
    input.Click(Point(x, bar.GetBottom() - 17 - 4));
    EXPECT_GT(form.GetVerticalScroll().GetValue(), form.GetVerticalScroll().GetSmallChange());
}

}  // namespace

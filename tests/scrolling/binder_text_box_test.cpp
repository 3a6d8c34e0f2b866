// The text box binders: native mode (range and position from the box's
// SCROLLINFO, the bar over the box's own bar, a drag posting the position),
// text-measuring mode (a range in pixels from the measured text, with word
// wrap on and off, a text box scrolled by lines and a rich text box by
// pixels), the mode chosen afresh at every sync, emptying the text, the
// Orva2TextBox placement, positions above 16 bits, and the events that
// resynchronise.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/containers/scrolling/BindRichTextBoxScrollBar.h"
#include "controls/containers/scrolling/BindTextBoxScrollBar.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "controls/input/Orva2TextBox.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/StringFormat.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SystemInformation.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using namespace Orva::Qiv::WinForms;
using namespace Orva::Qiv::WinForms::Helpers;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
namespace N = System::Native;

namespace {

std::string Lines(int count, const std::string& word = "line") {
    std::string s;
    for (int i = 0; i < count; ++i) s += word + " " + std::to_string(i) + (i + 1 < count ? "\n" : "");
    return s;
}

class TextBoxBinderTest : public Orva::Test::FormsFixture {
protected:
    TextBoxBinderTest() : input(form) {
        form.SetClientSize(Size(500, 400));
        form.Show();
    }
    template <class T = TextBox>
    T* AddBox(Rectangle bounds) {
        auto* box = form.Controls().Add(std::make_unique<T>());
        box->SetMultiline(true);
        box->SetBounds(bounds);
        return box;
    }
    Orva2VScrollBar* AddVBar() { return form.Controls().Add(std::make_unique<Orva2VScrollBar>()); }
    Orva2HScrollBar* AddHBar() { return form.Controls().Add(std::make_unique<Orva2HScrollBar>()); }
    static int HeightOfA(Control& c) {
        auto g = c.CreateGraphics();
        return static_cast<int>(g->MeasureString("A", c.GetFont()).Height);
    }
    // Drags the bar's thumb along its track (pointer moves in steps).
    void DragThumb(Orva2VScrollBar& bar, int dy) {
        int y = 0;
        while (y < bar.GetHeight() && !bar.HitTest({bar.GetWidth() / 2, y})) ++y;
        ASSERT_LT(y, bar.GetHeight()) << "no thumb";
        const Point start = form.PointToClient(bar.PointToScreen({bar.GetWidth() / 2, y + 2}));
        input.MoveTo(start);
        input.Press();
        for (int i = 1; i <= 4; ++i) input.MoveTo(start.X, start.Y + dy * i / 4);
        input.Release();
        Pump();
    }

    Form form;
    InputDriver input;
};

TEST_F(TextBoxBinderTest, NativeModeMirrorsTheBoxAndADragScrollsItByLines) {
    TextBox* box = AddBox({10, 10, 200, 150});
    box->SetScrollBars(ScrollBars::Vertical);
    box->SetText(Lines(100));
    Orva2VScrollBar* bar = AddVBar();
    BindTextBoxScrollBar binder(box, bar, true);
    EXPECT_FALSE(binder.UsesTextMetrics());

    // Over the box's own bar, inset by the border.
    const int width = std::max(18, SystemInformation::GetVerticalScrollBarWidth());
    EXPECT_EQ(bar->GetBounds(), Rectangle(10 + 200 - width - 1, 11, width, 148));
    EXPECT_TRUE(bar->GetVisible());
    EXPECT_EQ(form.Controls().GetChildIndex(bar), 0);
    EXPECT_EQ(bar->GetMinimum(), 0);
    EXPECT_EQ(bar->GetMaximum(), 99);
    EXPECT_EQ(bar->GetSmallChange(), 1);
    EXPECT_EQ(bar->GetLargeChange(), box->GetVisibleLineCount());

    // The box scrolls: the bar follows on the next event.
    N::SendMessage(box->GetHandle(), N::WM_VSCROLL, N::MAKEWPARAM(N::SB_THUMBPOSITION, 30), 0);
    binder.UpdateScrollBar();
    EXPECT_EQ(bar->GetValue(), 30);

    // A drag of the bar posts SB_THUMBPOSITION: the box moves by lines.
    DragThumb(*bar, 40);
    EXPECT_GT(bar->GetValue(), 30);
    EXPECT_EQ(box->GetFirstVisibleLine(), std::min(bar->GetValue(), 100 - box->GetVisibleLineCount()));

    // Typing at the end (the caret scrolled into view) moves the bar.
    box->Focus();
    input.PressKey(Keys::Control | Keys::End);
    EXPECT_EQ(bar->GetValue(), 100 - box->GetVisibleLineCount());

    // Without native bars the bar hides (the box reports no range).
    box->SetScrollBars(ScrollBars::None);
    binder.UpdateScrollBar();
    EXPECT_FALSE(bar->GetVisible());
}

TEST_F(TextBoxBinderTest, ARichTextBoxIsScrolledByPixelsInBothModes) {
    RichTextBox* box = AddBox<RichTextBox>({10, 10, 200, 150});
    box->SetText(Lines(100));
    Orva2VScrollBar* bar = AddVBar();
    BindRichTextBoxScrollBar binder(box, bar, true);
    const int lh = box->GetFont().GetHeight();
    EXPECT_EQ(bar->GetMaximum(), 100 * lh + 2 - 1);
    EXPECT_EQ(bar->GetLargeChange(), box->GetClientSize().Height);
    DragThumb(*bar, 30);
    EXPECT_GT(bar->GetValue(), 0);
    EXPECT_EQ(box->GetVerticalOffset(), bar->GetValue());

    // Measuring: the posted position is the pixel value itself.
    box->SetScrollBars(RichTextBoxScrollBars::None);
    Orva2VScrollBar* own = AddVBar();
    BindRichTextBoxScrollBar measuring(box, own, false);
    EXPECT_TRUE(measuring.UsesTextMetrics());
    own->SetValue(123);
    Pump();
    EXPECT_EQ(box->GetVerticalOffset(), 123);
}

TEST_F(TextBoxBinderTest, MeasuringModeTakesItsRangeFromTheTextWithAndWithoutWordWrap) {
    TextBox* box = AddBox({10, 10, 160, 120});
    const std::string text = Lines(30, "some words that wrap in a narrow box");
    box->SetText(text);
    Orva2VScrollBar* vbar = AddVBar();
    Orva2HScrollBar* hbar = AddHBar();
    vbar->SetBounds(300, 10, 18, 120);
    hbar->SetBounds(10, 300, 160, 18);
    BindTextBoxScrollBar vertical(box, vbar, false);
    BindTextBoxScrollBar horizontal(box, hbar, false);
    ASSERT_TRUE(vertical.UsesTextMetrics());
    // The application's placement is kept.
    EXPECT_EQ(vbar->GetBounds(), Rectangle(300, 10, 18, 120));

    const int a = HeightOfA(*box);
    auto measure = [&](float width, float height, bool wrap) {
        auto g = box->CreateGraphics();
        System::Drawing::StringFormat format(wrap ? System::Drawing::StringFormatFlags::LineLimit
                                                  : System::Drawing::StringFormatFlags::NoWrap);
        return g->MeasureString(text, box->GetFont(), System::Drawing::SizeF(width, height), &format);
    };
    // The bar takes a SmallChange only below its LargeChange: the first
    // sync met the bar's initial LargeChange of 10, the next one lands it.
    vertical.UpdateScrollBar();
    const int wrappedHeight = static_cast<int>(measure(160, 0, true).Height);
    EXPECT_EQ(vbar->GetMaximum(), wrappedHeight);
    EXPECT_EQ(vbar->GetSmallChange(), a);
    EXPECT_EQ(vbar->GetLargeChange(), 120 - a);
    EXPECT_EQ(hbar->GetLargeChange(), 160 + a);

    box->SetWordWrap(false);
    vertical.UpdateScrollBar();
    horizontal.UpdateScrollBar();
    const int straightHeight = static_cast<int>(measure(160, 0, false).Height);
    EXPECT_LT(straightHeight, wrappedHeight);
    EXPECT_EQ(vbar->GetMaximum(), straightHeight);
    EXPECT_EQ(hbar->GetMaximum(), static_cast<int>(measure(0, 120, false).Width));

    // Dragging to pixel v scrolls the box to line v / line height; the bar
    // keeps the pixel position.
    vbar->SetValue(5 * a + 2);
    Pump();
    EXPECT_EQ(box->GetFirstVisibleLine(), 5);
    vertical.UpdateScrollBar();
    EXPECT_EQ(vbar->GetValue(), 5 * a + 2);

    // Emptying the text leaves nothing to scroll.
    box->SetText("");
    EXPECT_EQ(vbar->GetMaximum(), vbar->GetLargeChange());

    // A bar of its own switches the binder to native mode at the next event.
    box->SetText(text);
    box->SetScrollBars(ScrollBars::Vertical);
    box->SetHeight(121);
    EXPECT_FALSE(vertical.UsesTextMetrics());
    EXPECT_EQ(vbar->GetMaximum(), box->GetLineCount() - 1);
}

TEST_F(TextBoxBinderTest, AnOrva2TextBoxGetsTheBarOverItsInnerBoxInItsContainersCoordinates) {
    auto* box = form.Controls().Add(std::make_unique<Orva2TextBox>());
    box->SetBounds(40, 30, 220, 160);
    box->SetMultiline(true);
    box->SetScrollBars(ScrollBars::Vertical);
    box->SetText(Lines(50));
    PlaceholderTextBox* inner = box->GetOwner();
    Orva2VScrollBar* bar = AddVBar();
    Orva2HScrollBar* hbar = AddHBar();
    BindTextBoxScrollBar binder(box, bar, true);
    const int width = std::max(18, SystemInformation::GetVerticalScrollBarWidth());
    EXPECT_EQ(bar->GetParent(), &form);  // never moved into the text box
    EXPECT_EQ(bar->GetBounds(), Rectangle(40 + inner->GetLeft() + inner->GetWidth() - width, 30 + inner->GetTop(),
                                          width, inner->GetHeight()));
    EXPECT_EQ(bar->GetMaximum(), inner->GetLineCount() - 1);

    box->SetScrollBars(ScrollBars::Both);
    inner->SetWordWrap(false);
    BindTextBoxScrollBar horizontal(box, hbar, true);
    const int height = std::max(18, SystemInformation::GetHorizontalScrollBarHeight());
    EXPECT_EQ(hbar->GetBounds(), Rectangle(40 + inner->GetLeft(), 30 + inner->GetTop() + inner->GetHeight() - height,
                                           inner->GetWidth() - width, height));

    // Moving the box moves the bar with it.
    box->SetLocation({60, 30});
    EXPECT_EQ(bar->GetLeft(), 60 + inner->GetLeft() + inner->GetWidth() - width);
}

TEST_F(TextBoxBinderTest, PositionsAboveSixteenBitsReachTheBoxWhole) {
    RichTextBox* rich = AddBox<RichTextBox>({10, 10, 200, 150});
    rich->SetText(Lines(6000));
    ASSERT_GT(rich->GetLineCount() * rich->GetFont().GetHeight(), 70000);
    Orva2VScrollBar* bar = AddVBar();
    BindRichTextBoxScrollBar binder(rich, bar, true);
    bar->SetValue(70000);
    Pump();
    EXPECT_EQ(rich->GetVerticalOffset(), 70000);

    TextBox* box = AddBox({220, 10, 200, 150});
    box->SetScrollBars(ScrollBars::Vertical);
    std::string many(70000, '\n');
    box->SetText(many);
    Orva2VScrollBar* lines = AddVBar();
    BindTextBoxScrollBar byLines(box, lines, true);
    lines->SetValue(66000);
    Pump();
    EXPECT_EQ(box->GetFirstVisibleLine(), 66000);
    // Out of the bar's range: nothing moves.
    lines->SetValue(1);
    Pump();
    EXPECT_EQ(box->GetFirstVisibleLine(), 1);
}

TEST_F(TextBoxBinderTest, TheBoxsEventsResynchroniseAndAMoveWithoutAButtonDoesNot) {
    TextBox* box = AddBox({10, 10, 200, 150});
    box->SetText(Lines(40, "words enough to wrap in this box"));
    Orva2VScrollBar* bar = AddVBar();
    bar->SetBounds(300, 10, 18, 150);
    BindTextBoxScrollBar binder(box, bar, false);
    ASSERT_TRUE(binder.UsesTextMetrics());
    const int before = bar->GetMaximum();
    // A change the binder cannot see by itself: the font grows.
    box->SetFont(System::Drawing::Font("Segoe UI", 14.0f));
    EXPECT_GT(bar->GetMaximum(), before);
    const int afterFont = bar->GetMaximum();
    // Typing resynchronises.
    box->Focus();
    input.PressKey(Keys::Control | Keys::End);
    input.PressKey(Keys::Return, "\r");
    EXPECT_GT(bar->GetMaximum(), afterFont);
    // A move with the button held resynchronises (a selection dragged past
    // the edge); a hover move does not.
    const Point inside = form.PointToClient(box->PointToScreen({20, 20}));
    input.MoveTo(inside);
    input.Press();
    const int pressed = bar->GetMaximum();
    box->SetWordWrap(false);  // not an event the binder follows
    input.MoveTo(inside.X + 6, inside.Y);
    EXPECT_LT(bar->GetMaximum(), pressed);
    input.Release();
    box->SetWordWrap(true);
    binder.UpdateScrollBar();
    const int synced = bar->GetMaximum();
    box->SetWordWrap(false);
    input.MoveTo(inside.X + 9, inside.Y);
    EXPECT_EQ(bar->GetMaximum(), synced);
}

TEST_F(TextBoxBinderTest, APlatformBarAndNullArgumentsFollowTheFrame) {
    TextBox* box = AddBox({10, 10, 200, 150});
    box->SetScrollBars(ScrollBars::Vertical);
    box->SetText(Lines(30));
    auto* bar = form.Controls().Add(std::make_unique<VScrollBar>());
    BindTextBoxScrollBar binder(box, bar, true);
    EXPECT_EQ(bar->GetMaximum(), 29);
    EXPECT_EQ(binder.GetScrollOrientation(), ScrollOrientation::VerticalScroll);
    BindTextBoxScrollBar unbound(static_cast<TextBox*>(nullptr), bar, true);
    EXPECT_FALSE(unbound.IsBound());
    unbound.UpdateScrollBar();
    binder.Dispose();
    box->SetText(Lines(60));
    EXPECT_EQ(bar->GetMaximum(), 29);  // no longer follows
    binder.UpdateScrollBar();
    EXPECT_EQ(bar->GetMaximum(), 59);
}

}  // namespace

// The text boxes as editors, driven through the synthetic input driver:
// typing, the caret over multi-byte characters, selection by keys and by
// the mouse, the clipboard, line breaks, paging, the caret's blink; edits
// laying out only what they touch (the same lines as a fresh layout); the
// rich text box's scrolling in pixels; the scroll messages, whole positions
// above 16 bits included.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/KnownColor.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/Form.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Size;
namespace N = System::Native;

namespace {

class TextBoxEditingTest : public Orva::Test::FormsFixture {
protected:
    TextBoxEditingTest() : input(form) { form.SetClientSize(Size(400, 300)); }

    template <class T = TextBox>
    T& Box(bool multiline = true, Size size = Size(200, 120)) {
        auto* box = form.Controls().Add(std::make_unique<T>());
        box->SetMultiline(multiline);
        box->SetBounds(10, 10, size.Width, size.Height);
        if (!form.GetVisible()) form.Show();
        return *box;
    }
    // A point of the box's client area in form coordinates.
    Point At(Control& c, Point client) { return form.PointToClient(c.PointToScreen(client)); }
    void Focus(TextBoxBase& box) { input.Click(At(box, {2, 2})); }

    Form form;
    InputDriver input;
};

TEST_F(TextBoxEditingTest, TypingEditsAtTheCaretAndTheCaretStepsOverWholeCharacters) {
    TextBox& box = Box(false);
    Focus(box);
    input.Type("aé€😀b");  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(box.GetText(), "aé€😀b");
    for (int expected : {11, 10, 6, 3, 1, 0}) {
        EXPECT_EQ(box.GetCaretIndex(), expected);
        input.PressKey(Keys::Left);
    }
    EXPECT_EQ(box.GetCaretIndex(), 0);
    input.PressKey(Keys::Right);
    input.PressKey(Keys::Right);
    EXPECT_EQ(box.GetCaretIndex(), 3);
    input.PressKey(Keys::Delete);  // the euro sign, all three bytes
    EXPECT_EQ(box.GetText(), "aé😀b");
    input.PressKey(Keys::Back, "\b");  // é, both bytes
    EXPECT_EQ(box.GetText(), "a😀b");

    // An offset inside a character moves back to its start.
    box.SetSelectionStart(2);
    EXPECT_EQ(box.GetSelectionStart(), 1);
    box.Select(2, 1);
    EXPECT_EQ(box.GetSelectionStart(), 1);
    EXPECT_EQ(box.GetSelectedText(), "");

    // Invalid bytes and NUL come in as U+FFFD.
    box.SetText(std::string("x\xff" "y") + std::string(1, '\0') + "z\xe2\x82");
    EXPECT_EQ(box.GetText(), "x\xEF\xBF\xBDy\xEF\xBF\xBDz\xEF\xBF\xBD\xEF\xBF\xBD");
    box.SelectAll();
    box.Paste(std::string("ok\xc0"));
    EXPECT_EQ(box.GetText(), "ok\xEF\xBF\xBD");
}

TEST_F(TextBoxEditingTest, ShiftAndArrowsSelectAndTypingReplacesTheSelection) {
    TextBox& box = Box(true);
    Focus(box);
    input.Type("one two\nthree");
    EXPECT_EQ(box.GetLines(), (std::vector<std::string>{"one two", "three"}));
    input.PressKey(Keys::Home);
    EXPECT_EQ(box.GetCaretIndex(), 8);
    input.PressKey(Keys::Shift | Keys::End);
    EXPECT_EQ(box.GetSelectedText(), "three");
    input.PressKey(Keys::Shift | Keys::Up);  // the caret goes up to the same x, the anchor stays
    EXPECT_EQ(box.GetLineFromCharIndex(box.GetCaretIndex()), 0);
    EXPECT_EQ(box.GetSelectionStart() + box.GetSelectionLength(), 8);  // the anchor, now the end
    input.PressKey(Keys::Shift | Keys::Home);
    EXPECT_EQ(box.GetSelectedText(), "one two\n");
    input.Type("X two");
    EXPECT_EQ(box.GetText(), "X twothree");
    input.PressKey(Keys::Control | Keys::A);
    EXPECT_EQ(box.GetSelectionLength(), 10);
    input.PressKey(Keys::Left);  // collapses to the start
    EXPECT_EQ(box.GetSelectionLength(), 0);
    EXPECT_EQ(box.GetCaretIndex(), 0);
    input.PressKey(Keys::Control | Keys::Right);
    EXPECT_EQ(box.GetCaretIndex(), 2);
    input.PressKey(Keys::Control | Keys::Shift | Keys::End);
    EXPECT_EQ(box.GetSelectedText(), "twothree");
    input.PressKey(Keys::Delete);
    EXPECT_EQ(box.GetText(), "X ");

    // Enter breaks the line in a multi-line box only.
    input.PressKey(Keys::Return, "\r");
    input.Type("end");
    EXPECT_EQ(box.GetText(), "X \nend");
    TextBox& single = Box(false);
    single.SetTop(150);
    Focus(single);
    input.Type("a\rb");
    EXPECT_EQ(single.GetText(), "ab");

    // MaxLength limits typing, counted in characters.
    box.SetMaxLength(9);
    Focus(box);
    input.PressKey(Keys::Control | Keys::End);
    input.Type("éééé");
    EXPECT_EQ(box.GetText(), "X \nendééé");
    box.SetMaxLength(0);  // no limit
    input.Type("ok");
    EXPECT_EQ(box.GetText(), "X \nendéééok");
}

TEST_F(TextBoxEditingTest, TheClipboardCarriesTextBetweenBoxes) {
    TextBox& from = Box(true);
    TextBox& to = Box(true);
    to.SetTop(140);
    from.SetText("copy me\nand me");
    Focus(from);
    input.PressKey(Keys::Control | Keys::A);
    input.PressKey(Keys::Control | Keys::C);
    EXPECT_EQ(Clipboard::GetText(), "copy me\nand me");
    Focus(to);
    input.PressKey(Keys::Control | Keys::V);
    input.PressKey(Keys::Control | Keys::V);
    EXPECT_EQ(to.GetText(), "copy me\nand mecopy me\nand me");

    // Cut removes; a read-only box copies but keeps its text.
    to.Select(0, 5);
    input.PressKey(Keys::Control | Keys::X);
    EXPECT_EQ(Clipboard::GetText(), "copy ");
    EXPECT_EQ(to.GetText(), "me\nand mecopy me\nand me");
    from.SetReadOnly(true);
    Focus(from);
    input.PressKey(Keys::Control | Keys::A);
    input.PressKey(Keys::Control | Keys::X);
    EXPECT_EQ(from.GetText(), "copy me\nand me");
    EXPECT_EQ(Clipboard::GetText(), "copy me\nand me");
    input.PressKey(Keys::Control | Keys::V);
    EXPECT_EQ(from.GetText(), "copy me\nand me");

    // A single-line box takes the first line of what it pastes.
    TextBox& single = Box(false);
    single.SetTop(270);
    Focus(single);
    input.PressKey(Keys::Shift | Keys::Insert);
    EXPECT_EQ(single.GetText(), "copy me");
    EXPECT_THROW(Clipboard::SetText(""), System::ArgumentNullException);
}

TEST_F(TextBoxEditingTest, TheMouseSelectsByDraggingShiftClickingAndDoubleClicking) {
    TextBox& box = Box(true, Size(300, 120));
    box.SetText("hello wide world\nsecond line");
    const int lh = box.GetFont().GetHeight();
    Focus(box);
    const Point wide = box.GetPositionFromCharIndex(6);
    const Point world = box.GetPositionFromCharIndex(11);
    input.MoveTo(At(box, {wide.X + 1, wide.Y + lh / 2}));
    input.Press();
    input.MoveTo(At(box, {world.X + 1, world.Y + lh / 2}));
    input.Release();
    EXPECT_EQ(box.GetSelectedText(), "wide ");
    // Shift+click extends from the anchor.
    input.KeyDown(Keys::ShiftKey);
    input.Click(At(box, {2, lh + lh / 2}));
    input.KeyUp(Keys::ShiftKey);
    EXPECT_EQ(box.GetSelectedText(), "wide world\n");
    // A double click takes the word.
    System::Windows::Forms::Application::AdvanceTime(1000);
    input.DoubleClick(At(box, {world.X + 3, world.Y + lh / 2}));
    EXPECT_EQ(box.GetSelectedText(), "world");
    // Dragging below the box selects on and scrolls the text.
    std::string many;
    for (int i = 0; i < 40; ++i) many += "row " + std::to_string(i) + "\n";
    box.SetText(many);
    System::Windows::Forms::Application::AdvanceTime(1000);
    input.MoveTo(At(box, {2, 2}));
    input.Press();
    input.MoveTo(At(box, {2, box.GetClientSize().Height + 5}));
    input.MoveTo(At(box, {2, box.GetClientSize().Height + 6}));
    input.Release();
    EXPECT_GT(box.GetFirstVisibleLine(), 0);
    EXPECT_GT(box.GetSelectionLength(), 0);
    EXPECT_EQ(box.GetSelectionStart(), 0);
}

TEST_F(TextBoxEditingTest, PagingMovesTheCaretAndTheViewByWhatFits) {
    TextBox& box = Box(true);
    box.SetScrollBars(ScrollBars::Vertical);
    std::string text;
    for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + (i + 1 < 60 ? "\n" : "");
    box.SetText(text);
    Focus(box);
    input.PressKey(Keys::Control | Keys::Home);
    const int page = box.GetVisibleLineCount();
    input.PressKey(Keys::PageDown);
    EXPECT_EQ(box.GetLineFromCharIndex(box.GetCaretIndex()), page);
    EXPECT_EQ(box.GetFirstVisibleLine(), page);
    EXPECT_EQ(N::GetScrollPos(box.GetHandle(), N::SB_VERT), page);
    input.PressKey(Keys::Shift | Keys::PageDown);
    EXPECT_EQ(box.GetLineFromCharIndex(box.GetCaretIndex()), 2 * page);
    input.PressKey(Keys::PageUp);
    EXPECT_EQ(box.GetLineFromCharIndex(box.GetCaretIndex()), page);
    EXPECT_EQ(box.GetSelectionLength(), 0);
    input.PressKey(Keys::Control | Keys::End);
    EXPECT_EQ(box.GetFirstVisibleLine(), 60 - page);

    // The wheel scrolls three lines a notch and leaves the caret.
    const int caret = box.GetCaretIndex();
    input.MoveTo(At(box, {20, 20}));
    input.Wheel(2);
    EXPECT_EQ(box.GetFirstVisibleLine(), 60 - page - 6);
    EXPECT_EQ(box.GetCaretIndex(), caret);
}

TEST_F(TextBoxEditingTest, TheCaretBlinksWhileFocusedAndSelectionShowsInHighlight) {
    TextBox& box = Box(true);
    box.SetText("abc");
    Focus(box);
    input.PressKey(Keys::Control | Keys::Home);
    auto caretPixel = [&] {
        auto bmp = Render(box);
        // The caret stands at x = margin, just inside the 2-pixel edge.
        return bmp->GetPixel(2 + 1, 2 + 4).ToArgb();
    };
    EXPECT_EQ(caretPixel(), box.GetForeColor().ToArgb());
    System::Windows::Forms::Application::AdvanceTime(TextBoxBase::DefaultCaretBlinkTime);
    EXPECT_NE(caretPixel(), box.GetForeColor().ToArgb());
    System::Windows::Forms::Application::AdvanceTime(TextBoxBase::DefaultCaretBlinkTime);
    EXPECT_EQ(caretPixel(), box.GetForeColor().ToArgb());

    input.PressKey(Keys::Shift | Keys::End);
    auto bmp = Render(box);
    const Point b = box.GetPositionFromCharIndex(2);
    Orva::Test::ExpectPixel(*bmp, 2 + b.X, 2 + b.Y + 1, Color::FromKnownColor(KnownColor::Highlight));
    // Without the focus the selection hides.
    box.SetText(box.GetText() + "\n");
    box.SelectAll();
    form.Controls().Add(std::make_unique<TextBox>())->Focus();
    bmp = Render(box);
    Orva::Test::ExpectPixel(*bmp, 2 + b.X, 2 + b.Y + 1, box.GetBackColor());
}

TEST_F(TextBoxEditingTest, EditsLayOutWhatTheyTouchAndGiveTheLinesOfAFreshLayout) {
    for (bool wrap : {true, false}) {
        SCOPED_TRACE(wrap);
        TextBox& box = Box(true, Size(160, 100));
        TextBox& fresh = Box(true, Size(160, 100));
        box.SetWordWrap(wrap);
        fresh.SetWordWrap(wrap);
        std::string text;
        for (int i = 0; i < 50; ++i) text += "para " + std::to_string(i) + " with some words to wrap\r\n";
        box.SetText(text);
        std::uint32_t seed = 7;
        auto next = [&seed](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        const char* pieces[] = {"x", "\n", "long words here and there ", "é", "\r\n", ""};
        for (int step = 0; step < 60; ++step) {
            const int len = box.GetTextLength();
            const int at = static_cast<int>(next(static_cast<std::uint32_t>(len + 1)));
            box.Select(at, static_cast<int>(next(6)));
            box.SetSelectedText(pieces[next(6)]);
            fresh.SetText(box.GetText());
            ASSERT_EQ(box.GetLineCount(), fresh.GetLineCount()) << step;
            for (int i = 0; i < box.GetLineCount(); ++i)
                ASSERT_EQ(box.GetFirstCharIndexFromLine(i), fresh.GetFirstCharIndexFromLine(i)) << step << " " << i;
        }
        box.Dispose();
        fresh.Dispose();
    }
}

TEST_F(TextBoxEditingTest, ScrollMessagesTakeTheWholePositionAboveSixteenBits) {
    TextBox& box = Box(true);
    box.SetScrollBars(ScrollBars::Vertical);
    std::string text;
    for (int i = 0; i < 70000; ++i) text += "\n";
    box.SetText(text);
    const System::IntPtr hwnd = box.GetHandle();
    // The platform's form: the 16-bit field.
    N::SendMessage(hwnd, N::WM_VSCROLL, N::MAKEWPARAM(N::SB_THUMBPOSITION, 40000), 0);
    EXPECT_EQ(box.GetFirstVisibleLine(), 40000);
    // SB_THUMBPOSITION + 65536 x position in the whole wParam.
    N::SendMessage(hwnd, N::WM_VSCROLL, static_cast<System::IntPtr>(N::SB_THUMBPOSITION + 65536LL * 66000), 0);
    EXPECT_EQ(box.GetFirstVisibleLine(), 66000);
    EXPECT_EQ(N::GetScrollPos(hwnd, N::SB_VERT), 66000);
    // A 32-bit wParam that was sign-extended still reads its 16 bits.
    const auto narrow = static_cast<std::int32_t>(N::SB_THUMBPOSITION + 65536u * 40001u);
    N::SendMessage(hwnd, N::WM_VSCROLL, static_cast<System::IntPtr>(narrow), 0);
    EXPECT_EQ(box.GetFirstVisibleLine(), 40001);
}

TEST_F(TextBoxEditingTest, ARichTextBoxScrollsInPixelsAndShowsItsBarsWhenNeeded) {
    RichTextBox& box = Box<RichTextBox>(true, Size(200, 100));
    const System::IntPtr hwnd = box.GetHandle();
    EXPECT_EQ(N::GetWindowLong(hwnd, N::GWL_STYLE) & N::WS_VSCROLL, 0);  // nothing to scroll yet
    std::string text;
    for (int i = 0; i < 30; ++i) text += "line " + std::to_string(i) + "\n";
    box.SetText(text);
    EXPECT_NE(N::GetWindowLong(hwnd, N::GWL_STYLE) & N::WS_VSCROLL, 0);
    const int lh = box.GetFont().GetHeight();
    N::SCROLLINFO si;
    si.fMask = N::SIF_ALL;
    ASSERT_TRUE(N::GetScrollInfo(hwnd, N::SB_VERT, si));
    EXPECT_EQ(si.nMax, 31 * lh + 2 - 1);
    EXPECT_EQ(si.nPage, box.GetClientSize().Height);
    N::SendMessage(hwnd, N::WM_VSCROLL, N::MAKEWPARAM(N::SB_THUMBPOSITION, 37), 0);
    EXPECT_EQ(box.GetVerticalOffset(), 37);  // pixels, not lines
    N::SendMessage(hwnd, N::WM_VSCROLL, N::SB_LINEDOWN, 0);
    EXPECT_EQ(N::GetScrollPos(hwnd, N::SB_VERT), 37 + lh);
    // Typing works as in the text box.
    Focus(box);
    input.PressKey(Keys::Control | Keys::A);
    input.Type("short");
    EXPECT_EQ(box.GetText(), "short");
    EXPECT_EQ(N::GetWindowLong(hwnd, N::GWL_STYLE) & N::WS_VSCROLL, 0);
    EXPECT_EQ(box.GetVerticalOffset(), 0);
    box.SetScrollBars(RichTextBoxScrollBars::ForcedVertical);
    EXPECT_NE(N::GetWindowLong(hwnd, N::GWL_STYLE) & N::WS_VSCROLL, 0);
    EXPECT_THROW(box.SetScrollBars(static_cast<RichTextBoxScrollBars>(4)), System::ArgumentOutOfRangeException);
}

TEST_F(TextBoxEditingTest, AZeroSizeFontNeverDividesByZero) {
    TextBox& box = Box(true);
    box.SetScrollBars(ScrollBars::Both);
    box.SetFont(System::Drawing::Font("Segoe UI", 0.0001f));
    box.SetText("a\nb\nc");
    N::SendMessage(box.GetHandle(), N::WM_VSCROLL, N::SB_PAGEDOWN, 0);
    Render(box);
    EXPECT_GE(box.GetVisibleLineCount(), 1);
}

}  // namespace

// The value-entry controls: the library's text box and its inner box, the
// platform text box's typing and native scrolling, the combo box's items
// and selection, the decimal up-down ranges and the track bar.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "controls/input/Orva2ComboBox.h"
#include "controls/input/Orva2NumericUpDown.h"
#include "controls/input/Orva2TextBox.h"
#include "controls/input/Orva2TrackBar.h"
#include "controls/input/Orva2VTrackBar.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/NumericUpDown.h"
#include "platform/forms/TextBox.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using System::Decimal;
using System::Drawing::Color;
using System::Drawing::Size;
using namespace System::Windows::Forms;
namespace N = System::Native;

namespace {

// Gives each test its own form. The controls added to it belong to the form, and the tests keep
// plain pointers to them.
class ValueEntryTest : public Orva::Test::FormsFixture {
protected:
    ValueEntryTest() { form.SetClientSize(Size(400, 300)); }
    Form form;
};

// The outer control holds no text, scroll bar or placeholder state of its own while the inner box
// exists. Both directions are tried so that a cached copy on the outer side would show up.
TEST_F(ValueEntryTest, Orva2TextBoxHostsItsOwnerAndForwardsToIt) {
    auto* box = form.Controls().Add(std::make_unique<Orva2TextBox>());
    PlaceholderTextBox* owner = box->GetOwner();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->GetName(), "Owner");
    EXPECT_EQ(owner->GetParent(), box);
    EXPECT_EQ(box->Controls()["Owner"], owner);
    EXPECT_EQ(owner->GetBorderStyle(), BorderStyle::None);
    // The two rectangles are in different coordinates, the form's and the box's. They can be
    // compared directly only because the box was never moved from the form's origin.
    EXPECT_TRUE(box->GetBounds().Contains(owner->GetBounds()));

    box->SetScrollBars(ScrollBars::Vertical);
    EXPECT_EQ(owner->GetScrollBars(), ScrollBars::Vertical);
    owner->SetScrollBars(ScrollBars::Both);
    EXPECT_EQ(box->GetScrollBars(), ScrollBars::Both);

    int changes = 0;
    box->TextChanged += [&] { ++changes; };
    box->SetText("hello");
    EXPECT_EQ(owner->GetText(), "hello");
    owner->SetText("typed");
    EXPECT_EQ(box->GetText(), "typed");
    // One change comes from the outer setter and one from the inner box. Each must be reported
    // once, although the text passes through two controls.
    EXPECT_EQ(changes, 2);
    box->SetPlaceholderText("Search");
    EXPECT_EQ(owner->GetPlaceholderText(), "Search");
    EXPECT_EQ(owner->GetForeColor(), Color::FromArgb(125, 137, 149));  // the box's colour
    box->SetFillColor(Color::FromArgb(240, 240, 250));
    EXPECT_EQ(owner->GetBackColor(), Color::FromArgb(240, 240, 250));

    auto* text = System::ComponentModel::TypeDescriptor::GetProperties(*box)["Text"];
    ASSERT_NE(text, nullptr);
    // Text is hidden from the property grid, yet its descriptor still reads the current value,
    // here the one that was set on the inner box.
    EXPECT_FALSE(text->IsBrowsable());
    EXPECT_EQ(System::AnyCast<std::string>(text->GetValue(*box)), "typed");
}

TEST_F(ValueEntryTest, Orva2TextBoxKeepsWorkingWhenAnApplicationDestroysItsOwner) {
    auto* box = form.Controls().Add(std::make_unique<Orva2TextBox>());
    // This text is stored in the inner box, so it goes away with it. The text set after the
    // removal is held by the outer control itself.
    box->SetText("kept by the owner");
    box->Controls().Clear();
    Application::DoEvents();  // the removed owner is freed
    EXPECT_EQ(box->GetOwner(), nullptr);
    box->SetText("own text");
    EXPECT_EQ(box->GetText(), "own text");
    box->SetPlaceholderText("ignored");
    // Placeholder, multiline and scroll bars have no place to be stored without the inner box. The
    // setters do nothing and the getters return the neutral values: empty, false and None.
    EXPECT_EQ(box->GetPlaceholderText(), "");
    box->SetMultiline(true);
    EXPECT_FALSE(box->GetMultiline());
    box->SetScrollBars(ScrollBars::Both);
    EXPECT_EQ(box->GetScrollBars(), ScrollBars::None);
    box->SetFillColor(Color::FromArgb(240, 240, 250));
    // Resizing would normally place the inner box and refreshing would draw around it. Both only
    // have to finish without one.
    box->SetSize(Size(220, 60));
    form.Refresh();
}

TEST_F(ValueEntryTest, TypingGoesIntoTheTextBoxAtTheCaret) {
    auto* box = form.Controls().Add(std::make_unique<Orva2TextBox>());
    PlaceholderTextBox* owner = box->GetOwner();
    form.Show();
    InputDriver input(form);
    // The point is taken from the inner box through the screen into form coordinates, so the click
    // hits the box wherever the outer control has placed it.
    const System::Drawing::Point inside = form.PointToClient(owner->PointToScreen({3, 3}));
    input.Click(inside);
    EXPECT_TRUE(owner->GetFocused());
    // After "Abc" the caret stands behind the c. Left moves it between b and c, Back deletes the
    // b, and the x goes in there, which gives "Axc". Text appended at the end would give a
    // different result.
    input.Type("Abc");
    input.PressKey(Keys::Left);
    input.PressKey(Keys::Back, "\b");
    input.Type("x");
    EXPECT_EQ(box->GetText(), "Axc");
    // Read-only stops typed input, while the focus and the existing text stay as they are.
    owner->SetReadOnly(true);
    input.Type("y");
    EXPECT_EQ(box->GetText(), "Axc");
}

TEST_F(ValueEntryTest, AMultilineTextBoxScrollsByLinesThroughItsNativeBar) {
    auto* box = form.Controls().Add(std::make_unique<TextBox>());
    box->SetMultiline(true);
    box->SetScrollBars(ScrollBars::Vertical);
    box->SetBounds(0, 0, 120, 80);
    std::string text;
    // Each line ends in a break, so 20 lines of text leave an empty one at the end. That makes 21
    // lines with indexes 0 to 20.
    for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + "\n";
    box->SetText(text);
    const System::IntPtr hwnd = box->GetHandle();
    EXPECT_NE(N::GetWindowLong(hwnd, N::GWL_STYLE) & N::WS_VSCROLL, 0);
    EXPECT_EQ(N::GetWindowLong(hwnd, N::GWL_STYLE) & N::WS_HSCROLL, 0);

    N::SCROLLINFO si;
    // The mask selects the fields that GetScrollInfo fills in, so it has to be set before the
    // call.
    si.fMask = N::SIF_ALL;
    ASSERT_TRUE(N::GetScrollInfo(hwnd, N::SB_VERT, si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 20);  // 21 lines: the last one is empty
    // The page size is the number of visible lines, since the bar counts in lines and not in
    // pixels.
    EXPECT_EQ(si.nPage, box->GetVisibleLineCount());
    EXPECT_EQ(si.nPos, 0);

    N::SendMessage(hwnd, N::WM_VSCROLL, N::MAKEWPARAM(N::SB_THUMBPOSITION, 7), 0);
    EXPECT_EQ(box->GetFirstVisibleLine(), 7);
    N::SendMessage(hwnd, N::WM_VSCROLL, N::SB_LINEUP, 0);
    EXPECT_EQ(N::GetScrollPos(hwnd, N::SB_VERT), 6);
    N::SendMessage(hwnd, N::WM_VSCROLL, N::SB_BOTTOM, 0);
    // The bottom is reached when the last line is the last visible one, not the first: with 5
    // visible lines the first would be 16.
    EXPECT_EQ(box->GetFirstVisibleLine(), 21 - box->GetVisibleLineCount());

    // Without a bar of its own the box drops the style, and its client area grows.
    const int clientWidth = box->GetClientSize().Width;
    box->SetScrollBars(ScrollBars::None);
    EXPECT_EQ(N::GetWindowLong(hwnd, N::GWL_STYLE) & N::WS_VSCROLL, 0);
    EXPECT_GT(box->GetClientSize().Width, clientWidth);
}

TEST_F(ValueEntryTest, AComboBoxKeepsItsSelectionInStepWithItsItems) {
    ComboBox combo;
    for (const char* s : {"red", "green", "blue"}) combo.GetItems().Add(std::string(s));
    int changes = 0;
    combo.SelectedIndexChanged += [&] { ++changes; };
    combo.SetSelectedIndex(2);
    EXPECT_EQ(combo.GetText(), "blue");
    // Inserting in front of the selection moves its index from 2 to 3. The selected item is the
    // same, so no change is reported.
    combo.GetItems().Insert(0, std::string("black"));
    EXPECT_EQ(combo.GetSelectedIndex(), 3);  // the same item
    // Removing the selected item clears both the selection and the text, and this does count as a
    // change.
    combo.GetItems().Remove(std::string("blue"));
    EXPECT_EQ(combo.GetSelectedIndex(), -1);
    EXPECT_EQ(combo.GetText(), "");
    // A text equal to an item selects that item. The list is now black, red, green, so the index
    // becomes 2. Together with the first selection and the removal this makes three changes.
    combo.SetText("green");
    EXPECT_EQ(System::AnyCast<std::string>(combo.GetSelectedItem()), "green");
    EXPECT_EQ(changes, 3);
    try {
        // With three items, 3 is the first index past the end. The failed call must leave the
        // selection at 2.
        combo.SetSelectedIndex(3);
        FAIL() << "no exception";
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "SelectedIndex");
        EXPECT_EQ(e.Message(), "InvalidArgument=Value of '3' is not valid for 'SelectedIndex'.");
    }
    EXPECT_EQ(combo.GetSelectedIndex(), 2);
    // An empty Any stands for a null item, which the list refuses.
    EXPECT_THROW(combo.GetItems().Add(System::Any()), System::ArgumentNullException);

    // The library's combo box selects its start index once there are items.
    Orva2ComboBox styled;
    // A start index set while the list is empty cannot be applied yet. It is kept, and the
    // selection stays at -1 until the control is created with items in it.
    styled.SetStartIndex(1);
    EXPECT_EQ(styled.GetSelectedIndex(), -1);
    styled.GetItems().AddRange({std::string("a"), std::string("b")});
    styled.CreateControl();
    EXPECT_EQ(styled.GetSelectedIndex(), 1);
}

TEST_F(ValueEntryTest, UpDownsKeepTheirDecimalValueWithinTheRange) {
    NumericUpDown platform;
    Orva2NumericUpDown styled;
    // The same steps run against both classes, which only need matching member names, so the
    // library's up-down is held to the platform's rules and messages.
    auto check = [](auto& c) {
        int changes = 0;
        c.ValueChanged += [&changes] { ++changes; };
        c.SetIncrement(Decimal::Parse("2.5"));
        c.SetValue(Decimal(99));
        // 99 + 2.5 would be 101.5, so the step stops at the maximum of 100. The next step finds
        // the value already there and reports nothing, which leaves two changes: the set to 99 and
        // this step.
        c.UpButton();
        EXPECT_EQ(c.GetValue(), Decimal(100));
        c.UpButton();  // at the end: no change
        EXPECT_EQ(changes, 2);
        try {
            // Stepping stops at the limit, but setting a value outside the range throws.
            c.SetValue(Decimal(101));
            ADD_FAILURE() << "no exception";
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "Value");
            EXPECT_EQ(e.Message(),
                      "Value of '101' is not valid for 'Value'. 'Value' should be between 'Minimum' and 'Maximum'.");
        }
        // A minimum above the maximum is accepted and pushes the maximum from 100 to 150, and the
        // value follows into the range that is left.
        c.SetMinimum(Decimal(150));  // the maximum and the value follow
        EXPECT_EQ(c.GetMaximum(), Decimal(150));
        EXPECT_EQ(c.GetValue(), Decimal(150));
        EXPECT_THROW(c.SetIncrement(Decimal(-1)), System::ArgumentOutOfRangeException);
        EXPECT_THROW(c.SetDecimalPlaces(100), System::ArgumentOutOfRangeException);
    };
    check(platform);
    check(styled);
    platform.SetDecimalPlaces(2);
    // The value 150 is left over from the shared check. Only its display changes, not the number.
    EXPECT_EQ(platform.GetText(), "150.00");
    EXPECT_EQ(styled.GetUpDownButtonForeColor(), Color::FromArgb(80, 0, 0, 0));
}

TEST_F(ValueEntryTest, TrackBarsClampTheirValueAndFollowThePointer) {
    auto* bar = form.Controls().Add(std::make_unique<Orva2TrackBar>());
    bar->SetBounds(0, 0, 220, 24);
    // Unlike the up-downs, a track bar cuts a value outside its range to the nearest end without
    // an exception.
    bar->SetValue(500);
    EXPECT_EQ(bar->GetValue(), 100);
    bar->SetMaximum(40);
    EXPECT_EQ(bar->GetValue(), 40);
    // Raising the maximum again does not bring the old value back: the bar stays at 40. The first
    // click to 0 is therefore a real change that the log can show.
    bar->SetMaximum(100);
    auto* vertical = form.Controls().Add(std::make_unique<Orva2VTrackBar>());
    vertical->SetBounds(300, 0, 24, 220);
    EXPECT_TRUE(vertical->IsVertical());

    std::vector<std::string> log;
    bar->Scroll += [&] { log.push_back("Scroll"); };
    bar->ValueChanged += [&] { log.push_back("ValueChanged " + std::to_string(bar->GetValue())); };
    form.Show();
    InputDriver input(form);
    // The thumb is 18 pixels wide: its centre runs from 9 to 211.
    input.Click({9, 12});
    EXPECT_EQ(bar->GetValue(), 0);
    // The vertical bar counts upwards, with its minimum at the bottom. Its events are not logged,
    // so this click leaves no trace in the log.
    input.Click({310, 211});  // the bottom of the vertical bar
    EXPECT_EQ(vertical->GetValue(), 0);
    Pump(1000);
    input.Click({211, 12});
    // Scroll is raised before ValueChanged for each click. The handlers were added after the
    // set-up calls, so those do not appear.
    EXPECT_EQ(log, (std::vector<std::string>{"Scroll", "ValueChanged 0", "Scroll", "ValueChanged 100"}));
}

TEST_F(ValueEntryTest, TrackBarWithTheWidestRangePlacesItsThumbAndStepsWithoutOverflow) {
    auto* bar = form.Controls().Add(std::make_unique<Orva2TrackBar>());
    bar->SetBounds(0, 0, 220, 24);  // an 18-pixel thumb on 202 pixels of travel
    // The whole int range spans 4294967295 steps, more than an int can hold, so the placing of the
    // thumb has to calculate in a wider type. The value 0 then lies at half of the 202 pixels of
    // travel, 101.
    bar->SetMinimum(std::numeric_limits<int>::min());
    bar->SetMaximum(std::numeric_limits<int>::max());
    struct Case {
        int value;
        int thumbX;
    };
    for (const Case& c : {Case{std::numeric_limits<int>::min(), 0}, Case{0, 101},
                          Case{std::numeric_limits<int>::max(), 202}}) {
        bar->SetValue(c.value);
        EXPECT_EQ(bar->GetThumbRectangle().X, c.thumbX) << c.value;
    }
    form.Show();
    // The keys go to the focused control, so the bar takes the focus once the form is shown.
    bar->Focus();
    InputDriver input(form);
    bar->SetLargeChange(std::numeric_limits<int>::max());
    // The loop left the value at the maximum. Adding a large change of the same size would wrap
    // around in an int, but the value must stay at the end. PageDown from the minimum is the
    // mirror case.
    input.KeyDown(Keys::PageUp);
    input.KeyUp(Keys::PageUp);
    EXPECT_EQ(bar->GetValue(), std::numeric_limits<int>::max());
    bar->SetValue(std::numeric_limits<int>::min());
    input.KeyDown(Keys::PageDown);
    input.KeyUp(Keys::PageDown);
    EXPECT_EQ(bar->GetValue(), std::numeric_limits<int>::min());
    // The pointer at the far end of the travel reaches Maximum.
    input.Click({211, 12});
    EXPECT_EQ(bar->GetValue(), std::numeric_limits<int>::max());
}

}  // namespace

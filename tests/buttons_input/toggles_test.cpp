// Check boxes and radio buttons: the platform's and the library's, clicked
// through the synthetic input driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/input/Orva2CheckBox.h"
#include "controls/input/Orva2CustomCheckBox.h"
#include "controls/input/Orva2CustomRadioButton.h"
#include "controls/input/Orva2ImageCheckBox.h"
#include "controls/input/Orva2ImageRadioButton.h"
#include "controls/input/Orva2RadioButton.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/Panel.h"
#include "platform/forms/RadioButton.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using namespace System::Windows::Forms;
using Log = std::vector<std::string>;

namespace {

// Gives each test a fresh form to place controls on. The form is a member of the derived class, so
// it is built after the base fixture and destroyed before it.
class TogglesTest : public Orva::Test::FormsFixture {
protected:
    // It is the client area that is sized, because the click points are given in the form's client
    // coordinates.
    TogglesTest() { form.SetClientSize(Size(400, 300)); }
    // The parent takes ownership and the returned pointer only borrows: it is valid as long as the
    // control is neither removed nor destroyed with the form.
    template <class T>
    T* Add(Control& parent, Rectangle bounds) {
        T* c = parent.Controls().Add(std::make_unique<T>());
        c->SetBounds(bounds);
        return c;
    }
    // A click, with time enough afterwards that the next one is not a double click.
    void ClickAt(InputDriver& input, System::Drawing::Point p) {
        input.Click(p);
        Pump(1000);
    }
    Form form;
};

// The group is made of the AutoCheck radio buttons under one parent. A button with AutoCheck off
// stays as it is although it is a sibling, and one under another parent is not reached.
TEST_F(TogglesTest, CheckingARadioButtonUnchecksItsAutoCheckSiblingsOnly) {
    auto* group = Add<Panel>(form, {0, 0, 200, 200});
    auto* a = Add<RadioButton>(*group, {0, 0, 100, 24});
    auto* b = Add<RadioButton>(*group, {0, 30, 100, 24});
    auto* manual = Add<RadioButton>(*group, {0, 60, 100, 24});
    auto* elsewhere = Add<RadioButton>(form, {210, 0, 100, 24});
    // AutoCheck goes off before the button is checked, so this check cannot take part in the
    // group.
    manual->SetAutoCheck(false);
    manual->SetChecked(true);
    elsewhere->SetChecked(true);
    Log log;
    // The button and its name are copied into each handler because the loop variables are gone
    // when the events fire. The log is captured by reference, since both handlers write to the
    // same one.
    for (auto [r, name] : {std::pair{a, "a"}, std::pair{b, "b"}})
        r->CheckedChanged += [&log, r = r, name = name] {
            log.push_back(std::string(name) + (r->GetChecked() ? " on" : " off"));
        };

    a->SetChecked(true);
    b->SetChecked(true);
    // Checking b first unchecks a and then reports b, so two buttons of the group are never seen
    // checked together by these handlers.
    EXPECT_EQ(log, (Log{"a on", "a off", "b on"}));
    EXPECT_TRUE(manual->GetChecked());
    EXPECT_TRUE(elsewhere->GetChecked());

    // A click checks (and never unchecks) an AutoCheck radio button.
    form.Show();
    InputDriver input(form);
    // The panel sits at the form's origin, so form points and panel points are the same here: y =
    // 12 hits a, and y = 72 hits the manual button at 60 to 84.
    ClickAt(input, {10, 12});
    EXPECT_TRUE(a->GetChecked());
    EXPECT_FALSE(b->GetChecked());
    ClickAt(input, {10, 12});
    EXPECT_TRUE(a->GetChecked());
    // Without AutoCheck a click changes nothing.
    manual->SetChecked(false);
    ClickAt(input, {10, 72});
    EXPECT_FALSE(manual->GetChecked());
}

TEST_F(TogglesTest, ACheckBoxClickMovesThroughItsStates) {
    auto* box = Add<CheckBox>(form, {0, 0, 120, 24});
    Log log;
    box->CheckedChanged += [&] { log.push_back("Checked"); };
    box->CheckStateChanged += [&] { log.push_back("State"); };
    form.Show();
    InputDriver input(form);
    ClickAt(input, {5, 12});
    EXPECT_EQ(box->GetCheckState(), CheckState::Checked);
    // With three states a checked box moves on to Indeterminate instead of back to Unchecked.
    box->SetThreeState(true);
    ClickAt(input, {5, 12});
    EXPECT_EQ(box->GetCheckState(), CheckState::Indeterminate);
    // Indeterminate still counts as checked. The step from Checked to Indeterminate therefore
    // changes the state but not the Checked value.
    EXPECT_TRUE(box->GetChecked());
    ClickAt(input, {5, 12});
    EXPECT_EQ(box->GetCheckState(), CheckState::Unchecked);
    // The first click raises both events, the second only the state change, the third both again.
    // Where both are raised, CheckedChanged comes first.
    EXPECT_EQ(log, (Log{"Checked", "State", "State", "Checked", "State"}));
    EXPECT_THROW(box->SetCheckState(static_cast<CheckState>(3)), System::ArgumentOutOfRangeException);
}

// The control and the box it hosts act as one: the state objects are the same instances, the
// properties pass through both ways, and a check made on either side shows on both.
TEST_F(TogglesTest, Orva2CheckBoxForwardsToItsHostedBoxAndKeepsCheckedInStep) {
    auto* box = Add<Orva2CheckBox>(form, {0, 0, 150, 30});
    Orva2CustomCheckBox* inner = box->GetBox();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetParent(), box);
    EXPECT_EQ(inner->GetSize(), Size(15, 15));
    // The box is centred vertically with integer division: 15 / 2 gives 7, so it covers rows 7 to
    // 21.
    EXPECT_EQ(inner->GetTop(), (30 - 15) / 2);
    EXPECT_EQ(box->GetCheckedState(), inner->GetCheckedState());
    EXPECT_EQ(box->GetUncheckedState(), inner->GetUncheckedState());
    EXPECT_EQ(box->GetCheckedState()->GetBorderRadius(), 0);  // the free-standing box has 2
    EXPECT_EQ(Orva2CustomCheckBox().GetCheckedState()->GetBorderRadius(), 2);
    box->SetCheckMarkColor(Color::Red);
    EXPECT_EQ(inner->GetCheckMarkColor(), Color::Red);
    // Set on the inner box and read from the outer control, which shows that the outer one keeps
    // no copy that could go stale.
    inner->SetBorderStyle(System::Drawing::Drawing2D::DashStyle::Dash);
    EXPECT_EQ(box->GetBorderStyle(), System::Drawing::Drawing2D::DashStyle::Dash);

    int changes = 0;
    box->CheckedChanged += [&] { ++changes; };
    form.Show();
    InputDriver input(form);
    ClickAt(input, {7, 15});  // on the hosted box
    EXPECT_TRUE(box->GetChecked());
    EXPECT_TRUE(inner->GetChecked());
    ClickAt(input, {80, 15});  // on the text
    EXPECT_FALSE(box->GetChecked());
    EXPECT_FALSE(inner->GetChecked());
    box->SetChecked(true);
    EXPECT_TRUE(inner->GetChecked());
    // Two clicks and one SetChecked make three changes. Outer and inner box update each other, but
    // each user action must be reported once.
    EXPECT_EQ(changes, 3);

    // The box paints its checked state's fill.
    auto bmp = Render(*box);
    // Row 9 lies just below the box's top at row 7. The box is still checked from the SetChecked
    // call above, so the accent colour is expected.
    Orva::Test::ExpectPixel(*bmp, 2, 9, Suite::SuitePalette::Accent());
}

TEST_F(TogglesTest, HostingTogglesKeepWorkingWhenTheirBoxIsDestroyed) {
    auto* check = form.Controls().Add(std::make_unique<Orva2CheckBox>());
    auto* radio = form.Controls().Add(std::make_unique<Orva2RadioButton>());
    // Clearing the child controls takes away the hosted boxes behind their owners' backs.
    check->Controls().Clear();
    radio->Controls().Clear();
    Application::DoEvents();  // the removed boxes are freed
    EXPECT_EQ(check->GetBox(), nullptr);
    EXPECT_EQ(check->GetCheckedState(), nullptr);
    // With no box to forward to, these setters must simply return. The checked value survives
    // because the hosting control keeps its own.
    check->SetCheckMarkColor(Color::Red);
    check->SetBorderStyle(System::Drawing::Drawing2D::DashStyle::Dash);
    check->SetChecked(true);
    EXPECT_TRUE(check->GetChecked());
    radio->SetChecked(true);
    EXPECT_EQ(radio->GetUncheckedState(), nullptr);
    // Nothing is compared after this. Layout and refresh only have to get through without the box.
    check->SetSize(Size(120, 30));
    form.Refresh();
}

// The circles themselves have different parents, so the exclusion has to work between the hosting
// controls and then be carried down to each circle.
TEST_F(TogglesTest, Orva2RadioButtonsShareTheGroupOfTheirParent) {
    auto* a = Add<Orva2RadioButton>(form, {0, 0, 150, 30});
    auto* b = Add<Orva2RadioButton>(form, {0, 40, 150, 30});
    EXPECT_EQ(a->GetBox()->GetSize(), Size(15, 15));
    EXPECT_EQ(a->GetCheckedState()->GetInnerOffset(), -4);
    EXPECT_EQ(Orva2CustomRadioButton().GetCheckedState()->GetInnerOffset(), 0);
    EXPECT_EQ(a->GetUncheckedState()->GetBorderThickness(), 2);
    form.Show();
    InputDriver input(form);
    ClickAt(input, {7, 15});  // a's circle
    EXPECT_TRUE(a->GetChecked());
    // The second button starts at y = 40, so this is the same local point (7, 15) as the click on
    // the first.
    ClickAt(input, {7, 55});  // b's circle
    EXPECT_TRUE(b->GetChecked());
    EXPECT_TRUE(b->GetBox()->GetChecked());
    EXPECT_FALSE(a->GetChecked());
    EXPECT_FALSE(a->GetBox()->GetChecked());
}

TEST_F(TogglesTest, FreeStandingCustomAndImageTogglesFollowTheirOwnRules) {
    auto* r1 = Add<Orva2CustomRadioButton>(form, {0, 0, 20, 20});
    auto* r2 = Add<Orva2CustomRadioButton>(form, {30, 0, 20, 20});
    auto* i1 = Add<Orva2ImageRadioButton>(form, {0, 30, 24, 24});
    auto* i2 = Add<Orva2ImageRadioButton>(form, {30, 30, 24, 24});
    auto* check = Add<Orva2ImageCheckBox>(form, {0, 60, 24, 24});
    auto* custom = Add<Orva2CustomCheckBox>(form, {30, 60, 20, 20});
    r1->SetChecked(true);
    i1->SetChecked(true);
    form.Show();
    InputDriver input(form);
    // Hits r2, at 30 to 50 across. It unchecks r1 but must leave i1 alone, although all four radio
    // buttons share the form as parent.
    ClickAt(input, {40, 10});
    EXPECT_TRUE(i1->GetChecked());  // each class is a group of its own
    // The next three clicks land in turn on i2, the image check box and the custom check box.
    ClickAt(input, {40, 42});
    ClickAt(input, {10, 72});
    ClickAt(input, {40, 70});
    EXPECT_FALSE(r1->GetChecked());
    EXPECT_TRUE(r2->GetChecked());
    EXPECT_FALSE(i1->GetChecked());
    EXPECT_TRUE(i2->GetChecked());
    EXPECT_TRUE(check->GetChecked());
    EXPECT_TRUE(custom->GetChecked());
    EXPECT_EQ(check->GetImageSize(), Size(20, 20));
    // No image was set here, so both are built-in ones, and the checked state has to bring a
    // picture different from the unchecked one.
    ASSERT_NE(check->GetCheckedState()->GetImage(), nullptr);
    EXPECT_NE(check->GetCheckedState()->GetImage(), check->GetImage());
}

}  // namespace

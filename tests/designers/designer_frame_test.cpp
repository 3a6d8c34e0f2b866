// The designer and smart-tag frame: which designer each control gets, the
// cached action lists, the lists' table, their writes through descriptors,
// and their errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/buttons/Orva2Button.h"
#include "controls/buttons/Orva2CircleButton.h"
#include "controls/buttons/Orva2GradientButton.h"
#include "controls/buttons/Orva2GradientCircleButton.h"
#include "controls/buttons/Orva2GradientTileButton.h"
#include "controls/buttons/Orva2ImageButton.h"
#include "controls/buttons/Orva2TileButton.h"
#include "controls/containers/Orva2CirclePictureBox.h"
#include "controls/containers/Orva2Panel.h"
#include "controls/containers/Orva2PictureBox.h"
#include "controls/containers/Orva2Shapes.h"
#include "controls/containers/Orva2ProgressIndicator.h"
#include "controls/containers/Orva2Separator.h"
#include "controls/containers/Orva2VSeparator.h"
#include "controls/containers/Orva2WinProgressIndicator.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "controls/input/Orva2CheckBox.h"
#include "controls/input/Orva2ComboBox.h"
#include "controls/input/Orva2CustomCheckBox.h"
#include "controls/input/Orva2CustomRadioButton.h"
#include "controls/input/Orva2DateTimePicker.h"
#include "controls/input/Orva2ImageCheckBox.h"
#include "controls/input/Orva2ImageRadioButton.h"
#include "controls/input/Orva2NumericUpDown.h"
#include "controls/input/Orva2RadioButton.h"
#include "controls/input/Orva2TextBox.h"
#include "controls/input/Orva2TrackBar.h"
#include "controls/input/Orva2VTrackBar.h"
#include "design/ActionTable.h"
#include "design/ButtonDesigner.h"
#include "design/CheckBoxDesigner.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/design/DesignerActionHeaderItem.h"
#include "platform/design/DesignerActionPropertyItem.h"
#include "platform/design/DesignerHost.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"

namespace Design = System::ComponentModel::Design;
using namespace Orva::Qiv::WinForms;
using Orva::Qiv::Designer::ActionTable;
using Orva::Qiv::Designer::ButtonDesigner;
using Orva::Qiv::Designer::ControlActionList;
using System::Drawing::Color;

namespace Orva::DesignersTest {

// A list written with the table helper: a control property, a property
// under another name, a header with a state member, a hidden property and
// two rows whose targets do not exist.
class ProbeList : public ControlActionList<Orva2CheckBox> {
    // The macro ties the class to its registered full name and gives DesignerActionList as its
    // base; the ControlActionList template that lies between the two is not named.
    ORVA_OBJECT(ProbeList, System::ComponentModel::Design::DesignerActionList, "Orva.DesignersTest.ProbeList")
public:
    // StaticType() is handed down because a base constructor runs before the object is a
    // ProbeList, so a virtual type lookup there could not yet answer with this class.
    explicit ProbeList(System::ComponentModel::IComponent* c) : ControlActionList(c, StaticType()) {}
};

}  // namespace Orva::DesignersTest

using Orva::DesignersTest::ProbeList;

// The order of these calls is the order of the items: Text, Mark, the header, the radius row and
// the two rows without a target take indices 0 to 5, and the hidden row takes none. Moving a row
// shifts the indices that the order test below relies on.
ORVA_REGISTER_TYPE(Orva::DesignersTest::ProbeList) {
    ActionTable<ProbeList> e(t);
    // Without a fourth argument the list property and the control property share one name, so a
    // write looks up "Text" on the control.
    e.Property("Text", &Orva2CheckBox::GetText, {"Text", "Common Tasks", "The control's text."});
    // The fourth argument separates the two names: "Mark" is the property of the list, while
    // "CheckMarkColor" is looked up on the control by a write and is what the change event
    // reports.
    e.Property("Mark", &Orva2CheckBox::GetCheckMarkColor, {"CheckMarkColor", "Appearance", "The tick."},
               "CheckMarkColor");
    // The title doubles as the category, so rows meant to stand under this header must give
    // "Checked" as their own category.
    e.Header("Checked");
    // A read goes through two getters, first the state object and then its radius. A write needs
    // the member's name, "BorderRadius", which is not the entry's name "CheckedStateBorderRadius".
    e.State("CheckedStateBorderRadius", &Orva2CheckBox::GetCheckedState, "BorderRadius",
            &Suite::CustomCheckBoxState::GetBorderRadius, {"BorderRadius", "Checked", "The curve."});
    // A hidden row takes no label, category or tool tip because it makes no item; the property can
    // still be read and written on the list.
    e.Hidden("Checked", &Orva2CheckBox::GetChecked);
    // The getter is a real one, so this row compiles and registers like the others. The unknown
    // name shows when a value is written.
    e.Property("Nope", &Orva2CheckBox::GetChecked, {"Nope", "Behaviour", ""});
    // Here the state object exists and its member does not, so the lookup fails one level deeper
    // than in the row above.
    e.State("CheckedStateNope", &Orva2CheckBox::GetCheckedState, "Nope", &Suite::CustomCheckBoxState::GetBorderRadius,
            {"Nope", "Checked", ""});
}

namespace {

// GoogleTest builds a new fixture object for each test, so components and undo steps do not carry
// over from one test to the next.
class DesignerFrameTest : public Orva::Test::FormsFixture {
protected:
    Design::DesignerHost host;
};

// The designer is given without its namespace; the test puts "Orva.Qiv.Designer." in front before
// it compares.
struct AttachmentCase {
    const char* control;
    const char* designer;
};

// Gives CreateComponent<T> one signature whatever T is, so that &Create<Orva2Button> and
// &Create<Orva2TextBox> have the same pointer type and fit in one table. The typed result converts
// to IComponent* on return.
template <class T>
System::ComponentModel::IComponent* Create(Design::DesignerHost& host) {
    return host.CreateComponent<T>();
}

TEST_F(DesignerFrameTest, EveryControlGetsTheDesignerOfItsAttachmentRow) {
    using Factory = System::ComponentModel::IComponent* (*)(Design::DesignerHost&);
    // A designer may serve several controls: the tile button shares ButtonDesigner, whereas the
    // circle button has a designer of its own. Controls are not discovered, so a new one is
    // covered once it has a row here.
    const std::vector<std::pair<Factory, AttachmentCase>> rows = {
        {&Create<Orva2Button>, {"Orva2Button", "ButtonDesigner"}},
        {&Create<Orva2TileButton>, {"Orva2TileButton", "ButtonDesigner"}},
        {&Create<Orva2CircleButton>, {"Orva2CircleButton", "CircleButtonDesigner"}},
        {&Create<Orva2GradientButton>, {"Orva2GradientButton", "GradientButtonDesigner"}},
        {&Create<Orva2GradientTileButton>, {"Orva2GradientTileButton", "GradientButtonDesigner"}},
        {&Create<Orva2GradientCircleButton>, {"Orva2GradientCircleButton", "GradientCircleButtonDesigner"}},
        {&Create<Orva2ImageButton>, {"Orva2ImageButton", "ImageButtonDesigner"}},
        {&Create<Orva2CheckBox>, {"Orva2CheckBox", "CheckBoxDesigner"}},
        {&Create<Orva2CustomCheckBox>, {"Orva2CustomCheckBox", "CustomCheckBoxDesigner"}},
        {&Create<Orva2CustomRadioButton>, {"Orva2CustomRadioButton", "CustomRadioButtonDesigner"}},
        {&Create<Orva2ImageCheckBox>, {"Orva2ImageCheckBox", "ImageCheckBoxDesigner"}},
        {&Create<Orva2ImageRadioButton>, {"Orva2ImageRadioButton", "ImageRadioButtonDesigner"}},
        {&Create<Orva2RadioButton>, {"Orva2RadioButton", "RadioButtonDesigner"}},
        {&Create<Orva2ComboBox>, {"Orva2ComboBox", "ComboBoxDesigner"}},
        {&Create<Orva2DateTimePicker>, {"Orva2DateTimePicker", "DateTimePickerDesigner"}},
        {&Create<Orva2NumericUpDown>, {"Orva2NumericUpDown", "NumericUpDownDesigner"}},
        {&Create<Orva2TextBox>, {"Orva2TextBox", "TextBoxDesigner"}},
        {&Create<Orva2TrackBar>, {"Orva2TrackBar", "TrackBarDesigner"}},
        {&Create<Orva2VTrackBar>, {"Orva2VTrackBar", "TrackBarDesigner"}},
        {&Create<Orva2Shapes>, {"Orva2Shapes", "ShapesDesigner"}},
        {&Create<Orva2PictureBox>, {"Orva2PictureBox", "PictureBoxDesigner"}},
        {&Create<Orva2CirclePictureBox>, {"Orva2CirclePictureBox", "CirclePictureBoxDesigner"}},
        {&Create<Orva2ProgressIndicator>, {"Orva2ProgressIndicator", "ProgressIndicatorDesigner"}},
        {&Create<Orva2WinProgressIndicator>, {"Orva2WinProgressIndicator", "ProgressIndicatorDesigner"}},
        {&Create<Orva2HScrollBar>, {"Orva2HScrollBar", "ScrollBarDesigner"}},
        {&Create<Orva2VScrollBar>, {"Orva2VScrollBar", "ScrollBarDesigner"}},
        {&Create<Orva2Separator>, {"Orva2Separator", "SeparatorDesigner"}},
        {&Create<Orva2VSeparator>, {"Orva2VSeparator", "SeparatorDesigner"}},
    };
    for (const auto& [create, row] : rows) {
        SCOPED_TRACE(row.control);
        System::ComponentModel::IComponent* c = create(host);
        Design::ComponentDesigner* d = host.GetDesigner(c);
        // Fatal, because the next line dereferences d. A control without a designer ends the test,
        // and the rows after it are not checked.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetType().GetFullName(), std::string("Orva.Qiv.Designer.") + row.designer);
        // The list edits the derived control as an instance of its base class.
        ASSERT_EQ(d->GetActionLists().Count(), 1u);
        // Addresses are compared, so the list must hold this very component; the assertion on the
        // count makes index 0 valid.
        EXPECT_EQ(d->GetActionLists()[0]->GetComponent(), c);
    }
}

TEST_F(DesignerFrameTest, ActionListsAreCreatedOnceAndKeepOneListOfTheFamily) {
    auto* tile = host.CreateComponent<Orva2TileButton>("tile");
    auto* designer = host.GetDesigner(tile);
    // Both results are bound as references. A copy would have an address of its own, and the
    // comparison below would say nothing about caching.
    Design::DesignerActionListCollection& first = designer->GetActionLists();
    Design::DesignerActionListCollection& second = designer->GetActionLists();
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.Count(), 1u);
    // The tile button gets the plain button's list class. For any unrelated class the cast gives
    // null, and the assertion stops the test before list is used.
    auto* list = dynamic_cast<ButtonDesigner::ButtonActionList*>(second[0]);
    ASSERT_NE(list, nullptr);
    // The plus sign joins a nested type to its enclosing type; the short name drops the namespace
    // and the enclosing type alike.
    EXPECT_EQ(list->GetType().GetFullName(), "Orva.Qiv.Designer.ButtonDesigner+ButtonActionList");
    EXPECT_EQ(list->GetType().GetName(), "ButtonActionList");
    EXPECT_EQ(&list->GetOwner(), tile);
    EXPECT_FALSE(list->GetAutoShow());
    EXPECT_TRUE(designer->GetVerbs().empty());
}

TEST_F(DesignerFrameTest, AListForAComponentOfAnotherClassFailsAtConstruction) {
    Orva2CircleButton circle;  // not an Orva2Button
    try {
        // If the constructor throws, control jumps past FAIL to the handler, which checks the
        // parameter name and the message.
        ButtonDesigner::ButtonActionList list(&circle);
        FAIL() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "component");
        // The message has to name both the class that was given and the class that was required;
        // searching for the names leaves the wording around them free.
        EXPECT_NE(e.Message().find("Orva.Qiv.WinForms.Orva2CircleButton"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("Orva.Qiv.WinForms.Orva2Button"), std::string::npos) << e.Message();
    }
    EXPECT_THROW(ButtonDesigner::ButtonActionList(nullptr), System::ArgumentNullException);

    // A designer initialised with such a component caches nothing.
    ButtonDesigner designer;
    // Initialize accepts the circle button. Its class is checked later, when GetActionLists has to
    // build the list.
    designer.Initialize(&circle);
    EXPECT_THROW(designer.GetActionLists(), System::ArgumentException);
    // The repeat matters: an empty collection kept from the failed first call would be returned
    // here without an exception.
    EXPECT_THROW(designer.GetActionLists(), System::ArgumentException);
}

TEST_F(DesignerFrameTest, TheTableGivesTheItemsInOrderAndRegistersTheListProperties) {
    auto* box = host.CreateComponent<Orva2CheckBox>("box");
    ProbeList list(box);
    Design::DesignerActionItemCollection items = list.GetSortedActionItems();
    ASSERT_EQ(items.Count(), 6u);
    auto* text = dynamic_cast<Design::DesignerActionPropertyItem*>(&items[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetMemberName(), "Text");
    EXPECT_EQ(text->GetCategory(), "Common Tasks");
    EXPECT_EQ(text->GetDescription(), "The control's text.");
    auto* header = dynamic_cast<Design::DesignerActionHeaderItem*>(&items[2]);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetDisplayName(), "Checked");
    EXPECT_EQ(header->GetCategory(), "Checked");
    // A reference cast throws std::bad_cast for an item of another class instead of giving null,
    // so it needs no check of its own.
    EXPECT_EQ(dynamic_cast<Design::DesignerActionPropertyItem&>(items[3]).GetMemberName(), "CheckedStateBorderRadius");

    // Every row's property and the hidden one exist on the list; the hidden
    // one has no item.
    auto props = System::ComponentModel::TypeDescriptor::GetProperties(list);
    for (const char* name : {"Text", "Mark", "CheckedStateBorderRadius", "Checked", "Nope", "CheckedStateNope"})
        EXPECT_NE(props[name], nullptr) << name;
    for (const auto& item : items) {
        // The header fails this cast and is skipped. Its display name is also "Checked", so the
        // search has to be for a property item with that member name.
        if (auto* p = dynamic_cast<Design::DesignerActionPropertyItem*>(item.get())) {
            EXPECT_NE(p->GetMemberName(), "Checked");
        }
    }
}

TEST_F(DesignerFrameTest, EntriesReadTheControlAndWriteThroughItsDescriptors) {
    auto* box = host.CreateComponent<Orva2CheckBox>("box");
    ProbeList list(box);
    auto props = System::ComponentModel::TypeDescriptor::GetProperties(list);
    std::vector<std::string> members;
    // Declared after members and so destroyed before it, while the vector that the handler writes
    // to still exists.
    System::ScopedConnection c = host.ComponentChanged.Connect([&](Design::ComponentChangedEventArgs& e) {
        members.push_back(e.GetMember() ? e.GetMember()->GetName() : std::string());
    });

    // Set directly on the control, this raises no ComponentChanged: the check of members below
    // expects the two colour writes and no "Text".
    box->SetText("Agree");
    EXPECT_EQ(System::AnyCast<std::string>(props["Text"]->GetValue(list)), "Agree");

    // A control property: through the control's descriptor, so undo sees it;
    // the same value still goes through SetValue once.
    props["Mark"]->SetValue(list, System::Any(Color::Red));
    EXPECT_EQ(box->GetCheckMarkColor(), Color::Red);
    props["Mark"]->SetValue(list, System::Any(Color::Red));
    EXPECT_EQ(members, (std::vector<std::string>{"CheckMarkColor", "CheckMarkColor"}));
    // Two writes need two undos. The first goes from red back to red, the value before the second
    // write, and the second goes back to the initial white.
    host.GetUndoEngine().Undo();
    host.GetUndoEngine().Undo();
    EXPECT_EQ(box->GetCheckMarkColor(), Color::White);

    // A state member: the control keeps its state object, the member changes.
    auto state = box->GetCheckedState();
    props["CheckedStateBorderRadius"]->SetValue(list, System::Any(7));
    EXPECT_EQ(box->GetCheckedState(), state);
    EXPECT_EQ(state->GetBorderRadius(), 7);
    // The unchecked state has a radius too; its 0 shows that the write reached the state object
    // that the row's getter names.
    EXPECT_EQ(box->GetUncheckedState()->GetBorderRadius(), 0);
    EXPECT_EQ(System::AnyCast<int>(props["CheckedStateBorderRadius"]->GetValue(list)), 7);

    props["Checked"]->SetValue(list, System::Any(true));
    EXPECT_TRUE(box->GetChecked());
    EXPECT_TRUE(box->GetBox()->GetChecked());
}

TEST_F(DesignerFrameTest, ANameThatIsNotFoundFailsWithTheNameAsParameterAndChangesNothing) {
    auto* box = host.CreateComponent<Orva2CheckBox>("box");
    ProbeList list(box);
    auto props = System::ComponentModel::TypeDescriptor::GetProperties(list);
    // A control property and a state member that the lookup cannot find.
    const std::vector<std::pair<const char*, System::Any>> rows = {{"Nope", System::Any(true)},
                                                                    {"CheckedStateNope", System::Any(3)}};
    for (const auto& [entry, value] : rows) {
        SCOPED_TRACE(entry);
        try {
            // Each value has the type that the row's getter returns, a bool and an int, so the
            // name is what makes the write fail.
            props[entry]->SetValue(list, value);
            FAIL() << "no exception";
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "Matching property not found!");
            // Both rows report the name that was looked up. For the state row that is the member
            // "Nope", not the entry "CheckedStateNope".
            EXPECT_EQ(e.ParamName(), "Nope");
        }
    }
    EXPECT_FALSE(box->GetChecked());
    EXPECT_EQ(box->GetCheckedState()->GetBorderRadius(), 0);
    // The failed writes must not leave an empty step behind, which a user would meet as an undo
    // that does nothing.
    EXPECT_FALSE(host.GetUndoEngine().CanUndo());
}

}  // namespace

/*
 * Drives a DesignerActionPanel over a Gauge hosted in a DesignerHost and checks its grouping,
 * reads, writes, editors and behaviour after the component is destroyed. A write passes from the
 * panel to the action list's descriptor, then to the list's setter, and from there through the
 * gauge's own descriptor to the gauge. Exceptions raised on that path are expected back as a false
 * result plus error state on the entry. The tests share a fixture that supplies the host and one
 * gauge, so undo counts and dialog counts start from zero in each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignTestTypes.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/design/DesignerActionPanel.h"
#include "platform/design/DesignerEditorService.h"
#include "platform/design/DesignerHost.h"
#include "platform/design/MultilineStringEditor.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"

using namespace System::ComponentModel;
using namespace System::ComponentModel::Design;
using namespace Orva::DesignTest;
using System::Any;
using System::AnyCast;
using System::Drawing::Color;
using System::Windows::Forms::Design::DesignerActionPanel;
using System::Windows::Forms::Design::EditorDialog;

namespace {

class ActionPanelTest : public Orva::Test::FormsFixture {
protected:
    // Registration comes before the component is created because Gauge names its designer only by
    // text, which has to resolve to a registered designer.
    ActionPanelTest() {
        RegisterTestDesigners();
        gauge = host.CreateComponent<Gauge>("gauge");
    }
    // Throws instead of using ASSERT_NE, since a fatal gtest assertion can't be used in a function
    // that returns a value. The exception ends the test and names the missing member.
    DesignerActionPanel::Entry& Entry(DesignerActionPanel& panel, const char* member) {
        DesignerActionPanel::Entry* e = panel.FindEntry(member);
        if (!e) throw std::runtime_error(std::string("no entry ") + member);
        return *e;
    }
    DesignerHost host;
    Gauge* gauge = nullptr;
};

// Keeps the entry order, so comparisons check sequence as well as membership. A header is not
// among the entries: the "Checked" group yields just "Accent".
std::vector<std::string> Members(const DesignerActionPanel::Group& g) {
    std::vector<std::string> out;
    for (auto* e : g.entries) out.push_back(e->memberName);
    return out;
}

// The action list interleaves its categories: Caption, the header, Accent, then Value and Items.
// The late two must join the first group, which gives "Common Tasks", "Checked" and the
// Ghost/Unlisted group in that order.
TEST_F(ActionPanelTest, GroupsByCategoryInFirstOccurrenceOrderWithHeaders) {
    DesignerActionPanel panel(*host.GetDesigner(gauge));
    const auto& groups = panel.GetGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].category, "Common Tasks");
    EXPECT_EQ(groups[0].header, nullptr);
    EXPECT_EQ(Members(groups[0]), (std::vector<std::string>{"Caption", "Value", "Items"}));
    EXPECT_EQ(groups[1].category, "Checked");
    // The header item carries no member; it is matched to the group whose category equals its
    // display name.
    ASSERT_NE(groups[1].header, nullptr);
    EXPECT_EQ(groups[1].header->kind, DesignerActionPanel::EntryKind::Header);
    EXPECT_EQ(groups[1].header->GetDisplayName(), "Checked");
    EXPECT_EQ(Members(groups[1]), (std::vector<std::string>{"Accent"}));
    EXPECT_EQ(Members(groups[2]), (std::vector<std::string>{"Ghost", "Unlisted"}));
    // Three, one and two property entries make six; the header is not counted.
    EXPECT_EQ(panel.GetPropertyEntries().size(), 6u);
    EXPECT_EQ(panel.FindByDisplayName("Checked", "Accent"), panel.FindEntry("Accent"));
    EXPECT_EQ(panel.FindEntry("Accent", "Common Tasks"), nullptr);

    // Entries are read through the list's own descriptors.
    DesignerActionPanel::Entry& value = Entry(panel, "Value");
    ASSERT_NE(value.descriptor, nullptr);
    // Compares addresses, so the descriptor must belong to the action list type and not to Gauge,
    // which also has a "Value" property.
    EXPECT_EQ(&value.descriptor->GetComponentType(), &GaugeActionList::StaticType());
    EXPECT_EQ(value.GetDescription(), "The gauge's value.");
    // Set on the control directly, after the panel was built, to show that reads are live and not
    // a snapshot.
    gauge->SetValue(42);
    EXPECT_EQ(AnyCast<int>(panel.GetValue(value)), 42);
    EXPECT_EQ(panel.GetText(Entry(panel, "Accent")), "94, 148, 255");

    // An entry without a list property keeps an error instead of throwing.
    DesignerActionPanel::Entry& unlisted = Entry(panel, "Unlisted");
    EXPECT_EQ(unlisted.descriptor, nullptr);
    EXPECT_TRUE(unlisted.HasError());
    EXPECT_TRUE(panel.GetValue(unlisted).IsEmpty());
    EXPECT_FALSE(panel.SetText(unlisted, "1"));
}

TEST_F(ActionPanelTest, WritesGoThroughTheControlsDescriptorsAndFailuresBecomeErrors) {
    DesignerActionPanel panel(*host.GetDesigner(gauge));
    DesignerActionPanel::Entry& accent = Entry(panel, "Accent");
    DesignerActionPanel::Entry& value = Entry(panel, "Value");
    UndoEngine& undo = host.GetUndoEngine();

    EXPECT_TRUE(panel.SetText(accent, "Red"));
    EXPECT_EQ(gauge->GetAccent(), Color::Red);
    EXPECT_EQ(undo.GetUndoDescription(), "Set Accent");  // recorded like a property-grid edit
    EXPECT_TRUE(panel.SetValue(value, Any(7)));
    EXPECT_TRUE(panel.SetValue(value, Any(7)));  // the same value still goes through the setter
    EXPECT_EQ(gauge->setValueCalls, 2);
    // One undo unit for Accent and one for each write of 7, even though the second changes
    // nothing.
    EXPECT_EQ(undo.GetUndoCount(), 3u);

    // One rejected write. A non-null text selects SetText, which converts first; otherwise the
    // value goes to SetValue as it stands. The error must match the entry's whole message.
    struct Failure {
        const char* member;
        Any value;       // written as a value when no text is given
        const char* text;
        const char* error;
    };
    const Failure failures[] = {
        {"Accent", {}, "bogus", "'bogus' is not a valid value for Color."},
        {"Value", Any(150), nullptr, "Value has to be at most 100"},
        {"Value", {}, "12x", "'12x' is not a valid value for Int32."},
        {"Value", Any(std::string("5")), nullptr, "Unable to cast object of type 'System.String' to type 'System.Int32'."},
        {"Ghost", Any(1), nullptr, "Matching property not found!"},
    };
    // The rows fail at different stages: text conversion, the gauge's limit, the cast to int, and
    // the lookup of Ghost on the control. "Value" fails three times running, so each failure must
    // replace the previous message.
    for (const Failure& f : failures) {
        DesignerActionPanel::Entry& e = Entry(panel, f.member);
        bool ok = f.text ? panel.SetText(e, f.text) : panel.SetValue(e, f.value);
        EXPECT_FALSE(ok) << f.error;
        EXPECT_EQ(e.error, f.error);
        EXPECT_NE(e.exception, nullptr);
    }
    // The stored exception keeps its type and parameter name, which the error text alone doesn't
    // show. Any other exception type would escape this handler and fail the test.
    try {
        std::rethrow_exception(Entry(panel, "Ghost").exception);
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "Ghost");
    }
    // None of the five failures may change the control or add an undo unit, so 7, Red and 3 still
    // stand.
    EXPECT_EQ(gauge->GetValue(), 7);
    EXPECT_EQ(gauge->GetAccent(), Color::Red);
    EXPECT_EQ(undo.GetUndoCount(), 3u);

    EXPECT_TRUE(panel.SetText(value, "9"));  // a later success clears the error
    EXPECT_FALSE(value.HasError());
    EXPECT_EQ(gauge->GetValue(), 9);

    std::vector<std::string> colors = panel.GetStandardValueTexts(accent);
    EXPECT_NE(std::find(colors.begin(), colors.end(), "Red"), colors.end());
}

TEST_F(ActionPanelTest, EditorsRunThroughTheScriptableEditorService) {
    DesignerActionPanel panel(*host.GetDesigner(gauge));
    auto& editors = host.GetEditorService();
    DesignerActionPanel::Entry& caption = Entry(panel, "Caption");
    // The editor comes from the list's registration of Caption; the gauge's own Caption property
    // declares none.
    ASSERT_NE(dynamic_cast<MultilineStringEditor*>(panel.GetEditor(caption).get()), nullptr);

    // Without a responder the dialog is cancelled: nothing is written.
    EXPECT_FALSE(panel.Edit(caption));
    EXPECT_FALSE(caption.HasError());
    // A cancelled dialog still counts as shown.
    EXPECT_EQ(editors.GetDialogCount(), 1);
    EXPECT_FALSE(host.GetUndoEngine().CanUndo());

    editors.SetResponder([](EditorDialog& d) {
        // Appending to the initially empty caption gives exactly the expected text only if the
        // dialog opened with the current value.
        d.text += "Line 1\nLine 2";
        return true;
    });
    EXPECT_TRUE(panel.Edit(caption));
    EXPECT_EQ(gauge->GetCaption(), "Line 1\nLine 2");
    ASSERT_TRUE(editors.GetLastDialog().has_value());
    EXPECT_EQ(editors.GetLastDialog()->editorName, "System.ComponentModel.Design.MultilineStringEditor");
    EXPECT_EQ(editors.GetLastDialog()->title, "Caption");
    EXPECT_EQ(host.GetUndoEngine().GetUndoDescription(), "Set Caption");

    // The string-collection editor rewrites the control's own items in place.
    gauge->GetItems()->items = {"one", "two"};
    ItemList* before = gauge->GetItems();
    editors.SetResponder([](EditorDialog& d) {
        EXPECT_EQ(d.kind, EditorDialog::Kind::Lines);
        EXPECT_EQ(d.lines, (std::vector<std::string>{"one", "two"}));
        d.lines = {"alpha", "beta", "gamma"};
        return true;
    });
    EXPECT_TRUE(panel.Edit(Entry(panel, "Items")));
    EXPECT_EQ(gauge->GetItems(), before);
    EXPECT_EQ(gauge->GetItems()->items, (std::vector<std::string>{"alpha", "beta", "gamma"}));

    // No editor: an error, nothing else.
    DesignerActionPanel::Entry& value = Entry(panel, "Value");
    EXPECT_EQ(panel.GetEditor(value), nullptr);
    EXPECT_FALSE(panel.Edit(value));
    EXPECT_EQ(value.error, "The property 'Value' has no editor.");
}

// The panel outlives its component here. The entry reference is used only before Refresh, because
// the refresh leaves no groups behind, and the gauge pointer is not used after DestroyComponent.
TEST_F(ActionPanelTest, EntriesOfADestroyedComponentFailQuietly) {
    auto panel = std::make_unique<DesignerActionPanel>(*host.GetDesigner(gauge));
    DesignerActionPanel::Entry& value = Entry(*panel, "Value");
    host.DestroyComponent(gauge);
    EXPECT_FALSE(panel->SetValue(value, Any(1)));
    EXPECT_TRUE(value.HasError());
    panel->Refresh();  // the designer is gone: no entries
    EXPECT_TRUE(panel->GetGroups().empty());
}

}  // namespace

#pragma once
// What the smart-tag panel tests share: a panel's rows as data, the list
// property type of each row's type word, values to write, and a fixture
// that records the design host's change notifications and checks a list
// against its rows (items, texts, types, reads and writes with undo).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/componentmodel/IComponent.h"
#include "platform/design/DesignerActionList.h"
#include "platform/design/DesignerActionPanel.h"
#include "platform/design/DesignerHost.h"
#include "platform/system/Any.h"
#include "platform/system/Event.h"
#include "support/FormsFixture.h"

namespace Orva::DesignersTest {

enum class Kind { Header, Property };

// One panel row: kind, entry (member), display name, category, description,
// the list property's type and the control property (or "State.Member") it
// edits.
struct Row {
    Kind kind;
    const char* member;
    const char* display;
    const char* category;
    const char* description;
    const char* type;
    const char* target;
};

// The list property's type for the type word of a row.
const System::Type& TypeOfWord(const std::string& word);
// A value of the type that differs from `current`.
System::Any OtherValue(const System::Type& type, const System::Any& current);

struct PanelCase {
    const char* control;
    std::function<System::ComponentModel::IComponent*(System::ComponentModel::Design::DesignerHost&)> create;
    const char* listType;
    const std::vector<Row>* rows;
    // The list's properties without a panel row (their texts unused).
    const std::vector<Row>* hidden = nullptr;
};

template <class T>
System::ComponentModel::IComponent* Create(System::ComponentModel::Design::DesignerHost& host) {
    return host.CreateComponent<T>();
}

struct Change {
    System::Object* component;
    std::string member;
    bool operator==(const Change&) const = default;
};
void PrintTo(const Change& c, std::ostream* os);

class SmartTagPanelTest : public Orva::Test::FormsFixture {
protected:
    SmartTagPanelTest();

    // The one action list of the component's designer.
    System::ComponentModel::Design::DesignerActionList& ListOf(System::ComponentModel::IComponent* component);

    // The panel entry of that display name in that category (a failure,
    // and an exception that ends the test, when there is none).
    static System::Windows::Forms::Design::DesignerActionPanel::Entry& EntryOf(
        System::Windows::Forms::Design::DesignerActionPanel& panel, const char* category, const char* display);

    // The value that a control property, or a member of a state object
    // ("CheckedState.FillColor"), holds.
    static System::Any TargetValue(System::Object& control, const std::string& target);

    // The list's items equal the rows (kinds, members, texts), each property
    // row's list property (and each hidden one) has the row's type and is
    // writable, and the list has exactly the rows' and the hidden properties.
    void ExpectItemsOfRows(const PanelCase& panel);
    // Every property row reads its target and writes it through the
    // descriptors: the target changes, no other row does (except those in
    // `coupled`: pairs of a written row and a row that follows it), the host
    // hears one change of the control (the state-object rows' as the nested
    // "State.Member"), undo restores the value, and an unchanged value still
    // goes through once. Rows named in `skip` are left out.
    void ExpectRowsWriteTheirTargets(const PanelCase& panel,
                                     const std::vector<std::pair<std::string, std::string>>& coupled = {},
                                     const std::vector<std::string>& skip = {});

    System::ComponentModel::Design::DesignerHost host;
    std::vector<Change> changing;
    std::vector<Change> changed;
    System::ScopedConnection changingConnection;
    System::ScopedConnection changedConnection;
};

}  // namespace Orva::DesignersTest

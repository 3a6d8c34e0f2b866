#pragma once
// Writes the table of one smart-tag panel in its action list's type table:
// each call adds a panel row and, for a property row, registers the list
// property that the panel reads and writes.
//
//     ORVA_REGISTER_TYPE(Orva::Qiv::Designer::CheckBoxDesigner::CheckBoxActionList) {
//         ActionTable<CheckBoxActionList> e(t);
//         e.Category("Common Tasks");
//         e.Property("Font", &Orva2CheckBox::GetFont, {.description = "The font used to display text in the control."});
//         e.Header("Checked");
//         e.State("CheckedStateFillColor", &Orva2CheckBox::GetCheckedState, "FillColor",
//                 &CustomCheckBoxState::GetFillColor);
//         e.Hidden("AutoSize", &Orva2DateTimePicker::GetAutoSize);   // a property without an entry
//     }
//
// A row's texts come from the property it edits, as the control registered
// it: its display name and description; the category is the table's current
// one (set by Category or Header), else the registered one. EntryTexts gives
// only the words in which the panel differs. A state-object row shows the
// texts of the control's property of the member's name (the panel's state
// rows mirror the control's own rows), else of the state object's property.
//
// A list property's getter reads the control (or the member of the state
// object) directly; its setter writes the control property of the entry's
// name (or the one named by `controlProperty`) through the control's
// descriptor, or the member through the state object's descriptor. Getters
// are member functions or callables taking the control; the property's type
// is the getter's result. The returned PropertyBuilder takes further
// metadata (an Editor, a Converter).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "design/ActionEntry.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace Orva::Qiv::Designer {

// The texts of a property row where the panel's words differ from the
// property's registered ones (an empty text is a text too).
struct EntryTexts {
    std::optional<std::string> display = std::nullopt;
    std::optional<std::string> category = std::nullopt;
    std::optional<std::string> description = std::nullopt;
};

template <class List>
class ActionTable {
public:
    using Control = typename List::ControlType;

    explicit ActionTable(System::ComponentModel::TypeBuilder<List>& t)
        : t_(t), rows_(std::make_shared<ActionEntry::Table>()) {
        t_.Attribute(std::string(ActionEntry::AttributeName), System::Any(rows_));
    }

    // A header row: its name is also its category, the category of the rows
    // that follow.
    ActionTable& Header(const std::string& name) {
        rows_->push_back(ActionEntry{ActionEntry::Kind::Header, {}, name, name, {}});
        return Category(name);
    }
    // The category of the rows that follow.
    ActionTable& Category(std::string name) {
        category_ = std::move(name);
        return *this;
    }

    // A property row for a property of the control.
    template <class G>
    auto Property(const std::string& entry, G getter, EntryTexts texts = {}, std::string controlProperty = {}) {
        const std::string& target = controlProperty.empty() ? entry : controlProperty;
        AddRow(entry, std::move(texts), ControlInfo().FindProperty(target));
        return Hidden(entry, std::move(getter), std::move(controlProperty));
    }

    // A property row for the member `member` of the state object that
    // `stateGetter` gives (a pointer, shared pointer or reference).
    template <class S, class G>
    auto State(const std::string& entry, S stateGetter, std::string member, G memberGetter, EntryTexts texts = {}) {
        using StateType = std::remove_cvref_t<decltype(StateOf(std::declval<Control&>(), stateGetter))>;
        const System::ComponentModel::PropertyInfo* registered = ControlInfo().FindProperty(member);
        if (!registered) registered = System::ComponentModel::TypeRegistry::Get<StateType>().FindProperty(member);
        AddRow(entry, std::move(texts), registered);
        using T = std::remove_cvref_t<decltype(std::invoke(memberGetter, StateOf(std::declval<Control&>(), stateGetter)))>;
        return t_.Property(
            entry,
            [stateGetter, memberGetter](List& list) -> T {
                return std::invoke(memberGetter, StateOf(list.GetOwner(), stateGetter));
            },
            [stateGetter, member](List& list, T value) {
                list.SetStateProperty(StateOf(list.GetOwner(), stateGetter), member, System::Any(std::move(value)));
            });
    }

    // A list property of the control without a panel row.
    template <class G>
    auto Hidden(const std::string& entry, G getter, std::string controlProperty = {}) {
        using T = std::remove_cvref_t<std::invoke_result_t<G, Control&>>;
        std::string target = controlProperty.empty() ? entry : std::move(controlProperty);
        return t_.Property(
            entry, [getter](List& list) -> T { return std::invoke(getter, list.GetOwner()); },
            [target](List& list, T value) { list.SetControlProperty(target, System::Any(std::move(value))); });
    }

private:
    static const System::ComponentModel::TypeInfo& ControlInfo() {
        return System::ComponentModel::TypeRegistry::Get<Control>();
    }

    // The row's texts: the table's words first, then the registered
    // property's (null: none registered; the display name is the entry's).
    void AddRow(const std::string& entry, EntryTexts texts, const System::ComponentModel::PropertyInfo* registered) {
        std::string display = texts.display ? std::move(*texts.display)
                              : registered   ? registered->GetDisplayName()
                                             : entry;
        std::string category = texts.category  ? std::move(*texts.category)
                               : category_      ? *category_
                               : registered     ? registered->category
                                                : std::string();
        std::string description = texts.description ? std::move(*texts.description)
                                  : registered        ? registered->description
                                                      : std::string();
        rows_->push_back(ActionEntry{ActionEntry::Kind::Property, entry, std::move(display), std::move(category),
                                     std::move(description)});
    }

    // The state object behind a getter's result.
    template <class S>
    static auto& StateOf(Control& control, const S& stateGetter) {
        decltype(auto) state = std::invoke(stateGetter, control);
        using R = std::remove_cvref_t<decltype(state)>;
        if constexpr (std::is_pointer_v<R> || requires(const R& r) { r.get(); }) {
            if (!state) throw System::InvalidOperationException("The state object of this entry is not set.");
            return *state;
        } else {
            static_assert(std::is_lvalue_reference_v<decltype(state)>, "a state getter returns a pointer or a reference");
            return state;
        }
    }

    System::ComponentModel::TypeBuilder<List>& t_;
    std::shared_ptr<ActionEntry::Table> rows_;
    std::optional<std::string> category_;
};

}  // namespace Orva::Qiv::Designer

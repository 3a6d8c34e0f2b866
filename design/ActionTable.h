#pragma once
// Writes the table of one smart-tag panel in its action list's type table:
// each call adds a panel row and, for a property row, registers the list
// property that the panel reads and writes.
//
//     ORVA_REGISTER_TYPE(Orva::Qiv::Designer::CheckBoxDesigner::CheckBoxActionList) {
//         ActionTable<CheckBoxActionList> e(t);
//         e.Property("Font", &Orva2CheckBox::GetFont,
//                    {"Font", "Common Tasks", "The font used to display text in the control."});
//         e.Header("Checked");
//         e.State("CheckedStateFillColor", &Orva2CheckBox::GetCheckedState, "FillColor",
//                 &CustomCheckBoxState::GetFillColor,
//                 {"FillColor", "Checked", "The BackColor that will fill the control."});
//         e.Hidden("AutoSize", &Orva2DateTimePicker::GetAutoSize);   // a property without an entry
//     }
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
#include <string>
#include <type_traits>
#include <utility>

#include "design/ActionEntry.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace Orva::Qiv::Designer {

// The texts of a property row, exactly as the panel shows them.
struct EntryTexts {
    std::string display;
    std::string category;
    std::string description;
};

template <class List>
class ActionTable {
public:
    using Control = typename List::ControlType;

    explicit ActionTable(System::ComponentModel::TypeBuilder<List>& t)
        : t_(t), rows_(std::make_shared<ActionEntry::Table>()) {
        t_.Attribute(std::string(ActionEntry::AttributeName), System::Any(rows_));
    }

    // A header row: its name is also its category.
    ActionTable& Header(const std::string& name) {
        rows_->push_back(ActionEntry{ActionEntry::Kind::Header, {}, name, name, {}});
        return *this;
    }

    // A property row for a property of the control.
    template <class G>
    auto Property(const std::string& entry, G getter, EntryTexts texts, std::string controlProperty = {}) {
        AddRow(entry, std::move(texts));
        return Hidden(entry, std::move(getter), std::move(controlProperty));
    }

    // A property row for the member `member` of the state object that
    // `stateGetter` gives (a pointer, shared pointer or reference).
    template <class S, class G>
    auto State(const std::string& entry, S stateGetter, std::string member, G memberGetter, EntryTexts texts) {
        AddRow(entry, std::move(texts));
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
    void AddRow(const std::string& entry, EntryTexts texts) {
        rows_->push_back(ActionEntry{ActionEntry::Kind::Property, entry, std::move(texts.display),
                                     std::move(texts.category), std::move(texts.description)});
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
};

}  // namespace Orva::Qiv::Designer

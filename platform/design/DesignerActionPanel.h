#pragma once
// The model of a smart-tag panel, headless: what the forms designer's panel
// shows for a designer, and the edits a user makes in it.
//
// Refresh() collects the items of every action list of the designer
// (GetSortedActionItems), groups them by category, the categories in the
// order each first occurs, and puts a header item at the head of the group
// of its category. Each property entry is read and written through the
// action list's own property descriptor (TypeDescriptor::GetProperties(list)
// [memberName]): values as Any, texts through that descriptor's converter,
// edits through its editor. A failure while reading or writing an entry
// (an unknown member, a malformed text, an exception of a setter) does not
// throw: the entry keeps the error, and the call reports false or an empty
// value. A later success clears the error.
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/design/ComponentDesigner.h"
#include "platform/design/DesignerActionItem.h"
#include "platform/system/Any.h"
#include "platform/system/IServiceProvider.h"
#include "platform/system/WeakRef.h"

namespace System::ComponentModel {
class PropertyDescriptor;
class TypeConverter;
}  // namespace System::ComponentModel
namespace System::Drawing::Design {
class UITypeEditor;
}

namespace System::Windows::Forms::Design {

class DesignerActionPanel {
public:
    enum class EntryKind { Header, Property, Method, Text };

    struct Entry {
        EntryKind kind = EntryKind::Text;
        std::shared_ptr<System::ComponentModel::Design::DesignerActionItem> item;
        // The list that gave the entry; null once the designer has dropped it.
        System::WeakRef<System::ComponentModel::Design::DesignerActionList> list;
        // Property and method entries: the member name; else empty.
        std::string memberName;
        // The list's descriptor of the member (property entries); null when
        // the list has no such property.
        System::ComponentModel::PropertyDescriptor* descriptor = nullptr;
        // The last failure of this entry: its message (Message() of a
        // platform exception, what() otherwise) and the exception itself.
        std::string error;
        std::exception_ptr exception;

        const std::string& GetDisplayName() const { return item->GetDisplayName(); }
        const std::string& GetCategory() const { return item->GetCategory(); }
        const std::string& GetDescription() const { return item->GetDescription(); }
        bool HasError() const noexcept { return !error.empty() || exception != nullptr; }
    };

    struct Group {
        std::string category;
        // The header item titling the category, or null.
        Entry* header = nullptr;
        // The other entries of the category, in collection order.
        std::vector<Entry*> entries;
    };

    // `services` default to the designed component's site (the design host).
    // The panel refers to the designer without owning it; it builds its
    // entries at once (Refresh).
    explicit DesignerActionPanel(System::ComponentModel::Design::ComponentDesigner& designer,
                                 const System::IServiceProvider* services = nullptr);
    DesignerActionPanel(const DesignerActionPanel&) = delete;
    DesignerActionPanel& operator=(const DesignerActionPanel&) = delete;

    // Rebuilds the entries from the designer's action lists.
    void Refresh();
    const std::vector<Group>& GetGroups() const noexcept { return groups_; }
    // The property entries in display order (group by group).
    std::vector<Entry*> GetPropertyEntries() const;
    // The first entry with that member name (property or method), within
    // `category` when one is given; null when absent.
    Entry* FindEntry(std::string_view memberName, std::string_view category = {}) const;
    // The first property entry of a category with that display name, or null.
    Entry* FindByDisplayName(std::string_view category, std::string_view displayName) const;

    // Reading: the value through the list's descriptor (empty on failure).
    System::Any GetValue(Entry& entry);
    // The value's text through the descriptor's converter ("" on failure).
    std::string GetText(Entry& entry);
    // Writing a typed value; false (and the entry's error) on failure.
    bool SetValue(Entry& entry, const System::Any& value);
    // Writing a text read through the descriptor's converter.
    bool SetText(Entry& entry, const std::string& text);
    // The texts of the converter's standard values (a drop-down list).
    std::vector<std::string> GetStandardValueTexts(Entry& entry);
    // The entry's editor (the descriptor's), or null.
    std::shared_ptr<System::Drawing::Design::UITypeEditor> GetEditor(Entry& entry);
    // Runs the entry's editor on the current value through the services'
    // editor service and, when the user accepted a dialog, writes the result
    // back through the descriptor (also the same collection edited in place).
    // False when nothing was written: no editor (an error), a cancelled
    // dialog (no error) or a failing step (an error).
    bool Edit(Entry& entry);
    // Runs a method entry; false with the error when it throws.
    bool Invoke(Entry& entry);

private:
    bool Fail(Entry& entry, std::exception_ptr e);
    static void Succeed(Entry& entry);
    bool CheckProperty(Entry& entry);
    const System::IServiceProvider* Services() const;

    System::WeakRef<System::ComponentModel::Design::ComponentDesigner> designer_;
    const System::IServiceProvider* services_;
    std::deque<Entry> entries_;
    std::vector<Group> groups_;
};

}  // namespace System::Windows::Forms::Design

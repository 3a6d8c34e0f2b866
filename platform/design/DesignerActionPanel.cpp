#include "platform/design/DesignerActionPanel.h"

#include <algorithm>

#include "platform/componentmodel/ISite.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/TypeConverter.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeDescriptorContext.h"
#include "platform/componentmodel/UITypeEditor.h"
#include "platform/design/DesignerActionHeaderItem.h"
#include "platform/design/DesignerActionMethodItem.h"
#include "platform/design/DesignerActionPropertyItem.h"
#include "platform/design/DesignerActionTextItem.h"
#include "platform/design/DesignerDefaults.h"
#include "platform/design/IWindowsFormsEditorService.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms::Design {

using System::ComponentModel::PropertyDescriptor;
using System::ComponentModel::TypeDescriptor;
using System::ComponentModel::TypeDescriptorContext;
using namespace System::ComponentModel::Design;

namespace {

// Passes every service through, and notes whether the editor service's user
// accepted a dialog: only then does an edit write its result back.
class AcceptanceWatch final : public System::IServiceProvider, public IWindowsFormsEditorService {
public:
    explicit AcceptanceWatch(const System::IServiceProvider* inner) : inner_(inner) {}

    System::Any GetService(const System::Type& serviceType) const override {
        System::Any service = inner_ ? inner_->GetService(serviceType) : System::Any();
        if (serviceType == System::TypeOf<IWindowsFormsEditorService>() && !service.IsEmpty()) {
            editors_ = System::AnyCast<IWindowsFormsEditorService*>(service);
            return System::Any(static_cast<IWindowsFormsEditorService*>(const_cast<AcceptanceWatch*>(this)));
        }
        return service;
    }
    using System::IServiceProvider::GetService;

    bool ShowDialog(EditorDialog& dialog) override {
        bool ok = editors_ && editors_->ShowDialog(dialog);
        accepted_ = accepted_ || ok;
        return ok;
    }
    bool Accepted() const noexcept { return accepted_; }

private:
    const System::IServiceProvider* inner_;
    mutable IWindowsFormsEditorService* editors_ = nullptr;
    bool accepted_ = false;
};

DesignerActionPanel::EntryKind KindOf(const DesignerActionItem& item) {
    using Kind = DesignerActionPanel::EntryKind;
    if (dynamic_cast<const DesignerActionHeaderItem*>(&item)) return Kind::Header;
    if (dynamic_cast<const DesignerActionPropertyItem*>(&item)) return Kind::Property;
    if (dynamic_cast<const DesignerActionMethodItem*>(&item)) return Kind::Method;
    return Kind::Text;
}

}  // namespace

DesignerActionPanel::DesignerActionPanel(ComponentDesigner& designer, const System::IServiceProvider* services)
    : designer_(&designer), services_(services) {
    DesignerDefaults::Ensure();
    Refresh();
}

void DesignerActionPanel::Refresh() {
    groups_.clear();
    entries_.clear();
    ComponentDesigner* designer = designer_.Get();
    if (!designer) return;
    for (DesignerActionList& list : designer->GetActionLists()) {
        DesignerActionItemCollection items = list.GetSortedActionItems();
        for (const std::shared_ptr<DesignerActionItem>& item : items) {
            Entry& entry = entries_.emplace_back();
            entry.kind = KindOf(*item);
            entry.item = item;
            entry.list = &list;
            if (entry.kind == EntryKind::Property) {
                entry.memberName = static_cast<const DesignerActionPropertyItem&>(*item).GetMemberName();
                entry.descriptor = TypeDescriptor::GetProperties(list)[entry.memberName];
                CheckProperty(entry);
            } else if (entry.kind == EntryKind::Method) {
                entry.memberName = static_cast<const DesignerActionMethodItem&>(*item).GetMemberName();
            }

            auto group = std::find_if(groups_.begin(), groups_.end(),
                                      [&](const Group& g) { return g.category == item->GetCategory(); });
            if (group == groups_.end()) {
                groups_.push_back(Group{item->GetCategory(), nullptr, {}});
                group = std::prev(groups_.end());
            }
            if (entry.kind == EntryKind::Header && !group->header)
                group->header = &entry;
            else
                group->entries.push_back(&entry);
        }
    }
}

std::vector<DesignerActionPanel::Entry*> DesignerActionPanel::GetPropertyEntries() const {
    std::vector<Entry*> out;
    for (const Group& g : groups_)
        for (Entry* e : g.entries)
            if (e->kind == EntryKind::Property) out.push_back(e);
    return out;
}

DesignerActionPanel::Entry* DesignerActionPanel::FindEntry(std::string_view memberName, std::string_view category) const {
    for (const Group& g : groups_) {
        if (!category.empty() && g.category != category) continue;
        for (Entry* e : g.entries)
            if (!e->memberName.empty() && e->memberName == memberName) return e;
    }
    return nullptr;
}

DesignerActionPanel::Entry* DesignerActionPanel::FindByDisplayName(std::string_view category,
                                                                   std::string_view displayName) const {
    for (const Group& g : groups_) {
        if (g.category != category) continue;
        for (Entry* e : g.entries)
            if (e->kind == EntryKind::Property && e->GetDisplayName() == displayName) return e;
    }
    return nullptr;
}

const System::IServiceProvider* DesignerActionPanel::Services() const {
    if (services_) return services_;
    ComponentDesigner* designer = designer_.Get();
    System::ComponentModel::IComponent* component = designer ? designer->GetComponent() : nullptr;
    return component ? component->GetSite() : nullptr;
}

bool DesignerActionPanel::Fail(Entry& entry, std::exception_ptr e) {
    entry.exception = e;
    try {
        std::rethrow_exception(e);
    } catch (const System::Exception& ex) {
        entry.error = ex.Message();
    } catch (const std::exception& ex) {
        entry.error = ex.what();
    } catch (...) {
        entry.error = "Unknown error.";
    }
    if (entry.error.empty()) entry.error = "Unknown error.";
    return false;
}

void DesignerActionPanel::Succeed(Entry& entry) {
    entry.error.clear();
    entry.exception = nullptr;
}

bool DesignerActionPanel::CheckProperty(Entry& entry) {
    DesignerActionList* list = entry.list.Get();
    if (entry.kind != EntryKind::Property)
        return Fail(entry, std::make_exception_ptr(System::InvalidOperationException("The entry edits no property.")));
    if (!list)
        return Fail(entry, std::make_exception_ptr(System::ObjectDisposedException(entry.memberName)));
    if (!entry.descriptor)
        return Fail(entry, std::make_exception_ptr(System::InvalidOperationException(
                               "'" + entry.memberName + "' is not a property of " + list->GetType().GetFullName() + ".")));
    return true;
}

System::Any DesignerActionPanel::GetValue(Entry& entry) {
    if (!CheckProperty(entry)) return {};
    try {
        System::Any value = entry.descriptor->GetValue(*entry.list.Get());
        Succeed(entry);
        return value;
    } catch (...) {
        Fail(entry, std::current_exception());
        return {};
    }
}

std::string DesignerActionPanel::GetText(Entry& entry) {
    if (!CheckProperty(entry)) return {};
    try {
        DesignerActionList* list = entry.list.Get();
        System::Any value = entry.descriptor->GetValue(*list);
        TypeDescriptorContext context(list, entry.descriptor, Services());
        std::string text = entry.descriptor->GetConverter()->ConvertToString(&context, value);
        Succeed(entry);
        return text;
    } catch (...) {
        Fail(entry, std::current_exception());
        return {};
    }
}

bool DesignerActionPanel::SetValue(Entry& entry, const System::Any& value) {
    if (!CheckProperty(entry)) return false;
    try {
        entry.descriptor->SetValue(*entry.list.Get(), value);
        Succeed(entry);
        return true;
    } catch (...) {
        return Fail(entry, std::current_exception());
    }
}

bool DesignerActionPanel::SetText(Entry& entry, const std::string& text) {
    if (!CheckProperty(entry)) return false;
    System::Any value;
    try {
        TypeDescriptorContext context(entry.list.Get(), entry.descriptor, Services());
        value = entry.descriptor->GetConverter()->ConvertFromString(&context, text);
    } catch (...) {
        return Fail(entry, std::current_exception());
    }
    return SetValue(entry, value);
}

std::vector<std::string> DesignerActionPanel::GetStandardValueTexts(Entry& entry) {
    std::vector<std::string> texts;
    if (!CheckProperty(entry)) return texts;
    try {
        TypeDescriptorContext context(entry.list.Get(), entry.descriptor, Services());
        auto converter = entry.descriptor->GetConverter();
        if (converter->GetStandardValuesSupported(&context))
            for (const System::Any& v : converter->GetStandardValues(&context))
                texts.push_back(converter->ConvertToString(&context, v));
    } catch (...) {
        Fail(entry, std::current_exception());
        texts.clear();
    }
    return texts;
}

std::shared_ptr<System::Drawing::Design::UITypeEditor> DesignerActionPanel::GetEditor(Entry& entry) {
    if (!CheckProperty(entry)) return nullptr;
    return entry.descriptor->GetEditor();
}

bool DesignerActionPanel::Edit(Entry& entry) {
    auto editor = GetEditor(entry);
    if (!editor) {
        if (!entry.HasError())
            Fail(entry, std::make_exception_ptr(System::InvalidOperationException(
                            "The property '" + entry.memberName + "' has no editor.")));
        return false;
    }
    System::Any result;
    AcceptanceWatch watch(Services());
    try {
        DesignerActionList* list = entry.list.Get();
        TypeDescriptorContext context(list, entry.descriptor, &watch);
        result = editor->EditValue(&context, &watch, entry.descriptor->GetValue(*list));
    } catch (...) {
        return Fail(entry, std::current_exception());
    }
    if (!watch.Accepted()) return false;
    return SetValue(entry, result);
}

bool DesignerActionPanel::Invoke(Entry& entry) {
    auto* method = dynamic_cast<DesignerActionMethodItem*>(entry.item.get());
    if (!method)
        return Fail(entry, std::make_exception_ptr(System::InvalidOperationException("The entry runs no method.")));
    try {
        method->Invoke();
        Succeed(entry);
        return true;
    } catch (...) {
        return Fail(entry, std::current_exception());
    }
}

}  // namespace System::Windows::Forms::Design

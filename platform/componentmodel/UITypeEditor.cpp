#include "platform/componentmodel/UITypeEditor.h"

#include <map>
#include <mutex>

namespace System::Drawing::Design {

ORVA_DEFINE_TYPE(UITypeEditor)

namespace {

struct EditorEntry {
    EditorRegistry::Factory factory;
    std::shared_ptr<UITypeEditor> instance;
};

struct EditorTable {
    std::mutex mutex;
    std::map<std::string, EditorEntry, std::less<>> byName;
    std::map<const System::Type*, EditorEntry> defaults;
    // Editors made from a class name (Type::GetType), shared like the others.
    std::map<const System::Type*, std::shared_ptr<UITypeEditor>> byType;
};

EditorTable& Table() {
    static EditorTable& t = *new EditorTable();
    return t;
}

// Editors are stateless: each factory runs once and its editor is shared.
std::shared_ptr<UITypeEditor> Instance(EditorEntry& e) {
    if (!e.instance && e.factory) e.instance = e.factory();
    return e.instance;
}

}  // namespace

UITypeEditorEditStyle UITypeEditor::GetEditStyle(System::ComponentModel::ITypeDescriptorContext*) const {
    return UITypeEditorEditStyle::None;
}

System::Any UITypeEditor::EditValue(System::ComponentModel::ITypeDescriptorContext*, const System::IServiceProvider*,
                                    const System::Any& value) const {
    return value;
}

bool UITypeEditor::GetPaintValueSupported(System::ComponentModel::ITypeDescriptorContext*) const { return false; }

void EditorRegistry::Register(std::string typeName, Factory factory) {
    EditorTable& t = Table();
    std::lock_guard lock(t.mutex);
    t.byName[std::move(typeName)] = EditorEntry{std::move(factory), nullptr};
}

void EditorRegistry::RegisterDefault(const System::Type& valueType, Factory factory) {
    EditorTable& t = Table();
    std::lock_guard lock(t.mutex);
    t.defaults[&valueType] = EditorEntry{std::move(factory), nullptr};
}

std::shared_ptr<UITypeEditor> EditorRegistry::Resolve(std::string_view typeName) {
    std::string_view shortName = typeName.substr(0, typeName.find(','));
    while (!shortName.empty() && shortName.back() == ' ') shortName.remove_suffix(1);
    EditorTable& t = Table();
    {
        std::lock_guard lock(t.mutex);
        for (std::string_view name : {typeName, shortName})
            if (auto it = t.byName.find(name); it != t.byName.end())
                if (auto e = Instance(it->second)) return e;
    }
    const System::Type* type = System::Type::GetType(shortName);
    if (!type || !UITypeEditor::StaticType().IsAssignableFrom(*type)) return nullptr;
    std::lock_guard lock(t.mutex);
    auto& slot = t.byType[type];
    if (!slot) {
        std::unique_ptr<System::Object> o = type->CreateInstance();
        if (auto* e = dynamic_cast<UITypeEditor*>(o.get())) {
            o.release();
            slot = std::shared_ptr<UITypeEditor>(e);
        }
    }
    return slot;
}

std::shared_ptr<UITypeEditor> EditorRegistry::GetDefault(const System::Type& valueType) {
    EditorTable& t = Table();
    std::lock_guard lock(t.mutex);
    for (const System::Type* k = &valueType; k; k = k->BaseType())
        if (auto it = t.defaults.find(k); it != t.defaults.end())
            if (auto e = Instance(it->second)) return e;
    return nullptr;
}

}  // namespace System::Drawing::Design

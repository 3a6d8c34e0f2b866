#pragma once
// Editors of property values beyond text (a string-collection editor, a
// multi-line text editor, ...), and the registry that resolves the editor
// names that properties give as text.
//
// An editor is asked for a value with EditValue; it talks to the user only
// through the IWindowsFormsEditorService that the service provider gives
// (the design host's is headless and scriptable). A property names its
// editor with .Editor("Type.Name, Assembly", "System.Drawing.Design.UITypeEditor");
// the registry resolves the full text, else the part before the first comma.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/componentmodel/ITypeDescriptorContext.h"
#include "platform/system/Any.h"
#include "platform/system/IServiceProvider.h"
#include "platform/system/Object.h"

namespace System::Drawing::Design {

enum class UITypeEditorEditStyle { None = 1, Modal = 2, DropDown = 3 };

class UITypeEditor : public System::Object {
    ORVA_OBJECT(UITypeEditor, System::Object, "System.Drawing.Design.UITypeEditor")
public:
    UITypeEditor() = default;
    ~UITypeEditor() override = default;

    // Default: None (the plain editor edits nothing).
    virtual UITypeEditorEditStyle GetEditStyle(System::ComponentModel::ITypeDescriptorContext* context) const;
    UITypeEditorEditStyle GetEditStyle() const { return GetEditStyle(nullptr); }
    // Edits `value` and returns the new value (the same value when the user
    // cancels). Default: returns `value`.
    virtual System::Any EditValue(System::ComponentModel::ITypeDescriptorContext* context,
                                  const System::IServiceProvider* provider, const System::Any& value) const;
    System::Any EditValue(const System::IServiceProvider* provider, const System::Any& value) const {
        return EditValue(nullptr, provider, value);
    }
    // Default: false.
    virtual bool GetPaintValueSupported(System::ComponentModel::ITypeDescriptorContext* context) const;
};

// Editors by type-name text. Thread-safe.
class EditorRegistry {
public:
    using Factory = std::function<std::shared_ptr<UITypeEditor>()>;
    // Registers (or replaces) the editor of a name ("Ns.Type, Assembly" or "Ns.Type").
    static void Register(std::string typeName, Factory factory);
    template <class E>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::shared_ptr<UITypeEditor>(std::make_shared<E>()); });
    }
    // The editor a type uses when its properties name none.
    static void RegisterDefault(const System::Type& valueType, Factory factory);
    // The editor of a name: the full text, else the part before the first
    // comma, else a registered class of that name (Type::GetType) derived from
    // UITypeEditor; null when none is found.
    static std::shared_ptr<UITypeEditor> Resolve(std::string_view typeName);
    // The default editor of a type (or of its nearest base with one), or null.
    static std::shared_ptr<UITypeEditor> GetDefault(const System::Type& valueType);
};

}  // namespace System::Drawing::Design

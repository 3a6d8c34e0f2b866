#pragma once
// A property of a class as the designers see it: name, metadata, and access
// to the value on a component. Built from the type registry's PropertyInfo.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/componentmodel/Attributes.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Any.h"
#include "platform/system/Event.h"
#include "platform/system/Object.h"

namespace System::Drawing::Design {
class UITypeEditor;
}

namespace System::ComponentModel {

class TypeConverter;

class PropertyDescriptor {
public:
    explicit PropertyDescriptor(const PropertyInfo& info) : info_(&info) {}
    virtual ~PropertyDescriptor() = default;

    const std::string& GetName() const noexcept { return info_->name; }
    const std::string& GetDisplayName() const noexcept { return info_->GetDisplayName(); }
    const std::string& GetDescription() const noexcept { return info_->description; }
    // Empty when the property has no category.
    const std::string& GetCategory() const noexcept { return info_->category; }
    bool IsBrowsable() const noexcept { return info_->browsable; }
    bool IsReadOnly() const noexcept { return info_->IsReadOnly(); }
    bool IsLocalizable() const noexcept { return info_->localizable; }
    DesignerSerializationVisibility GetSerializationVisibility() const noexcept { return info_->serializationVisibility; }
    EditorBrowsableState GetEditorBrowsableState() const noexcept { return info_->editorBrowsable; }
    RefreshProperties GetRefreshProperties() const noexcept { return info_->refreshProperties; }
    // The editor named by the property, as registered.
    const EditorReference& GetEditorReference() const noexcept { return info_->editor; }
    // The property's editor resolved through the EditorRegistry; else the
    // class-level editor of the property's type, else the registry's default
    // editor for the type; null when there is none.
    std::shared_ptr<System::Drawing::Design::UITypeEditor> GetEditor() const;
    const System::Type& GetPropertyType() const noexcept { return *info_->propertyType; }
    // The class that declares the property.
    const System::Type& GetComponentType() const noexcept { return *info_->componentType; }
    const PropertyInfo& GetInfo() const noexcept { return *info_; }
    // All metadata as attributes (well-known names, see Attributes.h).
    AttributeCollection GetAttributes() const;

    // The property's own converter (created once per descriptor), else its
    // type's (TypeDescriptor::GetConverter).
    std::shared_ptr<TypeConverter> GetConverter() const;

    // The default value; empty when there is none (also when a text default
    // cannot be read by its type's converter).
    bool HasDefaultValue() const;
    System::Any GetDefaultValue() const;

    // Throws ArgumentException "Object does not match target type." for a
    // component of another class.
    virtual System::Any GetValue(const System::Object& component) const;
    // Writes the value through the property's setter:
    //  - a read-only property does nothing;
    //  - a value that is not of the property's type throws
    //    InvalidCastException, and a component of another class
    //    ArgumentException, before anything is notified or written;
    //  - on a sited component, the site's IComponentChangeService gets
    //    OnComponentChanging(component, this) before the write and
    //    OnComponentChanged(component, this, old, new) after it, with the
    //    values read before and after, also when the value is unchanged;
    //  - then the value-changed handlers of this property on this component run.
    // The setter's own exceptions pass through (no Changed notification then).
    virtual void SetValue(System::Object& component, const System::Any& value) const;

    // Handlers called after every SetValue or ResetValue of this property on
    // `component` (also for an unchanged value). The subscription ends when
    // the connection is disconnected or the component is destroyed.
    System::Connection AddValueChanged(System::Object& component,
                                       std::function<void(System::Object*, System::EventArgs&)> handler) const;
    void RemoveValueChanged(System::Object& component, const System::Connection& connection) const;
    // The ShouldSerialize hook when there is one; else, when a default value
    // exists, whether the current value differs from it; else true. A
    // read-only property serialises only through its hook or as content.
    virtual bool ShouldSerializeValue(const System::Object& component) const;
    // With a default: whether the current value differs from it; else with a
    // Reset hook: the ShouldSerialize hook's answer (true without one); else false.
    virtual bool CanResetValue(const System::Object& component) const;
    // Sets the default value (through SetValue, so with notifications), or
    // calls the Reset hook between the change notifications.
    virtual void ResetValue(System::Object& component) const;

protected:
    // Raises the value-changed handlers of `component`.
    void OnValueChanged(System::Object& component, System::EventArgs& e) const;

private:
    struct ValueChangedEntry {
        std::weak_ptr<const void> lifetime;
        std::shared_ptr<System::EventHandler> handlers;
    };
    void NotifyChanging(System::Object& component) const;
    void NotifyChanged(System::Object& component, const System::Any& oldValue, const System::Any& newValue) const;

    const PropertyInfo* info_;
    mutable std::shared_ptr<TypeConverter> converter_;
    mutable bool converterResolved_ = false;
    mutable std::map<const System::Object*, ValueChangedEntry> valueChanged_;
};

}  // namespace System::ComponentModel

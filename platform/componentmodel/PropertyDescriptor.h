#pragma once
// A property of a class as the designers see it: name, metadata, and access
// to the value on a component. Built from the type registry's PropertyInfo.
#include <memory>
#include <string>

#include "platform/componentmodel/Attributes.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Any.h"
#include "platform/system/Object.h"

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
    const EditorReference& GetEditor() const noexcept { return info_->editor; }
    const System::Type& GetPropertyType() const noexcept { return *info_->propertyType; }
    // The class that declares the property.
    const System::Type& GetComponentType() const noexcept { return *info_->componentType; }
    const PropertyInfo& GetInfo() const noexcept { return *info_; }
    // All metadata as attributes (well-known names, see Attributes.h).
    AttributeCollection GetAttributes() const;

    // The property's own converter, else its type's.
    std::shared_ptr<TypeConverter> GetConverter() const;

    // The default value; empty when there is none (also when a text default
    // cannot be read by its type's converter).
    bool HasDefaultValue() const;
    System::Any GetDefaultValue() const;

    // Throws ArgumentException "Object does not match target type." for a
    // component of another class.
    virtual System::Any GetValue(const System::Object& component) const;
    // Sets the value through the property's setter. A read-only property
    // throws NotSupportedException; a value of the wrong type throws
    // InvalidCastException; the setter's own exceptions pass through.
    virtual void SetValue(System::Object& component, const System::Any& value) const;
    // The ShouldSerialize hook when there is one; else, when a default value
    // exists, whether the current value differs from it; else true. A
    // read-only property serialises only through its hook or as content.
    virtual bool ShouldSerializeValue(const System::Object& component) const;
    // With a default: whether the current value differs from it; else with a
    // Reset hook: the ShouldSerialize hook's answer (true without one); else false.
    virtual bool CanResetValue(const System::Object& component) const;
    // Sets the default value, or calls the Reset hook.
    virtual void ResetValue(System::Object& component) const;

private:
    const PropertyInfo* info_;
};

}  // namespace System::ComponentModel

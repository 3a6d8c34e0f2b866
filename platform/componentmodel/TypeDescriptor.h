#pragma once
// Entry points of the component model's metadata: properties, attributes and
// converters of an object or type, from the type registry.
#include <memory>
#include <string>

#include "platform/componentmodel/Attributes.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/PropertyDescriptorCollection.h"
#include "platform/componentmodel/TypeConverter.h"
#include "platform/system/Object.h"

namespace System::Drawing::Design {
class UITypeEditor;
}

namespace System::ComponentModel {

class TypeDescriptor {
public:
    // The properties of the object's run-time class, in registry order, the
    // non-browsable ones included; a property redeclared in a derived class
    // replaces the base's. The indexer by name is case-sensitive and gives
    // null when absent.
    static PropertyDescriptorCollection GetProperties(const System::Object& component);
    static PropertyDescriptorCollection GetProperties(const System::Type& type);
    // Only the browsable properties.
    static PropertyDescriptorCollection GetBrowsableProperties(const System::Object& component);
    // The class attributes (own and inherited).
    static const AttributeCollection& GetAttributes(const System::Object& component);
    static const AttributeCollection& GetAttributes(const System::Type& type);
    static std::shared_ptr<TypeConverter> GetConverter(const System::Type& type);
    static std::shared_ptr<TypeConverter> GetConverter(const System::Object& component);
    // The editor of a type's values: its class-level Editor attribute
    // (resolved through the EditorRegistry), else the registry's default for
    // the type; null when none.
    static std::shared_ptr<System::Drawing::Design::UITypeEditor> GetEditor(const System::Type& type);
    static std::shared_ptr<System::Drawing::Design::UITypeEditor> GetEditor(const System::Object& component);
    // The default property's descriptor, or null.
    static PropertyDescriptor* GetDefaultProperty(const System::Object& component);
    static std::string GetClassName(const System::Object& component);
    // The site's name of a component, or empty.
    static std::string GetComponentName(const System::Object& component);
};

}  // namespace System::ComponentModel

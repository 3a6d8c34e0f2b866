#pragma once
// Metadata attached to classes and properties.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Any.h"

namespace System::ComponentModel {

class TypeConverter;

enum class DesignerSerializationVisibility { Hidden = 0, Visible = 1, Content = 2 };
enum class EditorBrowsableState { Always = 0, Never = 1, Advanced = 2 };
enum class RefreshProperties { None = 0, All = 1, Repaint = 2 };

// Names of the well-known attributes, as GetName() of an Attribute.
namespace AttributeNames {
inline constexpr std::string_view Description = "Description";
inline constexpr std::string_view Designer = "Designer";
inline constexpr std::string_view ToolboxItem = "ToolboxItem";
inline constexpr std::string_view ToolboxBitmap = "ToolboxBitmap";
inline constexpr std::string_view DefaultEvent = "DefaultEvent";
inline constexpr std::string_view DefaultProperty = "DefaultProperty";
inline constexpr std::string_view Category = "Category";
inline constexpr std::string_view DisplayName = "DisplayName";
inline constexpr std::string_view Browsable = "Browsable";
inline constexpr std::string_view DesignerSerializationVisibility = "DesignerSerializationVisibility";
inline constexpr std::string_view EditorBrowsable = "EditorBrowsable";
inline constexpr std::string_view Localizable = "Localizable";
inline constexpr std::string_view ReadOnly = "ReadOnly";
inline constexpr std::string_view TypeConverter = "TypeConverter";
inline constexpr std::string_view Editor = "Editor";
inline constexpr std::string_view RefreshProperties = "RefreshProperties";
inline constexpr std::string_view DefaultValue = "DefaultValue";
}  // namespace AttributeNames

// The designer a class names: a type name to look up (Type::GetType), and
// optionally a factory that makes it directly.
struct DesignerReference {
    std::string typeName;
    std::function<std::unique_ptr<System::Object>()> factory;
};

// An editor a property or class names, with the editor base type name ("" when none).
struct EditorReference {
    std::string typeName;
    std::string baseTypeName;
};

// The converter a class names for its values: a type name to create, and
// optionally a factory that makes it directly.
struct ConverterReference {
    std::string typeName;
    std::function<std::shared_ptr<TypeConverter>()> factory;
};

// One attribute: a name and a value. The well-known attributes hold:
// Description, Category, DisplayName, ToolboxBitmap, DefaultEvent,
// DefaultProperty: std::string; ToolboxItem, Browsable, Localizable,
// ReadOnly: bool; Designer: DesignerReference; Editor: EditorReference;
// TypeConverter: ConverterReference on a class, std::string on a property;
// DesignerSerializationVisibility, EditorBrowsable, RefreshProperties: the enum.
class Attribute {
public:
    Attribute(std::string name, System::Any value) : name_(std::move(name)), value_(std::move(value)) {}
    const std::string& GetName() const noexcept { return name_; }
    const System::Any& GetValue() const noexcept { return value_; }

private:
    std::string name_;
    System::Any value_;
};

// Attributes keyed by name; at most one per name (a later one replaces it).
class AttributeCollection {
public:
    AttributeCollection() = default;
    void Set(Attribute a);
    // Adds `a` unless an attribute of that name is already there.
    void AddIfMissing(const Attribute& a);
    const Attribute* Find(std::string_view name) const noexcept;
    bool Contains(std::string_view name) const noexcept { return Find(name) != nullptr; }
    // The value of a well-known attribute as T, or `fallback` when absent.
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const Attribute* a = Find(name);
        return a ? System::AnyCast<T>(a->GetValue()) : fallback;
    }
    std::size_t Count() const noexcept { return items_.size(); }
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }

private:
    std::vector<Attribute> items_;
};

}  // namespace System::ComponentModel

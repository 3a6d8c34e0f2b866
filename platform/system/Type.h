#pragma once
// Run-time type descriptions.
//
// Every class that derives from System::Object declares itself with
// ORVA_OBJECT in its class body and defines its Type in its .cpp with either
// ORVA_DEFINE_TYPE (no metadata of its own) or ORVA_REGISTER_TYPE (metadata
// table, see platform/componentmodel/TypeRegistry.h):
//
//     class Orva2Panel : public Panel {
//         ORVA_OBJECT(Orva2Panel, Panel, "Orva.Qiv.WinForms.Orva2Panel")
//     public:
//         ...
//     };
//
//     ORVA_DEFINE_TYPE(Orva::Qiv::WinForms::Orva2Panel)      // in the .cpp
//
// Header-only classes (templates, small helpers) use ORVA_OBJECT_INLINE, which
// defines the Type in the class body and carries no metadata.
//
// Any other C++ type (int, bool, std::string, enums, Color, Padding, ...) gets
// a Type on first use of TypeOf<T>(), named after the platform's name for the
// built-in types ("System.Int32", "System.String", ...) and otherwise after
// its C++ qualified name with "::" written as "." ("System.Drawing.Color").
// A std::shared_ptr<T> or a T* has the Type of T, so that a property holding
// an image or a control reference is described by the referenced class.
//
// Types are created once, are never destroyed (they stay valid during static
// destruction) and compare by identity.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace System {

class Object;
class Type;

namespace ComponentModel {
class TypeInfo;
template <class T>
class TypeBuilder;
}  // namespace ComponentModel

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept DeclaresStaticType = requires {
    { T::StaticType() } -> std::same_as<const Type&>;
};

template <class T>
std::unique_ptr<Object> CreateDefault() {
    return std::unique_ptr<Object>(new T());
}
}  // namespace detail

class Type {
public:
    enum class Kind {
        Class,   // derives from System::Object
        Enum,    // a C++ enumeration
        Value,   // any other C++ type (numbers, strings, structs)
    };
    using Describer = void (*)(ComponentModel::TypeInfo&);
    using Factory = std::unique_ptr<Object> (*)();

    // What a Type is built from; used by the macros and by TypeOf<T>().
    struct Definition {
        std::string fullName;
        const Type* baseType = nullptr;
        const std::type_info* cppType = nullptr;
        Kind kind = Kind::Value;
        bool isAbstract = false;
        Factory factory = nullptr;
        Describer describer = nullptr;
    };

    explicit Type(Definition def);
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    // Last segment of the full name: "Orva2Panel" for "Orva.Qiv.WinForms.Orva2Panel";
    // a nested class's "Outer+Inner" gives "Inner".
    const std::string& GetName() const noexcept { return name_; }
    // Dotted full name, e.g. "Orva.Qiv.WinForms.Orva2Panel".
    const std::string& GetFullName() const noexcept { return fullName_; }
    // Namespace part of the full name ("Orva.Qiv.WinForms"), empty for none.
    std::string GetNamespace() const;
    // The base class's Type; null for Object and for value and enum types.
    const Type* BaseType() const noexcept { return base_; }
    const std::type_info& GetCppType() const noexcept { return *cppType_; }
    Kind GetKind() const noexcept { return kind_; }
    bool IsEnum() const noexcept { return kind_ == Kind::Enum; }
    bool IsClass() const noexcept { return kind_ == Kind::Class; }
    bool IsValueType() const noexcept { return kind_ != Kind::Class; }
    bool IsAbstract() const noexcept { return isAbstract_; }

    // True when this type derives (directly or not) from `c`; false for c itself.
    bool IsSubclassOf(const Type& c) const noexcept;
    // True when a value of type `c` can be used where this type is expected:
    // c is this type or derives from it.
    bool IsAssignableFrom(const Type& c) const noexcept;
    bool IsInstanceOfType(const Object* o) const noexcept;

    // A new default-constructed instance, or null when the class is abstract,
    // has no default constructor, or is not a class.
    std::unique_ptr<Object> CreateInstance() const;

    // The metadata hook installed by ORVA_REGISTER_TYPE (null when none);
    // called once by the type registry when it first describes this type.
    Describer GetDescriber() const noexcept { return describer_; }

    // Looks a type up by its full name among the types created so far
    // (a class's Type is created the first time its StaticType() runs).
    static const Type* GetType(std::string_view fullName);
    // Every type created so far, in creation order. Each class defined with
    // ORVA_REGISTER_TYPE or ORVA_DEFINE_TYPE creates its Type while the
    // program starts (when its object file is linked in), so every such
    // class of the program is listed; value and enum types appear on first
    // use.
    static std::vector<const Type*> GetTypes();

    std::string ToString() const { return fullName_; }

    friend bool operator==(const Type& a, const Type& b) noexcept { return &a == &b; }

    // Helpers for the macros.
    template <class Cls, class Base>
    static Definition ClassDefinition(const char* fullName, Describer describer) {
        Definition s;
        s.fullName = fullName;
        s.baseType = &Base::StaticType();
        s.cppType = &typeid(Cls);
        s.kind = Kind::Class;
        s.isAbstract = std::is_abstract_v<Cls>;
        if constexpr (!std::is_abstract_v<Cls> && std::is_default_constructible_v<Cls>)
            s.factory = &detail::CreateDefault<Cls>;
        s.describer = describer;
        return s;
    }

    // Readable name of a C++ type: the platform's name for built-in types,
    // otherwise the demangled qualified name with "::" replaced by ".".
    static std::string DefaultName(const std::type_info& info);

private:
    std::string fullName_;
    std::string name_;
    const Type* base_;
    const std::type_info* cppType_;
    Kind kind_;
    bool isAbstract_;
    Factory factory_;
    Describer describer_;
};

namespace detail {
template <class T>
struct ValueTypeHolder {
    static const Type& Get() {
        static const Type& type = *new Type([] {
            Type::Definition s;
            s.fullName = Type::DefaultName(typeid(T));
            s.cppType = &typeid(T);
            s.kind = std::is_enum_v<T> ? Type::Kind::Enum : Type::Kind::Value;
            return s;
        }());
        return type;
    }
};
}  // namespace detail

// The Type of any C++ type. Classes declared with ORVA_OBJECT give their own
// Type (a class derived from one without its own declaration gives the
// nearest declared base's); shared_ptr<T> and T* give T's Type.
template <class T>
const Type& TypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (detail::IsSharedPtr<U>::value)
        return TypeOf<typename U::element_type>();
    else if constexpr (std::is_pointer_v<U> && !std::is_same_v<U, const char*> && !std::is_same_v<U, char*>)
        return TypeOf<std::remove_pointer_t<U>>();
    else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>)
        return TypeOf<std::string>();
    else if constexpr (detail::DeclaresStaticType<U>)
        return U::StaticType();
    else
        return detail::ValueTypeHolder<U>::Get();
}

}  // namespace System

// Declares the class's Type in its body. Leaves the access specifier at
// private, like the start of a class body.
#define ORVA_OBJECT(Cls, BaseCls, FullName)                                      \
public:                                                                          \
    using OrvaBaseClass = BaseCls;                                               \
    static constexpr const char* OrvaFullName = FullName;                        \
    static const ::System::Type& StaticType();                                   \
    const ::System::Type& GetType() const override { return StaticType(); }      \
    static void OrvaDescribe(::System::ComponentModel::TypeBuilder<Cls>& t);     \
                                                                                 \
private:

// Creates a class's Type while the program starts, so that Type::GetTypes()
// lists every class linked into the program (the metadata table still runs
// only on first request).
#define ORVA_DETAIL_CONCAT2(a, b) a##b
#define ORVA_DETAIL_CONCAT(a, b) ORVA_DETAIL_CONCAT2(a, b)
#define ORVA_DETAIL_KNOW_TYPE(Cls)                                                                       \
    namespace {                                                                                        \
    [[maybe_unused]] const bool ORVA_DETAIL_CONCAT(orvaTypeKnown, __LINE__) = (Cls::StaticType(), true); \
    }

// Defines the Type of a class declared with ORVA_OBJECT, without metadata of
// its own (the registry shows what the base classes register).
#define ORVA_DEFINE_TYPE(Cls)                                                                  \
    ORVA_DETAIL_KNOW_TYPE(Cls)                                                                 \
    const ::System::Type& Cls::StaticType() {                                                  \
        static const ::System::Type& type = *new ::System::Type(                               \
            ::System::Type::ClassDefinition<Cls, Cls::OrvaBaseClass>(Cls::OrvaFullName, nullptr));   \
        return type;                                                                           \
    }

// Declares and defines the Type in the class body; for header-only classes.
#define ORVA_OBJECT_INLINE(Cls, BaseCls, FullName)                                            \
public:                                                                                       \
    using OrvaBaseClass = BaseCls;                                                            \
    static constexpr const char* OrvaFullName = FullName;                                     \
    static const ::System::Type& StaticType() {                                               \
        static const ::System::Type& type =                                                   \
            *new ::System::Type(::System::Type::ClassDefinition<Cls, BaseCls>(FullName, nullptr));  \
        return type;                                                                          \
    }                                                                                         \
    const ::System::Type& GetType() const override { return StaticType(); }                   \
                                                                                              \
private:

#pragma once
// A value of any type together with its Type, for values passed untyped
// (property descriptors, type converters, service lookup).
//
//     Any a = 5;                       // Type System.Int32
//     int n = AnyCast<int>(a);         // InvalidCastException on a wrong type
//     Any img = std::shared_ptr<Image>(...);
//
// Object references are held as std::shared_ptr<T> or T*; an empty
// shared_ptr / null pointer is a null reference of that type. A reference to
// an Object-derived class casts to any base or derived class of the object
// (checked with dynamic_cast), so an Any holding shared_ptr<Bitmap> casts to
// shared_ptr<Image> when Image is an Object. A string literal is stored as a
// std::string.
#include <any>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/system/Exception.h"
#include "platform/system/Object.h"
#include "platform/system/Type.h"

namespace System {

class Any;

namespace detail {

template <class T>
concept EqualityComparable = requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};

template <class T>
concept HasToStringMember = requires(const T& a) {
    { a.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
inline constexpr bool IsObjectClass = std::is_class_v<T> && std::is_base_of_v<Object, T>;

// Per stored C++ type: how to compare, print, and see an object reference.
struct AnyOps {
    bool (*equals)(const std::any&, const std::any&) = nullptr;
    std::string (*toString)(const std::any&) = nullptr;
    // For Object references: the referenced object (may be null).
    Object* (*object)(const std::any&) = nullptr;
    // For shared_ptr<Object-derived>: the reference as shared_ptr<Object>.
    std::shared_ptr<Object> (*shared)(const std::any&) = nullptr;
};

template <class T>
std::string ValueToString(const T& v) {
    if constexpr (std::is_same_v<T, std::string>)
        return v;
    else if constexpr (std::is_same_v<T, bool>)
        return v ? "True" : "False";
    else if constexpr (std::is_same_v<T, char>)
        return std::string(1, v);
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(v);
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<std::underlying_type_t<T>>(v));
    else if constexpr (HasToStringMember<T>)
        return v.ToString();
    else
        return TypeOf<T>().GetFullName();
}

template <class T>
const AnyOps& OpsFor() {
    static const AnyOps ops = [] {
        AnyOps o;
        if constexpr (IsSharedPtr<T>::value) {
            using E = typename T::element_type;
            o.equals = [](const std::any& a, const std::any& b) {
                return std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
            };
            o.toString = [](const std::any& a) -> std::string {
                const T& p = std::any_cast<const T&>(a);
                if (!p) return "";
                if constexpr (IsObjectClass<std::remove_cv_t<E>>)
                    return p->ToString();
                else
                    return ValueToString(*p);
            };
            if constexpr (IsObjectClass<std::remove_cv_t<E>>) {
                o.object = [](const std::any& a) -> Object* {
                    return const_cast<std::remove_cv_t<E>*>(std::any_cast<const T&>(a).get());
                };
                o.shared = [](const std::any& a) -> std::shared_ptr<Object> {
                    return std::const_pointer_cast<std::remove_cv_t<E>>(std::any_cast<const T&>(a));
                };
            }
        } else if constexpr (std::is_pointer_v<T>) {
            using E = std::remove_pointer_t<T>;
            o.equals = [](const std::any& a, const std::any& b) {
                return std::any_cast<T>(a) == std::any_cast<T>(b);
            };
            o.toString = [](const std::any& a) -> std::string {
                T p = std::any_cast<T>(a);
                if (!p) return "";
                if constexpr (IsObjectClass<std::remove_cv_t<E>>)
                    return p->ToString();
                else
                    return TypeOf<E>().GetFullName();
            };
            if constexpr (IsObjectClass<std::remove_cv_t<E>>)
                o.object = [](const std::any& a) -> Object* {
                    return const_cast<std::remove_cv_t<E>*>(std::any_cast<T>(a));
                };
        } else {
            if constexpr (EqualityComparable<T>)
                o.equals = [](const std::any& a, const std::any& b) {
                    return static_cast<bool>(std::any_cast<const T&>(a) == std::any_cast<const T&>(b));
                };
            o.toString = [](const std::any& a) { return ValueToString(std::any_cast<const T&>(a)); };
        }
        return o;
    }();
    return ops;
}

template <class T>
using AnyStored = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>,
                                     std::string, std::decay_t<T>>;

[[noreturn]] void ThrowAnyCast(const Any& from, const Type& to);

}  // namespace detail

class Any {
public:
    Any() noexcept = default;
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, Any> && !std::is_same_v<std::decay_t<T>, std::any> &&
                 !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
    Any(T&& value)
        : value_(detail::AnyStored<T>(std::forward<T>(value))),
          type_(&TypeOf<detail::AnyStored<T>>()),
          ops_(&detail::OpsFor<detail::AnyStored<T>>()) {}
    Any(std::nullptr_t) noexcept {}

    bool IsEmpty() const noexcept { return !value_.has_value(); }
    bool HasValue() const noexcept { return value_.has_value(); }
    // The Type of the stored value (for a reference, of its declared class).
    // Throws NullReferenceException when empty.
    const Type& GetType() const;
    // The Type, or null when empty.
    const Type* TryGetType() const noexcept { return type_; }
    // True when the value is an object reference (shared_ptr or pointer to an
    // Object-derived class) that is null.
    bool IsNullReference() const noexcept { return ops_ && ops_->object && !ops_->object(value_); }
    // The referenced Object for object references (null for a null reference
    // and for values that are not references).
    Object* GetObject() const noexcept { return ops_ && ops_->object ? ops_->object(value_) : nullptr; }
    const std::type_info& GetCppType() const noexcept { return value_.type(); }
    const std::any& Raw() const noexcept { return value_; }

    // True when the value is stored exactly as T.
    template <class T>
    bool Is() const noexcept {
        return value_.type() == typeid(detail::AnyStored<T>);
    }

    // Equal when both are empty, or both hold the same C++ type and compare
    // equal with its operator== (object references compare by identity).
    // Values of a type without operator== are never equal to anything.
    bool Equals(const Any& other) const;
    bool IsComparable() const noexcept { return ops_ && ops_->equals; }
    friend bool operator==(const Any& a, const Any& b) { return a.Equals(b); }

    // Readable text of the value: strings as they are, numbers, "True"/"False",
    // Objects through ToString(), empty for an empty Any or a null reference.
    std::string ToString() const { return ops_ ? ops_->toString(value_) : std::string(); }

    void Reset() noexcept {
        value_.reset();
        type_ = nullptr;
        ops_ = nullptr;
    }

private:
    template <class T>
    friend T AnyCast(const Any&);

    std::any value_;
    const Type* type_ = nullptr;
    const detail::AnyOps* ops_ = nullptr;
};

// The stored value as T. Throws InvalidCastException when the value is not a
// T (an empty Any casts only to a pointer or shared_ptr type, giving null).
// Any itself is the object type: every value, empty included, casts to it
// unchanged (so an object-typed property takes any boxed value).
template <class T>
T AnyCast(const Any& a) {
    using U = std::remove_cvref_t<T>;
    static_assert(!std::is_reference_v<T>, "AnyCast returns a copy; use AnyCastPtr for a reference");
    if constexpr (std::is_same_v<U, Any>) {
        return a;
    } else {
        if (const U* exact = std::any_cast<U>(&a.value_)) return *exact;
        if constexpr (detail::IsSharedPtr<U>::value) {
            using E = std::remove_cv_t<typename U::element_type>;
            if (a.IsEmpty()) return U();
            if constexpr (std::is_class_v<E> && std::is_polymorphic_v<E>) {
                if (a.ops_->shared) {
                    std::shared_ptr<Object> o = a.ops_->shared(a.value_);
                    if (!o) {
                        // A null reference converts along the class hierarchy only.
                        if (TypeOf<E>().IsAssignableFrom(*a.type_) || a.type_->IsAssignableFrom(TypeOf<E>())) return U();
                    } else if (auto cast = std::dynamic_pointer_cast<E>(o)) {
                        return cast;
                    }
                }
            }
        } else if constexpr (std::is_pointer_v<U>) {
            using E = std::remove_cv_t<std::remove_pointer_t<U>>;
            if (a.IsEmpty()) return nullptr;
            if constexpr (std::is_class_v<E> && std::is_polymorphic_v<E>) {
                if (a.ops_->object) {
                    Object* o = a.ops_->object(a.value_);
                    if (!o) {
                        if (TypeOf<E>().IsAssignableFrom(*a.type_) || a.type_->IsAssignableFrom(TypeOf<E>())) return nullptr;
                    } else if (auto* cast = dynamic_cast<E*>(o)) {
                        return cast;
                    }
                }
            }
        }
        detail::ThrowAnyCast(a, TypeOf<U>());
    }
}

// The stored value if it is exactly a T, else null. Never throws.
template <class T>
const T* AnyCastPtr(const Any& a) noexcept {
    return std::any_cast<T>(&a.Raw());
}

}  // namespace System

#pragma once
// A non-owning reference to an Object that becomes null when the object is
// destroyed. Copyable; compares by the object it currently refers to.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/system/Exception.h"
#include "platform/system/Object.h"

namespace System {

template <class T>
class WeakRef {
public:
    WeakRef() noexcept = default;
    WeakRef(std::nullptr_t) noexcept {}
    // T derives from Object, or is an interface implemented by an Object
    // (found by dynamic_cast). An interface pointer whose object is not an
    // Object cannot be watched and throws ArgumentException.
    WeakRef(T* p) { Assign(p); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    WeakRef(const WeakRef<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

    WeakRef& operator=(T* p) {
        Assign(p);
        return *this;
    }
    WeakRef& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }

    // The object, or null once it has started being destroyed.
    T* Get() const noexcept { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const noexcept { return Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    bool IsAlive() const noexcept { return Get() != nullptr; }
    void Reset() noexcept {
        ptr_ = nullptr;
        token_.reset();
    }

    template <class U>
    friend bool operator==(const WeakRef& a, const WeakRef<U>& b) noexcept {
        return a.Get() == b.Get();
    }
    friend bool operator==(const WeakRef& a, const T* b) noexcept { return a.Get() == b; }
    friend bool operator==(const WeakRef& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }

private:
    template <class U>
    friend class WeakRef;

    void Assign(T* p) {
        if (!p) {
            Reset();
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>)
            o = p;
        else
            o = dynamic_cast<const Object*>(p);
        if (!o) throw ArgumentException("The object does not derive from System.Object and cannot be watched.", "p");
        ptr_ = p;
        token_ = o->GetLifetimeToken();
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace System

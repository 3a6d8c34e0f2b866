#pragma once
// Root of every class that the component model can describe.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/system/Type.h"

namespace System {

class Object {
public:
    Object() = default;
    // A copy is a new object: it gets its own identity and lifetime token.
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    static const Type& StaticType();
    virtual const Type& GetType() const { return StaticType(); }
    // Default: the full name of the run-time type.
    virtual std::string ToString() const;
    // Default: identity.
    virtual bool Equals(const Object& other) const { return this == &other; }
    virtual std::size_t GetHashCode() const noexcept;

    // The token that WeakRef (and any callback that must not outlive this
    // object) watches: it expires when the object starts being destroyed,
    // at the latest when ~Object runs, or earlier when a derived destructor
    // calls ExpireWeakReferences(). Once expired it is never renewed.
    std::weak_ptr<const void> GetLifetimeToken() const;
    // True until the lifetime token has expired.
    bool IsAlive() const noexcept { return !expired_; }

protected:
    // Expires the lifetime token now, so that WeakRef::Get() returns null
    // from here on. ~Object does it too; a derived class whose destructor
    // tears down state that a WeakRef holder could reach calls it (after its
    // Dispose) at the start of its own destructor, so that no WeakRef ever
    // yields a half-destroyed object.
    void ExpireWeakReferences() noexcept;

private:
    mutable std::shared_ptr<const void> token_;
    bool expired_ = false;
};

}  // namespace System

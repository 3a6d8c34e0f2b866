/*
 * Implements Object's type description, identity-based defaults and a lifetime token that is
 * created on first request and dropped on destruction.
 */
#include "platform/system/Object.h"

#include <functional>

namespace System {

const Type& Object::StaticType() {
    static const Type& type = *new Type([] {
        Type::Definition s;
        s.fullName = "System.Object";
        s.cppType = &typeid(Object);
        s.kind = Type::Kind::Class;
        s.factory = [] { return std::make_unique<Object>(); };
        return s;
    }());
    return type;
}

Object::~Object() { ExpireWeakReferences(); }

std::string Object::ToString() const { return GetType().GetFullName(); }

std::size_t Object::GetHashCode() const noexcept { return std::hash<const void*>()(this); }

std::weak_ptr<const void> Object::GetLifetimeToken() const {
    // Without this check, a request made after expiry would create a fresh token and make the
    // dying object look alive.
    if (expired_) return {};
    if (!token_) token_ = std::make_shared<char>(0);
    return token_;
}

void Object::ExpireWeakReferences() noexcept {
    expired_ = true;
    token_.reset();
}

}  // namespace System

/*
 * Reports failed casts and compares two Any values through the AnyOps table picked when each was
 * stored.
 */
#include "platform/system/Any.h"

namespace System {

namespace detail {

void ThrowAnyCast(const Any& from, const Type& to) {
    // GetType throws on an empty Any, hence the test first.
    std::string source = from.IsEmpty() ? std::string("null") : "'" + from.GetType().GetFullName() + "'";
    throw InvalidCastException("Unable to cast object of type " + source + " to type '" + to.GetFullName() + "'.");
}

}  // namespace detail

const Type& Any::GetType() const {
    if (!type_) throw NullReferenceException();
    return *type_;
}

bool Any::Equals(const Any& other) const {
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() && other.IsEmpty();
    // Identity comes before the type test, so a shared_ptr and a raw pointer to one object are
    // equal.
    if (ops_->object && other.ops_->object) return ops_->object(value_) == other.ops_->object(other.value_);
    // equals casts both sides to its own type and would throw on a mismatch.
    if (value_.type() != other.value_.type()) return false;
    return ops_->equals && ops_->equals(value_, other.value_);
}

}  // namespace System

#pragma once
// Looks up services by type. A provider returns the service as an Any holding
// a pointer of exactly the requested type (or of a class derived from it when
// that type is an Object), or an empty Any when it has none.
#include "platform/system/Any.h"
#include "platform/system/Type.h"

namespace System {

class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    virtual Any GetService(const Type& serviceType) const = 0;

    // The service of type T, or null. A provider that answers with a value of
    // another type makes this throw InvalidCastException.
    template <class T>
    T* GetService() const {
        Any a = GetService(TypeOf<T>());
        if (a.IsEmpty()) return nullptr;
        return AnyCast<T*>(a);
    }
};

}  // namespace System

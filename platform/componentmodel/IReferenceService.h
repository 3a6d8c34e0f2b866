#pragma once
// Finds the components of a design surface by name and by type.
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Object.h"
#include "platform/system/Type.h"

namespace System::ComponentModel {
class IComponent;
}

namespace System::ComponentModel::Design {

class IReferenceService {
public:
    virtual ~IReferenceService() = default;
    // The component that `reference` is or belongs to, or null.
    virtual IComponent* GetComponent(const System::Object* reference) const = 0;
    // The name of a referenced object, or empty.
    virtual std::string GetName(const System::Object* reference) const = 0;
    // The object of that name (case-insensitive), or null.
    virtual System::Object* GetReference(std::string_view name) const = 0;
    virtual std::vector<System::Object*> GetReferences() const = 0;
    // The references that are instances of `baseType`.
    virtual std::vector<System::Object*> GetReferences(const System::Type& baseType) const = 0;
};

}  // namespace System::ComponentModel::Design

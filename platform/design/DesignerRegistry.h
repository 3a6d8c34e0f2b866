#pragma once
// Designers by type-name text, and the choice of a component's designer.
//
// A class names its designer in its type table (t.Designer("Orva.Qiv.Designer.ButtonDesigner"));
// derived classes inherit it. The texts resolve through this registry, so
// every designer class is registered once before components that name it
// are hosted:
//     DesignerRegistry::Register<ButtonDesigner>();          // by its full name
//     DesignerRegistry::Register("Some.Name", [] { return std::make_unique<ButtonDesigner>(); });
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/componentmodel/IComponent.h"
#include "platform/design/ComponentDesigner.h"

namespace System::ComponentModel::Design {

class DesignerRegistry {
public:
    using Factory = std::function<std::unique_ptr<ComponentDesigner>()>;

    // Registers (or replaces) a designer under a type-name text. Thread-safe.
    static void Register(std::string typeName, Factory factory);
    template <class D>
    static void Register() {
        Register(D::OrvaFullName, [] { return std::unique_ptr<ComponentDesigner>(std::make_unique<D>()); });
    }
    template <class D>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::unique_ptr<ComponentDesigner>(std::make_unique<D>()); });
    }
    static bool IsRegistered(std::string_view typeName);

    // A new designer for a type-name text: the registered factory of the full
    // text, else of the part before the first comma ("Ns.Type, Assembly"),
    // else a registered class of that name derived from ComponentDesigner
    // (Type::GetType); null when none is found.
    static std::unique_ptr<ComponentDesigner> Create(std::string_view typeName);

    // The designer for a component, not yet initialised: the one its class's
    // (inherited) Designer attribute names (its factory first, else its
    // type-name text); without an attribute, the plain ControlDesigner for a
    // control and the plain ComponentDesigner for other components.
    // Throws InvalidOperationException when the attribute names a designer
    // that cannot be found.
    static std::unique_ptr<ComponentDesigner> CreateFor(const IComponent& component);
};

}  // namespace System::ComponentModel::Design

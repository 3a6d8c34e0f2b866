#pragma once
// Makes the library's control designers known to the design layer, so that
// the designer names in the controls' Designer attributes resolve
// ("Orva.Qiv.Designer.ButtonDesigner"). A program that hosts the library's
// controls on a design surface calls Ensure() once before; it is
// idempotent and thread-safe.
namespace Orva::Qiv::Designer {

class DesignerCatalog {
public:
    DesignerCatalog() = delete;

    static void Ensure();
};

}  // namespace Orva::Qiv::Designer

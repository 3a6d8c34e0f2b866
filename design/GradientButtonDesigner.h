#pragma once
// The designer of Orva2GradientButton and the classes derived from it: the gradient button panel (Orva2GradientButton and Orva2GradientTileButton).
#include "design/ActionTable.h"
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/buttons/Orva2GradientButton.h"

namespace Orva::Qiv::Designer {

class GradientButtonDesigner : public SmartTagDesigner<GradientButtonDesigner> {
    ORVA_OBJECT(GradientButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.GradientButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2GradientButton.
    class GradientButtonActionList : public ControlActionList<WinForms::Orva2GradientButton> {
        ORVA_OBJECT(GradientButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.GradientButtonDesigner+GradientButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2GradientButton.
        explicit GradientButtonActionList(System::ComponentModel::IComponent* component);
        ~GradientButtonActionList() override;
    };
    using ActionListType = GradientButtonActionList;

    GradientButtonDesigner();
    ~GradientButtonDesigner() override;

    // The two rows the gradient panels add after FillColor; fillColor2 gives
    // the words of a panel whose FillColor2 row differs from the property.
    template <class List>
    static void WriteGradientRows(ActionTable<List>& e, EntryTexts fillColor2 = {}) {
        using C = typename List::ControlType;
        e.Property("FillColor2", &C::GetFillColor2, std::move(fillColor2));
        e.Property("GradientMode", &C::GetGradientMode);
    }
};

}  // namespace Orva::Qiv::Designer

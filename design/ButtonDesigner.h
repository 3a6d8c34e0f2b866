#pragma once
// The designer of Orva2Button and the classes derived from it: the button panel (Orva2Button and Orva2TileButton).
#include "design/ActionTable.h"
#include "design/ControlActionList.h"
#include "design/PanelRows.h"
#include "design/SmartTagDesigner.h"
#include "controls/buttons/Orva2Button.h"

namespace Orva::Qiv::Designer {

class ButtonDesigner : public SmartTagDesigner<ButtonDesigner> {
    ORVA_OBJECT(ButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.ButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2Button.
    class ButtonActionList : public ControlActionList<WinForms::Orva2Button> {
        ORVA_OBJECT(ButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.ButtonDesigner+ButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2Button.
        explicit ButtonActionList(System::ComponentModel::IComponent* component);
        ~ButtonActionList() override;
    };
    using ActionListType = ButtonActionList;

    ButtonDesigner();
    ~ButtonDesigner() override;

    // The rows of the button panel, written into the table of a button-family
    // list, whose panels extend it. Without the rounded shape (the circle
    // buttons) the BorderRadius, AutoRoundedCorners and AutoSize rows are left
    // out; afterFillColor writes the rows a panel adds after FillColor.
    template <bool RoundedShape, class List, class F = void (*)()>
    static void WriteButtonRows(ActionTable<List>& e, F afterFillColor = [] {});
};

template <bool RoundedShape, class List, class F>
void ButtonDesigner::WriteButtonRows(ActionTable<List>& e, F afterFillColor) {
    using C = typename List::ControlType;
    e.Category("Common Tasks");
    PanelRows::Font(e);
    e.Property("Text", &C::GetText);
    PanelRows::FaceAppearance<RoundedShape>(e);
    afterFillColor();
    e.Category("Behaviour");
    e.Property("Animated", &C::GetAnimated);
    if constexpr (RoundedShape) {
        e.Property("AutoRoundedCorners", &C::GetAutoRoundedCorners);
        // The panel's "AutoSize" is the control's DefaultAutoSize, the property
        // the property grid shows under that name (the inherited AutoSize is
        // hidden).
        e.Property("AutoSize", &C::GetDefaultAutoSize, {}, "DefaultAutoSize");
    }
    e.Property("IndicateFocus", &C::GetIndicateFocus);
    e.Property("UseTransparentBackground", &C::GetUseTransparentBackground);
    e.Property("ButtonMode", &C::GetButtonMode);
}

}  // namespace Orva::Qiv::Designer

#pragma once
// Which corners of a control's outline are rounded. The owning control sets
// Parent to itself right after creating the object; every change of a flag
// repaints the parent. The text form (EdgesConverter, ToString) lists the
// flags as True or False in the order bottom left, bottom right, top left,
// top right: "True, True, False, True".
#include <string>

#include "platform/system/Object.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms::Suite {

class CustomizableEdges : public System::Object {
    ORVA_OBJECT(CustomizableEdges, System::Object, "Orva.Qiv.WinForms.Suite.CustomizableEdges")

public:
    // All four corners rounded.
    CustomizableEdges() = default;
    CustomizableEdges(bool bottomLeft, bool bottomRight, bool topLeft, bool topRight);
    ~CustomizableEdges() override;

    bool GetTopLeft() const { return TopLeft_; }
    void SetTopLeft(bool value);
    bool GetTopRight() const { return TopRight_; }
    void SetTopRight(bool value);
    bool GetBottomLeft() const { return BottomLeft_; }
    void SetBottomLeft(bool value);
    bool GetBottomRight() const { return BottomRight_; }
    void SetBottomRight(bool value);

    // The control repainted when a flag changes (null when none or gone).
    System::Windows::Forms::Control* GetParent() const { return Parent_.Get(); }
    void SetParent(System::Windows::Forms::Control* value);

    // "BottomLeft, BottomRight, TopLeft, TopRight" as True or False.
    std::string ToString() const override;

private:
    bool TopLeft_ = true;
    bool TopRight_ = true;
    bool BottomLeft_ = true;
    bool BottomRight_ = true;
    System::WeakRef<System::Windows::Forms::Control> Parent_;
};

}  // namespace Orva::Qiv::WinForms::Suite

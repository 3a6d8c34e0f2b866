#pragma once
// What the state and decoration objects ask of the painted control that owns
// them. The painted controls implement it and hand themselves to their
// ShadowDecoration through it.
namespace Orva::Qiv::WinForms::Interfaces {

class IControl {
public:
    virtual ~IControl() = default;
    // True while the forms designer hosts the control (the component model's
    // process-wide usage mode is design time).
    virtual bool IsDesignMode() const = 0;

protected:
    IControl() = default;
    IControl(const IControl&) = default;
    IControl& operator=(const IControl&) = default;
};

}  // namespace Orva::Qiv::WinForms::Interfaces

#pragma once
// A Checked state on top of a control, with CheckedChanged, and the radio
// rule: while the control acts as a radio button (IsRadio), checking it
// first unchecks the controls of its parent that share its group.
#include "platform/forms/Control.h"
#include "platform/system/Event.h"

namespace Orva::Qiv::WinForms {

template <class TBase>
class Checkable : public TBase {
public:
    ~Checkable() override = default;

    bool GetChecked() const { return Checked_; }
    // A change repaints and raises CheckedChanged (after the radio group's
    // other members were unchecked).
    void SetChecked(bool value) {
        if (value == Checked_) return;
        if (value && IsRadio()) UncheckGroup();
        Checked_ = value;
        this->Invalidate();
        System::EventArgs e;
        OnCheckedChanged(e);
    }

    System::EventHandler CheckedChanged;

protected:
    template <class... Args>
    explicit Checkable(Args&&... args) : TBase(std::forward<Args>(args)...) {}

    virtual void OnCheckedChanged(System::EventArgs& e) { this->RaiseEvent(CheckedChanged, e); }

    // Whether checking this control unchecks its group.
    virtual bool IsRadio() const { return false; }
    // Whether a sibling belongs to this control's radio group: by default
    // the siblings of the same class.
    virtual bool SharesGroupWith(const System::Windows::Forms::Control& other) const {
        return other.GetType() == this->GetType();
    }

private:
    void UncheckGroup() {
        System::Windows::Forms::Control* parent = this->GetParent();
        if (!parent) return;
        // A copy: a CheckedChanged handler may change the parent's children.
        for (System::Windows::Forms::Control* c : parent->Controls().ToVector()) {
            if (c == this || !SharesGroupWith(*c)) continue;
            if (auto* other = dynamic_cast<Checkable*>(c)) other->SetChecked(false);
        }
    }

    bool Checked_ = false;
};

}  // namespace Orva::Qiv::WinForms

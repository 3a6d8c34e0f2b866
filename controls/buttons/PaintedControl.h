#pragma once
// What every painted control of the buttons and input families starts
// from, on top of a platform control: the painting styles (user paint,
// resize redraw, user mouse, transparent back colours, all painting in
// WM_PAINT, double buffering), design-mode detection, the focus indicator
// and the see-through background. Describe* register the shared properties
// in a derived class's type table.
#include <string>
#include <utility>

#include "controls/containers/RoundedPainter.h"
#include "controls/containers/RoundedShape.h"
#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Interfaces/IControl.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/ControlStyles.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

template <class TBase>
class PaintedControl : public TBase, public Interfaces::IControl {
public:
    ~PaintedControl() override = default;

    // True while the forms designer hosts the control (the process-wide
    // usage mode, not the site).
    bool IsDesignMode() const override { return Helpers::DesignMode::FromUsageMode(); }

    bool GetIndicateFocus() const { return IndicateFocus_; }
    // A change is stored; it repaints only outside the designer.
    virtual void SetIndicateFocus(bool value) {
        if (value == IndicateFocus_) return;
        IndicateFocus_ = value;
        if (!IsDesignMode()) this->Invalidate();
    }

    // Paints the siblings behind the control under its unfilled parts; the
    // first paint makes BackColor Transparent.
    bool GetUseTransparentBackground() const { return UseTransparentBackground_; }
    void SetUseTransparentBackground(bool value) { Store(UseTransparentBackground_, value); }

protected:
    template <class... Args>
    explicit PaintedControl(Args&&... args) : TBase(std::forward<Args>(args)...) {
        using System::Windows::Forms::ControlStyles;
        this->SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::UserMouse |
                           ControlStyles::SupportsTransparentBackColor | ControlStyles::AllPaintingInWmPaint |
                           ControlStyles::OptimizedDoubleBuffer,
                       true);
        this->SetDoubleBuffered(true);
    }

    // The base background, then the transparent-background pass.
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override {
        TBase::OnPaintBackground(e);
        if (UseTransparentBackground_) RoundedPainter::PaintTransparentBackground(*this, e);
    }

    void OnGotFocus(System::EventArgs& e) override {
        if (IndicateFocus_) this->Invalidate();
        TBase::OnGotFocus(e);
    }
    void OnLostFocus(System::EventArgs& e) override {
        if (IndicateFocus_) this->Invalidate();
        TBase::OnLostFocus(e);
    }

    // Whether to draw the focus indicator now.
    bool ShowsFocus() const { return IndicateFocus_ && this->GetFocused(); }

    // The library's setter contract (Helpers::ControlProperty): stores a
    // changed value and repaints; returns whether it did.
    template <class T>
    bool Store(T& field, const T& value) {
        return Helpers::ControlProperty::Store(*this, field, value);
    }

    // ---- type table helpers --------------------------------------------------------------
    template <class Cls>
    static void DescribeDesignMode(System::ComponentModel::TypeBuilder<Cls>& t) {
        RoundedShape::Describe(t, ShapeProperties::IsDesignMode{});
    }
    template <class Cls>
    static void DescribeIndicateFocus(System::ComponentModel::TypeBuilder<Cls>& t, const std::string& description) {
        t.Property("IndicateFocus", &PaintedControl::GetIndicateFocus, &PaintedControl::SetIndicateFocus)
            .Description(description)
            .DefaultValue(false);
    }
    template <class Cls>
    static void DescribeTransparency(System::ComponentModel::TypeBuilder<Cls>& t) {
        RoundedShape::Describe(t, ShapeProperties::UseTransparentBackground{});
    }

private:
    bool IndicateFocus_ = false;
    bool UseTransparentBackground_ = false;
};

}  // namespace Orva::Qiv::WinForms

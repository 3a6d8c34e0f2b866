#pragma once
// A platform check box or radio button (TBase) drawn with the library's
// look: it hosts a 15 x 15 box of the library (TBox: the custom check box
// or radio button) at its left, vertically centred, and draws its text
// beside it. The box and the control keep the same Checked, whichever of
// them is clicked.
#include <algorithm>
#include <memory>

#include "controls/buttons/PaintedControl.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/Control.h"
#include "platform/system/Event.h"
#include "platform/system/WeakRef.h"

namespace Orva::Qiv::WinForms {

template <class TBase, class TBox>
class GlyphToggle : public PaintedControl<TBase> {
public:
    ~GlyphToggle() override = default;

    static constexpr int BoxSize = 15;

    // The hosted box; null once an application has removed and destroyed
    // it (the control then keeps its own Checked and draws its text only).
    TBox* GetBox() const { return box_.Get(); }

protected:
    GlyphToggle() {
        auto box = std::make_unique<TBox>();
        box->SetSize(System::Drawing::Size(BoxSize, BoxSize));
        box->SetTabStop(false);
        TBox* added = this->Controls().Add(std::move(box));
        box_ = added;
        boxChecked_ = added->CheckedChanged.Connect([this, added](System::EventArgs&) { this->SetChecked(added->GetChecked()); });
        PlaceBox();
    }

    void OnCheckedChanged(System::EventArgs& e) override {
        if (TBox* box = box_.Get()) box->SetChecked(this->GetChecked());
        PaintedControl<TBase>::OnCheckedChanged(e);
    }

    void OnResize(System::EventArgs& e) override {
        PlaceBox();
        PaintedControl<TBase>::OnResize(e);
    }

    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override {
        using System::Windows::Forms::TextFormatFlags;
        const System::Drawing::Rectangle client = this->GetClientRectangle();
        const int left = BoxSize + 4;
        const System::Drawing::Rectangle text(left, 0, std::max(0, client.Width - left), client.Height);
        const System::Drawing::Color color =
            this->GetEnabled() ? this->GetForeColor() : Suite::SuitePalette::SlateDark();
        System::Windows::Forms::TextRenderer::DrawText(e.GetGraphics(), this->GetText(), this->GetFont(), text, color,
                                                       TextFormatFlags::Left | TextFormatFlags::VerticalCenter |
                                                           TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis);
        // The platform control's own glyph is not drawn.
        System::Windows::Forms::Control::OnPaint(e);
    }

private:
    void PlaceBox() {
        if (TBox* box = box_.Get()) box->SetLocation(System::Drawing::Point(0, (this->GetHeight() - BoxSize) / 2));
    }

    System::WeakRef<TBox> box_;
    System::ScopedConnection boxChecked_;
};

}  // namespace Orva::Qiv::WinForms

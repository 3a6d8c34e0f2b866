#pragma once
// A container drawn as a card: a white, optionally rounded body with a thin
// grey outline and a 40-pixel grey header band across the top (the custom
// border band of the rounded panels), with the control's Text as the caption
// in the band. Children are laid out below the band: the display rectangle
// leaves out the custom border bands.
#include <string>

#include "controls/containers/RoundedContainer.h"
#include "foundation/Enums/TextTransform.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Text/TextRenderingHint.h"
#include "platform/forms/ContainerControl.h"
#include "platform/forms/HorizontalAlignment.h"

namespace Orva::Qiv::WinForms {

class Orva2GroupBox : public RoundedContainer<System::Windows::Forms::ContainerControl> {
    ORVA_OBJECT(Orva2GroupBox, System::Windows::Forms::ContainerControl, "Orva.Qiv.WinForms.Orva2GroupBox")

public:
    Orva2GroupBox();
    ~Orva2GroupBox() override;

    // A change of the bands moves the display rectangle, so the children are
    // laid out again at once.
    void SetCustomBorderThickness(System::Windows::Forms::Padding value) override;

    virtual System::Drawing::Text::TextRenderingHint GetTextRenderingHint() const { return TextRenderingHint_; }
    virtual void SetTextRenderingHint(System::Drawing::Text::TextRenderingHint value);
    virtual System::Windows::Forms::HorizontalAlignment GetTextAlign() const { return TextAlign_; }
    virtual void SetTextAlign(System::Windows::Forms::HorizontalAlignment value);
    virtual Enums::TextTransform GetTextTransform() const { return TextTransform_; }
    virtual void SetTextTransform(Enums::TextTransform value);
    // Stored through the platform; a different text repaints the caption.
    void SetText(const std::string& value) override;
    virtual System::Drawing::Point GetTextOffset() const { return TextOffset_; }
    virtual void SetTextOffset(System::Drawing::Point value);

    // The platform's display rectangle less the custom border bands.
    System::Drawing::Rectangle GetDisplayRectangle() const override;

    // The caption's layout rectangle: 40 pixels high at TextOffset, moved 10
    // pixels in for Left and 10 out for Right alignment.
    System::Drawing::Rectangle GetCaptionRectangle() const;

protected:
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    // Repaints the whole control, then the platform's resize handling.
    void OnResize(System::EventArgs& e) override;

private:
    System::Drawing::Text::TextRenderingHint TextRenderingHint_ =
        System::Drawing::Text::TextRenderingHint::ClearTypeGridFit;
    System::Windows::Forms::HorizontalAlignment TextAlign_ = System::Windows::Forms::HorizontalAlignment::Left;
    Enums::TextTransform TextTransform_ = Enums::TextTransform::None;
    System::Drawing::Point TextOffset_;
};

}  // namespace Orva::Qiv::WinForms

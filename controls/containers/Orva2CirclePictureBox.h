#pragma once
// A picture box whose image is clipped to the ellipse inscribed in the
// control, optionally turned (ImageRotate) and mirrored (ImageFlip), with a
// fill colour for the empty box, a circular drop shadow and an optional
// see-through background. It shares Orva2PictureBox's composed picture and
// loader; ImageLocation loads only when the text changes. 64 x 64.
//
// Paint is raised once at the end of every paint.
#include "controls/containers/PictureShapeBox.h"

namespace Orva::Qiv::WinForms {

class Orva2CirclePictureBox : public PictureShapeBox {
    ORVA_OBJECT(Orva2CirclePictureBox, System::Windows::Forms::PictureBox, "Orva.Qiv.WinForms.Orva2CirclePictureBox")
    friend class RoundedShape;

public:
    // The shadow is made in Circle mode, so that it follows the ellipse.
    Orva2CirclePictureBox();
    ~Orva2CirclePictureBox() override;

    // A different text (ordinal comparison) is stored and loaded at once; the
    // same text does nothing.
    void SetImageLocation(const std::string& value) override;

protected:
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
};

}  // namespace Orva::Qiv::WinForms

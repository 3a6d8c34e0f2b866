#pragma once
// A picture box whose image is clipped to a rounded rectangle with
// individually rounded corners (BorderRadius, AutoRoundedCorners,
// CustomizableEdges), optionally turned (ImageRotate) and mirrored
// (ImageFlip), with a fill colour for the empty box, a drop shadow (its
// ShadowDecoration, painted on the container) and an optional see-through
// background. It keeps the platform picture box's Image, SizeMode, Padding,
// ErrorImage and animation; ImageLocation loads at once on every assignment
// (files and http or https addresses; anything else shows the ErrorImage).
// 300 x 200.
//
// Paint is raised once at the end of every paint, whichever way the picture
// was drawn, so a shapes tool that targets the picture box draws on it.
#include "controls/containers/PictureShapeBox.h"

namespace Orva::Qiv::WinForms {

class Orva2PictureBox : public PictureShapeBox {
    ORVA_OBJECT(Orva2PictureBox, System::Windows::Forms::PictureBox, "Orva.Qiv.WinForms.Orva2PictureBox")
    friend class RoundedShape;

public:
    Orva2PictureBox();
    ~Orva2PictureBox() override;

    virtual bool GetAutoRoundedCorners() const { return Shape().GetAutoRoundedCorners(); }
    virtual void SetAutoRoundedCorners(bool value) { Shape().SetAutoRoundedCorners(value); }
    // The radius rule's value; a negative radius is stored as 0 and the
    // shadow learns the stored radius.
    virtual int GetBorderRadius() const { return Shape().GetBorderRadius(); }
    virtual void SetBorderRadius(int value) { Shape().SetBorderRadius(value); }
    virtual std::shared_ptr<Suite::CustomizableEdges> GetCustomizableEdges() const {
        return Shape().GetCustomizableEdges();
    }
    virtual void SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
        Shape().SetCustomizableEdges(std::move(value));
    }
    // Stores the text and loads it at once, also when it is unchanged.
    void SetImageLocation(const std::string& value) override { StoreAndLoad(value); }

protected:
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
};

}  // namespace Orva::Qiv::WinForms

#pragma once
// What the library's two picture boxes (Orva2PictureBox, Orva2CirclePictureBox)
// share on top of the platform picture box: the rounded-shape part (fill
// colour, drop shadow, see-through background), the image's rotation
// (ImageRotate, degrees clockwise: a value outside 0..360 or NaN stores 0)
// and mirror (ImageFlip), their own ImageLocation with the synchronous
// loader, the control styles, and the paint state of one paint.
#include <memory>
#include <string>

#include "controls/containers/PictureLook.h"
#include "controls/containers/RoundedShape.h"
#include "foundation/Enums/FlipOrientation.h"
#include "foundation/Interfaces/IControl.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/PictureBox.h"

namespace Orva::Qiv::WinForms {

class PictureShapeBox : public System::Windows::Forms::PictureBox, public Interfaces::IControl {
    friend class RoundedShape;

public:
    ~PictureShapeBox() override;

    // True while the forms designer hosts the control (the process-wide usage mode).
    bool IsDesignMode() const override;
    virtual float GetImageRotate() const { return ImageRotate_; }
    virtual void SetImageRotate(float value);
    virtual Enums::FlipOrientation GetImageFlip() const { return ImageFlip_; }
    virtual void SetImageFlip(Enums::FlipOrientation value);
    virtual std::shared_ptr<Suite::ShadowDecoration> GetShadowDecoration() const {
        return Shape_.GetShadowDecoration();
    }
    // Adopts the new shadow; no repaint.
    virtual void SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
        Shape_.SetShadowDecoration(std::move(value));
    }
    virtual System::Drawing::Color GetFillColor() const { return Shape_.GetFillColor(); }
    virtual void SetFillColor(System::Drawing::Color value) { Shape_.SetFillColor(value); }
    virtual bool GetUseTransparentBackground() const { return Shape_.GetUseTransparentBackground(); }
    virtual void SetUseTransparentBackground(bool value) { Shape_.SetUseTransparentBackground(value); }
    const std::string& GetImageLocation() const override { return ImageLocation_; }

    // The type-table entries of ImageRotate and ImageFlip, for RoundedShape::Describe.
    template <class Cls>
    static void DescribeImageTurn(System::ComponentModel::TypeBuilder<Cls>& t) {
        t.Property(
             "ImageRotate", [](Cls& c) { return c.GetImageRotate(); }, [](Cls& c, float v) { c.SetImageRotate(v); })
            .Description("Set image rotation from 0 to 360.")
            .DefaultValue(0.0f);
        t.Property(
             "ImageFlip", [](Cls& c) { return c.GetImageFlip(); },
             [](Cls& c, Enums::FlipOrientation v) { c.SetImageFlip(v); })
            .Description("Set the image orientation to flip the image.")
            .DefaultValue(Enums::FlipOrientation::Normal);
    }
    // The ImageLocation entry (localizable; a change refreshes the property grid).
    template <class Cls>
    static void DescribeImageLocation(System::ComponentModel::TypeBuilder<Cls>& t) {
        t.Property(
             "ImageLocation", [](Cls& c) { return c.GetImageLocation(); },
             [](Cls& c, std::string v) { c.SetImageLocation(v); })
            .Localizable(true)
            .RefreshProperties(System::ComponentModel::RefreshProperties::All);
    }

protected:
    // FillColor White, the painted-control styles, double buffering, the
    // shadow and the corners, then the size.
    explicit PictureShapeBox(System::Drawing::Size size);

    void OnHandleCreated(System::EventArgs& e) override;
    // The base background, then the see-through pass when asked for.
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override;

    // Stores the location and loads it at once (LoadPictureLocation).
    void StoreAndLoad(const std::string& location);
    // This paint's state, read through the overridable getters.
    PictureLook GatherLook();

    RoundedShape& Shape() { return Shape_; }
    const RoundedShape& Shape() const { return Shape_; }

private:
    RoundedShape Shape_;
    float ImageRotate_ = 0.0f;
    Enums::FlipOrientation ImageFlip_ = Enums::FlipOrientation::Normal;
    std::string ImageLocation_;
};

}  // namespace Orva::Qiv::WinForms

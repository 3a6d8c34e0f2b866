/*
 * Holds the state and behaviour common to the picture boxes built on it. Fill colour, shadow and
 * background transparency are delegated to Shape_, while rotation, flip and location are kept
 * here. Painting starts from GatherLook, which bundles these values for the PictureLook functions.
 */
#include "controls/containers/PictureShapeBox.h"

#include "controls/containers/RotationAngle.h"
#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/DesignMode.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

using System::Windows::Forms::ControlStyles;

PictureShapeBox::PictureShapeBox(System::Drawing::Size size) : Shape_(*this, this) {
    Shape_.SetFillColor(System::Drawing::Color::White);
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::Selectable |
                 ControlStyles::UserMouse | ControlStyles::SupportsTransparentBackColor |
                 ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    SetSize(size);
}

PictureShapeBox::~PictureShapeBox() = default;

bool PictureShapeBox::IsDesignMode() const { return Helpers::DesignMode::FromUsageMode(); }

void PictureShapeBox::SetImageRotate(float value) {
    // StoredRotation runs before the value reaches Store, so the field never holds an out-of-range
    // angle: 400 is stored as 0.
    Helpers::ControlProperty::Store(*this, ImageRotate_, StoredRotation(value));
}

void PictureShapeBox::SetImageFlip(Enums::FlipOrientation value) {
    Helpers::ControlProperty::Store(*this, ImageFlip_, value);
}

void PictureShapeBox::StoreAndLoad(const std::string& location) {
    // Stored before loading, so the location reads back as given even when the load falls back to
    // the error image.
    ImageLocation_ = location;
    LoadPictureLocation(*this, ImageLocation_);
}

PictureLook PictureShapeBox::GatherLook() {
    // Going through the virtual getters lets a derived class's override change what is painted.
    return GatherPictureLook(*this, GetImageFlip(), GetImageRotate(), GetFillColor());
}

void PictureShapeBox::OnHandleCreated(System::EventArgs& e) { PictureBox::OnHandleCreated(e); }

void PictureShapeBox::OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) {
    PictureBox::OnPaintBackground(e);
    if (GetUseTransparentBackground()) RoundedPainter::PaintTransparentBackground(*this, e);
}

}  // namespace Orva::Qiv::WinForms

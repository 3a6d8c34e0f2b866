/*
 * Holds the setters that need more than a plain store, the ownership of the corners object and the
 * snapshot used for painting. The numeric setters correct a value first and then hand it to Store,
 * so the comparison there sees the corrected value. The corners object is kept beside look_ and
 * joined to it only in the copy that Look() returns.
 */
#include "controls/containers/ShapeSettings.h"

#include <algorithm>
#include <cmath>

#include "controls/containers/RotationAngle.h"
#include "controls/containers/ShapeRenderer.h"
#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/ControlProperty.h"
#include "platform/componentmodel/EnumConverter.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms {

ShapeSettings::ShapeSettings(System::Windows::Forms::Control* target)
    : target_(target), RoundedEdges_(std::make_shared<Suite::CustomizableEdges>()) {
    // Both colours must match the default strings in Describe, or a fresh object would not count
    // as having default values.
    look_.fillColor = System::Drawing::Color::FromArgb(170, 170, 251);
    look_.borderColor = System::Drawing::Color::FromArgb(93, 93, 166);
    RoundedEdges_->SetParent(target);
}

void ShapeSettings::SetTarget(System::Windows::Forms::Control* target) {
    target_ = target;
    if (RoundedEdges_) RoundedEdges_->SetParent(target);
}

bool ShapeSettings::SetLineThickness(int value) { return Store(look_.lineThickness, std::max(value, 1)); }
bool ShapeSettings::SetRoundedRadius(int value) { return Store(look_.roundedRadius, std::max(value, 2)); }
bool ShapeSettings::SetPolygonSides(int value) {
    // std::clamp needs MaximumSides to be at least 2; a request for 1 then stores 2.
    return Store(look_.polygonSides, std::clamp(value, 2, ShapeRenderer::MaximumSides));
}
bool ShapeSettings::SetPolygonSkip(int value) { return Store(look_.polygonSkip, std::max(value, 1)); }

bool ShapeSettings::SetRotate(float value) { return Store(look_.rotate, StoredRotation(value)); }

bool ShapeSettings::SetRoundedEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
    // Compares pointers, so another object with equal corners still replaces this one and
    // repaints.
    if (value == RoundedEdges_) return false;
    RoundedEdges_ = std::move(value);
    // The parameter is empty after the move, so the member is tested; null is a valid setting.
    if (RoundedEdges_) RoundedEdges_->SetParent(target_.Get());
    if (auto* t = target_.Get()) t->Invalidate();
    return true;
}

void ShapeSettings::RegisterEnums() {
    namespace D2 = System::Drawing::Drawing2D;
    using System::Windows::Forms::Orientation;
    Enums::RegisterEnumNames();
    System::ComponentModel::RegisterEnum<Orientation>(
        {{Orientation::Horizontal, "Horizontal"}, {Orientation::Vertical, "Vertical"}});
    System::ComponentModel::RegisterEnum<D2::LineCap>(
        {{D2::LineCap::Flat, "Flat"}, {D2::LineCap::Square, "Square"}, {D2::LineCap::Round, "Round"},
         {D2::LineCap::Triangle, "Triangle"}, {D2::LineCap::NoAnchor, "NoAnchor"},
         {D2::LineCap::SquareAnchor, "SquareAnchor"}, {D2::LineCap::RoundAnchor, "RoundAnchor"},
         {D2::LineCap::DiamondAnchor, "DiamondAnchor"}, {D2::LineCap::ArrowAnchor, "ArrowAnchor"},
         {D2::LineCap::Custom, "Custom"}, {D2::LineCap::AnchorMask, "AnchorMask"}});
}

ShapeLook ShapeSettings::Look() const {
    ShapeLook look = look_;
    // A borrowed pointer: the copy must not be used after the settings release this corners
    // object.
    look.roundedEdges = RoundedEdges_.get();
    return look;
}

}  // namespace Orva::Qiv::WinForms

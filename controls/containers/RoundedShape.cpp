#include "controls/containers/RoundedShape.h"

#include <algorithm>
#include <utility>

#include "foundation/Helpers/ControlProperty.h"
#include "platform/forms/Control.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Drawing2D::DashStyle;
using System::Windows::Forms::Padding;

RoundedShape::RoundedShape(System::Windows::Forms::Control& owner, Interfaces::IControl* shadowOf)
    : owner_(&owner), defaultShadowOf_(shadowOf) {}

RoundedShape::~RoundedShape() {
    if (ShadowDecoration_ && ShadowDecoration_->GetParent() == owner_) ShadowDecoration_->Dispose();
}

template <class T, class V>
bool RoundedShape::Store(T& field, V&& value) {
    return Helpers::ControlProperty::Store(*owner_, field, std::forward<V>(value));
}

bool RoundedShape::SetAutoRoundedCorners(bool value) { return Store(AutoRoundedCorners_, value); }

int RoundedShape::GetBorderRadius() const {
    return RoundedPainter::EffectiveRadius(AutoRoundedCorners_, BorderRadius_, owner_->GetSize());
}

bool RoundedShape::SetBorderRadius(int value) {
    // The raw value is compared: -5 over a stored 0 still notifies and repaints.
    if (value == BorderRadius_) return false;
    BorderRadius_ = std::max(value, 0);
    if (ShadowDecoration_) ShadowDecoration_->UpdateBorderRadius(BorderRadius_);
    owner_->Invalidate();
    return true;
}

const std::shared_ptr<Suite::CustomizableEdges>& RoundedShape::GetCustomizableEdges() const {
    if (std::exchange(defaultEdges_, false)) {
        CustomizableEdges_ = std::make_shared<Suite::CustomizableEdges>();
        CustomizableEdges_->SetParent(owner_);
    }
    return CustomizableEdges_;
}

bool RoundedShape::SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
    // Default corners not made yet are another object than any given one.
    if (!std::exchange(defaultEdges_, false) && value == CustomizableEdges_) return false;
    CustomizableEdges_ = std::move(value);
    if (CustomizableEdges_) CustomizableEdges_->SetParent(owner_);
    owner_->Invalidate();
    return true;
}

const std::shared_ptr<Suite::ShadowDecoration>& RoundedShape::GetShadowDecoration() const {
    if (Interfaces::IControl* shadowOf = std::exchange(defaultShadowOf_, nullptr)) {
        ShadowDecoration_ = std::make_shared<Suite::ShadowDecoration>(shadowOf, BorderRadius_);
        if (owner_->IsDisposed()) ShadowDecoration_->Dispose();
    }
    return ShadowDecoration_;
}

bool RoundedShape::SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
    // A default shadow not made yet is another object than any given one.
    if (!std::exchange(defaultShadowOf_, nullptr) && value == ShadowDecoration_) return false;
    ShadowDecoration_ = std::move(value);
    if (ShadowDecoration_) ShadowDecoration_->SetParent(owner_);
    return true;
}

bool RoundedShape::SetFillColor(Color value) { return Store(FillColor_, value); }
bool RoundedShape::SetBorderColor(Color value) { return Store(BorderColor_, value); }
bool RoundedShape::SetBorderThickness(int value) { return Store(BorderThickness_, value); }
bool RoundedShape::SetBorderStyle(DashStyle value) { return Store(BorderStyle_, value); }
bool RoundedShape::SetCustomBorderColor(Color value) { return Store(CustomBorderColor_, value); }
bool RoundedShape::SetCustomBorderThickness(Padding value) { return Store(CustomBorderThickness_, value); }
bool RoundedShape::SetUseTransparentBackground(bool value) { return Store(UseTransparentBackground_, value); }

void RoundedShape::PaintBackground(System::Windows::Forms::PaintEventArgs& e) const {
    if (UseTransparentBackground_) RoundedPainter::PaintTransparentBackground(*owner_, e);
}

RoundedPainter::Fill RoundedShape::Face(System::Drawing::Rectangle bounds, const System::Drawing::Brush* brush) const {
    RoundedPainter::Fill fill;
    fill.bounds = bounds;
    fill.radius = GetBorderRadius();
    fill.brush = brush;
    fill.borderColor = BorderColor_;
    fill.borderThickness = BorderThickness_;
    fill.borderStyle = BorderStyle_;
    fill.customBorderColor = CustomBorderColor_;
    fill.customBorderThickness = CustomBorderThickness_;
    fill.edges = Edges();
    return fill;
}

}  // namespace Orva::Qiv::WinForms

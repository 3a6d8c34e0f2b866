#pragma once
// The library's own enum properties keep whatever value they are given (a
// designer file or a caller may hand them a number that names no member),
// so that nothing written is lost. A paint shows such a value as the
// property's default: a pen or a brush is never handed a value it refuses,
// and the paint never throws for it.
//
//     pen.SetDashStyle(Helpers::PaintedDashStyle(BorderStyle_));
#include <type_traits>

#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Text/TextRenderingHint.h"
#include "platform/forms/HorizontalAlignment.h"

namespace Orva::Qiv::WinForms::Helpers {

// `value` when it lies between the members `first` and `last` (an enum whose
// members run without a gap), else `fallback`.
template <class Enum>
constexpr Enum DefinedOr(Enum value, Enum first, Enum last, Enum fallback) {
    using Number = std::underlying_type_t<Enum>;
    const Number n = static_cast<Number>(value);
    return n >= static_cast<Number>(first) && n <= static_cast<Number>(last) ? value : fallback;
}

// A dash style as painted: an undefined one draws solid (every dash-style
// property defaults to Solid).
constexpr System::Drawing::Drawing2D::DashStyle PaintedDashStyle(System::Drawing::Drawing2D::DashStyle value) {
    using System::Drawing::Drawing2D::DashStyle;
    return DefinedOr(value, DashStyle::Solid, DashStyle::Custom, DashStyle::Solid);
}

// A gradient mode as painted: an undefined one draws horizontal (every
// gradient-mode property defaults to Horizontal).
constexpr System::Drawing::Drawing2D::LinearGradientMode PaintedGradientMode(
    System::Drawing::Drawing2D::LinearGradientMode value) {
    using System::Drawing::Drawing2D::LinearGradientMode;
    return DefinedOr(value, LinearGradientMode::Horizontal, LinearGradientMode::BackwardDiagonal,
                     LinearGradientMode::Horizontal);
}

// A text alignment as painted: an undefined one draws as `byDefault`, the
// default of the property it comes from.
constexpr System::Windows::Forms::HorizontalAlignment PaintedAlignment(
    System::Windows::Forms::HorizontalAlignment value, System::Windows::Forms::HorizontalAlignment byDefault) {
    using System::Windows::Forms::HorizontalAlignment;
    return DefinedOr(value, HorizontalAlignment::Left, HorizontalAlignment::Center, byDefault);
}

// A text rendering hint as painted: an undefined one draws as `byDefault`.
constexpr System::Drawing::Text::TextRenderingHint PaintedTextRenderingHint(
    System::Drawing::Text::TextRenderingHint value, System::Drawing::Text::TextRenderingHint byDefault) {
    using System::Drawing::Text::TextRenderingHint;
    return DefinedOr(value, TextRenderingHint::SystemDefault, TextRenderingHint::ClearTypeGridFit, byDefault);
}

}  // namespace Orva::Qiv::WinForms::Helpers

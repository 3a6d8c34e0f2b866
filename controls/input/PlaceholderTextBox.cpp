#include "controls/input/PlaceholderTextBox.h"

#include "foundation/Helpers/ControlProperty.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Windows::Forms::TextFormatFlags;

ORVA_REGISTER_TYPE(PlaceholderTextBox) {
    t.Property("PlaceholderText", &PlaceholderTextBox::GetPlaceholderText, &PlaceholderTextBox::SetPlaceholderText)
        .Description("The control's placeholder text.")
        .DefaultValue(std::string());
    t.Property("PlaceholderForeColor", &PlaceholderTextBox::GetPlaceholderForeColor,
               &PlaceholderTextBox::SetPlaceholderForeColor)
        .Description("The control's placeholder text ForeColor.")
        .DefaultValue(System::TypeOf<Color>(), "193, 200, 207");
}

PlaceholderTextBox::PlaceholderTextBox() : PlaceholderForeColor_(Color::FromArgb(193, 200, 207)) {}

PlaceholderTextBox::~PlaceholderTextBox() = default;

void PlaceholderTextBox::SetPlaceholderText(const std::string& value) {
    Helpers::ControlProperty::Store(*this, PlaceholderText_, value);
}

void PlaceholderTextBox::SetPlaceholderForeColor(Color value) {
    Helpers::ControlProperty::Store(*this, PlaceholderForeColor_, value);
}

void PlaceholderTextBox::PaintText(System::Drawing::Graphics& g) {
    if (!GetText().empty() || PlaceholderText_.empty()) {
        TextBox::PaintText(g);
        return;
    }
    System::Windows::Forms::TextRenderer::DrawText(
        g, PlaceholderText_, GetFont(), System::Drawing::Point(TextMargin, TextMargin), PlaceholderForeColor_,
        TextFormatFlags::NoPadding | TextFormatFlags::SingleLine | TextFormatFlags::NoPrefix);
    if (GetFocused()) {
        System::Drawing::Pen caret(GetForeColor());
        g.DrawLine(caret, TextMargin, TextMargin, TextMargin, TextMargin + GetLineHeight() - 1);
    }
}

}  // namespace Orva::Qiv::WinForms

#include "controls/input/PlaceholderTextBox.h"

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
    if (value == PlaceholderText_) return;
    PlaceholderText_ = value;
    Invalidate();
}

void PlaceholderTextBox::SetPlaceholderForeColor(Color value) {
    if (value == PlaceholderForeColor_) return;
    PlaceholderForeColor_ = value;
    Invalidate();
}

void PlaceholderTextBox::PaintText(System::Drawing::Graphics& g) {
    if (!GetText().empty() || PlaceholderText_.empty()) {
        TextBox::PaintText(g);
        return;
    }
    System::Windows::Forms::TextRenderer::DrawText(
        g, PlaceholderText_, GetFont(), System::Drawing::Point(TextMargin, TextMargin), PlaceholderForeColor_,
        TextFormatFlags::NoPadding | TextFormatFlags::SingleLine | TextFormatFlags::NoPrefix);
    if (GetFocused() && IsCaretShown()) {
        System::Drawing::Pen caret(GetForeColor());
        g.DrawLine(caret, TextMargin, TextMargin, TextMargin, TextMargin + GetLineHeight() - 1);
    }
}

}  // namespace Orva::Qiv::WinForms

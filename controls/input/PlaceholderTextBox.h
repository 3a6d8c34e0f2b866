#pragma once
// A platform text box that shows PlaceholderText in PlaceholderForeColor
// while its Text is empty. Orva2TextBox hosts one as its Owner.
#include <string>

#include "platform/drawing/Color.h"
#include "platform/forms/TextBox.h"

namespace Orva::Qiv::WinForms {

class PlaceholderTextBox : public System::Windows::Forms::TextBox {
    ORVA_OBJECT(PlaceholderTextBox, System::Windows::Forms::TextBox, "Orva.Qiv.WinForms.PlaceholderTextBox")

public:
    PlaceholderTextBox();
    ~PlaceholderTextBox() override;

    const std::string& GetPlaceholderText() const { return PlaceholderText_; }
    void SetPlaceholderText(const std::string& value);
    System::Drawing::Color GetPlaceholderForeColor() const { return PlaceholderForeColor_; }
    void SetPlaceholderForeColor(System::Drawing::Color value);

protected:
    void PaintText(System::Drawing::Graphics& g) override;

private:
    std::string PlaceholderText_;
    System::Drawing::Color PlaceholderForeColor_;
};

}  // namespace Orva::Qiv::WinForms

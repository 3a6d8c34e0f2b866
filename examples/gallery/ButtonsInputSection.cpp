// The buttons (rounded, tile, circle, gradient and image buttons, in the
// three button modes) and the toggle and value-entry controls (check boxes,
// radio buttons, their custom and image forms, text box, combo box, numeric
// up-down, date-time picker and track bars).
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/buttons/Orva2Button.h"
#include "controls/buttons/Orva2CircleButton.h"
#include "controls/buttons/Orva2GradientButton.h"
#include "controls/buttons/Orva2GradientCircleButton.h"
#include "controls/buttons/Orva2GradientTileButton.h"
#include "controls/buttons/Orva2ImageButton.h"
#include "controls/buttons/Orva2TileButton.h"
#include "controls/input/Orva2CheckBox.h"
#include "controls/input/Orva2ComboBox.h"
#include "controls/input/Orva2CustomCheckBox.h"
#include "controls/input/Orva2CustomRadioButton.h"
#include "controls/input/Orva2DateTimePicker.h"
#include "controls/input/Orva2ImageCheckBox.h"
#include "controls/input/Orva2ImageRadioButton.h"
#include "controls/input/Orva2NumericUpDown.h"
#include "controls/input/Orva2RadioButton.h"
#include "controls/input/Orva2TextBox.h"
#include "controls/input/Orva2TrackBar.h"
#include "controls/input/Orva2VTrackBar.h"
#include "foundation/Suite/Resources.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/forms/Panel.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::Control;

Size BuildButtons(Control& content) {
    constexpr int top = 22, row2 = 112;
    auto* plain = Gallery::Place<Orva2Button>(content, {0, top, 180, 45}, "Orva2Button");
    plain->SetText("Default button");

    auto* rounded = Gallery::Place<Orva2Button>(content, {200, top, 180, 45}, "radius 8, border");
    rounded->SetText("Rounded");
    rounded->SetBorderRadius(8);
    rounded->SetFillColor(SuitePalette::Green());
    rounded->SetBorderColor(SuitePalette::SlateDark());
    rounded->SetBorderThickness(2);

    auto* pill = Gallery::Place<Orva2Button>(content, {400, top, 180, 45}, "AutoRoundedCorners, AutoSize");
    pill->SetText("Pill that fits its text");
    pill->SetAutoRoundedCorners(true);
    pill->SetFillColor(SuitePalette::Violet());
    pill->SetDefaultAutoSize(true);

    // Three radio-mode buttons: the middle one checked.
    for (int i = 0; i < 3; ++i) {
        auto* r = Gallery::Place<Orva2Button>(content, {600 + i * 64, top, 60, 45}, i == 0 ? "RadioButton mode" : "");
        r->SetText(std::string(1, static_cast<char>('A' + i)));
        r->SetBorderRadius(6);
        r->SetButtonMode(Enums::ButtonMode::RadioButton);
        r->SetFillColor(i == 1 ? SuitePalette::SlateDark() : SuitePalette::Accent());
        if (i == 1) r->SetChecked(true);
    }

    auto* tile = Gallery::Place<Orva2TileButton>(content, {0, row2, 110, 90}, "Orva2TileButton");
    tile->SetText("Tile");
    tile->SetImage(Suite::Resources::FullImage_64px());
    tile->SetImageSize(Size(40, 40));
    tile->SetBorderRadius(10);

    auto* gradient = Gallery::Place<Orva2GradientButton>(content, {130, row2, 180, 45}, "Orva2GradientButton");
    gradient->SetText("Gradient");
    gradient->SetBorderRadius(10);

    auto* gradientTile = Gallery::Place<Orva2GradientTileButton>(content, {330, row2, 110, 90}, "Orva2GradientTileButton");
    gradientTile->SetText("Vertical");
    gradientTile->SetImage(Suite::Resources::FullImage_64px());
    gradientTile->SetImageSize(Size(36, 36));
    gradientTile->SetGradientMode(System::Drawing::Drawing2D::LinearGradientMode::Vertical);
    gradientTile->SetFillColor(SuitePalette::Sky());
    gradientTile->SetFillColor2(SuitePalette::Violet());

    auto* circle = Gallery::Place<Orva2CircleButton>(content, {460, row2, 90, 90}, "Orva2CircleButton");
    circle->SetText("Circle");
    circle->SetBorderThickness(2);
    circle->SetBorderColor(SuitePalette::Cloud());

    auto* gradientCircle =
        Gallery::Place<Orva2GradientCircleButton>(content, {570, row2, 90, 90}, "Orva2GradientCircleButton");
    gradientCircle->SetText("Toggle");
    gradientCircle->SetButtonMode(Enums::ButtonMode::ToogleButton);

    Gallery::Place<Orva2ImageButton>(content, {690, row2 + 18, 64, 54}, "Orva2ImageButton");
    return Size(790, row2 + 92);
}

Size BuildInput(Control& content) {
    constexpr int top = 22, row2 = 110, row3 = 186;
    auto* check = Gallery::Place<Orva2CheckBox>(content, {0, top, 150, 24}, "Orva2CheckBox");
    check->SetText("Remember me");
    check->SetChecked(true);
    auto* unchecked = Gallery::Place<Orva2CheckBox>(content, {0, top + 30, 150, 24}, "");
    unchecked->SetText("Subscribe");

    auto* radioA = Gallery::Place<Orva2RadioButton>(content, {170, top, 150, 24}, "Orva2RadioButton");
    radioA->SetText("Monthly");
    radioA->SetChecked(true);
    auto* radioB = Gallery::Place<Orva2RadioButton>(content, {170, top + 30, 150, 24}, "");
    radioB->SetText("Yearly");

    auto* customCheck = Gallery::Place<Orva2CustomCheckBox>(content, {340, top + 2, 20, 20}, "custom");
    customCheck->SetChecked(true);
    Gallery::Place<Orva2CustomCheckBox>(content, {370, top + 2, 20, 20}, "");
    auto* customRadio = Gallery::Place<Orva2CustomRadioButton>(content, {400, top + 2, 20, 20}, "");
    customRadio->SetChecked(true);
    Gallery::Place<Orva2CustomRadioButton>(content, {430, top + 2, 20, 20}, "");
    auto* imageCheck = Gallery::Place<Orva2ImageCheckBox>(content, {338, top + 30, 24, 24}, "");
    imageCheck->SetChecked(true);
    Gallery::Place<Orva2ImageCheckBox>(content, {368, top + 30, 24, 24}, "");
    auto* imageRadio = Gallery::Place<Orva2ImageRadioButton>(content, {398, top + 30, 24, 24}, "");
    imageRadio->SetChecked(true);
    Gallery::Place<Orva2ImageRadioButton>(content, {428, top + 30, 24, 24}, "");

    auto* text = Gallery::Place<Orva2TextBox>(content, {0, row2, 200, 36}, "Orva2TextBox");
    text->SetBorderRadius(6);
    text->SetPlaceholderText("Search...");
    auto* filled = Gallery::Place<Orva2TextBox>(content, {220, row2, 200, 36}, "with text");
    filled->SetText("Hello, world");
    filled->SetBorderColor(SuitePalette::Accent());

    auto* combo = Gallery::Place<Orva2ComboBox>(content, {440, row2, 160, 36}, "Orva2ComboBox");
    combo->GetItems().AddRange({std::string("Small"), std::string("Medium"), std::string("Large")});
    combo->SetStartIndex(1);
    combo->SetBorderRadius(6);

    auto* number = Gallery::Place<Orva2NumericUpDown>(content, {620, row2, 110, 36}, "Orva2NumericUpDown");
    number->SetValue(System::Decimal(42));
    number->SetBorderRadius(6);

    auto* date = Gallery::Place<Orva2DateTimePicker>(content, {0, row3, 200, 36}, "Orva2DateTimePicker");
    date->SetText("Friday, 3 May 2024");
    date->SetForeColor(Color::White);
    date->SetBorderRadius(6);

    auto* track = Gallery::Place<Orva2TrackBar>(content, {220, row3 + 6, 300, 23}, "Orva2TrackBar");
    track->SetValue(65);
    auto* metro = Gallery::Place<Orva2TrackBar>(content, {220, row3 + 40, 300, 23}, "");
    metro->SetStyle(Enums::TrackBarStyle::Metro);
    metro->SetThumbColor(SuitePalette::Accent());
    metro->SetValue(30);
    auto* vertical = Gallery::Place<Orva2VTrackBar>(content, {560, row3 - 10, 23, 90}, "V");
    vertical->SetValue(70);
    return Size(790, row3 + 80);
}

Gallery::GallerySectionRegistration buttons("Buttons", 20, &BuildButtons);
Gallery::GallerySectionRegistration input("Toggles and value entry", 30, &BuildInput);

}  // namespace

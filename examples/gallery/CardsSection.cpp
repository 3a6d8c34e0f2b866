// Group boxes, separators, the four-colour gradient panel and the
// self-shadowing panel: a default group box with a docked child, a rounded
// one with a centred upper-case caption, horizontal and vertical separators
// (solid, dashed, thick, hairline), gradient panels at two qualities, and the
// shadow panel's three styles.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/Orva2CustomGradientPanel.h"
#include "controls/containers/Orva2GroupBox.h"
#include "controls/containers/Orva2Separator.h"
#include "controls/containers/Orva2ShadowPanel.h"
#include "controls/containers/Orva2VSeparator.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/DockStyle.h"
#include "platform/forms/Panel.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::Drawing2D::DashStyle;
using System::Windows::Forms::Control;

template <class T>
T* Place(Control& content, Rectangle bounds, const std::string& label) {
    T* c = content.Controls().Add(std::make_unique<T>());
    c->SetBounds(bounds);
    Gallery::AddLabelAbove(*c, label);
    return c;
}

Size BuildCards(Control& content) {
    // Row 1: group boxes.
    auto* plain = Place<Orva2GroupBox>(content, Rectangle(0, 22, 300, 200), "Orva2GroupBox");
    plain->SetText("Account");
    auto* note = plain->Controls().Add(std::make_unique<Orva2CustomGradientPanel>());
    note->SetDock(System::Windows::Forms::DockStyle::Fill);
    note->SetFillColor(Color::White);
    note->SetFillColor4(SuitePalette::Cloud());
    Gallery::AddCaption(*note, "a child docked to fill");

    auto* rounded = Place<Orva2GroupBox>(content, Rectangle(324, 22, 300, 200), "radius 10, centred, UpperCase");
    rounded->SetText("Settings");
    rounded->SetBorderRadius(10);
    rounded->SetTextAlign(System::Windows::Forms::HorizontalAlignment::Center);
    rounded->SetTextTransform(Enums::TextTransform::UpperCase);
    rounded->SetCustomBorderColor(SuitePalette::Accent());
    rounded->SetBorderColor(SuitePalette::Accent());
    rounded->SetForeColor(Color::White);

    auto* right = Place<Orva2GroupBox>(content, Rectangle(648, 22, 220, 200), "Right, offset (0, 4)");
    right->SetText("Details");
    right->SetTextAlign(System::Windows::Forms::HorizontalAlignment::Right);
    right->SetTextOffset(System::Drawing::Point(0, 4));
    right->SetCustomBorderThickness(System::Windows::Forms::Padding(0, 50, 0, 0));

    // Row 2: separators.
    const int sepY = 260;
    auto* solid = Place<Orva2Separator>(content, Rectangle(0, sepY, 260, 10), "Orva2Separator");
    (void)solid;
    auto* dashed = Place<Orva2Separator>(content, Rectangle(0, sepY + 40, 260, 10), "Dash, thickness 2");
    dashed->SetFillStyle(DashStyle::Dash);
    dashed->SetFillThickness(2);
    dashed->SetFillColor(SuitePalette::Accent());
    auto* thick = Place<Orva2Separator>(content, Rectangle(0, sepY + 80, 260, 12), "thickness 6");
    thick->SetFillThickness(6);
    thick->SetFillColor(SuitePalette::Orange());
    auto* hairline = Place<Orva2Separator>(content, Rectangle(0, sepY + 120, 260, 10), "thickness 0: a hairline");
    hairline->SetFillThickness(0);
    hairline->SetFillColor(SuitePalette::SlateDark());
    auto* vertical = Place<Orva2VSeparator>(content, Rectangle(290, sepY, 10, 130), "vertical");
    vertical->SetFillColor(SuitePalette::Violet());
    vertical->SetFillThickness(2);
    vertical->SetFillStyle(DashStyle::DashDot);

    // Row 2, right: gradient panels.
    auto* coarse = Place<Orva2CustomGradientPanel>(content, Rectangle(348, sepY, 200, 130), "four colours, Quality 10");
    coarse->SetFillColor(SuitePalette::Accent());
    coarse->SetFillColor2(SuitePalette::Pink());
    coarse->SetFillColor3(SuitePalette::Sky());
    coarse->SetFillColor4(SuitePalette::Violet());
    coarse->SetBorderRadius(12);
    auto* fine = Place<Orva2CustomGradientPanel>(content, Rectangle(572, sepY, 200, 130), "Quality 100, dashed border");
    fine->SetFillColor(SuitePalette::Green());
    fine->SetFillColor2(SuitePalette::Orange());
    fine->SetFillColor3(Color::White);
    fine->SetFillColor4(SuitePalette::Sky());
    fine->SetQuality(100);
    fine->SetBorderColor(SuitePalette::SlateDark());
    fine->SetBorderThickness(2);
    fine->SetBorderStyle(DashStyle::Dash);

    // Row 3: the shadow panel's styles.
    const int shadowY = 448;
    const Orva2ShadowPanel::ShadowMode modes[] = {Orva2ShadowPanel::ShadowMode::ForwardDiagonal,
                                                  Orva2ShadowPanel::ShadowMode::Surrounded,
                                                  Orva2ShadowPanel::ShadowMode::Dropped};
    const char* names[] = {"ForwardDiagonal", "Surrounded", "Dropped, radius 4"};
    // On a tinted strip, so that the white bodies and the fading shadows show.
    auto* strip = content.Controls().Add(std::make_unique<System::Windows::Forms::Panel>());
    strip->SetBounds(0, shadowY, 3 * 224 - 4, 138);
    strip->SetBackColor(SuitePalette::Cloud());
    for (int i = 0; i < 3; ++i) {
        auto* shadow = Place<Orva2ShadowPanel>(*strip, Rectangle(12 + i * 224, 26, 200, 100), names[i]);
        shadow->SetShadowStyle(modes[i]);
        shadow->SetShadowShift(8);
        shadow->SetShadowDepth(120);
        if (i == 2) shadow->SetRadius(4);
        Gallery::AddCaption(*shadow, "Orva2ShadowPanel");
    }
    return Size(868, shadowY + 138);
}

Gallery::GallerySectionRegistration cards("Group boxes, separators, gradient and shadow panels", 15, &BuildCards);

}  // namespace

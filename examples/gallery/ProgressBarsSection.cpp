// The linear progress bars: horizontal and vertical, in each brush mode,
// square and rounded, with their texts, one in marquee and one disabled.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/Orva2ProgressBar.h"
#include "controls/containers/Orva2VProgressBar.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Color.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Enums::BrushMode;
using Enums::ProgressBarTextMode;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::Drawing2D::LinearGradientMode;
using System::Windows::Forms::Control;
using System::Windows::Forms::HorizontalAlignment;
using System::Windows::Forms::ProgressBarStyle;

constexpr int kLength = 300, kThickness = 30, kRowGap = 24, kColumnGap = 28;

// Holds the set-up shared by the horizontal and vertical bars; the callers then change colours,
// text and style through the returned pointer. The bar is added to the content before it is
// labelled, since the label needs a parent to be drawn on.
template <class T>
T* Place(Control& content, Rectangle bounds, const std::string& label, BrushMode mode, int value, int radius) {
    T* bar = content.Controls().Add(std::make_unique<T>());
    bar->SetBounds(bounds);
    Gallery::AddLabelAbove(*bar, label);
    bar->SetProgressBrushMode(mode);
    bar->SetValue(value);
    bar->SetBorderRadius(radius);
    // Text is on for every bar made here; a bar that should have none must switch it off
    // afterwards.
    bar->SetShowText(true);
    return bar;
}

// Rows are 54 apart, and the gap of 24 has room for the label drawn 18 above each bar. Row 6 spans
// y 344 to 374.
Rectangle Row(int row) { return Rectangle(0, 20 + row * (kThickness + kRowGap), kLength, kThickness); }

Size BuildProgressBars(Control& content) {
    // Horizontal bars, one per row.
    auto* gradient = Place<Orva2ProgressBar>(content, Row(0), "Gradient, square, 60%", BrushMode::Gradient, 60, 0);
    gradient->SetProgressColor(SuitePalette::Sky());
    gradient->SetProgressColor2(SuitePalette::Accent());

    auto* rounded = Place<Orva2ProgressBar>(content, Row(1), "Gradient, radius 10, border", BrushMode::Gradient, 45, 10);
    rounded->SetProgressColor(SuitePalette::Violet());
    rounded->SetProgressColor2(SuitePalette::Pink());
    rounded->SetBorderColor(SuitePalette::Silver());
    rounded->SetBorderThickness(1);

    auto* solid = Place<Orva2ProgressBar>(content, Row(2), "Solid, radius 10, value text", BrushMode::Solid, 70, 10);
    solid->SetTextMode(ProgressBarTextMode::Value);
    solid->SetTextAlign(HorizontalAlignment::Left);

    auto* transition = Place<Orva2ProgressBar>(content, Row(3), "SolidTransition, square, 33%",
                                               BrushMode::SolidTransition, 33, 0);
    transition->SetProgressColor(SuitePalette::Orange());
    transition->SetProgressColor2(SuitePalette::Green());

    // The value is a mere placeholder of 0, as the marquee style is what this bar demonstrates,
    // and the radius of 0 gives way to automatic corners.
    auto* marquee = Place<Orva2ProgressBar>(content, Row(4), "Marquee, automatic corners", BrushMode::Gradient, 0, 0);
    marquee->SetAutoRoundedCorners(true);
    marquee->SetProgressColor(SuitePalette::Accent());
    marquee->SetProgressColor2(SuitePalette::Sky());
    marquee->SetShowText(false);
    marquee->SetStyle(ProgressBarStyle::Marquee);

    auto* backwards = Place<Orva2ProgressBar>(content, Row(5), "Backwards, custom text", BrushMode::Solid, 25, 10);
    backwards->SetBackwards(true);
    backwards->SetProgressColor(SuitePalette::Pink());
    // The custom mode goes together with the SetText call below, which supplies the words to show
    // in place of a figure.
    backwards->SetTextMode(ProgressBarTextMode::Custom);
    backwards->SetText("Uploading...");
    backwards->SetTextAlign(HorizontalAlignment::Right);

    auto* disabled = Place<Orva2ProgressBar>(content, Row(6), "Disabled", BrushMode::Gradient, 50, 10);
    // Only the second colour is set, so the gradient starts from the bar's default first colour.
    disabled->SetProgressColor2(SuitePalette::Accent());
    disabled->SetEnabled(false);

    // Vertical bars side by side, as tall as the rows.
    const int top = Row(0).Y;
    // From the top of row 0 to the bottom of row 6, 374 - 20 = 354, so the vertical bars stay
    // level with the rows if the row constants change.
    const int height = Row(6).GetBottom() - top;
    int x = kLength + kColumnGap + 10;
    // Captures by reference and moves x on after each bar, so the order of the calls is the order
    // from left to right. The pitch of 78 leaves room for labels, which are 40 wider than their
    // bar: 70 in all.
    auto column = [&](const std::string& label, BrushMode mode, int value, int radius) {
        Orva2VProgressBar* bar = Place<Orva2VProgressBar>(content, Rectangle(x, top, kThickness, height), label, mode,
                                                          value, radius);
        x += kThickness + kColumnGap + 20;
        return bar;
    };
    auto* vGradient = column("Gradient", BrushMode::Gradient, 65, 10);
    // Turns the gradient to run along the bar's long side.
    vGradient->SetGradientMode(LinearGradientMode::Vertical);
    vGradient->SetProgressColor(SuitePalette::Accent());
    vGradient->SetProgressColor2(SuitePalette::Sky());

    auto* vSolid = column("Solid", BrushMode::Solid, 40, 0);
    vSolid->SetProgressColor(SuitePalette::Violet());
    vSolid->SetForeColor(Color::White);
    vSolid->SetTextAlign(HorizontalAlignment::Right);

    auto* vTransition = column("Transition", BrushMode::SolidTransition, 80, 14);
    vTransition->SetProgressColor(SuitePalette::Orange());
    vTransition->SetProgressColor2(SuitePalette::Green());

    auto* vBackwards = column("Backwards", BrushMode::Solid, 30, 0);
    vBackwards->SetBackwards(true);
    vBackwards->SetTextMode(ProgressBarTextMode::Value);
    vBackwards->SetTextAlign(HorizontalAlignment::Left);

    // After four bars x has moved from 338 to 650, so the width is 630, which leaves 28 pixels
    // beyond the last bar's edge at 602. The height is 382.
    return Size(x - 20, Row(6).GetBottom() + 8);
}

Gallery::GallerySectionRegistration progressBars("Progress bars", 30, &BuildProgressBars);

}  // namespace

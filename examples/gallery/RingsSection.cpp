// Circle progress bars and radial gauges: a few values with their text, one
// backwards, one with EnsureVisible at a small value, an image in the
// centre, an animated ring with rounded caps, and two gauges.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/Orva2CircleProgressBar.h"
#include "controls/containers/Orva2RadialGauge.h"
#include "foundation/Suite/Resources.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Drawing2D/LineCap.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::Drawing2D::LineCap;
using System::Windows::Forms::Control;

Orva2CircleProgressBar* Ring(Control& content, int column, const std::string& label, int value) {
    auto* ring = Gallery::Place<Orva2CircleProgressBar>(content, Rectangle(column * 150, 22, 130, 130), label);
    ring->SetValue(value);
    ring->SetShowText(true);
    ring->SetForeColor(SuitePalette::SlateDark());
    return ring;
}

Size BuildRings(Control& content) {
    Ring(content, 0, "Value 30", 30);
    auto* gradient = Ring(content, 1, "75, gradient, round caps", 75);
    gradient->SetProgressColor(SuitePalette::Accent());
    gradient->SetProgressColor2(SuitePalette::Violet());
    gradient->SetProgressStartCap(LineCap::Round);
    gradient->SetProgressEndCap(LineCap::Round);
    auto* backwards = Ring(content, 2, "Backwards 40", 40);
    backwards->SetBackwards(true);
    backwards->SetProgressColor(SuitePalette::Orange());
    backwards->SetProgressColor2(SuitePalette::Orange());
    auto* visible = Ring(content, 3, "EnsureVisible, 2", 2);
    visible->SetEnsureVisible(true);
    auto* image = Ring(content, 4, "image, inner disc", 60);
    image->SetShowText(false);
    image->SetImage(Suite::Resources::FullImage_64px());
    image->SetImageSize(Size(48, 48));
    image->SetInnerColor(SuitePalette::Cloud());
    image->SetProgressThickness(12);
    image->SetFillThickness(12);
    auto* spinning = Ring(content, 5, "Animated", 25);
    spinning->SetShowText(false);
    spinning->SetProgressColor(SuitePalette::Sky());
    spinning->SetProgressColor2(SuitePalette::Sky());
    spinning->SetProgressStartCap(LineCap::Round);
    spinning->SetProgressEndCap(LineCap::Round);
    spinning->SetAnimated(true);

    auto* gauge = Gallery::Place<Orva2RadialGauge>(content, Rectangle(0, 190, 240, 240), "Orva2RadialGauge, 64");
    gauge->SetValue(64);
    auto* warm = Gallery::Place<Orva2RadialGauge>(content, Rectangle(270, 190, 240, 240), "SolidTransition, 85");
    warm->SetProgressBrushMode(Enums::BrushMode::SolidTransition);
    warm->SetProgressColor(SuitePalette::Green());
    warm->SetProgressColor2(Color::FromArgb(230, 60, 60));
    warm->SetProgressStartCap(LineCap::Round);
    warm->SetProgressEndCap(LineCap::Round);
    warm->SetValue(85);
    return Size(6 * 150 - 20, 190 + 240);
}

Gallery::GallerySectionRegistration rings("Circle progress bars and radial gauges", 32, &BuildRings);

}  // namespace

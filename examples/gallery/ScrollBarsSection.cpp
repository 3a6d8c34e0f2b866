// The scroll bars: horizontal and vertical bars, flat and rounded, with the
// inset thumb, hover and pressed colours and the wheel highlight. Each one
// follows the mouse (drag, paging) and the wheel on its own; none is bound
// to a host yet.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/Control.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::Control;

template <class T>
T* Place(Control& content, Rectangle bounds, const std::string& label, int value) {
    T* bar = content.Controls().Add(std::make_unique<T>());
    bar->SetBounds(bounds);
    bar->SetValue(value);
    Gallery::AddLabelAbove(*bar, label);
    return bar;
}

Size BuildScrollBars(Control& content) {
    constexpr int kTrack = 300, kGap = 40;

    auto* flat = Place<Orva2HScrollBar>(content, Rectangle(0, 22, kTrack, 18), "Orva2HScrollBar, default", 20);
    (void)flat;

    auto* rounded = Place<Orva2HScrollBar>(content, Rectangle(0, 22 + kGap + 18, kTrack, 18), "rounded, hover and pressed", 50);
    rounded->SetBorderRadius(8);
    rounded->SetThumbColor(SuitePalette::Accent());
    rounded->GetHoverState()->SetThumbColor(SuitePalette::Sky());
    rounded->GetPressedState()->SetThumbColor(SuitePalette::Violet());

    auto* inset = Place<Orva2HScrollBar>(content, Rectangle(0, 22 + 2 * (kGap + 18), kTrack, 18), "inset thumb, auto corners", 70);
    inset->SetAutoRoundedCorners(true);
    inset->SetThumbStyle(Enums::ThumbStyle::Inset);
    inset->SetFillColor(SuitePalette::Cloud());
    inset->SetThumbColor(SuitePalette::SlateDark());
    inset->SetBorderColor(SuitePalette::Silver());

    auto* highlight = Place<Orva2HScrollBar>(content, Rectangle(0, 22 + 3 * (kGap + 18), kTrack, 18),
                                             "wheel highlight, 5 partitions", 0);
    highlight->SetHighlightOnWheel(true);
    highlight->SetMouseWheelBarPartitions(5);
    highlight->GetHoverState()->SetThumbColor(SuitePalette::Orange());
    highlight->SetLargeChange(25);

    constexpr int kColumn = kTrack + 30;
    auto* vertical = Place<Orva2VScrollBar>(content, Rectangle(kColumn, 22, 18, 220), "vertical", 30);
    (void)vertical;
    auto* vRounded = Place<Orva2VScrollBar>(content, Rectangle(kColumn + 60, 22, 18, 220), "rounded", 60);
    vRounded->SetBorderRadius(8);
    vRounded->SetThumbColor(SuitePalette::Green());
    vRounded->SetFillColor(Color::FromArgb(232, 236, 240));
    vRounded->GetHoverState()->SetThumbColor(SuitePalette::Pink());
    vRounded->SetFillOffset(System::Windows::Forms::Padding(2));

    return Size(kColumn + 120, 22 + 4 * (kGap + 18));
}

Gallery::GallerySectionRegistration scrollBars("Scroll bars", 40, &BuildScrollBars);

}  // namespace

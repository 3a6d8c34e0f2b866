// The progress indicators, all running: the Default look with eight and
// twelve circles at two speeds, and the Windows look in two colours.
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/Orva2ProgressIndicator.h"
#include "controls/containers/Orva2WinProgressIndicator.h"
#include "foundation/Suite/SuitePalette.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Size;
using System::Windows::Forms::Control;

constexpr int kSide = 90, kGap = 28, kTop = 20;

template <class T>
T* Place(Control& content, int column, const std::string& label, Color color) {
    T* ring = content.Controls().Add(std::make_unique<T>());
    ring->SetBounds(column * (kSide + kGap), kTop, kSide, kSide);
    ring->SetBackColor(Color::White);
    ring->SetProgressColor(color);
    Gallery::AddLabelAbove(*ring, label);
    ring->Start();
    return ring;
}

Size BuildProgressIndicators(Control& content) {
    Place<Orva2ProgressIndicator>(content, 0, "Default", SuitePalette::Accent());
    auto* twelve = Place<Orva2ProgressIndicator>(content, 1, "12 circles, fast", SuitePalette::Violet());
    twelve->SetNumberOfCircles(12);
    twelve->SetCircleSize(0.7f);
    twelve->SetAnimationSpeed(90);
    Place<Orva2WinProgressIndicator>(content, 2, "Windows", SuitePalette::Accent());
    auto* slow = Place<Orva2WinProgressIndicator>(content, 3, "Windows, slow", SuitePalette::Green());
    slow->SetAnimationSpeed(40);
    return {4 * kSide + 3 * kGap, kTop + kSide};
}

Gallery::GallerySectionRegistration progressIndicators("Progress indicators", 35, &BuildProgressIndicators);

}  // namespace

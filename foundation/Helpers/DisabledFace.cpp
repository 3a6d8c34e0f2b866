#include "foundation/Helpers/DisabledFace.h"

#include "platform/drawing/Graphics.h"
#include "platform/drawing/Imaging/ColorMatrix.h"
#include "platform/forms/Detail/DisabledColorMatrix.h"

namespace Orva::Qiv::WinForms::Helpers {

void PaintDisabledFace(System::Drawing::Graphics& target, const std::function<void(System::Drawing::Graphics&)>& paint,
                       System::Drawing::Color background) {
    struct FilterScope {
        System::Drawing::Graphics& g;
        System::Drawing::Imaging::ColorMatrix before;
        ~FilterScope() { g.SetColorFilter(before); }
    } scope{target, target.GetColorFilter()};
    target.SetColorFilter(System::Windows::Forms::Detail::DisabledColorMatrix(background));
    paint(target);
}

}  // namespace Orva::Qiv::WinForms::Helpers

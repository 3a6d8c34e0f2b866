#include "controls/containers/scrolling/ScrollHelper.h"

namespace Orva::Qiv::WinForms::Helpers {

ScrollHelper::~ScrollHelper() = default;

void ScrollHelper::Dispose() {
    if (scroll_) scroll_->Dispose();
}

void ScrollHelper::UpdateScrollBar() {
    if (scroll_) scroll_->UpdateScrollBar();
}

}  // namespace Orva::Qiv::WinForms::Helpers

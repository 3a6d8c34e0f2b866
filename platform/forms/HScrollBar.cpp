/*
 * Builds a scroll bar fixed to horizontal orientation, whose default height is read from
 * SystemInformation during construction.
 */
#include "platform/forms/HScrollBar.h"

#include "platform/forms/SystemInformation.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(HScrollBar)

HScrollBar::HScrollBar() : ScrollBar(ScrollOrientation::HorizontalScroll) {
    InitializeDefaultSize({80, SystemInformation::GetHorizontalScrollBarHeight()});
}

HScrollBar::~HScrollBar() = default;

}  // namespace System::Windows::Forms

/*
 * Fixes the shared scroll bar base to vertical and asks for the system's bar width at each
 * construction.
 */
#include "platform/forms/VScrollBar.h"

#include "platform/forms/SystemInformation.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(VScrollBar)

VScrollBar::VScrollBar() : ScrollBar(ScrollOrientation::VerticalScroll) {
    InitializeDefaultSize({SystemInformation::GetVerticalScrollBarWidth(), 80});
}

VScrollBar::~VScrollBar() = default;

}  // namespace System::Windows::Forms

#pragma once
// A horizontal scroll bar, 80 pixels wide and as high as the system's
// horizontal scroll bars.
#include "platform/forms/ScrollBar.h"

namespace System::Windows::Forms {

class HScrollBar : public ScrollBar {
    ORVA_OBJECT(HScrollBar, ScrollBar, "System.Windows.Forms.HScrollBar")

public:
    HScrollBar();
    ~HScrollBar() override;
};

}  // namespace System::Windows::Forms

#pragma once
// A vertical scroll bar, 80 pixels high and as wide as the system's vertical
// scroll bars (its CreateParams carry SBS_VERT).
#include "platform/forms/ScrollBar.h"

namespace System::Windows::Forms {

class VScrollBar : public ScrollBar {
    ORVA_OBJECT(VScrollBar, ScrollBar, "System.Windows.Forms.VScrollBar")

public:
    VScrollBar();
    ~VScrollBar() override;
};

}  // namespace System::Windows::Forms

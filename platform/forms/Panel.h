#pragma once
// A plain container with an optional border; takes no focus.
#include "platform/forms/BorderStyle.h"
#include "platform/forms/ScrollableControl.h"

namespace System::Windows::Forms {

class Panel : public ScrollableControl {
    ORVA_OBJECT(Panel, ScrollableControl, "System.Windows.Forms.Panel")

public:
    Panel();
    ~Panel() override;

    // FixedSingle reserves a 1-pixel border, Fixed3D a 2-pixel sunken edge;
    // the client area shrinks by as much.
    BorderStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(BorderStyle value);

    static constexpr System::Drawing::Size DefaultSize{200, 100};

protected:
    CreateParams GetCreateParams() const override;

private:
    BorderStyle BorderStyle_ = BorderStyle::None;
};

}  // namespace System::Windows::Forms

#pragma once
// One page of a tab control: a panel with a caption (Text). On its own it
// is an ordinary bordered or borderless panel, auto-scrolling like any.
#include <string>

#include "platform/forms/Panel.h"

namespace System::Windows::Forms {

class TabPage : public Panel {
    ORVA_OBJECT(TabPage, Panel, "System.Windows.Forms.TabPage")

public:
    TabPage();
    explicit TabPage(const std::string& text);
    ~TabPage() override;
};

}  // namespace System::Windows::Forms

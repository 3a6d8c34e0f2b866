#pragma once
// The text box binder for a RichTextBox: the same two modes, with the
// vertical position in pixels (the rich text box scrolls by pixels).
#include "controls/containers/scrolling/BindTextBoxScrollBar.h"

namespace System::Windows::Forms {
class RichTextBox;
}

namespace Orva::Qiv::WinForms::Helpers {

class BindRichTextBoxScrollBar : public BindTextBoxScrollBar {
public:
    BindRichTextBoxScrollBar(System::Windows::Forms::RichTextBox* richTextBox,
                             System::Windows::Forms::HScrollBar* bar, bool fixedLocation);
    BindRichTextBoxScrollBar(System::Windows::Forms::RichTextBox* richTextBox,
                             System::Windows::Forms::VScrollBar* bar, bool fixedLocation);
    BindRichTextBoxScrollBar(System::Windows::Forms::RichTextBox* richTextBox, Orva2HScrollBar* bar,
                             bool fixedLocation);
    BindRichTextBoxScrollBar(System::Windows::Forms::RichTextBox* richTextBox, Orva2VScrollBar* bar,
                             bool fixedLocation);
    ~BindRichTextBoxScrollBar() override;
};

}  // namespace Orva::Qiv::WinForms::Helpers

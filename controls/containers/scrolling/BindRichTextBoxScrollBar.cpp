#include "controls/containers/scrolling/BindRichTextBoxScrollBar.h"

#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/VScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;

BindRichTextBoxScrollBar::BindRichTextBoxScrollBar(RichTextBox* richTextBox, HScrollBar* bar, bool fixedLocation) {
    BindTo(richTextBox, bar, ScrollOrientation::HorizontalScroll, fixedLocation);
}

BindRichTextBoxScrollBar::BindRichTextBoxScrollBar(RichTextBox* richTextBox, VScrollBar* bar, bool fixedLocation) {
    BindTo(richTextBox, bar, ScrollOrientation::VerticalScroll, fixedLocation);
}

BindRichTextBoxScrollBar::BindRichTextBoxScrollBar(RichTextBox* richTextBox, Orva2HScrollBar* bar,
                                                   bool fixedLocation) {
    BindTo(richTextBox, bar, ScrollOrientation::HorizontalScroll, fixedLocation);
}

BindRichTextBoxScrollBar::BindRichTextBoxScrollBar(RichTextBox* richTextBox, Orva2VScrollBar* bar,
                                                   bool fixedLocation) {
    BindTo(richTextBox, bar, ScrollOrientation::VerticalScroll, fixedLocation);
}

BindRichTextBoxScrollBar::~BindRichTextBoxScrollBar() = default;

}  // namespace Orva::Qiv::WinForms::Helpers

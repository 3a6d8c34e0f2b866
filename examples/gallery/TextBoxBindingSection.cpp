// Text box binding: a multi-line text box holding a long text, the
// library's Orva2TextBox with the same text, and a rich text box, each with
// its own vertical bar replaced by an Orva2VScrollBar through
// BindingContainer (for the Orva2TextBox, the bar lies over its inner box's
// edge). Typing, the wheel and the keys move the bars; dragging a bar
// scrolls its box (the text boxes by lines, the rich text box by pixels).
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "controls/input/Orva2TextBox.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::Control;
using System::Windows::Forms::RichTextBox;
using System::Windows::Forms::ScrollBars;
using System::Windows::Forms::TextBox;

std::string LongText() {
    std::string s;
    for (int i = 1; i <= 200; ++i)
        s += "Line " + std::to_string(i) + ": the quick brown fox jumps over the lazy dog" +
             (i % 7 == 0 ? ", and then it keeps on running across the field until it is out of sight" : "") + "\n";
    return s;
}

void BindBar(Control& content, Control& host) {
    auto* bar = content.Controls().Add(std::make_unique<Orva2VScrollBar>());
    bar->SetThumbColor(SuitePalette::Accent());
    bar->SetBorderRadius(6);
    bar->SetBindingContainer(&host);
}

Size BuildTextBoxBinding(Control& content) {
    constexpr int kWidth = 200, kHeight = 180, kGap = 24;
    auto* text = Gallery::Place<TextBox>(content, Rectangle(0, 22, kWidth, kHeight), "TextBox (lines)");
    text->SetMultiline(true);
    text->SetScrollBars(ScrollBars::Vertical);
    text->SetText(LongText());
    BindBar(content, *text);

    auto* orva = Gallery::Place<Orva2TextBox>(content, Rectangle(kWidth + kGap, 22, kWidth, kHeight), "Orva2TextBox");
    orva->SetMultiline(true);
    orva->SetScrollBars(ScrollBars::Vertical);
    orva->SetText(LongText());
    BindBar(content, *orva);

    auto* rich = Gallery::Place<RichTextBox>(content, Rectangle(2 * (kWidth + kGap), 22, kWidth, kHeight),
                                             "RichTextBox (pixels)");
    rich->SetText("A rich text box scrolls in pixels.\n\n" + LongText());
    BindBar(content, *rich);
    return {3 * kWidth + 2 * kGap, 22 + kHeight};
}

Gallery::GallerySectionRegistration textBoxBinding("Text box binding", 46, &BuildTextBoxBinding);

}  // namespace

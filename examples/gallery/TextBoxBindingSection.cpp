// Text box binding: a multi-line text box holding a long text and a rich
// text box, each with its own vertical bar replaced by a bound
// Orva2VScrollBar. Typing, the wheel and the keys move the bars; dragging a
// bar scrolls its box (the text box by lines, the rich text box by pixels).
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/BindRichTextBoxScrollBar.h"
#include "controls/containers/scrolling/BindTextBoxScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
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

// A box that owns the binder of its bar, so the binding ends with it.
template <class Box, class Binder>
class BoundBox : public Box {
public:
    void Bind(Orva2VScrollBar* bar) { binder_ = std::make_unique<Binder>(this, bar, true); }

private:
    std::unique_ptr<Binder> binder_;
};

std::string LongText() {
    std::string s;
    for (int i = 1; i <= 200; ++i)
        s += "Line " + std::to_string(i) + ": the quick brown fox jumps over the lazy dog" +
             (i % 7 == 0 ? ", and then it keeps on running across the field until it is out of sight" : "") + "\n";
    return s;
}

Orva2VScrollBar* AddBar(Control& content) {
    auto* bar = content.Controls().Add(std::make_unique<Orva2VScrollBar>());
    bar->SetThumbColor(SuitePalette::Accent());
    bar->SetBorderRadius(6);
    return bar;
}

Size BuildTextBoxBinding(Control& content) {
    constexpr int kWidth = 260, kHeight = 180, kGap = 20;
    auto* text = content.Controls().Add(std::make_unique<BoundBox<TextBox, Helpers::BindTextBoxScrollBar>>());
    text->SetMultiline(true);
    text->SetScrollBars(ScrollBars::Vertical);
    text->SetBounds(Rectangle(0, 22, kWidth, kHeight));
    text->SetText(LongText());
    Gallery::AddLabelAbove(*text, "TextBox + Orva2VScrollBar (lines)");
    text->Bind(AddBar(content));

    auto* rich =
        content.Controls().Add(std::make_unique<BoundBox<RichTextBox, Helpers::BindRichTextBoxScrollBar>>());
    rich->SetBounds(Rectangle(kWidth + kGap, 22, kWidth, kHeight));
    rich->SetText("A rich text box scrolls in pixels.\n\n" + LongText());
    Gallery::AddLabelAbove(*rich, "RichTextBox + Orva2VScrollBar (pixels)");
    rich->Bind(AddBar(content));
    return {2 * kWidth + kGap, 22 + kHeight};
}

Gallery::GallerySectionRegistration textBoxBinding("Text box binding", 46, &BuildTextBoxBinding);

}  // namespace

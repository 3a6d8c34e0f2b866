#pragma once
// The platform's rich text box, as plain text: a TextBoxBase that is not a
// TextBox, multi-line from the start, editing as the text box does. It
// scrolls vertically in pixels (SCROLLINFO range 0 .. text height - 1, page
// = client height, position = the pixel offset) and horizontally in pixels
// while WordWrap is off. Its bars (ScrollBars, Both by default) show only
// while the text needs them, unless forced. MaxLength is 2147483647 by
// default.
#include "platform/forms/RichTextBoxScrollBars.h"
#include "platform/forms/TextBoxBase.h"

namespace System::Windows::Forms {

class RichTextBox : public TextBoxBase {
    ORVA_OBJECT(RichTextBox, TextBoxBase, "System.Windows.Forms.RichTextBox")

public:
    RichTextBox();
    ~RichTextBox() override;

    RichTextBoxScrollBars GetScrollBars() const { return ScrollBars_; }
    // A value outside the enumeration throws ArgumentOutOfRangeException.
    void SetScrollBars(RichTextBoxScrollBars value);

    static constexpr System::Drawing::Size DefaultSize{100, 96};

protected:
    bool HasVerticalBar() const override;
    bool HasHorizontalBar() const override;
    bool ScrollsVerticallyByPixels() const override { return true; }

private:
    RichTextBoxScrollBars ScrollBars_ = RichTextBoxScrollBars::Both;
};

}  // namespace System::Windows::Forms

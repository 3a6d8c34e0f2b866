#pragma once
// The platform's text box: a TextBoxBase, one line by default, with
// Multiline many (see TextBoxBase for the editing, the selection and the
// layout).
//
// Scrolling follows the platform's edit control. A multi-line box with
// ScrollBars Vertical or Both has the WS_VSCROLL style and keeps its
// vertical SCROLLINFO in lines (range 0 .. line count - 1, page = the lines
// that fit, position = the first visible line); with Horizontal or Both and
// WordWrap off it has WS_HSCROLL and a horizontal SCROLLINFO in pixels
// (range 0 .. widest line + margins - 1, page = client width). Its bars stay
// shown, disabled while there is nothing to scroll. Scrolling does not move
// the caret.
#include "platform/forms/ScrollBars.h"
#include "platform/forms/TextBoxBase.h"

namespace System::Windows::Forms {

class TextBox : public TextBoxBase {
    ORVA_OBJECT(TextBox, TextBoxBase, "System.Windows.Forms.TextBox")

public:
    TextBox();
    ~TextBox() override;

    ScrollBars GetScrollBars() const { return ScrollBars_; }
    // A value outside the enumeration throws ArgumentOutOfRangeException.
    void SetScrollBars(ScrollBars value);

    static constexpr int DefaultWidth = 100;

protected:
    bool HasVerticalBar() const override;
    bool HasHorizontalBar() const override;

private:
    ScrollBars ScrollBars_ = ScrollBars::None;
};

}  // namespace System::Windows::Forms

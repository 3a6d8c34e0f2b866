#pragma once
// The platform's text box: one line of text, or with Multiline many lines
// (broken at "\n"; "\r\n" counts as one break), wrapped at word boundaries
// to the client width while WordWrap is on. The user types through KeyPress
// at the caret (SelectionStart); Backspace, Delete, the arrow keys, Home and
// End edit and move it. ReadOnly refuses typing; MaxLength limits typing
// only (Text may be set longer).
//
// Scrolling follows the platform's edit control. A multi-line box with
// ScrollBars Vertical or Both has the WS_VSCROLL style and keeps its
// vertical SCROLLINFO in lines (range 0 .. line count - 1, page = the lines
// that fit, position = the first visible line); with Horizontal or Both and
// WordWrap off it has WS_HSCROLL and a horizontal SCROLLINFO in pixels
// (range 0 .. widest line - 1, page = client width). Its bars stay shown,
// disabled while there is nothing to scroll. It acts on WM_VSCROLL and
// WM_HSCROLL with the SB_ commands (SB_THUMBPOSITION and SB_THUMBTRACK take
// the position from the upper 16 bits of wParam) and scrolls by lines, the
// caret is not moved. The mouse wheel raises MouseWheel first; unless a
// handler marks it handled, a multi-line box then scrolls three lines per
// notch (and the wheel does not go on to the parent).
#include <string>
#include <vector>

#include "platform/forms/BorderStyle.h"
#include "platform/forms/Control.h"
#include "platform/forms/ScrollBars.h"

namespace System::Windows::Forms {

class TextBox : public Control {
    ORVA_OBJECT(TextBox, Control, "System.Windows.Forms.TextBox")

public:
    TextBox();
    ~TextBox() override;

    void SetText(const std::string& value) override;

    bool GetMultiline() const { return Multiline_; }
    void SetMultiline(bool value);
    bool GetWordWrap() const { return WordWrap_; }
    void SetWordWrap(bool value);
    ScrollBars GetScrollBars() const { return ScrollBars_; }
    // A value outside the enumeration throws ArgumentOutOfRangeException.
    void SetScrollBars(ScrollBars value);
    BorderStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(BorderStyle value);
    bool GetReadOnly() const { return ReadOnly_; }
    void SetReadOnly(bool value);
    int GetMaxLength() const { return MaxLength_; }
    // Negative throws ArgumentOutOfRangeException.
    void SetMaxLength(int value);

    // The caret, as a byte offset into Text (kept on a character boundary).
    int GetSelectionStart() const { return static_cast<int>(caret_); }
    void SetSelectionStart(int value);
    // Appends at the end and puts the caret there.
    void AppendText(const std::string& text);
    // The lines of Text as its line breaks cut it (not as wrapped).
    std::vector<std::string> GetLines() const;

    // The lines as laid out (wrapped), and the first one shown.
    int GetLineCount() const { return static_cast<int>(lines_.size()); }
    int GetFirstVisibleLine() const { return topLine_; }
    // The byte offset where a laid-out line starts; -1 outside the lines.
    int GetFirstCharIndexFromLine(int line) const;
    // How many whole lines fit in the client area (at least 1).
    int GetVisibleLineCount() const;
    // The horizontal scroll offset in pixels.
    int GetHorizontalOffset() const { return hOffset_; }

    // Without a colour of its own: Window, or Control while read-only.
    System::Drawing::Color GetBackColor() const override;
    void SetBackColor(System::Drawing::Color value) override;

    // The height that shows one line of the font within the border.
    int GetPreferredHeight() const;

    static constexpr int DefaultWidth = 100;

    EventHandler MultilineChanged;
    EventHandler ReadOnlyChanged;

protected:
    CreateParams GetCreateParams() const override;
    void OnPaint(PaintEventArgs& e) override;
    // Draws the text of the layout; PlaceholderTextBox adds to it.
    virtual void PaintText(System::Drawing::Graphics& g);
    void OnTextChanged(EventArgs& e) override;
    void OnFontChanged(EventArgs& e) override;
    void OnClientSizeChanged(EventArgs& e) override;
    void OnHandleCreated(EventArgs& e) override;
    void OnKeyPress(KeyPressEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    bool IsInputKey(Keys keyData) override;
    void OnMouseDown(MouseEventArgs& e) override;
    void OnMouseWheel(MouseEventArgs& e) override;
    void OnGotFocus(EventArgs& e) override;
    void OnLostFocus(EventArgs& e) override;
    void WmVScroll(Message& m) override;
    void WmHScroll(Message& m) override;
    virtual void OnMultilineChanged(EventArgs& e);
    virtual void OnReadOnlyChanged(EventArgs& e);

    // The top-left corner of the text inside the client area.
    static constexpr int TextMargin = 1;
    int GetLineHeight() const;

private:
    struct Line {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    void InsertAtCaret(const std::string& text);
    // After a change of Multiline, WordWrap or ScrollBars: the window
    // styles, then which native bars show.
    void UpdateBars();
    void Relayout();
    // Lays out the whole paragraphs of Text between from and to (to at a
    // line break or the end) at `width` pixels (0: no wrapping), appending
    // their lines and widening `widest` to the widest of them.
    void LayOutParagraphs(std::size_t from, std::size_t to, int width, std::vector<Line>& out, int& widest) const;
    void UpdateScrollInfo();
    void ScrollToLine(int line);
    void ScrollToOffset(int offset);
    int MaxTopLine() const;
    int LineOfCaret() const;
    int MeasureWidth(std::size_t start, std::size_t length) const;
    std::size_t HitTest(System::Drawing::Point p) const;
    bool HasVerticalBar() const;
    bool HasHorizontalBar() const;

    bool Multiline_ = false;
    bool WordWrap_ = true;
    ScrollBars ScrollBars_ = ScrollBars::None;
    BorderStyle BorderStyle_ = BorderStyle::Fixed3D;
    bool ReadOnly_ = false;
    int MaxLength_ = 32767;
    bool backColorSet_ = false;

    std::size_t caret_ = 0;
    std::vector<Line> lines_;
    int widest_ = 0;
    int topLine_ = 0;
    int hOffset_ = 0;
};

}  // namespace System::Windows::Forms

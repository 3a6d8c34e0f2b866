#pragma once
// What the platform's text boxes share: an editor of plain UTF-8 text, one
// line or many (Multiline: broken at "\n", "\r\n" or "\r"; wrapped at word
// boundaries to the client width while WordWrap is on).
//
// Editing: typing at the caret (replacing the selection), Backspace,
// Delete, Enter (multi-line), the arrows (Ctrl: by words), Home and End
// (Ctrl: of the text), Page Up and Page Down, Shift with any of them to
// extend the selection, Ctrl+A, and the clipboard (Ctrl+X / Ctrl+C /
// Ctrl+V, Shift+Delete, Ctrl+Insert, Shift+Insert) through Clipboard. The
// mouse places the caret, drags a selection (scrolling when it leaves the
// box), Shift+click extends it, a double click selects a word. The caret
// blinks on a forms timer while the box has the focus; the selection shows
// only then. ReadOnly refuses changes from the keyboard and the clipboard;
// MaxLength (in characters) limits typing and pasting only.
//
// Offsets (SelectionStart, SelectionLength, the char-index calls) are byte
// offsets into Text, always on character boundaries: an offset inside a
// multi-byte character moves back to the character's start. Text is kept
// valid: invalid UTF-8 and NUL bytes become U+FFFD when they come in.
//
// Scrolling: a derived box says which native bars it shows (with the
// WS_VSCROLL / WS_HSCROLL styles) and whether it scrolls vertically by lines
// (SCROLLINFO range 0 .. line count - 1, page = the whole lines that fit,
// position = the first visible line) or by pixels (range 0 .. text height -
// 1, page = client height). Horizontally it scrolls by pixels (range 0 ..
// widest line + margins - 1, page = client width). It acts on WM_VSCROLL and
// WM_HSCROLL with the SB_ commands; SB_THUMBPOSITION and SB_THUMBTRACK take
// the position from the upper bits of wParam: bits 16..31 as the platform
// sends them, or the whole position when the sender computed
// SB_THUMBPOSITION + 65536 x position in the full pointer-sized wParam. The
// wheel raises MouseWheel first; unless a handler marks it handled, a
// multi-line box scrolls three lines a notch.
//
// Edits lay out only the paragraphs they touch: the lines after them only
// move, so typing into a text of 100,000 lines costs little more than
// typing into a short one.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/BorderStyle.h"
#include "platform/forms/Control.h"
#include "platform/forms/ScrollBars.h"

namespace System::Windows::Forms {

class Timer;

class TextBoxBase : public Control {
    ORVA_OBJECT(TextBoxBase, Control, "System.Windows.Forms.TextBoxBase")

public:
    ~TextBoxBase() override;
    using Control::Dispose;

    const std::string& GetText() const override { return text_; }
    void SetText(const std::string& value) override;
    int GetTextLength() const { return static_cast<int>(text_.size()); }

    bool GetMultiline() const { return Multiline_; }
    void SetMultiline(bool value);
    bool GetWordWrap() const { return WordWrap_; }
    void SetWordWrap(bool value);
    BorderStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(BorderStyle value);
    bool GetReadOnly() const { return ReadOnly_; }
    void SetReadOnly(bool value);
    int GetMaxLength() const { return MaxLength_; }
    // In characters; 0 sets no limit. Negative throws
    // ArgumentOutOfRangeException.
    void SetMaxLength(int value);
    // True (the default): the selection shows only while the box has the focus.
    bool GetHideSelection() const { return HideSelection_; }
    void SetHideSelection(bool value);

    // ---- selection and caret ----------------------------------------------------
    // The selection's start; negative throws ArgumentOutOfRangeException.
    int GetSelectionStart() const;
    void SetSelectionStart(int value);
    int GetSelectionLength() const;
    // Negative throws ArgumentOutOfRangeException.
    void SetSelectionLength(int value);
    std::string GetSelectedText() const;
    // Replaces the selection (ReadOnly or not), leaving the caret after it.
    void SetSelectedText(const std::string& value);
    // Negative start or length throws ArgumentOutOfRangeException; both are
    // clamped to the text.
    void Select(int start, int length);
    void SelectAll();
    void DeselectAll();
    // The caret: the end of the selection that moves.
    int GetCaretIndex() const { return static_cast<int>(caret_); }

    // ---- editing ----------------------------------------------------------------------
    // Appends at the end and puts the caret there, scrolled into view.
    void AppendText(const std::string& text);
    void Clear() { SetText(std::string()); }
    // The selection to the clipboard (Cut also removes it unless ReadOnly).
    void Copy();
    void Cut();
    // Replaces the selection with the clipboard's text (nothing while
    // ReadOnly; cut to what MaxLength leaves room for; a single-line box
    // takes the first line).
    void Paste();
    void Paste(const std::string& text);

    // The lines of Text as its line breaks cut it (not as wrapped); setting
    // joins them with "\n".
    std::vector<std::string> GetLines() const;
    void SetLines(const std::vector<std::string>& lines);

    // ---- layout --------------------------------------------------------------------------
    // The lines as laid out (wrapped), and the first one shown.
    int GetLineCount() const { return static_cast<int>(lines_.size()); }
    int GetFirstVisibleLine() const;
    // How many whole lines fit in the client area (at least 1).
    int GetVisibleLineCount() const;
    // The scroll offsets in pixels.
    int GetHorizontalOffset() const { return scrollX_; }
    int GetVerticalOffset() const { return scrollY_; }
    // The laid-out line holding an offset; the byte offset a line starts at
    // (-1 outside the lines).
    int GetLineFromCharIndex(int index) const;
    int GetFirstCharIndexFromLine(int line) const;
    // Client coordinates of the character at an offset, and the offset
    // nearest to a point.
    System::Drawing::Point GetPositionFromCharIndex(int index) const;
    int GetCharIndexFromPosition(System::Drawing::Point p) const;
    void ScrollToCaret();

    // Without a colour of its own: Window, or Control while read-only.
    System::Drawing::Color GetBackColor() const override;

    // The height that shows one line of the font within the border.
    int GetPreferredHeight() const;

    EventHandler MultilineChanged;
    EventHandler ReadOnlyChanged;

    // Blink half-period of the caret when the platform gives none.
    static constexpr int DefaultCaretBlinkTime = 530;

protected:
    explicit TextBoxBase(bool multiline);

    // ---- what a box kind supplies ------------------------------------------------
    // Whether the vertical / horizontal native bar shows now (the layout is
    // current when this is asked).
    virtual bool HasVerticalBar() const = 0;
    virtual bool HasHorizontalBar() const = 0;
    // True: vertical scrolling by pixels; false: by whole lines.
    virtual bool ScrollsVerticallyByPixels() const { return false; }
    // Whether Enter types a line break (multi-line boxes only).
    virtual bool AcceptsReturnKey() const { return true; }

    // Re-reads which bars show, after a property that decides it changed.
    void UpdateBars();

    CreateParams GetCreateParams() const override;
    void OnPaint(PaintEventArgs& e) override;
    // Draws the text, the selection and the caret; PlaceholderTextBox adds
    // to it.
    virtual void PaintText(System::Drawing::Graphics& g);
    void OnFontChanged(EventArgs& e) override;
    void OnClientSizeChanged(EventArgs& e) override;
    void OnHandleCreated(EventArgs& e) override;
    void OnKeyPress(KeyPressEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    bool IsInputKey(Keys keyData) override;
    void OnMouseDown(MouseEventArgs& e) override;
    void OnMouseMove(MouseEventArgs& e) override;
    void OnMouseUp(MouseEventArgs& e) override;
    void OnMouseWheel(MouseEventArgs& e) override;
    void OnGotFocus(EventArgs& e) override;
    void OnLostFocus(EventArgs& e) override;
    void WmVScroll(Message& m) override;
    void WmHScroll(Message& m) override;
    void Dispose(bool disposing) override;
    virtual void OnMultilineChanged(EventArgs& e);
    virtual void OnReadOnlyChanged(EventArgs& e);

    // The top-left corner of the text inside the client area.
    static constexpr int TextMargin = 1;
    // The font's line pitch, at least 1 pixel (a zero-size font lays out
    // lines 1 pixel apart rather than dividing by zero).
    int GetLineHeight() const;
    // The widest laid-out line with the margins, in pixels.
    int GetHorizontalExtent() const { return widest_ + 2 * TextMargin; }
    // Whether the caret shows in this phase of its blink.
    bool IsCaretShown() const { return caretOn_; }

private:
    struct Line {
        std::size_t start = 0;
        std::size_t length = 0;
        int width = 0;
    };

    // The one place Text changes: [from, to) becomes `insert` (valid
    // UTF-8), only the paragraphs it touches are laid out again, and
    // TextChanged is raised.
    void Replace(std::size_t from, std::size_t to, const std::string& insert);
    // Replaces the selection with typed or pasted text (MaxLength applies).
    void TypeText(std::string text);
    void DeleteSelection();
    bool HasSelection() const { return caret_ != anchor_; }
    std::size_t SelectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    // Moves the caret (extend: the anchor stays), scrolls it into view and
    // repaints what changed.
    void MoveCaret(std::size_t to, bool extend, bool atLineEnd = false);

    void LayOutAll();
    // Lays out the whole paragraphs of Text between from and to (to at a
    // line break or the end), appending their lines.
    void LayOutParagraphs(std::size_t from, std::size_t to, std::vector<Line>& out) const;
    int WrapWidth() const;
    void RecomputeWidest();
    // After the text or the layout changed: the shown bars (true when they
    // changed, which changes the client size), scroll limits, SCROLLINFO.
    bool SyncBars();
    void AfterLayout();
    void UpdateScrollInfo();

    int MaxScrollY() const;
    int MaxScrollX() const;
    void ScrollYTo(long long pixels);
    void ScrollXTo(long long pixels);
    void ScrollByLines(long long lines);
    int LineOfOffset(std::size_t offset, bool atLineEnd) const;
    int CaretLine() const { return LineOfOffset(caret_, caretAtLineEnd_); }
    std::string_view LineText(int line) const;
    int XOfOffset(int line, std::size_t offset) const;
    // The offset nearest to a client point; atLineEnd tells a point past
    // the end of a wrapped line from the start of the next.
    std::size_t HitTest(System::Drawing::Point p, bool* atLineEnd) const;
    std::size_t WordStart(std::size_t from) const;
    std::size_t WordEnd(std::size_t from) const;
    // Moves by visual lines, keeping the caret's x.
    void MoveLines(int delta, bool extend);

    void RestartBlink();
    void InvalidateCaret();
    bool ShowsSelection() const;

    std::string text_;
    std::size_t charCount_ = 0;  // characters in text_, kept by every change
    bool Multiline_ = false;
    bool WordWrap_ = true;
    BorderStyle BorderStyle_ = BorderStyle::Fixed3D;
    bool ReadOnly_ = false;
    int MaxLength_ = 32767;
    bool HideSelection_ = true;

    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    bool caretAtLineEnd_ = false;
    int preferredX_ = -1;
    bool mouseSelecting_ = false;
    bool caretOn_ = false;
    std::unique_ptr<Timer> blinkTimer_;

    std::vector<Line> lines_;
    int widest_ = 0;
    int layoutWidth_ = -1;
    bool layingOut_ = false;
    bool shownV_ = false;
    bool shownH_ = false;
    int scrollY_ = 0;
    int scrollX_ = 0;
};

}  // namespace System::Windows::Forms

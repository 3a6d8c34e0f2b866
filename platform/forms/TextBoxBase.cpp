/*
 * Holds a UTF-8 text, its caret and anchor as byte offsets, and a table of displayed lines sorted
 * by start offset. Keys, paste and the selection calls end in Replace, which edits the text, lays
 * out just the paragraphs touched, fixes the scroll position and raises TextChanged; callers then
 * place the caret. LayOutAll rebuilds the whole table when text, font, wrapping or width change,
 * and settles the scroll bars with it. Scroll offsets are kept in pixels, even where a derived box
 * scrolls by whole lines. Painting and hit testing read the table, so it must match the text
 * before either runs.
 */
#include "platform/forms/TextBoxBase.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/drawing/textengine/TextLines.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/Detail/BorderStyleBits.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Detail/NavigationKeys.h"
#include "platform/forms/Detail/ScrollRange.h"
#include "platform/forms/Detail/StoreAndInvalidate.h"
#include "platform/forms/Detail/TextRowFlags.h"
#include "platform/forms/Detail/Utf8.h"
#include "platform/forms/SystemInformation.h"
#include "platform/forms/Timer.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms {

namespace N = System::Native;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

constexpr int kWheelLines = 3;
// Paragraphs go to the line breaker this many bytes at a time at most (a
// longer paragraph goes alone), so that one layout never holds a huge text.
constexpr std::size_t kLayoutChunk = 2 * 1024;

// True for the second and later bytes of a UTF-8 character, which run from 80 to BF.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Goes back one caret step, a character or a whole "\r\n". In "a\r\nb" from 3, index 2 is the "\n"
// after a "\r", so the result is 1.
std::size_t PreviousBoundary(const std::string& s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && IsContinuation(s[i])) --i;
    // "\r\n" is one step.
    if (i > 0 && s[i] == '\n' && s[i - 1] == '\r') --i;
    return i;
}

// The forward counterpart: in "a\r\nb" from 1 the result is 3, so the caret does not stop between
// the two bytes. At the end it returns the size.
std::size_t NextBoundary(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') return i + 2;
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
    return i;
}

// Moves an offset inside a character back to its first byte and one past the end to the end.
// Unlike the two steps above it does not treat "\r\n" as one.
std::size_t ClampToBoundary(const std::string& s, std::size_t i) {
    i = std::min(i, s.size());
    while (i > 0 && i < s.size() && IsContinuation(s[i])) --i;
    return i;
}

bool IsWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Each byte from 80 up counts as part of a word, so letters outside ASCII do too, and testing
    // a single byte of a longer character is enough. The unsigned cast is needed because isalnum
    // is undefined for negative values.
    return u >= 0x80 || std::isalnum(u) || c == '_';
}

std::size_t CountChars(std::string_view s) {
    std::size_t n = 0;
    // Counting the bytes that start a character gives the number of characters: "aé" has 3 bytes
    // and 2 characters.
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The first `chars` characters of s.
std::string FirstChars(const std::string& s, std::size_t chars) {
    std::size_t i = 0;
    while (i < s.size() && chars > 0) {
        // Advances by whole steps, so the cut does not fall inside a character.
        i = NextBoundary(s, i);
        --chars;
    }
    return s.substr(0, i);
}

}  // namespace

ORVA_REGISTER_TYPE(TextBoxBase) {
    System::ComponentModel::RegisterEnum<ScrollBars>({{ScrollBars::None, "None"},
                                                      {ScrollBars::Horizontal, "Horizontal"},
                                                      {ScrollBars::Vertical, "Vertical"},
                                                      {ScrollBars::Both, "Both"}});
    t.DefaultEvent("TextChanged");
    t.Property("WordWrap", &TextBoxBase::GetWordWrap, &TextBoxBase::SetWordWrap)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(true);
    t.Property("BorderStyle", &TextBoxBase::GetBorderStyle, &TextBoxBase::SetBorderStyle)
        .Category("Appearance")
        .DefaultValue(BorderStyle::Fixed3D);
    t.Property("ReadOnly", &TextBoxBase::GetReadOnly, &TextBoxBase::SetReadOnly)
        .Category("Behavior")
        .DefaultValue(false);
    t.Property("MaxLength", &TextBoxBase::GetMaxLength, &TextBoxBase::SetMaxLength)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(32767);
    t.Property("HideSelection", &TextBoxBase::GetHideSelection, &TextBoxBase::SetHideSelection)
        .Category("Behavior")
        .DefaultValue(true);
    // A second view of the same text: reading splits it at its breaks, writing joins the lines and
    // goes through SetText.
    t.Property("Lines", &TextBoxBase::GetLines, &TextBoxBase::SetLines)
        .Category("Appearance")
        .Localizable(true);
    // The three selection properties are run-time state, so they are neither browsable nor
    // serialized.
    t.Property("SelectionStart", &TextBoxBase::GetSelectionStart, &TextBoxBase::SetSelectionStart)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Property("SelectionLength", &TextBoxBase::GetSelectionLength, &TextBoxBase::SetSelectionLength)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Property("SelectedText", &TextBoxBase::GetSelectedText, &TextBoxBase::SetSelectedText)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Event("MultilineChanged", "Property Changed").Event("ReadOnlyChanged", "Property Changed");
}

TextBoxBase::TextBoxBase(bool multiline) : Multiline_(multiline) {
    SetStyle(ControlStyles::UserPaint | ControlStyles::OptimizedDoubleBuffer | ControlStyles::ResizeRedraw, true);
    // The timer is set up here but not started; RestartBlink starts it when the box has the focus.
    // The handler captures this, which holds because the box owns the timer.
    blinkTimer_ = std::make_unique<Timer>();
    blinkTimer_->Tick += [this] {
        caretOn_ = !caretOn_;
        InvalidateCaret();
    };
    // An empty text is one empty line. (No layout here: which bars show is
    // the derived box's to say, once it is constructed.)
    lines_.push_back(Line{});
}

// Deleting through a unique_ptr needs the complete type, and Timer.h is included here.
TextBoxBase::~TextBoxBase() = default;

void TextBoxBase::Dispose(bool disposing) {
    // The timer is stopped for good before the base is disposed, so no tick reaches a control that
    // is being taken down.
    if (disposing && blinkTimer_) blinkTimer_->Dispose();
    Control::Dispose(disposing);
}

// ---- properties --------------------------------------------------------------------

void TextBoxBase::SetText(const std::string& value) {
    // Invalid UTF-8 is dealt with on the way in, because the boundary functions rely on
    // well-formed text. The comparison uses the cleaned value, so setting the same bad input twice
    // raises one event.
    std::string valid = Detail::ValidUtf8(value);
    if (valid == text_) return;
    text_ = std::move(valid);
    // TypeText checks the length limit against this count, so it has to be kept in step wherever
    // text_ changes.
    charCount_ = CountChars(text_);
    // The old offsets mean nothing in a new text, so caret and anchor go to the start and the
    // selection is gone.
    caret_ = anchor_ = 0;
    caretAtLineEnd_ = false;
    // A negative value means that no column is remembered; MoveLines then takes one from the
    // caret.
    preferredX_ = -1;
    LayOutAll();
    EventArgs e;
    OnTextChanged(e);
}

void TextBoxBase::SetMultiline(bool value) {
    if (value == Multiline_) return;
    // The text keeps its line breaks when the box becomes single-line. They are merely laid out as
    // part of one line.
    Multiline_ = value;
    scrollY_ = scrollX_ = 0;
    // The layout is finished before the event, so handlers see the new lines.
    UpdateBars();
    EventArgs e;
    OnMultilineChanged(e);
}

void TextBoxBase::SetWordWrap(bool value) {
    if (value == WordWrap_) return;
    WordWrap_ = value;
    // Wrapped lines fit the box, so a sideways offset from before would hide their beginnings.
    scrollX_ = 0;
    UpdateBars();
}

void TextBoxBase::SetBorderStyle(BorderStyle value) {
    // Runs before the assignment, so an invalid value changes nothing.
    Detail::CheckEnumArgument(value, BorderStyle::None, BorderStyle::Fixed3D, "value", "BorderStyle");
    if (value == BorderStyle_) return;
    BorderStyle_ = value;
    // GetCreateParams turns the border into style bits, and this applies them to the window.
    UpdateStyles();
    Invalidate();
}

void TextBoxBase::SetReadOnly(bool value) {
    if (value == ReadOnly_) return;
    ReadOnly_ = value;
    // The default background differs between read-only and editable.
    Invalidate();
    EventArgs e;
    OnReadOnlyChanged(e);
}

void TextBoxBase::SetMaxLength(int value) {
    if (value < 0)
        throw ArgumentOutOfRangeException("MaxLength", "Value of '" + std::to_string(value) +
                                                           "' is not valid for 'MaxLength'. 'MaxLength' must be "
                                                           "greater than or equal to 0.");
    // A longer text already in the box stays. The limit applies in TypeText, that is to typing and
    // pasting, not to SetText or AppendText.
    MaxLength_ = value;
}

void TextBoxBase::SetHideSelection(bool value) { Detail::StoreAndInvalidate(this, HideSelection_, value); }

Color TextBoxBase::GetBackColor() const {
    // The argument is the colour for a box that has none of its own.
    return GetBackColorOr(Color::FromKnownColor(ReadOnly_ ? KnownColor::Control : KnownColor::Window));
}

// Kept at 1 or more, because scrolling, paging and hit testing divide by it.
int TextBoxBase::GetLineHeight() const { return std::max(1, GetFont().GetHeight()); }

int TextBoxBase::GetPreferredHeight() const {
    // For a 16-pixel line this gives 23 with Fixed3D, 21 with FixedSingle and 19 without a border.
    const int border = BorderStyle_ == BorderStyle::Fixed3D ? 4 : BorderStyle_ == BorderStyle::FixedSingle ? 2 : 0;
    return GetLineHeight() + border + 3;
}

int TextBoxBase::GetVisibleLineCount() const {
    // Whole lines that fit between the margins, at least 1, so that Page Up and Page Down move
    // even in a very low box.
    return std::max(1, (GetClientSize().Height - 2 * TextMargin) / GetLineHeight());
}

// When scrolling by pixels, a line that is partly cut off at the top counts: at 30 pixels with
// 13-pixel lines the result is 2.
int TextBoxBase::GetFirstVisibleLine() const { return scrollY_ / GetLineHeight(); }

// Returns the lines as separated by breaks, not as wrapped. "a\n" gives "a" and "", while an empty
// text gives no lines.
std::vector<std::string> TextBoxBase::GetLines() const {
    std::vector<std::string> out;
    if (text_.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text_.find('\n', start);
        const std::size_t end = nl == std::string::npos ? text_.size() : nl;
        std::size_t len = end - start;
        if (len > 0 && text_[end - 1] == '\r') --len;
        out.push_back(text_.substr(start, len));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

void TextBoxBase::SetLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes between lines, not after the last, so that GetLines gives the same list
        // back. An element that contains a break comes back as several lines.
        if (i) joined += '\n';
        joined += lines[i];
    }
    SetText(joined);
}

// ---- selection ---------------------------------------------------------------------------

int TextBoxBase::GetSelectionStart() const { return static_cast<int>(SelectionBegin()); }

// A length in bytes, like the other offsets. Anchor and caret may stand in either order, so both
// ends go through the begin and end helpers.
int TextBoxBase::GetSelectionLength() const { return static_cast<int>(SelectionEnd() - SelectionBegin()); }

void TextBoxBase::SetSelectionStart(int value) {
    if (value < 0)
        throw ArgumentOutOfRangeException("SelectionStart", "Value of '" + std::to_string(value) +
                                                                "' is not valid for 'SelectionStart'.");
    // Keeps the length as far as the text allows. In a text of 10 bytes with 5 selected, a start
    // of 8 leaves 2 selected.
    Select(value, GetSelectionLength());
}

void TextBoxBase::SetSelectionLength(int value) {
    if (value < 0)
        throw ArgumentOutOfRangeException("SelectionLength", "Value of '" + std::to_string(value) +
                                                                 "' is not valid for 'SelectionLength'.");
    Select(GetSelectionStart(), value);
}

void TextBoxBase::Select(int start, int length) {
    if (start < 0)
        throw ArgumentOutOfRangeException("start", "Value of '" + std::to_string(start) +
                                                       "' is not valid for 'start'.");
    if (length < 0)
        throw ArgumentOutOfRangeException("length", "Value of '" + std::to_string(length) +
                                                        "' is not valid for 'length'.");
    // Each end is moved to a character boundary on its own. In "aé", Select(0, 2) ends inside the
    // second character, so just "a" is selected.
    const std::size_t from = ClampToBoundary(text_, static_cast<std::size_t>(start));
    const std::size_t to =
        ClampToBoundary(text_, std::min(text_.size(), from + static_cast<std::size_t>(length)));
    // The caret stands at the end of the selection, so Shift with an arrow key goes on from there.
    // The view does not scroll.
    anchor_ = from;
    caret_ = to;
    caretAtLineEnd_ = false;
    preferredX_ = -1;
    Invalidate();
}

void TextBoxBase::SelectAll() { Select(0, GetTextLength()); }

void TextBoxBase::DeselectAll() {
    // The selection collapses to the caret, which is its start if it was extended backwards.
    anchor_ = caret_;
    Invalidate();
}

std::string TextBoxBase::GetSelectedText() const {
    return text_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextBoxBase::SetSelectedText(const std::string& value) {
    std::string text = Detail::ValidUtf8(value);
    // Taken before Replace, which clamps caret and anchor to the new text and so may move the
    // selection.
    const std::size_t from = SelectionBegin();
    // Replace checks neither ReadOnly_ nor MaxLength_, so a program can set the selected text
    // where a user could not type.
    Replace(from, SelectionEnd(), text);
    caret_ = anchor_ = from + text.size();
    ScrollToCaret();
}

// ---- editing ---------------------------------------------------------------------------------

void TextBoxBase::AppendText(const std::string& text) {
    if (text.empty()) return;
    const std::string valid = Detail::ValidUtf8(text);
    // An empty range at the end makes this a pure insertion, and just the last paragraph of a
    // multi-line box is laid out again.
    Replace(text_.size(), text_.size(), valid);
    // Uses the size after the edit, so the caret follows the new text and ScrollToCaret brings it
    // into view.
    caret_ = anchor_ = text_.size();
    caretAtLineEnd_ = false;
    ScrollToCaret();
}

void TextBoxBase::Copy() {
    // Without a selection the clipboard keeps what it has.
    if (HasSelection()) Clipboard::SetText(GetSelectedText());
}

void TextBoxBase::Cut() {
    if (!HasSelection()) return;
    Copy();
    // In a read-only box a cut is just a copy.
    if (!ReadOnly_) DeleteSelection();
}

void TextBoxBase::Paste() {
    if (ReadOnly_) return;
    const std::string text = Clipboard::GetText();
    if (!text.empty()) Paste(text);
}

void TextBoxBase::Paste(const std::string& text) {
    std::string valid = Detail::ValidUtf8(text);
    if (!Multiline_) {
        // A single-line box takes the text up to the first break: pasting "ab\ncd" inserts "ab".
        const std::size_t stop = valid.find_first_of("\r\n");
        if (stop != std::string::npos) valid.erase(stop);
    }
    TypeText(std::move(valid));
}

// Puts typed or pasted text in place of the selection, cut to the room that MaxLength_ leaves.
// With a limit of 10, 8 characters in the box and 3 of them selected, 5 remain and 5 fit, so a
// paste of 7 loses its last 2.
void TextBoxBase::TypeText(std::string text) {
    const std::size_t selected = CountChars(GetSelectedText());
    const std::size_t current = charCount_;
    // 0 sets no limit, as on the platform.
    const std::size_t limit = MaxLength_ == 0 ? static_cast<std::size_t>(-1) / 2 : static_cast<std::size_t>(MaxLength_);
    // The text may already be over the limit, since SetText does not check it. The comparison
    // comes first because the unsigned subtraction would wrap around to a huge room.
    const std::size_t room = current - selected >= limit ? 0 : limit - (current - selected);
    if (CountChars(text) > room) text = FirstChars(text, room);
    // Nothing to insert still goes on when there is a selection, which is then deleted.
    if (text.empty() && !HasSelection()) return;
    const std::size_t from = SelectionBegin();
    Replace(from, SelectionEnd(), text);
    caret_ = anchor_ = from + text.size();
    caretAtLineEnd_ = false;
    // An edit forgets the column that Up and Down were keeping.
    preferredX_ = -1;
    ScrollToCaret();
    // Shows the caret at once at its new place instead of leaving it in the dark half of a blink.
    RestartBlink();
}

void TextBoxBase::DeleteSelection() {
    if (!HasSelection()) return;
    // Read first, because Replace may move caret and anchor. Backspace and Delete without a
    // selection set anchor_ one step away and then come here.
    const std::size_t from = SelectionBegin();
    Replace(from, SelectionEnd(), std::string());
    caret_ = anchor_ = from;
    caretAtLineEnd_ = false;
    preferredX_ = -1;
    ScrollToCaret();
    RestartBlink();
}

// Swaps the bytes [from, to) for insert and keeps the character count, the line table and the
// widest line in step, without laying out the whole text. In "ab\ncd\nef", removing the first
// break touches lines {0,2} and {3,2}; they become {0,4}, and {6,2} moves to {5,2}.
void TextBoxBase::Replace(std::size_t from, std::size_t to, const std::string& insert) {
    from = std::min(from, text_.size());
    to = std::clamp(to, from, text_.size());
    // A change of nothing raises no TextChanged.
    if (from == to && insert.empty()) return;
    charCount_ += CountChars(insert);
    // Has to come before the edit, because it counts the removed characters in the old text.
    charCount_ -= CountChars(std::string_view(text_).substr(from, to - from));
    // A single-line box has one line for everything, so there is no part of the table worth
    // keeping.
    if (!Multiline_ || lines_.empty()) {
        text_.replace(from, to - from, insert);
        LayOutAll();
    } else {
        // The paragraphs that the change touches, in the old text.
        const std::size_t nlBefore = from == 0 ? std::string::npos : text_.rfind('\n', from - 1);
        const std::size_t paraStart = nlBefore == std::string::npos ? 0 : nlBefore + 1;
        // The search starts at to, not from. When the range removed includes a break, the
        // paragraph after it is joined on and so has to be laid out too.
        const std::size_t nlAfter = text_.find('\n', to);
        const std::size_t paraEnd = nlAfter == std::string::npos ? text_.size() : nlAfter;
        // Their lines start within [paraStart, paraEnd]; the next paragraph's after paraEnd.
        auto byStart = [](const Line& l, std::size_t v) { return l.start < v; };
        // Binary search relies on lines_ being sorted by start, which each edit below has to
        // preserve.
        const auto first = std::lower_bound(lines_.begin(), lines_.end(), paraStart, byStart);
        const auto last = std::upper_bound(lines_.begin(), lines_.end(), paraEnd,
                                           [](std::size_t v, const Line& l) { return v < l.start; });
        bool lostWidest = false;
        // Notes whether a line about to go is as wide as the widest; if so, widest_ may be too
        // large afterwards.
        for (auto it = first; it != last; ++it) lostWidest |= it->width >= widest_;
        // Kept as indexes, since iterators would not survive the erase and insert below.
        const std::size_t firstIndex = static_cast<std::size_t>(first - lines_.begin());
        const std::size_t lastIndex = static_cast<std::size_t>(last - lines_.begin());

        text_.replace(from, to - from, insert);
        // Signed, because a deletion makes it negative.
        const long long delta = static_cast<long long>(insert.size()) - static_cast<long long>(to - from);
        std::vector<Line> fresh;
        // The end of the touched paragraphs, moved by delta into the new text. The edit lies
        // inside the range, so its start has not moved.
        LayOutParagraphs(paraStart, static_cast<std::size_t>(static_cast<long long>(paraEnd) + delta), fresh);

        // The lines after the change only move.
        for (std::size_t i = lastIndex; i < lines_.size(); ++i)
            lines_[i].start = static_cast<std::size_t>(static_cast<long long>(lines_[i].start) + delta);
        int freshWidest = 0;
        for (const Line& l : fresh) freshWidest = std::max(freshWidest, l.width);
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                     lines_.begin() + static_cast<std::ptrdiff_t>(lastIndex));
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(firstIndex), fresh.begin(), fresh.end());
        // Scanning the whole table is needed just when a widest line has gone and no new one is as
        // wide. With 80 gone and 60 new it scans; with 90 new, 90 is the answer.
        if (lostWidest && freshWidest < widest_)
            RecomputeWidest();
        else
            widest_ = std::max(widest_, freshWidest);
        AfterLayout();
    }
    // Keeps both offsets valid for handlers of the event. The final caret position is the caller's
    // to set after this returns.
    caret_ = ClampToBoundary(text_, caret_);
    anchor_ = ClampToBoundary(text_, anchor_);
    EventArgs e;
    // Raised last, with text, lines and scroll position in agreement.
    OnTextChanged(e);
}

// ---- layout ----------------------------------------------------------------------------------

int TextBoxBase::WrapWidth() const {
    // 0 stands for no wrapping. The lower bound of 1 keeps a very narrow wrapping box from being
    // taken for one that does not wrap.
    return Multiline_ && WordWrap_ ? std::max(1, GetClientSize().Width - 2 * TextMargin) : 0;
}

// Appends the lines of [from, to) to out without clearing it, so it serves both the whole table
// and the part that Replace puts in.
void TextBoxBase::LayOutParagraphs(std::size_t from, std::size_t to, std::vector<Line>& out) const {
    const int width = WrapWidth();
    const std::string_view text(text_);
    System::Drawing::Detail::ForEachParagraphRun(text, from, to, kLayoutChunk, [&](std::size_t start, std::size_t stop) {
        // The breaker sees one run and counts from its beginning, so start is added to get offsets
        // into the whole text.
        for (const auto& span : System::Drawing::Detail::BreakLines(text.substr(start, stop - start), GetFont(), width))
            out.push_back(Line{start + span.start, span.length, span.width});
    });
}

void TextBoxBase::RecomputeWidest() {
    // Starts from 0, so that the value can shrink as well as grow.
    widest_ = 0;
    for (const Line& l : lines_) widest_ = std::max(widest_, l.width);
}

void TextBoxBase::LayOutAll() {
    // Changing the bars can resize the client area and so lead back here while the table is half
    // built.
    if (layingOut_) return;
    layingOut_ = true;
    // Clears the flag on each way out, including an exception. It stays set during AfterLayout
    // below, which keeps that from starting another layout.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{layingOut_};
    // Showing or hiding a bar changes the client width, which may change
    // the wrapping: a few passes settle it (a bar that the wider text needs
    // is needed by the narrower text too, so this does not swing).
    for (int pass = 0; pass < 3; ++pass) {
        lines_.clear();
        if (!Multiline_) {
            // One line, whatever line breaks the text holds.
            const int width =
                text_.empty() ? 0 : System::Drawing::Detail::LineOffsetsToX(text_, GetFont(), {text_.size()})[0];
            lines_.push_back(Line{0, text_.size(), width});
        } else {
            LayOutParagraphs(0, text_.size(), lines_);
        }
        // The lines and their widest must be up to date before SyncBars, because a derived box may
        // decide from them which bars it needs.
        RecomputeWidest();
        // Remembers the width this table was made for, so that a later resize can tell whether it
        // still holds.
        layoutWidth_ = WrapWidth();
        // Done when no bar changed, or when the change left the wrapping width as it was.
        if (!SyncBars() || WrapWidth() == layoutWidth_) break;
    }
    AfterLayout();
}

// Compares the bars wanted now with those shown and applies a difference. Returns true when
// something changed, which tells the caller to check the wrapping width again.
bool TextBoxBase::SyncBars() {
    const bool v = HasVerticalBar();
    const bool h = HasHorizontalBar();
    if (v == shownV_ && h == shownH_) return false;
    // Stored before UpdateStyles, since GetCreateParams reads these two fields.
    shownV_ = v;
    shownH_ = h;
    UpdateStyles();
    if (IsHandleCreated()) {
        // The window keeps the scroll-bar bits of whoever shows the bars:
        // this box shows and hides its own.
        auto& table = N::HandleTable::Instance();
        table.ShowScrollBar(GetHandle(), N::SB_VERT, v);
        table.ShowScrollBar(GetHandle(), N::SB_HORZ, h);
    }
    return true;
}

void TextBoxBase::AfterLayout() {
    // After a partial layout a bar may have appeared and changed the width, so the other
    // paragraphs wrap wrongly too. LayOutAll calls this method again itself, hence the return.
    if (SyncBars() && WrapWidth() != layoutWidth_ && !layingOut_) {
        LayOutAll();
        return;
    }
    scrollY_ = std::clamp(scrollY_, 0, MaxScrollY());
    // A box that scrolls by lines keeps a whole line at the top: 40 pixels with 13-pixel lines
    // becomes 39.
    if (!ScrollsVerticallyByPixels()) scrollY_ -= scrollY_ % GetLineHeight();
    scrollX_ = std::clamp(scrollX_, 0, MaxScrollX());
    UpdateScrollInfo();
    Invalidate();
}

// Laying out also brings the bars up to date through SyncBars, so nothing more is needed.
void TextBoxBase::UpdateBars() { LayOutAll(); }

CreateParams TextBoxBase::GetCreateParams() const {
    CreateParams cp = Control::GetCreateParams();
    cp.Style &= ~(N::WS_VSCROLL | N::WS_HSCROLL);
    Detail::ApplyBorderStyle(cp, BorderStyle_);
    // Uses the bars last applied, not the ones wanted now, so the style agrees with the layout in
    // use.
    if (shownV_) cp.Style |= N::WS_VSCROLL;
    if (shownH_) cp.Style |= N::WS_HSCROLL;
    return cp;
}

// By lines, 10 lines with 4 visible and 13 pixels each give 6 * 13 = 78. By pixels it is the
// content height with margins less the client height. The sums are 64-bit because a long text
// times the line height can exceed an int.
int TextBoxBase::MaxScrollY() const {
    const int lh = GetLineHeight();
    if (!ScrollsVerticallyByPixels())
        return static_cast<int>(std::max(0LL, static_cast<long long>(GetLineCount()) - GetVisibleLineCount()) * lh);
    const long long content = static_cast<long long>(GetLineCount()) * lh + 2 * TextMargin;
    return static_cast<int>(std::clamp(content - GetClientSize().Height, 0LL, static_cast<long long>(INT_MAX)));
}

// 0 when the widest line and both margins fit.
int TextBoxBase::MaxScrollX() const { return std::max(0, widest_ + 2 * TextMargin - GetClientSize().Width); }

void TextBoxBase::UpdateScrollInfo() {
    // OnHandleCreated sends the values once the window exists.
    if (!IsHandleCreated()) return;
    auto& table = N::HandleTable::Instance();
    const System::IntPtr handle = GetHandle();
    const int lh = GetLineHeight();
    if (shownV_) {
        N::SCROLLINFO si;
        si.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS | N::SIF_DISABLENOSCROLL;
        si.nMin = 0;
        // The bar counts pixels or lines depending on the kind of box, and WmVScroll has to read
        // the thumb position in the same unit.
        if (ScrollsVerticallyByPixels()) {
            const long long content = static_cast<long long>(GetLineCount()) * lh + 2 * TextMargin;
            // The range includes its last value, so a content of 500 pixels runs from 0 to 499.
            si.nMax = static_cast<int>(std::min<long long>(content - 1, INT_MAX));
            si.nPage = std::max(0, GetClientSize().Height);
            si.nPos = scrollY_;
        } else {
            si.nMax = std::max(0, GetLineCount() - 1);
            si.nPage = GetVisibleLineCount();
            // Divides without remainder, because ScrollYTo and AfterLayout keep whole lines in
            // this mode.
            si.nPos = scrollY_ / lh;
        }
        table.SetScrollInfo(handle, N::SB_VERT, si, true);
    }
    if (shownH_) {
        N::SCROLLINFO si;
        si.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS | N::SIF_DISABLENOSCROLL;
        si.nMin = 0;
        si.nMax = std::max(0, widest_ + 2 * TextMargin - 1);
        si.nPage = std::max(0, GetClientSize().Width);
        si.nPos = scrollX_;
        table.SetScrollInfo(handle, N::SB_HORZ, si, true);
    }
}

// Takes 64 bits so that callers can add or subtract a page without overflow; the clamp brings the
// result back into the range of an int.
void TextBoxBase::ScrollYTo(long long pixels) {
    int y = static_cast<int>(std::clamp(pixels, 0LL, static_cast<long long>(MaxScrollY())));
    if (!ScrollsVerticallyByPixels()) y -= y % GetLineHeight();
    // Compared after rounding, so a move of less than a line causes no repaint when scrolling by
    // lines.
    if (y == scrollY_) return;
    scrollY_ = y;
    UpdateScrollInfo();
    Invalidate();
}

void TextBoxBase::ScrollXTo(long long pixels) {
    const int x = static_cast<int>(std::clamp(pixels, 0LL, static_cast<long long>(MaxScrollX())));
    if (x == scrollX_) return;
    scrollX_ = x;
    UpdateScrollInfo();
    Invalidate();
}

void TextBoxBase::ScrollByLines(long long lines) {
    // Positive counts move down the text, negative ones up.
    ScrollYTo(static_cast<long long>(scrollY_) + lines * GetLineHeight());
}

int TextBoxBase::LineOfOffset(std::size_t offset, bool atLineEnd) const {
    if (lines_.empty()) return 0;
    // The last line that starts at or before the offset.
    auto it = std::upper_bound(lines_.begin(), lines_.end(), offset,
                               [](std::size_t v, const Line& l) { return v < l.start; });
    int line = std::max(0, static_cast<int>(it - lines_.begin()) - 1);
    // At the seam of a wrapped line the caret may stand at the end of the
    // line above.
    if (atLineEnd && line > 0) {
        // Both tests together recognise a seam. After a hard break the next line starts past the
        // break, so the flag has no effect there.
        const Line& above = lines_[static_cast<std::size_t>(line - 1)];
        if (above.start + above.length == offset && lines_[static_cast<std::size_t>(line)].start == offset)
            --line;
    }
    return line;
}

// A view into text_, valid until the text changes. The line number must be in range.
std::string_view TextBoxBase::LineText(int line) const {
    const Line& l = lines_[static_cast<std::size_t>(line)];
    return std::string_view(text_).substr(l.start, l.length);
}

int TextBoxBase::XOfOffset(int line, std::size_t offset) const {
    const Line& l = lines_[static_cast<std::size_t>(line)];
    // An offset within the line break after the line is taken as the line's end. The result leaves
    // out margin and scrolling, which callers add.
    const std::size_t within = std::clamp(offset, l.start, l.start + l.length) - l.start;
    if (within == 0) return 0;
    return System::Drawing::Detail::LineOffsetsToX(LineText(line), GetFont(), {within})[0];
}

std::size_t TextBoxBase::HitTest(Point p, bool* atLineEnd) const {
    // Set at the start, so that each return leaves a defined value for a caller who asks for it.
    if (atLineEnd) *atLineEnd = false;
    if (lines_.empty()) return 0;
    const long long y = static_cast<long long>(p.Y) - TextMargin + scrollY_;
    // A point above the text goes to the first line and one below it to the last, so a drag
    // outside the box still selects.
    const long long row = y < 0 ? 0 : y / GetLineHeight();
    const int line = static_cast<int>(std::min<long long>(row, GetLineCount() - 1));
    const Line& l = lines_[static_cast<std::size_t>(line)];
    const int x = p.X - TextMargin + scrollX_;
    const std::size_t offset = l.start + System::Drawing::Detail::LineXToOffset(LineText(line), GetFont(), x);
    // The far end of a wrapped line has the same offset as the start of the next. The flag tells
    // the caller which of the two was meant.
    if (atLineEnd && offset == l.start + l.length && line + 1 < GetLineCount() &&
        lines_[static_cast<std::size_t>(line + 1)].start == offset)
        *atLineEnd = true;
    return offset;
}

// Goes back over separators, then over the word before them. In "foo  bar", 8 gives 5 and 5 gives
// 0.
std::size_t TextBoxBase::WordStart(std::size_t from) const {
    std::size_t i = from;
    while (i > 0 && !IsWordChar(text_[i - 1])) i = PreviousBoundary(text_, i);
    while (i > 0 && IsWordChar(text_[i - 1])) i = PreviousBoundary(text_, i);
    return i;
}

// Goes over the rest of the word and the blanks after it, to the next word: in "foo  bar", 0 gives
// 5. A line break ends the run of blanks.
std::size_t TextBoxBase::WordEnd(std::size_t from) const {
    std::size_t i = from;
    while (i < text_.size() && IsWordChar(text_[i])) i = NextBoundary(text_, i);
    while (i < text_.size() && !IsWordChar(text_[i]) && text_[i] != '\n' && text_[i] != '\r')
        i = NextBoundary(text_, i);
    return i;
}

int TextBoxBase::GetLineFromCharIndex(int index) const {
    if (index < 0) return 0;
    return LineOfOffset(static_cast<std::size_t>(index), false);
}

int TextBoxBase::GetFirstCharIndexFromLine(int line) const {
    // -1 reports a line that does not exist.
    if (line < 0 || line >= GetLineCount()) return -1;
    return static_cast<int>(lines_[static_cast<std::size_t>(line)].start);
}

Point TextBoxBase::GetPositionFromCharIndex(int index) const {
    if (index < 0 || lines_.empty()) return Point();
    const std::size_t offset = ClampToBoundary(text_, static_cast<std::size_t>(index));
    const int line = LineOfOffset(offset, false);
    // In client coordinates, so the result may be negative or outside the box when the character
    // is scrolled out of view.
    return Point(TextMargin - scrollX_ + XOfOffset(line, offset), TextMargin + line * GetLineHeight() - scrollY_);
}

int TextBoxBase::GetCharIndexFromPosition(Point p) const { return static_cast<int>(HitTest(p, nullptr)); }

void TextBoxBase::ScrollToCaret() {
    if (lines_.empty()) return;
    const int lh = GetLineHeight();
    const int line = CaretLine();
    const long long top = static_cast<long long>(line) * lh;
    // At least one line, so that a very low box can still settle on the caret.
    const int room = std::max(lh, GetClientSize().Height - 2 * TextMargin);
    if (top < scrollY_)
        ScrollYTo(top);
    else if (top + lh > static_cast<long long>(scrollY_) + room)
        ScrollYTo(ScrollsVerticallyByPixels() ? top + lh - room : top - static_cast<long long>(GetVisibleLineCount() - 1) * lh);
    // Wrapped lines fit the width and need no sideways scrolling.
    if (!WrapWidth()) {
        const int x = XOfOffset(line, caret_);
        const int width = std::max(1, GetClientSize().Width - 2 * TextMargin);
        // Out of view, the caret brings a third of the box with it.
        if (x < scrollX_)
            ScrollXTo(static_cast<long long>(x) - width / 3);
        else if (x >= scrollX_ + width)
            ScrollXTo(static_cast<long long>(x) - width + width / 3);
    }
}

// ---- caret -------------------------------------------------------------------------------------

void TextBoxBase::MoveCaret(std::size_t to, bool extend, bool atLineEnd) {
    to = ClampToBoundary(text_, to);
    // Read before the move, because a selection that disappears has to be repainted as well as one
    // that appears.
    const bool hadSelection = HasSelection();
    caret_ = to;
    caretAtLineEnd_ = atLineEnd;
    // Leaving the anchor in place is what extends the selection; moving it along ends it.
    if (!extend) anchor_ = to;
    ScrollToCaret();
    RestartBlink();
    if (hadSelection || HasSelection()) Invalidate();
}

void TextBoxBase::MoveLines(int delta, bool extend) {
    if (lines_.empty()) return;
    const int line = CaretLine();
    // The column is taken once and kept over further moves, so going through a short line and on
    // to a long one returns to the same x.
    if (preferredX_ < 0) preferredX_ = XOfOffset(line, caret_);
    const int target = std::clamp(line + delta, 0, GetLineCount() - 1);
    const int keepX = preferredX_;
    if (target == line) {
        // Past the first or the last line: to the text's start or end.
        MoveCaret(delta < 0 ? lines_[0].start : text_.size(), extend);
        preferredX_ = keepX;
        return;
    }
    const Line& l = lines_[static_cast<std::size_t>(target)];
    // Finds the character nearest the kept column in the target line, which in a shorter line is
    // its end.
    const std::size_t offset =
        l.start + System::Drawing::Detail::LineXToOffset(LineText(target), GetFont(), preferredX_);
    // When the column lands on the end of a wrapped line, the flag keeps the caret there;
    // otherwise it would appear at the start of the line below.
    const bool atEnd = offset == l.start + l.length && target + 1 < GetLineCount() &&
                       lines_[static_cast<std::size_t>(target + 1)].start == offset;
    MoveCaret(offset, extend, atEnd);
    preferredX_ = keepX;
}

void TextBoxBase::RestartBlink() {
    // Without the focus there is no caret to show, so the timer stays off.
    if (!GetFocused()) return;
    caretOn_ = true;
    InvalidateCaret();
    // Stopped and started again so that a full interval passes before the caret first goes dark.
    blinkTimer_->Stop();
    const int blink = SystemInformation::GetCaretBlinkTime();
    // A system time of 0 or less cannot serve as an interval, so the default takes its place.
    blinkTimer_->SetInterval(blink > 0 ? blink : DefaultCaretBlinkTime);
    blinkTimer_->Start();
}

void TextBoxBase::InvalidateCaret() {
    if (lines_.empty()) return;
    const int line = CaretLine();
    const int x = TextMargin - scrollX_ + XOfOffset(line, caret_);
    const long long y = TextMargin + static_cast<long long>(line) * GetLineHeight() - scrollY_;
    // Nothing to repaint when the caret's line is scrolled out of view. It also keeps y small
    // enough for the cast below.
    if (y < -GetLineHeight() || y > GetClientSize().Height) return;
    // Three pixels wide around the caret's x, so a blink does not repaint the text.
    Invalidate(Rectangle(x - 1, static_cast<int>(y), 3, GetLineHeight()));
}

// With HideSelection_ on, the highlight shows while the box has the focus; the selection itself
// remains.
bool TextBoxBase::ShowsSelection() const { return HasSelection() && (!HideSelection_ || GetFocused()); }

// ---- keys --------------------------------------------------------------------------------------

void TextBoxBase::OnKeyPress(KeyPressEventArgs& e) {
    Control::OnKeyPress(e);
    if (e.GetHandled() || ReadOnly_) return;
    const char32_t c = e.GetKeyChar();
    if (c == U'\b') {
        if (HasSelection()) {
            DeleteSelection();
        } else if (caret_ > 0) {
            // Selects the step before the caret and deletes it, so a "\r\n" goes as one.
            anchor_ = PreviousBoundary(text_, caret_);
            DeleteSelection();
        }
        e.SetHandled(true);
        return;
    }
    std::string text;
    if (c == U'\r' || c == U'\n') {
        // When Return is not accepted it stays unhandled for others.
        if (!Multiline_ || !AcceptsReturnKey()) return;
        text = "\n";
    } else if (c < 0x20 || c == 0x7F) {
        // Ctrl combinations arrive as control characters too. They are left alone here, since
        // OnKeyDown acts on the keys.
        return;
    } else {
        Detail::AppendUtf8(text, c);
    }
    TypeText(text);
    // Handled even when the length limit let nothing in.
    e.SetHandled(true);
}

bool TextBoxBase::IsInputKey(Keys keyData) {
    if ((keyData & Keys::Alt) == Keys::Alt) return false;
    if (Detail::IsNavigationKey(keyData)) return true;
    switch (keyData & Keys::KeyCode) {
        case Keys::Delete:
            return true;
        case Keys::Return:
            // Claims Return just when OnKeyPress would insert a break, so that otherwise the form
            // can act on it.
            return Multiline_ && AcceptsReturnKey();
        default:
            return Control::IsInputKey(keyData);
    }
}

void TextBoxBase::OnKeyDown(KeyEventArgs& e) {
    Control::OnKeyDown(e);
    if (e.GetHandled()) return;
    const bool shift = e.GetShift();
    const bool ctrl = e.GetControl();
    const Keys key = e.GetKeyCode();
    // Gives the bounds of the displayed line, so Home and End stop at a wrap as well as at a hard
    // break.
    auto lineBounds = [this](bool end) -> std::size_t {
        if (lines_.empty()) return 0;
        const Line& l = lines_[static_cast<std::size_t>(CaretLine())];
        return end ? l.start + l.length : l.start;
    };
    switch (key) {
        case Keys::Left:
            // A plain arrow first collapses a selection to its edge on that side, without a
            // further step.
            if (!shift && HasSelection() && !ctrl)
                MoveCaret(SelectionBegin(), false);
            else
                MoveCaret(ctrl ? WordStart(caret_) : PreviousBoundary(text_, caret_), shift);
            // Sideways movement sets a new column, so the one kept for Up and Down is dropped.
            preferredX_ = -1;
            break;
        case Keys::Right:
            if (!shift && HasSelection() && !ctrl)
                MoveCaret(SelectionEnd(), false);
            else
                MoveCaret(ctrl ? WordEnd(caret_) : NextBoundary(text_, caret_), shift);
            preferredX_ = -1;
            break;
        case Keys::Up:
            // Returns unhandled, since a single-line box has no line to go to.
            if (!Multiline_) return;
            MoveLines(-1, shift);
            break;
        case Keys::Down:
            if (!Multiline_) return;
            MoveLines(1, shift);
            break;
        case Keys::PageUp:
        case Keys::PageDown: {
            if (!Multiline_) return;
            const int page = GetVisibleLineCount();
            const int sign = key == Keys::PageUp ? -1 : 1;
            // View and caret move by the same number of lines, so the caret stays at about the
            // same height in the box.
            ScrollByLines(static_cast<long long>(sign) * page);
            MoveLines(sign * page, shift);
            break;
        }
        case Keys::Home:
            MoveCaret(ctrl ? 0 : lineBounds(false), shift);
            preferredX_ = -1;
            break;
        case Keys::End: {
            const std::size_t to = ctrl ? text_.size() : lineBounds(true);
            const int line = CaretLine();
            // The end of a wrapped line is also the start of the next. The seam flag keeps the
            // caret on the line where End was pressed.
            const bool seam = !ctrl && line + 1 < GetLineCount() &&
                              lines_[static_cast<std::size_t>(line + 1)].start == to;
            MoveCaret(to, shift, seam);
            preferredX_ = -1;
            break;
        }
        case Keys::Delete:
            if (shift && !ctrl) {
                Cut();
            } else if (!ReadOnly_) {
                // Without a selection, the step after the caret is selected and deleted. At the
                // end of the text both offsets are equal and nothing happens.
                if (!HasSelection()) anchor_ = NextBoundary(text_, caret_);
                DeleteSelection();
            }
            break;
        // Ctrl+Insert copies and Shift+Insert pastes; other combinations stay unhandled.
        case Keys::Insert:
            if (ctrl && !shift)
                Copy();
            else if (shift && !ctrl)
                Paste();
            else
                return;
            break;
        case Keys::A:
        case Keys::C:
        case Keys::X:
        case Keys::V:
            // Without Ctrl these are ordinary letters, which come in through OnKeyPress.
            if (!ctrl || shift || e.GetAlt()) return;
            if (key == Keys::A) {
                // Sets the fields directly instead of calling MoveCaret, so that selecting
                // everything does not scroll to the end.
                anchor_ = 0;
                caret_ = text_.size();
                caretAtLineEnd_ = false;
                Invalidate();
            } else if (key == Keys::C) {
                Copy();
            } else if (key == Keys::X) {
                Cut();
            } else {
                Paste();
            }
            break;
        default:
            return;
    }
    e.SetHandled(true);
}

// ---- mouse and focus ---------------------------------------------------------------------------

void TextBoxBase::OnMouseDown(MouseEventArgs& e) {
    Control::OnMouseDown(e);
    if (e.GetButton() != MouseButtons::Left) return;
    Focus();
    bool atEnd = false;
    const std::size_t at = HitTest(e.GetLocation(), &atEnd);
    preferredX_ = -1;
    if (e.GetClicks() >= 2) {
        // A word (or the run of spaces) under the pointer.
        std::size_t from = at, to = at;
        // The kind of character under the pointer decides what is taken. In "foo bar" a double
        // click at 5 selects 4 to 7, and one on the space selects the space.
        const bool word = at < text_.size() && IsWordChar(text_[at]);
        while (from > 0 && IsWordChar(text_[from - 1]) == word && text_[from - 1] != '\n')
            from = PreviousBoundary(text_, from);
        while (to < text_.size() && IsWordChar(text_[to]) == word && text_[to] != '\n' && text_[to] != '\r')
            to = NextBoundary(text_, to);
        anchor_ = from;
        MoveCaret(to, true);
        // A drag after a double click must not replace the word just selected.
        mouseSelecting_ = false;
        return;
    }
    // With Shift held the anchor stays, so the click extends the selection.
    MoveCaret(at, (Control::GetModifierKeys() & Keys::Shift) == Keys::Shift, atEnd);
    mouseSelecting_ = true;
}

void TextBoxBase::OnMouseMove(MouseEventArgs& e) {
    Control::OnMouseMove(e);
    if (!mouseSelecting_ || (e.GetButton() & MouseButtons::Left) != MouseButtons::Left) return;
    bool atEnd = false;
    const std::size_t at = HitTest(e.GetLocation(), &atEnd);
    // Skips moves that stay on the same character. The flag is compared too, because both sides of
    // a wrap share one offset.
    if (at != caret_ || atEnd != caretAtLineEnd_) MoveCaret(at, true, atEnd);
}

void TextBoxBase::OnMouseUp(MouseEventArgs& e) {
    Control::OnMouseUp(e);
    if (e.GetButton() == MouseButtons::Left) mouseSelecting_ = false;
}

void TextBoxBase::OnMouseWheel(MouseEventArgs& e) {
    Control::OnMouseWheel(e);
    auto* handled = dynamic_cast<HandledMouseEventArgs*>(&e);
    if ((handled && handled->GetHandled()) || !Multiline_) return;
    const int notches = e.GetDelta() / 120;
    if (notches == 0) return;
    // A positive delta means away from the user, so the sign is turned round: one notch of 120
    // moves 3 lines up.
    ScrollByLines(-static_cast<long long>(notches) * kWheelLines);
    if (handled) handled->SetHandled(true);
}

void TextBoxBase::OnGotFocus(EventArgs& e) {
    RestartBlink();
    Invalidate();
    Control::OnGotFocus(e);
}

void TextBoxBase::OnLostFocus(EventArgs& e) {
    blinkTimer_->Stop();
    // Caret and highlight both depend on the focus, so the whole box is repainted below.
    caretOn_ = false;
    mouseSelecting_ = false;
    Invalidate();
    Control::OnLostFocus(e);
}

void TextBoxBase::OnFontChanged(EventArgs& e) {
    Control::OnFontChanged(e);
    // Each stored width was measured with the old font.
    LayOutAll();
}

void TextBoxBase::OnClientSizeChanged(EventArgs& e) {
    Control::OnClientSizeChanged(e);
    // The resize comes from a bar that LayOutAll is changing; it reads the new width itself when
    // SyncBars returns.
    if (layingOut_) return;
    // Without wrapping the lines do not depend on the width.
    if (WrapWidth() == layoutWidth_ && !lines_.empty())
        AfterLayout();
    else
        LayOutAll();
}

void TextBoxBase::OnHandleCreated(EventArgs& e) {
    Control::OnHandleCreated(e);
    auto& table = N::HandleTable::Instance();
    // Bars settled before the window existed were recorded but not shown, so they are applied now.
    table.ShowScrollBar(GetHandle(), N::SB_VERT, shownV_);
    table.ShowScrollBar(GetHandle(), N::SB_HORZ, shownH_);
    UpdateScrollInfo();
}

void TextBoxBase::OnMultilineChanged(EventArgs& e) { RaiseEvent(MultilineChanged, e); }

void TextBoxBase::OnReadOnlyChanged(EventArgs& e) { RaiseEvent(ReadOnlyChanged, e); }

// ---- scroll messages ---------------------------------------------------------------------------

void TextBoxBase::WmVScroll(Message& m) {
    if (!Multiline_) return Control::WmVScroll(m);
    const int code = N::LOWORD(m.WParam);
    const bool pixels = ScrollsVerticallyByPixels();
    const long long line = GetLineHeight();
    // A page is the client height when scrolling by pixels, otherwise the whole visible lines, so
    // that the view stays on a line.
    const long long page =
        pixels ? std::max(1, GetClientSize().Height) : static_cast<long long>(GetVisibleLineCount()) * line;
    switch (code) {
        case N::SB_LINEUP: ScrollYTo(scrollY_ - line); break;
        case N::SB_LINEDOWN: ScrollYTo(scrollY_ + line); break;
        case N::SB_PAGEUP: ScrollYTo(scrollY_ - page); break;
        case N::SB_PAGEDOWN: ScrollYTo(scrollY_ + page); break;
        case N::SB_THUMBPOSITION:
        case N::SB_THUMBTRACK: {
            const long long pos = Detail::ThumbPositionOf(IsHandleCreated() ? GetHandle() : 0, N::SB_VERT, m.WParam);
            // Turns the bar's unit into pixels: by lines, position 3 with 13-pixel lines is 39.
            ScrollYTo(pixels ? pos : pos * GetLineHeight());
            break;
        }
        case N::SB_TOP: ScrollYTo(0); break;
        case N::SB_BOTTOM: ScrollYTo(MaxScrollY()); break;
        default: break;
    }
    m.Result = 0;
}

void TextBoxBase::WmHScroll(Message& m) {
    if (!Multiline_) return Control::WmHScroll(m);
    const int code = N::LOWORD(m.WParam);
    const int step = GetLineHeight();
    const int page = std::max(1, GetClientSize().Width);
    switch (code) {
        // Widened before the subtraction or addition, so that it cannot overflow; ScrollXTo clamps
        // the result.
        case N::SB_LINELEFT: ScrollXTo(static_cast<long long>(scrollX_) - step); break;
        case N::SB_LINERIGHT: ScrollXTo(static_cast<long long>(scrollX_) + step); break;
        case N::SB_PAGELEFT: ScrollXTo(static_cast<long long>(scrollX_) - page); break;
        case N::SB_PAGERIGHT: ScrollXTo(static_cast<long long>(scrollX_) + page); break;
        case N::SB_THUMBPOSITION:
        case N::SB_THUMBTRACK:
            ScrollXTo(Detail::ThumbPositionOf(IsHandleCreated() ? GetHandle() : 0, N::SB_HORZ, m.WParam));
            break;
        case N::SB_LEFT: ScrollXTo(0); break;
        case N::SB_RIGHT: ScrollXTo(MaxScrollX()); break;
        default: break;
    }
    m.Result = 0;
}

// ---- painting ----------------------------------------------------------------------------------

void TextBoxBase::OnPaint(PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    System::Drawing::SolidBrush back(GetBackColor());
    g.FillRectangle(back, GetClientRectangle());
    // Text goes over the background, and the base comes last, so Paint handlers draw on top.
    PaintText(g);
    Control::OnPaint(e);
}

void TextBoxBase::PaintText(System::Drawing::Graphics& g) {
    if (lines_.empty()) return;
    const int lh = GetLineHeight();
    const Color color = GetEnabled() ? GetForeColor() : Color::FromKnownColor(KnownColor::GrayText);
    // Just the lines that meet the client area are drawn, so the cost does not grow with the
    // length of the text. The last one may be partly visible.
    const int first = std::min(GetLineCount() - 1, scrollY_ / lh);
    const int last = std::min(GetLineCount() - 1,
                              static_cast<int>((static_cast<long long>(scrollY_) + GetClientSize().Height) / lh));
    const bool selection = ShowsSelection();
    const std::size_t selFrom = SelectionBegin(), selTo = SelectionEnd();
    const Color highlight = Color::FromKnownColor(KnownColor::Highlight);
    const Color highlightText = Color::FromKnownColor(KnownColor::HighlightText);
    for (int i = first; i <= last; ++i) {
        const Line& l = lines_[static_cast<std::size_t>(i)];
        const int y = TextMargin + static_cast<int>(static_cast<long long>(i) * lh - scrollY_);
        const int x = TextMargin - scrollX_;
        const std::string_view line = LineText(i);
        const std::size_t lineEnd = l.start + l.length;
        // The next line's start: what lies between (a line break) shows as
        // a selected blank when the selection runs over it.
        const std::size_t nextStart = i + 1 < GetLineCount() ? lines_[static_cast<std::size_t>(i + 1)].start
                                                             : text_.size();
        Rectangle selected;
        // The upper bound is the next line's start, so a line also counts when the selection
        // covers nothing but its break.
        if (selection && selFrom < std::max(nextStart, lineEnd) && selTo > l.start) {
            const std::size_t a = std::max(selFrom, l.start) - l.start;
            const std::size_t b = std::min(selTo, lineEnd) - l.start;
            const auto xs = System::Drawing::Detail::LineOffsetsToX(line, GetFont(), {a, b});
            int right = xs[1];
            // A selected break shows as a strip, 4 pixels wide for a 13-pixel line. At a wrap
            // nextStart equals lineEnd and no strip is added.
            if (selTo > lineEnd && nextStart > lineEnd) right += std::max(2, lh / 3);
            selected = Rectangle(x + xs[0], y, std::max(0, right - xs[0]), lh);
            System::Drawing::SolidBrush fill(highlight);
            g.FillRectangle(fill, selected);
        }
        // Tested after the highlight, so an empty line inside a selection still shows its strip.
        if (line.empty()) continue;
        const std::string text(line);
        TextRenderer::DrawText(g, text, GetFont(), Point(x, y), color, Detail::kTextRowFlags);
        // The whole line is drawn a second time in the highlight colour, clipped to the selected
        // part. Drawing the part alone could place its glyphs differently from the first pass.
        if (selected.Width > 0) {
            const auto saved = g.Save();
            g.SetClip(selected, System::Drawing::Drawing2D::CombineMode::Intersect);
            TextRenderer::DrawText(g, text, GetFont(), Point(x, y), highlightText, Detail::kTextRowFlags);
            // Takes the clip off again, or the following lines would be cut to this rectangle.
            g.Restore(saved);
        }
    }
    if (GetFocused() && caretOn_) {
        const int line = CaretLine();
        // The caret may be scrolled out of view, since scrolling does not move it.
        if (line >= first && line <= last) {
            const int x = TextMargin - scrollX_ + XOfOffset(line, caret_);
            const int y = TextMargin + static_cast<int>(static_cast<long long>(line) * lh - scrollY_);
            System::Drawing::Pen caret(color);
            g.DrawLine(caret, x, y, x, y + lh - 1);
        }
    }
}

}  // namespace System::Windows::Forms

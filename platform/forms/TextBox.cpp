/*
 * Paints and edits a box of UTF-8 text itself, with the caret kept as a byte offset into the text.
 * Relayout cuts the text into a table of byte ranges, one per displayed row, and painting, hit
 * testing, caret movement and scroll ranges read that table. An edit goes through
 * Control::SetText, and the change comes back to OnTextChanged, which clamps the caret and
 * rebuilds the table before passing the event to the base. The table must therefore be rebuilt
 * after a change of text, font, client size or wrapping. The vertical position counts rows, the
 * horizontal one pixels.
 */
#include "platform/forms/TextBox.h"

#include <algorithm>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/Detail/BorderStyleBits.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Detail/Utf8.h"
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

// Measuring and drawing share these flags. With different ones the caret and the hit test would
// drift away from the painted glyphs.
constexpr TextFormatFlags kLineFlags = TextFormatFlags::NoPadding | TextFormatFlags::SingleLine |
                                       TextFormatFlags::NoPrefix | TextFormatFlags::NoClipping;
constexpr int kWheelLines = 3;

// UTF-8 continuation bytes have the top bits 10. In "é" (C3 A9), C3 & C0 is C0, a lead byte, and
// A9 & C0 is 80, a continuation.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Steps back over one whole character. In "aé" (61 C3 A9) from 3: index 2 is a continuation, so
// the result is 1. At 0 it stays at 0.
std::size_t PreviousBoundary(const std::string& s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && IsContinuation(s[i])) --i;
    return i;
}

// Steps forward over one whole character: in "aé" from 1, index 2 is a continuation, so the result
// is 3. At the end it keeps returning the size, so a loop over it needs its own stop.
std::size_t NextBoundary(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
    return i;
}

// Makes any offset usable as a caret position: past the end becomes the end, and inside a
// character moves back to its first byte. In "aé", 2 becomes 1 and 9 becomes 3.
std::size_t ClampToBoundary(const std::string& s, std::size_t i) {
    i = std::min(i, s.size());
    while (i > 0 && i < s.size() && IsContinuation(s[i])) --i;
    return i;
}

}  // namespace

ORVA_REGISTER_TYPE(TextBox) {
    System::ComponentModel::RegisterEnum<ScrollBars>({{ScrollBars::None, "None"},
                                                      {ScrollBars::Horizontal, "Horizontal"},
                                                      {ScrollBars::Vertical, "Vertical"},
                                                      {ScrollBars::Both, "Both"}});
    t.DefaultEvent("TextChanged");
    // Changing Multiline also decides whether the scroll bars and the wrapping take effect, and
    // the property asks for a refresh of all properties.
    t.Property("Multiline", &TextBox::GetMultiline, &TextBox::SetMultiline)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(false)
        .RefreshProperties(System::ComponentModel::RefreshProperties::All);
    t.Property("WordWrap", &TextBox::GetWordWrap, &TextBox::SetWordWrap)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(true);
    t.Property("ScrollBars", &TextBox::GetScrollBars, &TextBox::SetScrollBars)
        .Category("Appearance")
        .Localizable(true)
        .DefaultValue(ScrollBars::None);
    t.Property("BorderStyle", &TextBox::GetBorderStyle, &TextBox::SetBorderStyle)
        .Category("Appearance")
        .DefaultValue(BorderStyle::Fixed3D);
    t.Property("ReadOnly", &TextBox::GetReadOnly, &TextBox::SetReadOnly).Category("Behavior").DefaultValue(false);
    t.Property("MaxLength", &TextBox::GetMaxLength, &TextBox::SetMaxLength)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(32767);
    // The caret position is run-time state, so it is kept out of the property browser and of the
    // serialized form.
    t.Property("SelectionStart", &TextBox::GetSelectionStart, &TextBox::SetSelectionStart)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Event("MultilineChanged", "Property Changed").Event("ReadOnlyChanged", "Property Changed");
}

TextBox::TextBox() {
    SetStyle(ControlStyles::UserPaint | ControlStyles::OptimizedDoubleBuffer | ControlStyles::ResizeRedraw, true);
    // The preferred height comes from the font and the border, so the box starts exactly one line
    // high.
    InitializeDefaultSize(Size(DefaultWidth, GetPreferredHeight()));
    // Comes after the size, because the layout reads the client width. It also leaves the table
    // with one empty row, which the caret code can rely on.
    Relayout();
}

TextBox::~TextBox() = default;

// ---- properties --------------------------------------------------------------------

void TextBox::SetText(const std::string& value) {
    // Setting the same text does nothing: no event, no new layout, and the caret stays.
    if (value == GetText()) return;
    Control::SetText(value);  // raises TextChanged, which lays out again
}

void TextBox::SetMultiline(bool value) {
    if (value == Multiline_) return;
    Multiline_ = value;
    // The old scroll position belongs to the other layout: many rows may become one, or one row
    // many.
    topLine_ = 0;
    hOffset_ = 0;
    // Lays out again before the event is raised, so handlers of MultilineChanged see the new rows
    // and bars.
    UpdateBars();
    EventArgs e;
    OnMultilineChanged(e);
}

void TextBox::SetWordWrap(bool value) {
    if (value == WordWrap_) return;
    WordWrap_ = value;
    // Wrapped rows are made to fit the width, so an offset from the unwrapped layout has no
    // meaning for them.
    hOffset_ = 0;
    UpdateBars();
}

void TextBox::SetScrollBars(ScrollBars value) {
    // Checked before anything is stored, so a bad value leaves the box as it was.
    Detail::CheckEnumArgument(value, ScrollBars::None, ScrollBars::Both, "value", "ScrollBars");
    if (value == ScrollBars_) return;
    ScrollBars_ = value;
    UpdateBars();
}

void TextBox::SetBorderStyle(BorderStyle value) {
    Detail::CheckEnumArgument(value, BorderStyle::None, BorderStyle::Fixed3D, "value", "BorderStyle");
    if (value == BorderStyle_) return;
    BorderStyle_ = value;
    // The border is part of the window style that GetCreateParams builds, so the style has to be
    // applied again, not just repainted.
    UpdateStyles();
    Invalidate();
}

void TextBox::SetReadOnly(bool value) {
    if (value == ReadOnly_) return;
    ReadOnly_ = value;
    // The default background depends on ReadOnly_, so the colour may change with it.
    Invalidate();
    EventArgs e;
    OnReadOnlyChanged(e);
}

void TextBox::SetMaxLength(int value) {
    if (value < 0)
        throw ArgumentOutOfRangeException("MaxLength", "Value of '" + std::to_string(value) +
                                                           "' is not valid for 'MaxLength'. 'MaxLength' must be "
                                                           "greater than or equal to 0.");
    // Text already in the box is not shortened. The limit is looked at in OnKeyPress, so SetText
    // and AppendText may go beyond it.
    MaxLength_ = value;
}

void TextBox::SetSelectionStart(int value) {
    if (value < 0)
        throw ArgumentOutOfRangeException("SelectionStart", "Value of '" + std::to_string(value) +
                                                                "' is not valid for 'SelectionStart'.");
    // The value is a byte offset, not a character count. In "é", 1 lies inside the character and
    // becomes 0. The view does not scroll to the new place.
    caret_ = ClampToBoundary(GetText(), static_cast<std::size_t>(value));
    Invalidate();
}

void TextBox::AppendText(const std::string& text) {
    if (text.empty()) return;
    const std::string next = GetText() + text;
    // OnTextChanged has rebuilt the rows when this returns, so MaxTopLine below already counts the
    // added ones. Neither ReadOnly_ nor MaxLength_ holds this call back.
    Control::SetText(next);
    caret_ = next.size();
    ScrollToLine(MaxTopLine());
}

// Splits at "\n" and drops one "\r" before it. "a\r\nb\n" gives "a", "b" and "", since the text
// after the last break counts as a line even when it is empty.
std::vector<std::string> TextBox::GetLines() const {
    std::vector<std::string> out;
    const std::string& s = GetText();
    std::size_t start = 0;
    while (true) {
        std::size_t nl = s.find('\n', start);
        std::size_t end = nl == std::string::npos ? s.size() : nl;
        std::size_t len = end - start;
        if (len > 0 && s[end - 1] == '\r') --len;
        out.push_back(s.substr(start, len));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // The loop pushes one empty line for an empty text, but an empty box reports no lines at all.
    if (s.empty()) out.clear();
    return out;
}

Color TextBox::GetBackColor() const {
    // A colour set by the caller wins. Without one, a read-only box takes the Control colour and
    // an editable one the Window colour.
    if (backColorSet_) return Control::GetBackColor();
    return Color::FromKnownColor(ReadOnly_ ? KnownColor::Control : KnownColor::Window);
}

void TextBox::SetBackColor(Color value) {
    Control::SetBackColor(value);
    // Setting the empty colour goes back to the default, which follows ReadOnly_ again.
    backColorSet_ = !value.IsEmpty();
}

// At least 1, because GetVisibleLineCount and HitTest divide by it.
int TextBox::GetLineHeight() const { return std::max(1, GetFont().GetHeight()); }

int TextBox::GetPreferredHeight() const {
    // With a line height of 13 the result is 20 for Fixed3D, 18 for FixedSingle and 16 without a
    // border.
    const int border = BorderStyle_ == BorderStyle::Fixed3D ? 4 : BorderStyle_ == BorderStyle::FixedSingle ? 2 : 0;
    return GetLineHeight() + border + 3;
}

int TextBox::GetVisibleLineCount() const {
    // Counts whole rows: 50 pixels of room with 13-pixel lines give 3. It is 1 even for a box too
    // low for a line, so paging still moves.
    return std::max(1, (GetClientSize().Height - 2 * TextMargin) / GetLineHeight());
}

// ---- styles and layout ------------------------------------------------------------------

bool TextBox::HasVerticalBar() const {
    // A single-line box has no bars, whatever ScrollBars_ says.
    return Multiline_ && (ScrollBars_ == ScrollBars::Vertical || ScrollBars_ == ScrollBars::Both);
}

bool TextBox::HasHorizontalBar() const {
    // Wrapped rows are cut to the client width, so wrapping leaves nothing to scroll sideways and
    // the Horizontal setting is ignored.
    return Multiline_ && !WordWrap_ && (ScrollBars_ == ScrollBars::Horizontal || ScrollBars_ == ScrollBars::Both);
}

CreateParams TextBox::GetCreateParams() const {
    CreateParams cp = Control::GetCreateParams();
    // Scroll bits from the base are cleared first, so that the two tests below alone decide them.
    cp.Style &= ~(N::WS_VSCROLL | N::WS_HSCROLL);
    Detail::ApplyBorderStyle(cp, BorderStyle_);
    if (HasVerticalBar()) cp.Style |= N::WS_VSCROLL;
    if (HasHorizontalBar()) cp.Style |= N::WS_HSCROLL;
    return cp;
}

int TextBox::MeasureWidth(std::size_t start, std::size_t length) const {
    // Empty rows are common, and this answers them without a call to the text renderer.
    if (length == 0) return 0;
    return TextRenderer::MeasureText(GetText().substr(start, length), GetFont(), Size(), kLineFlags).Width;
}

// Rebuilds the row table. The outer loop takes one hard line at a time, the inner one cuts it into
// wrapped rows. Rows leave out their line break: "ab\r\n\ncd" gives {0,2}, {4,0} and {5,2}. There
// is at least one row, even for an empty text.
void TextBox::Relayout() {
    const std::string& s = GetText();
    lines_.clear();
    widest_ = 0;
    const bool wrap = Multiline_ && WordWrap_;
    const int available = std::max(1, GetClientSize().Width - 2 * TextMargin);
    std::size_t start = 0;
    while (true) {
        // A single-line box does not look for breaks, so the whole text becomes one row.
        std::size_t nl = Multiline_ ? s.find('\n', start) : std::string::npos;
        std::size_t end = nl == std::string::npos ? s.size() : nl;
        std::size_t hardEnd = end;
        if (Multiline_ && hardEnd > start && s[hardEnd - 1] == '\r') --hardEnd;
        std::size_t pos = start;
        // A do loop, so that an empty line still gets its row of length 0.
        do {
            std::size_t len = hardEnd - pos;
            // An empty piece measures 0 and available is at least 1, so the cutting below has at
            // least one character to take.
            if (wrap && MeasureWidth(pos, len) > available) {
                // The longest prefix that fits, preferably ending after a space.
                std::size_t fit = NextBoundary(s, pos);
                // Grows the prefix one character at a time. It starts with one character already
                // accepted, so a box narrower than a glyph still makes progress and the inner loop
                // ends.
                for (std::size_t q = fit; q < hardEnd; q = NextBoundary(s, q)) {
                    std::size_t next = NextBoundary(s, q);
                    if (MeasureWidth(pos, next - pos) > available) break;
                    fit = next;
                }
                std::size_t space = s.rfind(' ', fit - 1);
                // Steps back to just after the last space of the row. With "hello world" and room
                // for "hello wo", fit is 8 and the space is at 5, so the row is "hello " and
                // "world" starts the next. The test against pos rejects a space found in an
                // earlier row.
                if (fit < hardEnd && space != std::string::npos && space >= pos && space + 1 > pos && space + 1 < fit)
                    fit = space + 1;
                len = fit - pos;
            }
            lines_.push_back(Line{pos, len});
            widest_ = std::max(widest_, MeasureWidth(pos, len));
            pos += len;
        } while (pos < hardEnd);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // Fewer or narrower rows may leave the old scroll position past the end. This must follow the
    // loop, since MaxTopLine counts the new rows.
    topLine_ = std::clamp(topLine_, 0, MaxTopLine());
    const int maxOffset = std::max(0, widest_ - (GetClientSize().Width - 2 * TextMargin));
    hOffset_ = std::clamp(hOffset_, 0, maxOffset);
    UpdateScrollInfo();
    Invalidate();
}

void TextBox::UpdateBars() {
    UpdateStyles();
    if (IsHandleCreated()) {
        // The window keeps the scroll-bar bits of whoever shows the bars:
        // this box shows and hides its own.
        auto& table = N::HandleTable::Instance();
        table.ShowScrollBar(GetHandle(), N::SB_VERT, HasVerticalBar());
        table.ShowScrollBar(GetHandle(), N::SB_HORZ, HasHorizontalBar());
    }
    // Comes last, because a bar that appears or goes changes the client width that wrapping uses.
    Relayout();
}

// With 10 rows and 4 visible the top row can be at most 6. When everything fits it is 0.
int TextBox::MaxTopLine() const { return std::max(0, GetLineCount() - GetVisibleLineCount()); }

void TextBox::UpdateScrollInfo() {
    // Without a window there is no bar to set. OnHandleCreated calls this again once there is one.
    if (!IsHandleCreated()) return;
    auto& table = N::HandleTable::Instance();
    const System::IntPtr handle = const_cast<TextBox*>(this)->GetHandle();
    if (HasVerticalBar()) {
        N::SCROLLINFO si;
        si.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS | N::SIF_DISABLENOSCROLL;
        si.nMin = 0;
        // A scroll bar's last position is nMax - nPage + 1. For 10 rows and a page of 4 that is 9
        // - 4 + 1 = 6, the same as MaxTopLine.
        si.nMax = std::max(0, GetLineCount() - 1);
        si.nPage = GetVisibleLineCount();
        si.nPos = topLine_;
        table.SetScrollInfo(handle, N::SB_VERT, si, true);
    }
    if (HasHorizontalBar()) {
        N::SCROLLINFO si;
        si.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS | N::SIF_DISABLENOSCROLL;
        si.nMin = 0;
        // In pixels, by the same rule: the last position is the widest row plus both margins less
        // the client width, the limit that ScrollToOffset clamps to.
        si.nMax = std::max(0, widest_ + 2 * TextMargin - 1);
        si.nPage = std::max(0, GetClientSize().Width);
        si.nPos = hOffset_;
        table.SetScrollInfo(handle, N::SB_HORZ, si, true);
    }
}

void TextBox::ScrollToLine(int line) {
    // Clamping here lets callers pass any target, such as topLine_ - page near the start.
    line = std::clamp(line, 0, MaxTopLine());
    if (line == topLine_) return;
    topLine_ = line;
    UpdateScrollInfo();
    Invalidate();
}

void TextBox::ScrollToOffset(int offset) {
    offset = std::clamp(offset, 0, std::max(0, widest_ + 2 * TextMargin - GetClientSize().Width));
    if (offset == hOffset_) return;
    hOffset_ = offset;
    UpdateScrollInfo();
    Invalidate();
}

// At a wrap seam the caret belongs to the lower row: with rows {0,6} and {6,5}, offset 6 is on row
// 1. At a hard break it stays on the upper row: with {0,2} and {3,2}, offset 2 is on row 0,
// because the next row starts past it.
int TextBox::LineOfCaret() const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        const bool last = i + 1 == lines_.size();
        if (caret_ < l.start + l.length || (caret_ == l.start + l.length && (last || lines_[i + 1].start > caret_)))
            return static_cast<int>(i);
    }
    return std::max(0, GetLineCount() - 1);
}

std::size_t TextBox::HitTest(Point p) const {
    if (lines_.empty()) return 0;
    // A point above or below the text is taken to the first or last row.
    const int row = std::clamp((p.Y - TextMargin) / GetLineHeight() + topLine_, 0, GetLineCount() - 1);
    const Line& l = lines_[static_cast<std::size_t>(row)];
    const int x = p.X - TextMargin + hOffset_;
    const std::string& s = GetText();
    std::size_t best = l.start;
    int previous = 0;
    for (std::size_t q = NextBoundary(s, l.start); q <= l.start + l.length; q = NextBoundary(s, q)) {
        const int w = MeasureWidth(l.start, q - l.start);
        // Half of a glyph belongs to each side. For a first character 10 pixels wide, x = 4 puts
        // the caret before it and x = 5 after it.
        if (x < (previous + w) / 2) break;
        best = q;
        previous = w;
        // NextBoundary stays at the size once it gets there, so without this stop the loop would
        // not end on the last row.
        if (q >= s.size()) break;
    }
    return best;
}

// ---- editing ---------------------------------------------------------------------------------

void TextBox::InsertAtCaret(const std::string& text) {
    std::string s = GetText();
    caret_ = ClampToBoundary(s, caret_);
    s.insert(caret_, text);
    // Moved before SetText, so that OnTextChanged clamps the new position against the new text and
    // handlers see the caret after the insertion.
    caret_ += text.size();
    Control::SetText(s);
    // Read after SetText, when the rows describe the new text. The view then scrolls just far
    // enough: for caret row 12 and 5 visible rows the top row becomes 8.
    const int line = LineOfCaret();
    if (line < topLine_) ScrollToLine(line);
    else if (line >= topLine_ + GetVisibleLineCount()) ScrollToLine(line - GetVisibleLineCount() + 1);
}

void TextBox::OnKeyPress(KeyPressEventArgs& e) {
    Control::OnKeyPress(e);
    // The base call runs first, so a handler that marks the key as handled keeps it out of the
    // text.
    if (e.GetHandled() || ReadOnly_) return;
    const char32_t c = e.GetKeyChar();
    if (c == U'\b') {
        std::string s = GetText();
        if (caret_ == 0) return;
        // Removes the bytes of a whole character. This branch comes before the length check, so a
        // full box can still be shortened.
        const std::size_t from = PreviousBoundary(s, caret_);
        s.erase(from, caret_ - from);
        // Set before SetText, because the clamp in OnTextChanged would otherwise leave the caret
        // one character too far right.
        caret_ = from;
        Control::SetText(s);
        e.SetHandled(true);
        return;
    }
    std::string text;
    if (c == U'\r' || c == U'\n') {
        if (!Multiline_) return;
        // Return is stored as a single "\n", whichever of the two characters arrives.
        text = "\n";
    } else if (c < 0x20 || c == 0x7F) {
        // Control characters such as Tab and Escape stay unhandled, so others can use them.
        return;
    } else {
        Detail::AppendUtf8(text, c);
    }
    // The limit counts characters, not bytes: "é" is one of them.
    const int length = static_cast<int>(Detail::DecodeUtf8(GetText()).size());
    if (length >= MaxLength_) return;
    InsertAtCaret(text);
    e.SetHandled(true);
}

bool TextBox::IsInputKey(Keys keyData) {
    if ((keyData & Keys::Alt) == Keys::Alt) return false;
    switch (keyData & Keys::KeyCode) {
        case Keys::Left:
        case Keys::Right:
        case Keys::Up:
        case Keys::Down:
        case Keys::Home:
        case Keys::End:
        case Keys::Delete:
            return true;
        case Keys::Return:
            // In a single-line box Return is not an input key, so a form can use it for its
            // default button.
            return Multiline_;
        default:
            return Control::IsInputKey(keyData);
    }
}

void TextBox::OnKeyDown(KeyEventArgs& e) {
    Control::OnKeyDown(e);
    if (e.GetHandled()) return;
    const std::string& s = GetText();
    // Remembered so that a key which does not move the caret, such as Left at the start, causes no
    // repaint.
    const std::size_t before = caret_;
    switch (e.GetKeyCode()) {
        case Keys::Left:
            caret_ = PreviousBoundary(s, caret_);
            break;
        case Keys::Right:
            caret_ = NextBoundary(s, caret_);
            break;
        case Keys::Home:
            // Ctrl+Home goes to the start of the text, Home alone to the start of the displayed
            // row, which may be a wrapped part of a line.
            caret_ = e.GetControl() || lines_.empty() ? 0 : lines_[static_cast<std::size_t>(LineOfCaret())].start;
            break;
        case Keys::End:
            if (e.GetControl() || lines_.empty()) {
                caret_ = s.size();
            } else {
                const Line& l = lines_[static_cast<std::size_t>(LineOfCaret())];
                caret_ = l.start + l.length;
            }
            break;
        case Keys::Delete:
            if (!ReadOnly_ && caret_ < s.size()) {
                // A copy, since s refers to the current text. The caret needs no change, because
                // the bytes removed lie after it.
                std::string next = s;
                next.erase(caret_, NextBoundary(s, caret_) - caret_);
                Control::SetText(next);
            }
            // Handled even when nothing was deleted, as in a read-only box.
            e.SetHandled(true);
            return;
        default:
            return;
    }
    e.SetHandled(true);
    if (caret_ != before) Invalidate();
}

// ---- events ------------------------------------------------------------------------------------

void TextBox::OnTextChanged(EventArgs& e) {
    // Clamp, lay out, then tell the base, in that order, so that handlers find a caret and rows
    // that match the new text.
    caret_ = ClampToBoundary(GetText(), caret_);
    Relayout();
    Control::OnTextChanged(e);
}

void TextBox::OnFontChanged(EventArgs& e) {
    Control::OnFontChanged(e);
    // Row height, wrapping and the widest row all depend on the font.
    Relayout();
}

void TextBox::OnClientSizeChanged(EventArgs& e) {
    Control::OnClientSizeChanged(e);
    // The width decides the wrapping and the height how far the view can scroll.
    Relayout();
}

void TextBox::OnHandleCreated(EventArgs& e) {
    Control::OnHandleCreated(e);
    // Layouts made before the window existed could not set its bars, so their range and position
    // are sent now.
    UpdateScrollInfo();
}

void TextBox::OnMouseDown(MouseEventArgs& e) {
    Control::OnMouseDown(e);
    if (e.GetButton() != MouseButtons::Left) return;
    Focus();
    caret_ = HitTest(e.GetLocation());
    Invalidate();
}

void TextBox::OnMouseWheel(MouseEventArgs& e) {
    Control::OnMouseWheel(e);
    auto* handled = dynamic_cast<HandledMouseEventArgs*>(&e);
    // A single-line box leaves the wheel event unhandled, so a scrolling parent may use it.
    if ((handled && handled->GetHandled()) || !Multiline_) return;
    // A wheel notch is 120. A delta of 240 gives 2 notches and moves 6 rows up; a smaller delta
    // than 120 is ignored.
    const int notches = e.GetDelta() / 120;
    if (notches == 0) return;
    ScrollToLine(topLine_ - notches * kWheelLines);
    if (handled) handled->SetHandled(true);
}

void TextBox::OnGotFocus(EventArgs& e) {
    // The caret is painted while the box has the focus, so gaining it needs a repaint, as does
    // losing it.
    Invalidate();
    Control::OnGotFocus(e);
}

void TextBox::OnLostFocus(EventArgs& e) {
    Invalidate();
    Control::OnLostFocus(e);
}

void TextBox::OnMultilineChanged(EventArgs& e) { RaiseEvent(MultilineChanged, e); }

void TextBox::OnReadOnlyChanged(EventArgs& e) { RaiseEvent(ReadOnlyChanged, e); }

void TextBox::WmVScroll(Message& m) {
    if (!Multiline_) return Control::WmVScroll(m);
    const int code = N::LOWORD(m.WParam);
    const int page = GetVisibleLineCount();
    switch (code) {
        case N::SB_LINEUP: ScrollToLine(topLine_ - 1); break;
        case N::SB_LINEDOWN: ScrollToLine(topLine_ + 1); break;
        case N::SB_PAGEUP: ScrollToLine(topLine_ - page); break;
        case N::SB_PAGEDOWN: ScrollToLine(topLine_ + page); break;
        case N::SB_THUMBPOSITION:
        // The thumb position is in rows, the unit UpdateScrollInfo gave the bar.
        case N::SB_THUMBTRACK: ScrollToLine(N::HIWORD(m.WParam)); break;
        case N::SB_TOP: ScrollToLine(0); break;
        case N::SB_BOTTOM: ScrollToLine(MaxTopLine()); break;
        default: break;
    }
    m.Result = 0;
}

void TextBox::WmHScroll(Message& m) {
    if (!Multiline_) return Control::WmHScroll(m);
    const int code = N::LOWORD(m.WParam);
    // A click on an arrow moves sideways by the height of the font.
    const int step = std::max(1, GetFont().GetHeight());
    const int page = std::max(1, GetClientSize().Width);
    switch (code) {
        case N::SB_LINELEFT: ScrollToOffset(hOffset_ - step); break;
        case N::SB_LINERIGHT: ScrollToOffset(hOffset_ + step); break;
        case N::SB_PAGELEFT: ScrollToOffset(hOffset_ - page); break;
        case N::SB_PAGERIGHT: ScrollToOffset(hOffset_ + page); break;
        case N::SB_THUMBPOSITION:
        case N::SB_THUMBTRACK: ScrollToOffset(N::HIWORD(m.WParam)); break;
        case N::SB_LEFT: ScrollToOffset(0); break;
        case N::SB_RIGHT: ScrollToOffset(widest_); break;
        default: break;
    }
    m.Result = 0;
}

// ---- painting ----------------------------------------------------------------------------------

void TextBox::OnPaint(PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    System::Drawing::SolidBrush back(GetBackColor());
    g.FillRectangle(back, GetClientRectangle());
    // Background first, then the text, then the base, so that what Paint handlers draw lies on
    // top.
    PaintText(g);
    Control::OnPaint(e);
}

void TextBox::PaintText(System::Drawing::Graphics& g) {
    const int lineHeight = GetLineHeight();
    const Color color = GetEnabled() ? GetForeColor() : Color::FromKnownColor(KnownColor::GrayText);
    const std::string& s = GetText();
    const int visible = GetVisibleLineCount() + 1;  // a part line at the bottom
    for (int i = topLine_; i < GetLineCount() && i < topLine_ + visible; ++i) {
        const Line& l = lines_[static_cast<std::size_t>(i)];
        // An empty row has nothing to draw but keeps its place, since the y position comes from
        // the row number.
        if (l.length == 0) continue;
        const Point at(TextMargin - hOffset_, TextMargin + (i - topLine_) * lineHeight);
        TextRenderer::DrawText(g, s.substr(l.start, l.length), GetFont(), at, color, kLineFlags);
    }
    if (GetFocused() && !lines_.empty()) {
        const int line = LineOfCaret();
        if (line >= topLine_ && line < topLine_ + visible) {
            const Line& l = lines_[static_cast<std::size_t>(line)];
            // Measures from the start of the row with the same function as HitTest, so a click and
            // the caret it sets agree.
            const int x = TextMargin - hOffset_ + MeasureWidth(l.start, caret_ - l.start);
            const int y = TextMargin + (line - topLine_) * lineHeight;
            System::Drawing::Pen caret(color);
            g.DrawLine(caret, x, y, x, y + lineHeight - 1);
        }
    }
}

}  // namespace System::Windows::Forms

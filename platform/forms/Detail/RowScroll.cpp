/*
 * Keeps a top row and a pixel offset in step with the window's native scroll state. Update settles
 * which bars show, clamps both positions and writes the full SCROLLINFOs. Scroll messages, the
 * wheel and EnsureVisible move through SetTop or SetOffset, which clamp, write just the position
 * and then notify the owner. The limits follow from the client size and the callbacks at the
 * moment of the call, so Update has to run after either changes.
 */
#include "platform/forms/Detail/RowScroll.h"

#include <algorithm>

#include "platform/forms/Control.h"
#include "platform/forms/Detail/ScrollRange.h"
#include "platform/forms/MouseEventArgs.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms::Detail {

namespace N = System::Native;

namespace {
constexpr int kWheelRows = 3;
constexpr int kWheelDelta = 120;
}  // namespace

// At least 1, so that a page step still moves when not even one row fits.
int RowScroll::VisibleRows() const {
    return std::max(1, owner_.GetClientSize().Height / std::max(1, cb_.rowHeight()));
}

RowScroll::RowSpan RowScroll::RowsIn(const System::Drawing::Rectangle& clip) const {
    const int h = cb_.rowHeight();
    // The clip's bottom is exclusive, hence the - 1. With rows of 20 pixels, top row 5 and a clip
    // from 30 to 70, the span is 6..8. Without rows, last is -1 and the span is empty.
    return {top_ + std::max(0, clip.Y) / h, std::min(cb_.rowCount() - 1, top_ + (clip.GetBottom() - 1) / h)};
}

int RowScroll::MaxTop() const {
    if (!cb_.scrollable()) return 0;
    return std::max(0, cb_.rowCount() - VisibleRows());
}

int RowScroll::MaxOffset() const {
    if (!cb_.scrollable()) return 0;
    return std::max(0, cb_.extent() - owner_.GetClientSize().Width);
}

std::int32_t RowScroll::StyleBits() const { return (vbar_ ? N::WS_VSCROLL : 0) | (hbar_ ? N::WS_HSCROLL : 0); }

void RowScroll::HandleCreated() {
    // Cleared so that Update sees a difference and shows the bars on the new handle; with the old
    // flags its first pass would stop at once.
    vbar_ = hbar_ = false;
    Update();
}

void RowScroll::Update() {
    // A callback that leads back here returns at once. The flag stays set until the function
    // exits, so this covers the scrolled callback too.
    if (updating_) return;
    updating_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};
    const bool scrollable = cb_.scrollable();
    // Showing one bar shrinks the client area and may call for the other. Ten rows of 20 pixels
    // fit a height of 200, but a 17-pixel horizontal bar leaves 183, room for nine, so the next
    // pass adds the vertical bar. The limit of three ends any flipping back and forth.
    for (int pass = 0; pass < 3; ++pass) {
        const bool v = scrollable && cb_.rowCount() > VisibleRows();
        const bool h = scrollable && cb_.extent() > owner_.GetClientSize().Width;
        if (v == vbar_ && h == hbar_) break;
        vbar_ = v;
        hbar_ = h;
        if (owner_.IsHandleCreated()) {
            auto& table = N::HandleTable::Instance();
            table.ShowScrollBar(owner_.GetHandle(), N::SB_VERT, v, false);
            table.ShowScrollBar(owner_.GetHandle(), N::SB_HORZ, h, false);
        }
        // Runs after the flags are set, because StyleBits reads them.
        cb_.updateStyles();
    }
    // Clamped only once the bars are settled, as they change how much fits. Top row 38 becomes 8
    // when 20 rows remain and 12 are visible.
    const int top = std::clamp(top_, 0, MaxTop());
    const int offset = std::clamp(offset_, 0, MaxOffset());
    const bool moved = top != top_ || offset != offset_;
    top_ = top;
    offset_ = offset;
    if (owner_.IsHandleCreated()) {
        auto& table = N::HandleTable::Instance();
        N::SCROLLINFO si;
        si.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS;
        // nMax is the last row, inclusive: 50 rows with a page of 12 give 0..49 and a last
        // position of 38, the same as MaxTop. A hidden bar gets an empty range.
        si.nMax = vbar_ ? std::max(0, cb_.rowCount() - 1) : 0;
        si.nPage = vbar_ ? static_cast<std::uint32_t>(VisibleRows()) : 0;
        si.nPos = top_;
        table.SetScrollInfo(owner_.GetHandle(), N::SB_VERT, si, true);
        N::SCROLLINFO hi;
        hi.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS;
        hi.nMax = hbar_ ? std::max(0, cb_.extent() - 1) : 0;
        hi.nPage = hbar_ ? static_cast<std::uint32_t>(std::max(0, owner_.GetClientSize().Width)) : 0;
        hi.nPos = offset_;
        table.SetScrollInfo(owner_.GetHandle(), N::SB_HORZ, hi, true);
    }
    if (moved) cb_.scrolled();
}

void RowScroll::WritePosition(int bar, int position) {
    if (!owner_.IsHandleCreated()) return;
    N::SCROLLINFO si;
    // Range and page stay as Update wrote them.
    si.fMask = N::SIF_POS;
    si.nPos = position;
    N::HandleTable::Instance().SetScrollInfo(owner_.GetHandle(), bar, si, true);
}

void RowScroll::SetTop(int row) {
    row = std::clamp(row, 0, MaxTop());
    // An unchanged row ends here, so the final SB_THUMBPOSITION of a drag does not notify again.
    if (row == top_) return;
    top_ = row;
    WritePosition(N::SB_VERT, top_);
    cb_.scrolled();
}

void RowScroll::SetOffset(int offset) {
    offset = std::clamp(offset, 0, MaxOffset());
    if (offset == offset_) return;
    offset_ = offset;
    WritePosition(N::SB_HORZ, offset_);
    cb_.scrolled();
}

// Moves as little as possible: with top row 5 and ten rows visible, row 14 stays put and row 20
// makes the top row 11. A negative row is ignored.
void RowScroll::EnsureVisible(int row) {
    if (row < 0) return;
    const int rows = VisibleRows();
    if (row < top_)
        SetTop(row);
    else if (row >= top_ + rows)
        SetTop(row - rows + 1);
}

bool RowScroll::HandleScroll(Message& m, bool vertical) {
    // A non-zero lParam names a separate scroll bar control, whose messages are left to others.
    if (m.LParam != 0) return false;
    const int code = N::LOWORD(m.WParam);
    const int bar = vertical ? N::SB_VERT : N::SB_HORZ;
    const int at = vertical ? top_ : offset_;
    const int line = vertical ? 1 : std::max(1, owner_.GetFont().GetHeight() / 2);
    const int page = vertical ? VisibleRows() : std::max(1, owner_.GetClientSize().Width);
    // May leave the range in the switch, since the setters clamp it. Codes without a case, such as
    // SB_ENDSCROLL, keep the current position but still count as handled.
    int target = at;
    switch (code) {
        case N::SB_LINEUP: target = at - line; break;
        case N::SB_LINEDOWN: target = at + line; break;
        case N::SB_PAGEUP: target = at - page; break;
        case N::SB_PAGEDOWN: target = at + page; break;
        case N::SB_THUMBPOSITION:
        case N::SB_THUMBTRACK: target = ThumbPositionOf(owner_.GetHandle(), bar, m.WParam); break;
        case N::SB_TOP: target = 0; break;
        case N::SB_BOTTOM: target = vertical ? MaxTop() : MaxOffset(); break;
        default: break;
    }
    if (vertical)
        SetTop(target);
    else
        SetOffset(target);
    m.Result = 0;
    return true;
}

bool RowScroll::Wheel(MouseEventArgs& e) {
    auto* handled = dynamic_cast<HandledMouseEventArgs*>(&e);
    if ((handled && handled->GetHandled()) || e.GetDelta() == 0) return false;
    wheelDelta_ += e.GetDelta();
    // Division truncates towards zero, so the rest keeps its sign for either direction. Three
    // deltas of 50 add up to 150: one notch, three rows up, and 30 kept.
    const int notches = wheelDelta_ / kWheelDelta;
    wheelDelta_ -= notches * kWheelDelta;
    if (notches != 0) SetTop(top_ - notches * kWheelRows);
    // Marked as handled even when a partial notch moved nothing or the rows are already at their
    // end.
    if (handled) handled->SetHandled(true);
    return true;
}

}  // namespace System::Windows::Forms::Detail

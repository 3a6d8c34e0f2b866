#pragma once
// The native scroll state of a control that shows rows of one height (the
// list box, the tree view): the vertical SCROLLINFO counts rows (range
// 0 .. rows - 1, page = the whole rows that fit, position = the top row),
// the horizontal one pixels (range 0 .. extent - 1, page = client width,
// position = the offset). Each bar is shown exactly while its content
// overflows, one bar bringing in the other when it takes the room; the
// control's CreateParams take the bits from StyleBits. It answers
// WM_VSCROLL / WM_HSCROLL with every SB_ command and scrolls three rows a
// wheel notch.
//
// The owner supplies what it shows through the callbacks and is told of
// every move through `scrolled`.
#include <cstdint>
#include <functional>

#include "platform/drawing/Rectangle.h"
#include "platform/native/Message.h"

namespace System::Windows::Forms {
class Control;
class MouseEventArgs;
}  // namespace System::Windows::Forms

namespace System::Windows::Forms::Detail {

class RowScroll {
public:
    struct Callbacks {
        std::function<int()> rowCount;
        std::function<int()> rowHeight;
        // The content's width in pixels, or 0 without a horizontal bar.
        std::function<int()> extent;
        // False: no bars at all (and positions stay at 0).
        std::function<bool()> scrollable;
        // Re-reads CreateParams into the handle (Control::UpdateStyles).
        std::function<void()> updateStyles;
        // The top row or the offset moved.
        std::function<void()> scrolled;
    };

    RowScroll(Control& owner, Callbacks callbacks) : owner_(owner), cb_(std::move(callbacks)) {}

    int Top() const { return top_; }
    int Offset() const { return offset_; }
    // The whole rows that fit (at least 1).
    int VisibleRows() const;
    int MaxTop() const;
    int MaxOffset() const;
    // The row under a client y at or below 0, counted from the top row (it
    // may lie past the last row).
    int RowAt(int y) const { return top_ + y / cb_.rowHeight(); }
    // The rows a paint clip (client coordinates) touches, clamped to the
    // last row: first .. last, empty when last < first.
    struct RowSpan {
        int first;
        int last;
    };
    RowSpan RowsIn(const System::Drawing::Rectangle& clip) const;
    // WS_VSCROLL / WS_HSCROLL for the bars shown now.
    std::int32_t StyleBits() const;

    // After the content or the client size changed: shows or hides the
    // bars, clamps the positions and writes both SCROLLINFOs.
    void Update();
    // A new handle knows nothing of the bars yet.
    void HandleCreated();
    // Each clamps, writes the position and calls `scrolled` on a change.
    void SetTop(int row);
    void SetOffset(int offset);
    // Scrolls so that the row is wholly shown.
    void EnsureVisible(int row);
    // WM_VSCROLL / WM_HSCROLL from the control's own bars (lParam 0):
    // true when handled.
    bool HandleScroll(Message& m, bool vertical);
    // Scrolls three rows a notch (keeping the rest of a partial notch);
    // true when the wheel was taken.
    bool Wheel(MouseEventArgs& e);

private:
    void WritePosition(int bar, int position);

    Control& owner_;
    Callbacks cb_;
    int top_ = 0;
    int offset_ = 0;
    int wheelDelta_ = 0;
    bool vbar_ = false;
    bool hbar_ = false;
    bool updating_ = false;
};

}  // namespace System::Windows::Forms::Detail

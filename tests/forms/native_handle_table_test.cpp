// The handle table and the user32-style calls: scroll state and its clamping,
// window longs, style bits, message dispatch and dead handles.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/forms/Dispatcher.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"

using namespace System::Native;
using System::IntPtr;
using System::Windows::Forms::Dispatcher;
using System::Windows::Forms::Message;

namespace {

class RecordingTarget : public IWindowTarget {
public:
    std::vector<Message> messages;
    std::vector<int> notices;
    std::vector<bool> invalidations;  // true: whole client area
    IntPtr answer = 0;

    void WndProc(Message& m) override {
        messages.push_back(m);
        m.Result = answer;
    }
    void OnNativeStateChanged(int what) override { notices.push_back(what); }
    void OnNativeInvalidate(const RECT* rect, bool) override { invalidations.push_back(rect == nullptr); }
};

SCROLLINFO Info(std::uint32_t mask, int min = 0, int max = 0, int page = 0, int pos = 0) {
    SCROLLINFO si;
    si.fMask = mask;
    si.nMin = min;
    si.nMax = max;
    si.nPage = page;
    si.nPos = pos;
    return si;
}

SCROLLINFO ReadAll(IntPtr h, int bar) {
    SCROLLINFO si = Info(SIF_ALL);
    EXPECT_TRUE(GetScrollInfo(h, bar, si));
    return si;
}

struct ClampCase {
    const char* name;
    std::uint32_t mask;
    int min, max, page, pos;
    int wantMin, wantMax, wantPage, wantPos;
    bool wantShown;
    int wantDisabled;
};

}  // namespace

TEST(NativeScroll, SetScrollInfoClampsAsThePlatformDoes) {
    const std::uint32_t all = SIF_RANGE | SIF_PAGE | SIF_POS;
    const ClampCase cases[] = {
        {"in range", all, 0, 100, 10, 50, 0, 100, 10, 50, true, ESB_ENABLE_BOTH},
        {"pos past the last page", all, 0, 100, 10, 95, 0, 100, 10, 91, true, ESB_ENABLE_BOTH},
        {"pos below min", all, 10, 20, 2, 5, 10, 20, 2, 10, true, ESB_ENABLE_BOTH},
        {"page 0 reaches max", all, 0, 100, 0, 200, 0, 100, 0, 100, true, ESB_ENABLE_BOTH},
        {"page covers the range", all, 0, 9, 50, 5, 0, 9, 10, 0, false, ESB_ENABLE_BOTH},
        {"negative page is a huge unsigned page", all, 0, 100, -1, 40, 0, 100, 101, 0, false, ESB_ENABLE_BOTH},
        {"inverted range becomes 0..0", all, 10, 5, 0, 7, 0, 0, 0, 0, false, ESB_ENABLE_BOTH},
        {"span of 2^31 or more becomes 0..0", all, INT_MIN, INT_MAX, 0, 3, 0, 0, 0, 0, false, ESB_ENABLE_BOTH},
        {"largest span kept", all, -1, INT_MAX - 1, 0, INT_MAX, -1, INT_MAX - 1, 0, INT_MAX - 1, true,
         ESB_ENABLE_BOTH},
        {"extreme negative range", all, INT_MIN, INT_MIN + 10, 4, INT_MIN, INT_MIN, INT_MIN + 10, 4, INT_MIN, true,
         ESB_ENABLE_BOTH},
        {"disable instead of hide", all | SIF_DISABLENOSCROLL, 0, 9, 10, 3, 0, 9, 10, 0, true, ESB_DISABLE_BOTH},
        {"position alone keeps no bar", SIF_POS, 0, 100, 10, 30, 0, 0, 0, 0, false, ESB_ENABLE_BOTH},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget target;
        HandleRegistration reg(&target);
        const int returned = SetScrollInfo(reg.Get(), SB_VERT, Info(c.mask, c.min, c.max, c.page, c.pos), true);
        const SCROLLINFO si = ReadAll(reg.Get(), SB_VERT);
        EXPECT_EQ(si.nMin, c.wantMin);
        EXPECT_EQ(si.nMax, c.wantMax);
        EXPECT_EQ(si.nPage, c.wantPage);
        EXPECT_EQ(si.nPos, c.wantPos);
        EXPECT_EQ(si.nTrackPos, c.wantPos);
        EXPECT_EQ(returned, c.wantPos);
        EXPECT_EQ((GetWindowLong(reg.Get(), GWL_STYLE) & WS_VSCROLL) != 0, c.wantShown);
        EXPECT_EQ(HandleTable::Instance().GetScrollBarDisabledArrows(reg.Get(), SB_VERT), c.wantDisabled);
        // The horizontal bar is independent of the vertical one.
        EXPECT_EQ(ReadAll(reg.Get(), SB_HORZ).nMax, 0);
        EXPECT_EQ(GetWindowLong(reg.Get(), GWL_STYLE) & WS_HSCROLL, 0);
    }
}

TEST(NativeScroll, LaterCallsReclampThePositionAndKeepUnmaskedFields) {
    RecordingTarget target;
    HandleRegistration reg(&target);
    const IntPtr h = reg.Get();
    SetScrollInfo(h, SB_HORZ, Info(SIF_RANGE | SIF_PAGE | SIF_POS, 0, 200, 20, 150), true);
    // Shrinking the range pulls the position back into it.
    EXPECT_EQ(SetScrollInfo(h, SB_HORZ, Info(SIF_RANGE, 0, 100), true), 81);
    EXPECT_EQ(ReadAll(h, SB_HORZ).nPage, 20);
    // A bigger page pulls it further.
    EXPECT_EQ(SetScrollInfo(h, SB_HORZ, Info(SIF_PAGE, 0, 0, 50), true), 51);

    EXPECT_EQ(SetScrollPos(h, SB_HORZ, 10, true), 51);  // returns the previous position
    EXPECT_EQ(GetScrollPos(h, SB_HORZ), 10);
    EXPECT_EQ(SetScrollPos(h, SB_HORZ, 1000, true), 10);
    EXPECT_EQ(GetScrollPos(h, SB_HORZ), 51);

    int lo = -1, hi = -1;
    EXPECT_TRUE(GetScrollRange(h, SB_HORZ, &lo, &hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
    EXPECT_FALSE(SetScrollRange(h, SB_HORZ, -2, INT_MAX, true));  // span above INT32_MAX
    EXPECT_TRUE(GetScrollRange(h, SB_HORZ, &lo, &hi));
    EXPECT_EQ(hi, 100);
    EXPECT_TRUE(SetScrollRange(h, SB_HORZ, 0, 40, true));
    EXPECT_EQ(GetScrollPos(h, SB_HORZ), 0);  // the page of 50 shrinks to the range's 41 positions
    EXPECT_EQ(ReadAll(h, SB_HORZ).nPage, 41);

    // The track position can be published while dragging and is clamped.
    SetScrollInfo(h, SB_CTL, Info(SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 5), true);
    EXPECT_TRUE(HandleTable::Instance().SetScrollTrackPos(h, SB_CTL, 500));
    const SCROLLINFO ctl = ReadAll(h, SB_CTL);
    EXPECT_EQ(ctl.nPos, 5);
    EXPECT_EQ(ctl.nTrackPos, 91);
}

TEST(NativeScroll, GetScrollInfoFillsOnlyTheMaskedFields) {
    RecordingTarget target;
    HandleRegistration reg(&target);
    SetScrollInfo(reg.Get(), SB_VERT, Info(SIF_RANGE | SIF_PAGE | SIF_POS, 5, 50, 7, 20), true);
    HandleTable::Instance().SetScrollTrackPos(reg.Get(), SB_VERT, 30);

    struct Case {
        std::uint32_t mask;
        int cbSize;
        bool ok;
        int min, max, page, pos, track;
    };
    const int u = -99;  // untouched
    const Case cases[] = {
        {SIF_RANGE, 28, true, 5, 50, u, u, u},
        {SIF_PAGE, 28, true, u, u, 7, u, u},
        {SIF_POS, 28, true, u, u, u, 20, u},
        {SIF_TRACKPOS, 28, true, u, u, u, u, 30},
        {SIF_ALL, 28, true, 5, 50, 7, 20, 30},
        {SIF_ALL | SIF_DISABLENOSCROLL, 28, true, 5, 50, 7, 20, 30},
        {SIF_ALL, 24, true, 5, 50, 7, 20, u},  // the short structure has no nTrackPos
        {SIF_DISABLENOSCROLL, 28, false, u, u, u, u, u},
        {0, 28, false, u, u, u, u, u},
        {SIF_ALL, 0, false, u, u, u, u, u},
        {SIF_ALL, 32, false, u, u, u, u, u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " cbSize " << c.cbSize);
        SCROLLINFO si{c.cbSize, c.mask, u, u, u, u, u};
        EXPECT_EQ(GetScrollInfo(reg.Get(), SB_VERT, si), c.ok);
        EXPECT_EQ(si.nMin, c.min);
        EXPECT_EQ(si.nMax, c.max);
        EXPECT_EQ(si.nPage, c.page);
        EXPECT_EQ(si.nPos, c.pos);
        EXPECT_EQ(si.nTrackPos, c.track);
    }
    SCROLLINFO si = Info(SIF_ALL);
    EXPECT_FALSE(GetScrollInfo(reg.Get(), SB_BOTH, si));
    EXPECT_FALSE(GetScrollInfo(reg.Get(), -1, si));
    EXPECT_EQ(SetScrollInfo(reg.Get(), 7, Info(SIF_POS, 0, 0, 0, 3), true), 0);
}

TEST(NativeScroll, ShowScrollBarTogglesTheStyleBits) {
    struct Case {
        int bar;
        bool show;
        std::int32_t before, after;
    };
    const std::int32_t both = WS_HSCROLL | WS_VSCROLL;
    const Case cases[] = {
        {SB_HORZ, true, WS_CHILD, WS_CHILD | WS_HSCROLL},
        {SB_VERT, true, WS_HSCROLL, both},
        {SB_BOTH, true, 0, both},
        {SB_HORZ, false, both | WS_BORDER, WS_VSCROLL | WS_BORDER},
        {SB_VERT, false, both, WS_HSCROLL},
        {SB_BOTH, false, both | WS_TABSTOP, WS_TABSTOP},
        {SB_CTL, true, WS_CHILD, WS_CHILD | WS_VISIBLE},
        {SB_CTL, false, WS_VISIBLE | WS_VSCROLL, WS_VSCROLL},
        {SB_VERT, true, WS_VSCROLL, WS_VSCROLL},  // unchanged: no notice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar << " show " << c.show);
        RecordingTarget target;
        HandleRegistration reg(&target, c.before);
        EXPECT_TRUE(ShowScrollBar(reg.Get(), c.bar, c.show));
        EXPECT_EQ(GetWindowLong(reg.Get(), GWL_STYLE), c.after);
        const std::vector<int> expected =
            c.before == c.after ? std::vector<int>{} : std::vector<int>{GWL_STYLE};
        EXPECT_EQ(target.notices, expected);
    }
    RecordingTarget target;
    HandleRegistration reg(&target);
    EXPECT_FALSE(ShowScrollBar(reg.Get(), 4, true));
    EXPECT_EQ(GetWindowLong(reg.Get(), GWL_STYLE), 0);
}

TEST(NativeWindow, WindowLongsStoreNotifyAndReturnThePreviousValue) {
    RecordingTarget target;
    HandleRegistration reg(&target, WS_CHILD, WS_EX_CLIENTEDGE);
    const IntPtr h = reg.Get();
    EXPECT_EQ(GetWindowLong(h, GWL_STYLE), WS_CHILD);
    EXPECT_EQ(GetWindowLong(h, GWL_EXSTYLE), WS_EX_CLIENTEDGE);

    EXPECT_EQ(SetWindowLong(h, GWL_STYLE, WS_CHILD | WS_POPUP), WS_CHILD);
    EXPECT_LT(GetWindowLong(h, GWL_STYLE), 0);  // WS_POPUP is the sign bit
    EXPECT_EQ(SetWindowLong(h, GWL_STYLE, WS_CHILD | WS_POPUP), WS_CHILD | WS_POPUP);  // same value
    EXPECT_EQ(SetWindowLong(h, GWL_EXSTYLE, 0), WS_EX_CLIENTEDGE);
    EXPECT_EQ(SetWindowLong(h, GWL_ID, 42), 0);
    EXPECT_EQ(GetWindowLong(h, GWL_ID), 42);
    EXPECT_EQ(target.notices, (std::vector<int>{GWL_STYLE, GWL_EXSTYLE, GWL_ID}));

    // An index the table does not keep stores nothing.
    EXPECT_EQ(SetWindowLong(h, GWL_WNDPROC, 5), 0);
    EXPECT_EQ(GetWindowLong(h, GWL_WNDPROC), 0);

    // The owner's own quiet update does not call back.
    HandleTable::Instance().SetWindowLong(h, GWL_STYLE, WS_CHILD, /*notify*/ false);
    EXPECT_EQ(target.notices.size(), 3u);

    // SetScrollInfo reports the style change it caused and the new scroll state,
    // flagging a call that asked for no redraw.
    target.notices.clear();
    SetScrollInfo(h, SB_HORZ, Info(SIF_RANGE | SIF_PAGE, 0, 50, 10), false);
    EXPECT_EQ(target.notices,
              (std::vector<int>{GWL_STYLE, NativeStateChange::ScrollInfo(SB_HORZ) | NativeStateChange::NoRedraw}));
}

TEST(NativeWindow, SendMessageDispatchesAndTracksTheRedrawFlag) {
    RecordingTarget target;
    target.answer = 1234;
    HandleRegistration reg(&target);
    const IntPtr h = reg.Get();
    EXPECT_TRUE(HandleTable::Instance().IsRedrawEnabled(h));
    EXPECT_EQ(SendMessage(h, WM_SETREDRAW, 0, 0), 1234);
    EXPECT_FALSE(HandleTable::Instance().IsRedrawEnabled(h));
    EXPECT_EQ(SendMessage(h, WM_SETREDRAW, 1, 0), 1234);
    EXPECT_TRUE(HandleTable::Instance().IsRedrawEnabled(h));
    ASSERT_EQ(target.messages.size(), 2u);
    EXPECT_EQ(target.messages[0], Message::Create(h, WM_SETREDRAW, 0, 0));
    EXPECT_EQ(target.messages[0].Result, 0);  // recorded before the target answered

    RECT r{1, 2, 3, 4};
    EXPECT_TRUE(InvalidateRect(h, &r, true));
    EXPECT_TRUE(InvalidateRect(h, nullptr, false));
    EXPECT_EQ(target.invalidations, (std::vector<bool>{false, true}));
}

TEST(NativeWindow, DestroyedHandlesFailEveryCallAndAreNeverReused) {
    auto target = std::make_unique<RecordingTarget>();
    const IntPtr h = HandleTable::Instance().Register(target.get(), WS_VSCROLL);
    SetScrollInfo(h, SB_VERT, Info(SIF_RANGE | SIF_POS, 0, 10, 0, 4), true);
    ASSERT_TRUE(IsWindow(h));
    EXPECT_TRUE(HandleTable::Instance().Unregister(h));
    target.reset();  // any call reaching the target now would touch freed memory

    SCROLLINFO si = Info(SIF_ALL);
    si.nPos = -5;
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(HandleTable::Instance().Unregister(h));
    EXPECT_EQ(GetWindowLong(h, GWL_STYLE), 0);
    EXPECT_EQ(SetWindowLong(h, GWL_STYLE, 1), 0);
    EXPECT_FALSE(GetScrollInfo(h, SB_VERT, si));
    EXPECT_EQ(si.nPos, -5);
    EXPECT_EQ(SetScrollInfo(h, SB_VERT, Info(SIF_POS, 0, 0, 0, 3), true), 0);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 0);
    EXPECT_EQ(SetScrollPos(h, SB_VERT, 3, true), 0);
    EXPECT_FALSE(ShowScrollBar(h, SB_VERT, true));
    EXPECT_FALSE(EnableScrollBar(h, SB_VERT, ESB_DISABLE_BOTH));
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessage(h, WM_USER, 0, 0));
    EXPECT_FALSE(InvalidateRect(h, nullptr, true));
    EXPECT_FALSE(HandleTable::Instance().IsRedrawEnabled(h));
    EXPECT_FALSE(IsWindow(0));
    EXPECT_EQ(Dispatcher::Current().GetPendingCount(), 0u);

    RecordingTarget other;
    HandleRegistration reg(&other);
    EXPECT_NE(reg.Get(), h);
    EXPECT_NE(reg.Get(), 0);
}

TEST(NativeWindow, EnableScrollBarReportsWhetherAnythingChanged) {
    RecordingTarget target;
    HandleRegistration reg(&target);
    const IntPtr h = reg.Get();
    EXPECT_TRUE(EnableScrollBar(h, SB_BOTH, ESB_DISABLE_BOTH));
    EXPECT_FALSE(EnableScrollBar(h, SB_VERT, ESB_DISABLE_BOTH));
    EXPECT_TRUE(EnableScrollBar(h, SB_VERT, ESB_DISABLE_UP));
    EXPECT_EQ(HandleTable::Instance().GetScrollBarDisabledArrows(h, SB_HORZ), ESB_DISABLE_BOTH);
    EXPECT_EQ(HandleTable::Instance().GetScrollBarDisabledArrows(h, SB_VERT), ESB_DISABLE_UP);
    EXPECT_EQ(target.notices, (std::vector<int>{NativeStateChange::ScrollEnable(SB_HORZ),
                                                NativeStateChange::ScrollEnable(SB_VERT),
                                                NativeStateChange::ScrollEnable(SB_VERT)}));
}

TEST(NativeWords, PackingHandlesLargeAndNegativeValues) {
    struct Case {
        std::int64_t low, high;
        std::int32_t packed;
        std::uint16_t lo, hi;
    };
    const Case cases[] = {
        {4, 70000, static_cast<std::int32_t>(0x11700004u), 4, 4464},  // only the low 16 bits travel
        {SB_THUMBPOSITION, 65535, static_cast<std::int32_t>(0xFFFF0004u), 4, 65535},
        {0xFFFF, 0xFFFF, -1, 0xFFFF, 0xFFFF},
        {-1, 0x8000, static_cast<std::int32_t>(0x8000FFFFu), 0xFFFF, 0x8000},
        {-120, -120, static_cast<std::int32_t>(0xFF88FF88u), 0xFF88, 0xFF88},
        {INT64_MIN, INT64_MAX, static_cast<std::int32_t>(0xFFFF0000u), 0, 0xFFFF},
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ", " << c.high);
        EXPECT_EQ(MAKELONG(c.low, c.high), c.packed);
        const IntPtr w = MAKEWPARAM(c.low, c.high);
        EXPECT_GE(w, 0);  // zero-extended
        EXPECT_EQ(LOWORD(w), c.lo);
        EXPECT_EQ(HIWORD(w), c.hi);
        EXPECT_EQ(LOWORD(c.packed), c.lo);
        EXPECT_EQ(HIWORD(c.packed), c.hi);
    }
    // The position a binder packs as SB_THUMBPOSITION + 65536 * position.
    const std::int64_t position = 100000;
    const IntPtr wParam = static_cast<std::uint32_t>(SB_THUMBPOSITION + 65536 * position);
    EXPECT_EQ(HIWORD(wParam), position & 0xFFFF);
    EXPECT_EQ(HIWORD(static_cast<IntPtr>(-1)), 0xFFFF);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(MAKEWPARAM(MK_LBUTTON, -WHEEL_DELTA)), -WHEEL_DELTA);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(MAKEWPARAM(MK_LBUTTON, -WHEEL_DELTA)), MK_LBUTTON);
    EXPECT_EQ(GET_X_LPARAM(MAKELPARAM(-5, 7)), -5);
    EXPECT_EQ(GET_Y_LPARAM(MAKELPARAM(-5, 32767)), 32767);
}

/*
 * Maps integer window handles to target objects and keeps the native state stored beside each one.
 * The setters share one pattern: find the entry under the mutex, change it, collect notices for
 * values that really changed, release the mutex, then pass the notices to Deliver. That order
 * matters because std::mutex is not recursive and a target may call back into the table while it
 * handles a notice. Work for another thread goes through that thread's IThreadQueue, and the
 * handle is looked up again when the work runs.
 */
#include "platform/native/HandleTable.h"

#include <algorithm>
#include <climits>
#include <future>

#include "platform/system/Exception.h"

namespace System::Native {

using System::Windows::Forms::Message;

namespace {

// SB_BOTH (3) is refused here because a valid bar is used directly as an index into the
// three-element bars array. Callers that accept SB_BOTH handle it themselves.
bool ValidBar(int bar) { return bar == SB_HORZ || bar == SB_VERT || bar == SB_CTL; }
// The caller must fill in cbSize before the call, since it tells which of the two SCROLLINFO
// layouts was passed and so whether nTrackPos exists.
bool ValidSize(std::int32_t cbSize) {
    return cbSize == static_cast<std::int32_t>(sizeof(SCROLLINFO)) || cbSize == SCROLLINFO_V1_SIZE;
}

}  // namespace

// The function-local static is built on first use, and C++ guarantees that only one thread runs
// the initialisation.
HandleTable& HandleTable::Instance() {
    static HandleTable table;
    return table;
}

// The entry keeps the raw target pointer without owning it, so the target must be unregistered
// before it is destroyed. The calling thread becomes the owner and later receives the callbacks.
IntPtr HandleTable::Register(IWindowTarget* target, std::int32_t style, std::int32_t exStyle) {
    if (target == nullptr) throw ArgumentNullException("target");
    Entry entry;
    entry.target = target;
    entry.owner = std::this_thread::get_id();
    // Stored as a weak_ptr, so a registration does not keep the thread's queue alive; users must
    // lock it and cope with a null result.
    entry.queue = IThreadQueue::Current();
    entry.style = style;
    entry.exStyle = exStyle;
    std::lock_guard lock(mutex_);
    // The counter starts at 0x10000, so the first two handles are 0x10000 and 0x10001, and 0 stays
    // free to mean no handle.
    const IntPtr handle = next_++;
    entries_.emplace(handle, std::move(entry));
    return handle;
}

bool HandleTable::Unregister(IntPtr hwnd) {
    std::lock_guard lock(mutex_);
    return entries_.erase(hwnd) > 0;
}

bool HandleTable::IsWindow(IntPtr hwnd) const {
    std::lock_guard lock(mutex_);
    return entries_.count(hwnd) > 0;
}

IWindowTarget* HandleTable::GetTarget(IntPtr hwnd) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(hwnd);
    return it == entries_.end() ? nullptr : it->second.target;
}

std::size_t HandleTable::Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

// Maps a GWL_ index to the field that stores it, or null for an index without storage. The pointer
// leads into the map entry, so it may be used only while the mutex is held.
std::int32_t* HandleTable::LongSlot(Entry& e, int index) {
    switch (index) {
        case GWL_STYLE: return &e.style;
        case GWL_EXSTYLE: return &e.exStyle;
        case GWL_ID: return &e.id;
        case GWL_USERDATA: return &e.userData;
        default: return nullptr;
    }
}

// Delivers state-change notices to the target on its own thread. Each notice
// looks the handle up again: a target may unregister while handling one.
void HandleTable::Deliver(IntPtr hwnd, const std::vector<Notice>& notices) const {
    if (notices.empty()) return;
    std::thread::id owner;
    std::shared_ptr<IThreadQueue> queue;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return;
        owner = it->second.owner;
        // Taking a shared_ptr under the lock keeps the queue alive until Post has been called,
        // even if its thread ends meanwhile.
        queue = it->second.queue.lock();
    }
    // The notices are captured by value because a posted run can execute after the caller's vector
    // is gone.
    auto run = [this, hwnd, notices] {
        for (const Notice& n : notices)
            if (IWindowTarget* t = GetTarget(hwnd)) t->OnNativeStateChanged(n.what);
    };
    // On the owning thread the target hears of the change before the setter returns; from another
    // thread the notice arrives later. With no queue left, the notices are dropped.
    if (owner == std::this_thread::get_id())
        run();
    else if (queue)
        queue->Post(run);
}

std::int32_t HandleTable::GetWindowLong(IntPtr hwnd, int index) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(hwnd);
    if (it == entries_.end()) return 0;
    // LongSlot takes a non-const Entry so that SetWindowLong can write through it; here the slot
    // is only read.
    const std::int32_t* slot = LongSlot(const_cast<Entry&>(it->second), index);
    return slot ? *slot : 0;
}

std::int32_t HandleTable::SetWindowLong(IntPtr hwnd, int index, std::int32_t value, bool notify) {
    std::int32_t previous = 0;
    std::vector<Notice> notices;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return 0;
        std::int32_t* slot = LongSlot(it->second, index);
        if (slot == nullptr) return 0;
        previous = *slot;
        *slot = value;
        // Storing an equal value raises no notice, so a target that writes the same value back
        // from its handler does not loop.
        if (notify && previous != value) notices.push_back({index});
    }
    Deliver(hwnd, notices);
    return previous;
}

bool HandleTable::GetScrollInfo(IntPtr hwnd, int bar, SCROLLINFO& info) const {
    if (!ValidBar(bar) || !ValidSize(info.cbSize)) return false;
    // A mask holding only SIF_DISABLENOSCROLL fails here, as it selects no field to read.
    if ((info.fMask & SIF_ALL) == 0) return false;
    std::lock_guard lock(mutex_);
    auto it = entries_.find(hwnd);
    if (it == entries_.end()) return false;
    const BarState& b = it->second.bars[bar];
    if (info.fMask & SIF_RANGE) {
        info.nMin = b.min;
        info.nMax = b.max;
    }
    // The page is stored unsigned and can reach 2^31 for the range 0..2147483647; the cap returns
    // 2147483647 instead of a negative number.
    if (info.fMask & SIF_PAGE) info.nPage = static_cast<std::int32_t>(std::min<std::uint32_t>(b.page, INT32_MAX));
    if (info.fMask & SIF_POS) info.nPos = b.pos;
    // The short structure has no nTrackPos field to fill.
    if ((info.fMask & SIF_TRACKPOS) && info.cbSize == static_cast<std::int32_t>(sizeof(SCROLLINFO)))
        info.nTrackPos = b.trackPos;
    return true;
}

namespace {

// The highest position the thumb can reach: max - (page - 1), never below min.
std::int64_t MaxScrollPos(std::int32_t min, std::int32_t max, std::uint32_t page) {
    // With range 0..99, a page of 10 gives 90, while pages of 0 and 1 both give 99. The 64-bit
    // arithmetic keeps page 0 from wrapping around and max - page from overflowing.
    const std::int64_t top = static_cast<std::int64_t>(max) - std::max<std::int64_t>(static_cast<std::int64_t>(page) - 1, 0);
    return std::max<std::int64_t>(top, min);
}

// MaxScrollPos never returns less than min, which std::clamp needs for its bounds. The result lies
// between min and max, so narrowing it to 32 bits loses nothing.
std::int32_t ClampPos(std::int64_t pos, std::int32_t min, std::int32_t max, std::uint32_t page) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(pos, min, MaxScrollPos(min, max, page)));
}

}  // namespace

int HandleTable::SetScrollInfo(IntPtr hwnd, int bar, const SCROLLINFO& info, bool redraw, bool notify) {
    if (!ValidBar(bar) || !ValidSize(info.cbSize)) return 0;
    std::vector<Notice> notices;
    int result = 0;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return 0;
        Entry& e = it->second;
        BarState& b = e.bars[bar];
        // Snapshot for the comparisons at the end, so notices reflect the net change after
        // clamping and not merely what was requested.
        const BarState before = b;

        if (info.fMask & SIF_PAGE) b.page = static_cast<std::uint32_t>(info.nPage);
        if (info.fMask & SIF_RANGE) {
            // Computed in 64 bits because the difference of two 32-bit values can overflow:
            // -2147483648..2147483647 has a span of 4294967295 and is therefore reset to 0..0.
            const std::int64_t span = static_cast<std::int64_t>(info.nMax) - info.nMin;
            if (span < 0 || span > INT32_MAX) {
                b.min = 0;
                b.max = 0;
            } else {
                b.min = info.nMin;
                b.max = info.nMax;
            }
        }
        // Page and position are limited only after both new values are stored, so the order of the
        // fields does not matter. Range 0..99 has size 100, and a page of 200 is cut to 100.
        const std::int64_t size = static_cast<std::int64_t>(b.max) - b.min + 1;
        if (static_cast<std::int64_t>(b.page) > size) b.page = static_cast<std::uint32_t>(size);
        // Without SIF_POS the old position is clamped again, since a new range or page may have
        // left it outside. Position 90 with a new range 0..49 and page 10 becomes 40.
        const std::int64_t wanted = (info.fMask & SIF_POS) ? info.nPos : b.pos;
        b.pos = ClampPos(wanted, b.min, b.max, b.page);
        b.trackPos = (info.fMask & SIF_POS) ? b.pos : ClampPos(b.trackPos, b.min, b.max, b.page);

        // New range or page parameters show a bar that has something to
        // scroll and remove (or, with SIF_DISABLENOSCROLL, disable) one that
        // has not.
        const std::int32_t styleBefore = e.style;
        // A call that sets only the position leaves the bar's visibility and arrows as they were.
        if (info.fMask & (SIF_RANGE | SIF_PAGE)) {
            // Range 0..99 with page 100 has a highest position of 0, equal to min, so there is
            // nothing to scroll; with page 99 the highest position is 1 and the bar counts as
            // scrollable.
            const bool scrollable = MaxScrollPos(b.min, b.max, b.page) > b.min;
            // A scroll-bar control has no style bit of its own here, so 0 makes the style
            // operations below do nothing while its arrows are still updated.
            const std::int32_t bit = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : 0;
            if (scrollable) {
                b.disabledArrows = ESB_ENABLE_BOTH;
                e.style |= bit;
            } else if (info.fMask & SIF_DISABLENOSCROLL) {
                b.disabledArrows = ESB_DISABLE_BOTH;
                e.style |= bit;
            } else {
                e.style &= ~bit;
            }
        }
        result = b.pos;

        if (notify) {
            // The redraw choice travels inside the notice code of the scroll notices; the style
            // notice is sent without it.
            const int flag = redraw ? 0 : NativeStateChange::NoRedraw;
            if (e.style != styleBefore) notices.push_back({GWL_STYLE});
            if (b.min != before.min || b.max != before.max || b.page != before.page || b.pos != before.pos ||
                b.trackPos != before.trackPos)
                notices.push_back({NativeStateChange::ScrollInfo(bar) | flag});
            if (b.disabledArrows != before.disabledArrows)
                notices.push_back({NativeStateChange::ScrollEnable(bar) | flag});
        }
    }
    Deliver(hwnd, notices);
    return result;
}

// Moves only the track position; the committed position and the style stay unchanged. With range
// 0..99 and page 10, a request for 500 is stored as 90.
bool HandleTable::SetScrollTrackPos(IntPtr hwnd, int bar, int trackPos, bool notify) {
    if (!ValidBar(bar)) return false;
    std::vector<Notice> notices;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return false;
        BarState& b = it->second.bars[bar];
        const std::int32_t clamped = ClampPos(trackPos, b.min, b.max, b.page);
        if (notify && clamped != b.trackPos) notices.push_back({NativeStateChange::ScrollInfo(bar)});
        b.trackPos = clamped;
    }
    Deliver(hwnd, notices);
    return true;
}

bool HandleTable::ShowScrollBar(IntPtr hwnd, int bar, bool show, bool notify) {
    std::int32_t bits = 0;
    switch (bar) {
        case SB_HORZ: bits = WS_HSCROLL; break;
        case SB_VERT: bits = WS_VSCROLL; break;
        case SB_BOTH: bits = WS_HSCROLL | WS_VSCROLL; break;
        case SB_CTL: bits = WS_VISIBLE; break;
        default: return false;
    }
    std::vector<Notice> notices;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return false;
        Entry& e = it->second;
        const std::int32_t before = e.style;
        // Only style bits change, so a hidden bar keeps its range, page, position and arrows for
        // when it is shown again.
        e.style = show ? (e.style | bits) : (e.style & ~bits);
        if (notify && e.style != before) notices.push_back({GWL_STYLE});
    }
    Deliver(hwnd, notices);
    return true;
}

bool HandleTable::EnableScrollBar(IntPtr hwnd, int bar, int arrows, bool notify) {
    if (!ValidBar(bar) && bar != SB_BOTH) return false;
    // Keeps just the two arrow bits, so stray higher bits are neither stored nor counted as a
    // change.
    arrows &= ESB_DISABLE_BOTH;
    std::vector<Notice> notices;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return false;
        // SB_BOTH covers indexes 0 and 1; any other bar gives a loop of one step. Each bar that
        // changes gets its own notice.
        const int first = bar == SB_BOTH ? SB_HORZ : bar;
        const int last = bar == SB_BOTH ? SB_VERT : bar;
        bool changed = false;
        for (int i = first; i <= last; ++i) {
            BarState& b = it->second.bars[i];
            if (b.disabledArrows == arrows) continue;
            b.disabledArrows = arrows;
            changed = true;
            if (notify) notices.push_back({NativeStateChange::ScrollEnable(i)});
        }
        if (!changed) return false;
    }
    Deliver(hwnd, notices);
    return true;
}

int HandleTable::GetScrollBarDisabledArrows(IntPtr hwnd, int bar) const {
    if (!ValidBar(bar)) return 0;
    std::lock_guard lock(mutex_);
    auto it = entries_.find(hwnd);
    return it == entries_.end() ? 0 : it->second.bars[bar].disabledArrows;
}

bool HandleTable::IsRedrawEnabled(IntPtr hwnd) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(hwnd);
    return it != entries_.end() && it->second.redraw;
}

// Must run on the owning thread, which SendMessage and PostMessage arrange. The fresh lookup turns
// a message for a handle unregistered in the meantime into a plain 0.
IntPtr HandleTable::DeliverMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam) {
    IWindowTarget* target = nullptr;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return 0;
        if (msg == WM_SETREDRAW) it->second.redraw = wParam != 0;
        target = it->second.target;
    }
    // The target fills in Result through the reference it receives; if it leaves the field alone,
    // the caller gets 0.
    Message m = Message::Create(hwnd, msg, wParam, lParam);
    target->WndProc(m);
    return m.Result;
}

IntPtr HandleTable::SendMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam) {
    std::thread::id owner;
    std::shared_ptr<IThreadQueue> queue;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return 0;
        owner = it->second.owner;
        queue = it->second.queue.lock();
    }
    // A direct call is required here: posting to its own queue and then waiting would block this
    // thread forever.
    if (owner == std::this_thread::get_id()) return DeliverMessage(hwnd, msg, wParam, lParam);
    if (!queue) return 0;
    // Runs on the owning thread; this thread waits for the answer. A queue
    // destroyed before it ran the message breaks the promise (std::future_error).
    auto task = std::make_shared<std::packaged_task<IntPtr()>>(
        [=, this] { return DeliverMessage(hwnd, msg, wParam, lParam); });
    // packaged_task can only be moved, so the shared_ptr lets the posted lambda be copied. An
    // exception thrown by the window procedure is stored in the future and rethrown by get() on
    // the sending thread.
    std::future<IntPtr> answer = task->get_future();
    queue->Post([task] { (*task)(); });
    return answer.get();
}

// Queues even when called on the owning thread, so the window procedure does not run inside this
// call and its result is discarded. True means queued, not handled.
bool HandleTable::PostMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam) {
    std::shared_ptr<IThreadQueue> queue;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return false;
        queue = it->second.queue.lock();
    }
    if (!queue) return false;
    queue->Post([=, this] { DeliverMessage(hwnd, msg, wParam, lParam); });
    return true;
}

bool HandleTable::InvalidateRect(IntPtr hwnd, const RECT* rect, bool erase) {
    std::thread::id owner;
    std::shared_ptr<IThreadQueue> queue;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return false;
        owner = it->second.owner;
        queue = it->second.queue.lock();
    }
    const bool whole = rect == nullptr;
    // The rectangle is copied because the caller's pointer may no longer be valid when a queued
    // call runs; whole remembers that it was null.
    const RECT copy = whole ? RECT{} : *rect;
    auto run = [this, hwnd, whole, copy, erase] {
        if (IWindowTarget* t = GetTarget(hwnd)) t->OnNativeInvalidate(whole ? nullptr : &copy, erase);
    };
    if (owner == std::this_thread::get_id())
        run();
    else if (queue)
        queue->Post(run);
    else
        return false;
    return true;
}

}  // namespace System::Native

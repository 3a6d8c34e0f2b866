/*
 * Keeps one visible flag per item together with a Fenwick tree of partial counts and a running
 * total, and the three must change together. Append and SetVisible adjust the tree in place, while
 * Insert and Remove shift positions and so recompute it from the flags. The neighbour queries turn
 * an index into an ordinal with VisibleBefore and turn that back into an index with NthVisible.
 */
#include "platform/forms/Detail/VisibilityIndex.h"

namespace System::Windows::Forms::Detail {

namespace {
// Isolates the lowest set bit, so 12 gives 4 and node 12 covers positions 9 to 12. Zero gives 0,
// which would stall a walk, so the loops here only pass positions of at least 1.
int LowBit(int i) { return i & -i; }
}  // namespace

void VisibilityIndex::Append(bool visible) {
    visible_.push_back(visible ? 1 : 0);
    const int n = Size();
    // The new node covers (n - lowbit(n), n]: its own flag plus the items
    // before it in that span.
    tree_.push_back((visible ? 1 : 0) + VisibleBefore(n - 1) - VisibleBefore(n - LowBit(n)));
    total_ += visible ? 1 : 0;
}

// Accepts 0 to Size(). Only the end position is cheap, because no existing node spans an item
// added after it.
void VisibilityIndex::Insert(int i, bool visible) {
    if (i == Size()) {
        Append(visible);
        return;
    }
    visible_.insert(visible_.begin() + i, visible ? 1 : 0);
    Rebuild();
}

void VisibilityIndex::Remove(int i) {
    visible_.erase(visible_.begin() + i);
    Rebuild();
}

void VisibilityIndex::Clear() {
    visible_.clear();
    tree_.clear();
    total_ = 0;
}

void VisibilityIndex::SetVisible(int i, bool visible) {
    // The index is not checked and must already be below Size().
    std::uint8_t& flag = visible_[static_cast<std::size_t>(i)];
    if ((flag != 0) == visible) return;
    flag = visible ? 1 : 0;
    const int delta = visible ? 1 : -1;
    total_ += delta;
    // Climbs through the nodes whose span contains the item: with 8 items, index 4 updates nodes
    // 5, 6 and 8.
    for (int k = i + 1; k <= Size(); k += LowBit(k)) tree_[static_cast<std::size_t>(k - 1)] += delta;
}

void VisibilityIndex::Rebuild() {
    const int n = Size();
    tree_.assign(static_cast<std::size_t>(n), 0);
    total_ = 0;
    // A node is complete when the loop reaches it, since the nodes that feed it have lower
    // numbers. Passing its sum to one parent is therefore enough.
    for (int k = 1; k <= n; ++k) {
        tree_[static_cast<std::size_t>(k - 1)] += visible_[static_cast<std::size_t>(k - 1)];
        total_ += visible_[static_cast<std::size_t>(k - 1)];
        const int parent = k + LowBit(k);
        if (parent <= n) tree_[static_cast<std::size_t>(parent - 1)] += tree_[static_cast<std::size_t>(k - 1)];
    }
}

int VisibilityIndex::VisibleBefore(int i) const {
    int sum = 0;
    for (int k = i; k > 0; k -= LowBit(k)) sum += tree_[static_cast<std::size_t>(k - 1)];
    return sum;
}

int VisibilityIndex::NthVisible(int k) const {
    if (k < 0 || k >= total_) return -1;
    // Descend the tree: the largest position whose prefix holds at most k
    // visible items; the item after it is the k-th visible one.
    int pos = 0;
    // With flags 1, 0, 1, 1 and k = 1, step 4 is refused (3 > 1), step 2 is taken (1 <= 1,
    // remaining 0) and step 1 is refused (1 > 0), giving index 2. Accepting equality is what
    // carries the search past hidden items.
    int remaining = k;
    int step = 1;
    while (step * 2 <= Size()) step *= 2;
    for (; step > 0; step /= 2) {
        const int next = pos + step;
        if (next <= Size() && tree_[static_cast<std::size_t>(next - 1)] <= remaining) {
            pos = next;
            remaining -= tree_[static_cast<std::size_t>(next - 1)];
        }
    }
    return pos;
}

int VisibilityIndex::NextVisible(int i) const {
    if (i + 1 >= Size()) return -1;
    // The count of visible items up to and including i is the ordinal of the next one. If none
    // follows, it equals the total and NthVisible answers -1.
    return NthVisible(VisibleBefore(i + 1));
}

int VisibilityIndex::PreviousVisible(int i) const {
    if (i <= 0) return -1;
    // An index past the end is treated as the end, so the result is then the last visible item.
    const int before = VisibleBefore(i < Size() ? i : Size());
    return before > 0 ? NthVisible(before - 1) : -1;
}

}  // namespace System::Windows::Forms::Detail

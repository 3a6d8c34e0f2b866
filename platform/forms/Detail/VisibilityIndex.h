#pragma once
// A count of visible items over a long sequence (the rows of a grid), kept
// in a binary indexed tree so that "how many visible items lie before i",
// "which item is the k-th visible one" and the neighbouring visible items
// cost O(log n) whatever the length. Appending is O(log n); inserting or
// removing in the middle rebuilds the tree in O(n).
#include <cstdint>
#include <vector>

namespace System::Windows::Forms::Detail {

class VisibilityIndex {
public:
    int Size() const { return static_cast<int>(visible_.size()); }
    // The number of visible items.
    int VisibleCount() const { return total_; }
    bool IsVisible(int i) const { return visible_[static_cast<std::size_t>(i)] != 0; }

    void Append(bool visible);
    void Insert(int i, bool visible);
    void Remove(int i);
    void Clear();
    void SetVisible(int i, bool visible);

    // Visible items in [0, i).
    int VisibleBefore(int i) const;
    // The index of the visible item with ordinal k (0-based); -1 when k is
    // outside 0 .. VisibleCount() - 1.
    int NthVisible(int k) const;
    // The first visible item after i (or before i); -1 when there is none.
    int NextVisible(int i) const;
    int PreviousVisible(int i) const;

private:
    void Rebuild();

    std::vector<std::uint8_t> visible_;
    std::vector<int> tree_;  // 1-based Fenwick tree over visible_
    int total_ = 0;
};

}  // namespace System::Windows::Forms::Detail

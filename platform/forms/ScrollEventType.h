#pragma once
// What kind of scroll action a Scroll event reports.
namespace System::Windows::Forms {

enum class ScrollEventType : int {
    SmallDecrement = 0,
    SmallIncrement = 1,
    LargeDecrement = 2,
    LargeIncrement = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    First = 6,
    Last = 7,
    EndScroll = 8,
};

}  // namespace System::Windows::Forms

/*
 * Serves every metric from one process-wide set of values behind one mutex. Each getter and setter
 * names its metric with a pointer to member and hands it to Read or Write, which hold the lock for
 * that single value. ResetAll and SystemInformationScope copy or replace the whole set under the
 * same lock. Two getters called in a row are therefore two separate reads, and another thread may
 * write between them.
 */
#include "platform/forms/SystemInformation.h"

#include <mutex>
#include <string>

#include "platform/system/Exception.h"

namespace System::Windows::Forms {

using System::Drawing::Size;

// The metrics with their defaults. A mutex keeps reads from other threads
// clean and lets a Size change as one value.
struct SystemInformationScope::Values {
    int vScrollWidth = 17;
    int hScrollHeight = 17;
    int vScrollArrowHeight = 17;
    int hScrollArrowWidth = 17;
    int doubleClickTime = 500;
    Size doubleClickSize{4, 4};
    int hoverTime = 400;
    Size hoverSize{4, 4};
    int wheelLines = 3;
    int wheelDelta = 120;
    Size border3D{2, 2};
    Size border{1, 1};
    int caretBlink = 530;
    Size drag{4, 4};
};

namespace {

using Values = SystemInformationScope::Values;

// The mutex is not recursive: code that holds it must not call Read, Write or a public accessor,
// or it would deadlock.
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
// Hands out the live set, so the caller must hold Mutex() for as long as it uses the reference.
// Being a local static, the set is built on first use.
Values& Current() {
    static Values v;
    return v;
}

// The result is copied before the lock is released, so both halves of a Size come from the same
// write.
template <class T>
T Read(T Values::*field) {
    std::lock_guard lock(Mutex());
    return Current().*field;
}

void RequireAtLeast(int value, int minimum) {
    if (value < minimum)
        throw ArgumentOutOfRangeException("value", "Value of '" + std::to_string(value) +
                                                       "' is not valid. It must be at least " +
                                                       std::to_string(minimum) + ".");
}

// The check runs before the lock is taken, so a refused value throws and leaves the metric as it
// was.
void Write(int Values::*field, int value, int minimum = 0) {
    RequireAtLeast(value, minimum);
    std::lock_guard lock(Mutex());
    Current().*field = value;
}

// Both dimensions are checked before anything is stored: {5, -1} throws and the old width stays
// too.
void Write(Size Values::*field, Size value) {
    RequireAtLeast(value.Width, 0);
    RequireAtLeast(value.Height, 0);
    std::lock_guard lock(Mutex());
    Current().*field = value;
}

}  // namespace

int SystemInformation::GetVerticalScrollBarWidth() { return Read(&Values::vScrollWidth); }
void SystemInformation::SetVerticalScrollBarWidth(int v) { Write(&Values::vScrollWidth, v); }
int SystemInformation::GetHorizontalScrollBarHeight() { return Read(&Values::hScrollHeight); }
void SystemInformation::SetHorizontalScrollBarHeight(int v) { Write(&Values::hScrollHeight, v); }
int SystemInformation::GetVerticalScrollBarArrowHeight() { return Read(&Values::vScrollArrowHeight); }
void SystemInformation::SetVerticalScrollBarArrowHeight(int v) { Write(&Values::vScrollArrowHeight, v); }
int SystemInformation::GetHorizontalScrollBarArrowWidth() { return Read(&Values::hScrollArrowWidth); }
void SystemInformation::SetHorizontalScrollBarArrowWidth(int v) { Write(&Values::hScrollArrowWidth, v); }
int SystemInformation::GetDoubleClickTime() { return Read(&Values::doubleClickTime); }
void SystemInformation::SetDoubleClickTime(int v) { Write(&Values::doubleClickTime, v); }
Size SystemInformation::GetDoubleClickSize() { return Read(&Values::doubleClickSize); }
void SystemInformation::SetDoubleClickSize(Size v) { Write(&Values::doubleClickSize, v); }
int SystemInformation::GetMouseHoverTime() { return Read(&Values::hoverTime); }
void SystemInformation::SetMouseHoverTime(int v) { Write(&Values::hoverTime, v); }
Size SystemInformation::GetMouseHoverSize() { return Read(&Values::hoverSize); }
void SystemInformation::SetMouseHoverSize(Size v) { Write(&Values::hoverSize, v); }
int SystemInformation::GetMouseWheelScrollLines() { return Read(&Values::wheelLines); }
// -1 is the platform's "scroll one page per notch".
void SystemInformation::SetMouseWheelScrollLines(int v) { Write(&Values::wheelLines, v, -1); }
int SystemInformation::GetMouseWheelScrollDelta() { return Read(&Values::wheelDelta); }
// A minimum of 1 keeps the delta usable as a divisor.
void SystemInformation::SetMouseWheelScrollDelta(int v) { Write(&Values::wheelDelta, v, 1); }
Size SystemInformation::GetBorder3DSize() { return Read(&Values::border3D); }
void SystemInformation::SetBorder3DSize(Size v) { Write(&Values::border3D, v); }
Size SystemInformation::GetBorderSize() { return Read(&Values::border); }
void SystemInformation::SetBorderSize(Size v) { Write(&Values::border, v); }
int SystemInformation::GetCaretBlinkTime() { return Read(&Values::caretBlink); }
void SystemInformation::SetCaretBlinkTime(int v) { Write(&Values::caretBlink, v); }
Size SystemInformation::GetDragSize() { return Read(&Values::drag); }
void SystemInformation::SetDragSize(Size v) { Write(&Values::drag, v); }

void SystemInformation::ResetAll() {
    std::lock_guard lock(Mutex());
    // The defaults come from the member initializers of Values, so a new metric is covered here
    // without a change.
    Current() = Values{};
}

SystemInformationScope::SystemInformationScope() {
    std::lock_guard lock(Mutex());
    saved_ = std::make_unique<Values>(Current());
}

SystemInformationScope::~SystemInformationScope() {
    std::lock_guard lock(Mutex());
    // Puts the whole set back, including metrics that other threads changed meanwhile. Nested
    // scopes must end in reverse order, or an older copy is overwritten by a newer one.
    Current() = *saved_;
}

}  // namespace System::Windows::Forms

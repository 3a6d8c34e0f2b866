#pragma once
// System metrics that controls size and time themselves by. Each value has a
// static setter so that tests (and applications) can pin it;
// SystemInformationScope restores every value when it ends.
#include <memory>

#include "platform/drawing/Size.h"

namespace System::Windows::Forms {

class SystemInformation {
public:
    SystemInformation() = delete;

    static int GetVerticalScrollBarWidth();
    static void SetVerticalScrollBarWidth(int value);
    static int GetHorizontalScrollBarHeight();
    static void SetHorizontalScrollBarHeight(int value);
    // Width of the arrow buttons of a vertical bar / height of a horizontal one.
    static int GetVerticalScrollBarArrowHeight();
    static void SetVerticalScrollBarArrowHeight(int value);
    static int GetHorizontalScrollBarArrowWidth();
    static void SetHorizontalScrollBarArrowWidth(int value);
    // Milliseconds between the clicks of a double click.
    static int GetDoubleClickTime();
    static void SetDoubleClickTime(int value);
    // The rectangle the second click of a double click must fall in.
    static System::Drawing::Size GetDoubleClickSize();
    static void SetDoubleClickSize(System::Drawing::Size value);
    // Milliseconds the pointer rests before MouseHover.
    static int GetMouseHoverTime();
    static void SetMouseHoverTime(int value);
    static System::Drawing::Size GetMouseHoverSize();
    static void SetMouseHoverSize(System::Drawing::Size value);
    // Lines scrolled per wheel notch.
    static int GetMouseWheelScrollLines();
    static void SetMouseWheelScrollLines(int value);
    // The wheel delta of one notch.
    static int GetMouseWheelScrollDelta();
    static void SetMouseWheelScrollDelta(int value);
    // Thickness of a 3-D border (WS_EX_CLIENTEDGE) and of a flat border.
    static System::Drawing::Size GetBorder3DSize();
    static void SetBorder3DSize(System::Drawing::Size value);
    static System::Drawing::Size GetBorderSize();
    static void SetBorderSize(System::Drawing::Size value);
    // Milliseconds of one caret blink phase.
    static int GetCaretBlinkTime();
    static void SetCaretBlinkTime(int value);
    // Pixels the pointer must move with a button down before a drag starts.
    static System::Drawing::Size GetDragSize();
    static void SetDragSize(System::Drawing::Size value);

    // Restores every value to its default.
    static void ResetAll();
};

// Keeps a copy of every value and puts it back on destruction.
class SystemInformationScope {
public:
    SystemInformationScope();
    ~SystemInformationScope();
    SystemInformationScope(const SystemInformationScope&) = delete;
    SystemInformationScope& operator=(const SystemInformationScope&) = delete;

    struct Values;  // the full set of metrics (defined with the metrics)

private:
    std::unique_ptr<Values> saved_;
};

}  // namespace System::Windows::Forms

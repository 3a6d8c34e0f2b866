// System metrics: defaults, pinning them for a scope, and rejected values.
#include <gtest/gtest.h>

#include "platform/forms/SystemInformation.h"
#include "platform/system/Exception.h"

using namespace System::Windows::Forms;
using System::Drawing::Size;

// Runs each int metric through one cycle: read the default, change it inside a
// SystemInformationScope, try a bad value, then read again once the scope has closed. The
// double-click size, a Size and not an int, gets the same cycle by hand afterwards.
TEST(SystemMetrics, DefaultsCanBePinnedForAScopeAndComeBack) {
    struct Case {
        const char* name;
        int (*get)();
        void (*set)(int);
        int def;
    };
    // The getter and setter in a row must belong to the same metric, since the loop reads back
    // through one what it wrote through the other.
    const Case cases[] = {
        {"VerticalScrollBarWidth", SystemInformation::GetVerticalScrollBarWidth,
         SystemInformation::SetVerticalScrollBarWidth, 17},
        {"HorizontalScrollBarHeight", SystemInformation::GetHorizontalScrollBarHeight,
         SystemInformation::SetHorizontalScrollBarHeight, 17},
        {"DoubleClickTime", SystemInformation::GetDoubleClickTime, SystemInformation::SetDoubleClickTime, 500},
        {"MouseHoverTime", SystemInformation::GetMouseHoverTime, SystemInformation::SetMouseHoverTime, 400},
        {"MouseWheelScrollLines", SystemInformation::GetMouseWheelScrollLines,
         SystemInformation::SetMouseWheelScrollLines, 3},
        {"MouseWheelScrollDelta", SystemInformation::GetMouseWheelScrollDelta,
         SystemInformation::SetMouseWheelScrollDelta, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.get(), c.def);
        {
            SystemInformationScope scope;
            // Adding 5 keeps the new value distinct from the default (17 becomes 22), so a setter
            // without effect would fail here.
            c.set(c.def + 5);
            EXPECT_EQ(c.get(), c.def + 5);
            // The bad value is -2 because -1 is legal for MouseWheelScrollLines.
            EXPECT_THROW(c.set(-2), System::ArgumentOutOfRangeException);
            // A rejected set must leave the earlier value in place.
            EXPECT_EQ(c.get(), c.def + 5);
        }
        EXPECT_EQ(c.get(), c.def);
    }
    EXPECT_EQ(SystemInformation::GetDoubleClickSize(), Size(4, 4));
    {
        SystemInformationScope scope;
        SystemInformation::SetDoubleClickSize({10, 2});
        EXPECT_EQ(SystemInformation::GetDoubleClickSize(), Size(10, 2));
        // One negative component is enough for rejection.
        EXPECT_THROW(SystemInformation::SetDoubleClickSize({-1, 2}), System::ArgumentOutOfRangeException);
        SystemInformation::SetMouseWheelScrollLines(-1);  // one page per notch
        EXPECT_THROW(SystemInformation::SetMouseWheelScrollDelta(0), System::ArgumentOutOfRangeException);
    }
    EXPECT_EQ(SystemInformation::GetDoubleClickSize(), Size(4, 4));
    // The scope above changed two metrics, and both must come back.
    EXPECT_EQ(SystemInformation::GetMouseWheelScrollLines(), 3);
}

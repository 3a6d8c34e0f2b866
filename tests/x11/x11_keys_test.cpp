// X key symbols and modifier state to Keys, and the text a key types.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/x11/X11Keys.h"

// Xlib last: its macros clash with names of the forms layer.
#include <X11/X.h>
#include <X11/keysym.h>

using System::Windows::Forms::Keys;
using System::Windows::Forms::X11Keys;

namespace {

TEST(X11Keys, KeySymbolsMapToKeyCodes) {
    struct Case {
        unsigned long keysym;
        Keys key;
    };
    const Case cases[] = {
        {XK_a, Keys::A},
        {XK_Z, Keys::Z},
        {XK_5, Keys::D5},
        {XK_KP_7, Keys::NumPad7},
        {XK_KP_Home, Keys::Home},
        {XK_F12, Keys::F12},
        {XK_Return, Keys::Return},
        {XK_KP_Enter, Keys::Return},
        {XK_ISO_Left_Tab, Keys::Tab},
        {XK_Prior, Keys::PageUp},
        {XK_Down, Keys::Down},
        {XK_Shift_R, Keys::ShiftKey},
        {XK_Control_L, Keys::ControlKey},
        {XK_Alt_L, Keys::Menu},
        {XK_comma, Keys::Oemcomma},
        {XK_exclam, Keys{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(X11Keys::FromKeySym(c.keysym)), static_cast<int>(c.key)) << std::hex << c.keysym;
    EXPECT_TRUE(X11Keys::IsKeypad(XK_KP_7));
    EXPECT_FALSE(X11Keys::IsKeypad(XK_7));
}

TEST(X11Keys, ModifiersAndTypedText) {
    EXPECT_EQ(X11Keys::ModifiersFromState(ShiftMask | Mod1Mask | Button1Mask), Keys::Shift | Keys::Alt);
    EXPECT_EQ(X11Keys::ModifierOfKey(Keys::ControlKey), Keys::Control);
    EXPECT_EQ(X11Keys::TextOf(XK_eacute, "\xE9", 1), "\xC3\xA9");   // Latin-1 to UTF-8
    EXPECT_EQ(X11Keys::TextOf(0x010020AC, "", 0), "\xE2\x82\xAC");  // a Unicode key symbol
    EXPECT_EQ(X11Keys::TextOf(XK_Delete, "\x7F", 1), "");           // Delete types nothing
    EXPECT_EQ(X11Keys::TextOf(XK_Return, "\r", 1), "\r");
}

}  // namespace

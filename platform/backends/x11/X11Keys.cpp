#include "platform/backends/x11/X11Keys.h"

#include "platform/forms/Detail/Utf8.h"

// Xlib's headers come last: they define macros (None, KeyPress, ...) that
// would clash with names of the forms layer.
#include <X11/X.h>
#include <X11/keysym.h>

namespace System::Windows::Forms {

namespace {

constexpr Keys kNoKey{};

Keys Offset(Keys first, unsigned long index) {
    return static_cast<Keys>(static_cast<int>(first) + static_cast<int>(index));
}

struct KeySymKey {
    unsigned long keysym;
    Keys key;
};

constexpr KeySymKey kTable[] = {
    {XK_BackSpace, Keys::Back},
    {XK_Tab, Keys::Tab},
    {XK_ISO_Left_Tab, Keys::Tab},
    {XK_Linefeed, Keys::LineFeed},
    {XK_Clear, Keys::Clear},
    {XK_Return, Keys::Return},
    {XK_Pause, Keys::Pause},
    {XK_Scroll_Lock, Keys::Scroll},
    {XK_Sys_Req, Keys::PrintScreen},
    {XK_Escape, Keys::Escape},
    {XK_Delete, Keys::Delete},
    {XK_Home, Keys::Home},
    {XK_Left, Keys::Left},
    {XK_Up, Keys::Up},
    {XK_Right, Keys::Right},
    {XK_Down, Keys::Down},
    {XK_Prior, Keys::PageUp},
    {XK_Next, Keys::PageDown},
    {XK_End, Keys::End},
    {XK_Begin, Keys::Clear},
    {XK_Select, Keys::Select},
    {XK_Print, Keys::PrintScreen},
    {XK_Execute, Keys::Execute},
    {XK_Insert, Keys::Insert},
    {XK_Menu, Keys::Apps},
    {XK_Cancel, Keys::Cancel},
    {XK_Help, Keys::Help},
    {XK_Break, Keys::Cancel},
    {XK_Num_Lock, Keys::NumLock},
    {XK_KP_Space, Keys::Space},
    {XK_KP_Tab, Keys::Tab},
    {XK_KP_Enter, Keys::Return},
    {XK_KP_Home, Keys::Home},
    {XK_KP_Left, Keys::Left},
    {XK_KP_Up, Keys::Up},
    {XK_KP_Right, Keys::Right},
    {XK_KP_Down, Keys::Down},
    {XK_KP_Prior, Keys::PageUp},
    {XK_KP_Next, Keys::PageDown},
    {XK_KP_End, Keys::End},
    {XK_KP_Begin, Keys::Clear},
    {XK_KP_Insert, Keys::Insert},
    {XK_KP_Delete, Keys::Delete},
    {XK_KP_Equal, Keys::Oemplus},
    {XK_KP_Multiply, Keys::Multiply},
    {XK_KP_Add, Keys::Add},
    {XK_KP_Separator, Keys::Separator},
    {XK_KP_Subtract, Keys::Subtract},
    {XK_KP_Decimal, Keys::Decimal},
    {XK_KP_Divide, Keys::Divide},
    {XK_Shift_L, Keys::ShiftKey},
    {XK_Shift_R, Keys::ShiftKey},
    {XK_Control_L, Keys::ControlKey},
    {XK_Control_R, Keys::ControlKey},
    {XK_Caps_Lock, Keys::CapsLock},
    {XK_Shift_Lock, Keys::CapsLock},
    {XK_Meta_L, Keys::Menu},
    {XK_Meta_R, Keys::Menu},
    {XK_Alt_L, Keys::Menu},
    {XK_Alt_R, Keys::Menu},
    {XK_Super_L, Keys::LWin},
    {XK_Super_R, Keys::RWin},
    {XK_space, Keys::Space},
    {XK_semicolon, Keys::OemSemicolon},
    {XK_colon, Keys::OemSemicolon},
    {XK_equal, Keys::Oemplus},
    {XK_plus, Keys::Oemplus},
    {XK_comma, Keys::Oemcomma},
    {XK_minus, Keys::OemMinus},
    {XK_underscore, Keys::OemMinus},
    {XK_period, Keys::OemPeriod},
    {XK_slash, Keys::OemQuestion},
    {XK_question, Keys::OemQuestion},
    {XK_grave, Keys::Oemtilde},
    {XK_asciitilde, Keys::Oemtilde},
    {XK_bracketleft, Keys::OemOpenBrackets},
    {XK_braceleft, Keys::OemOpenBrackets},
    {XK_backslash, Keys::OemPipe},
    {XK_bar, Keys::OemPipe},
    {XK_bracketright, Keys::OemCloseBrackets},
    {XK_braceright, Keys::OemCloseBrackets},
    {XK_apostrophe, Keys::OemQuotes},
    {XK_quotedbl, Keys::OemQuotes},
    {XK_less, Keys::OemBackslash},
    {XK_greater, Keys::OemBackslash},
};

}  // namespace

Keys X11Keys::FromKeySym(unsigned long keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return Offset(Keys::A, keysym - XK_a);
    if (keysym >= XK_A && keysym <= XK_Z) return Offset(Keys::A, keysym - XK_A);
    if (keysym >= XK_0 && keysym <= XK_9) return Offset(Keys::D0, keysym - XK_0);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return Offset(Keys::NumPad0, keysym - XK_KP_0);
    if (keysym >= XK_F1 && keysym <= XK_F24) return Offset(Keys::F1, keysym - XK_F1);
    for (const KeySymKey& k : kTable)
        if (k.keysym == keysym) return k.key;
    return kNoKey;
}

bool X11Keys::IsKeypad(unsigned long keysym) { return keysym >= XK_KP_Space && keysym <= XK_KP_Equal; }

Keys X11Keys::ModifiersFromState(unsigned int state) {
    Keys m = kNoKey;
    if (state & ShiftMask) m |= Keys::Shift;
    if (state & ControlMask) m |= Keys::Control;
    if (state & Mod1Mask) m |= Keys::Alt;
    return m;
}

Keys X11Keys::ModifierOfKey(Keys keyCode) {
    switch (keyCode) {
        case Keys::ShiftKey: return Keys::Shift;
        case Keys::ControlKey: return Keys::Control;
        case Keys::Menu: return Keys::Alt;
        default: return kNoKey;
    }
}

std::string X11Keys::TextOf(unsigned long keysym, const char* latin1, int length) {
    std::string out;
    if (keysym == XK_Delete || keysym == XK_KP_Delete) return out;
    if (length > 0) {
        for (int i = 0; i < length; ++i) Detail::AppendUtf8(out, static_cast<unsigned char>(latin1[i]));
        return out;
    }
    // Key symbols 0x01000000 + U name Unicode characters directly.
    if (keysym >= 0x01000100 && keysym <= 0x0110FFFF)
        Detail::AppendUtf8(out, static_cast<char32_t>(keysym - 0x01000000));
    return out;
}

}  // namespace System::Windows::Forms

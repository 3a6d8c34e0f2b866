/*
 * Supplies the numeric vocabulary shared by the handle table and the window procedures it calls:
 * message numbers, style bits, window-long indexes, scroll-bar codes and input flags. Some groups
 * are bit flags to be combined and masked, others are plain codes to be compared for equality, and
 * several names share one value. The functions at the end pack two 16-bit words into a message
 * parameter and take them out again, with or without sign. Everything is constexpr, so it can be
 * used in case labels and constant expressions.
 */
#pragma once
// Window message, style, scroll-bar and window-long constants of the native
// window layer, with the word-packing helpers that message parameters use.
// All helpers work on unsigned values and convert back with the modular
// conversions of C++20, so no value (however large or negative) overflows.
#include <cstdint>

#include "platform/system/IntPtr.h"

namespace System::Native {

// ---- Window messages -------------------------------------------------------
inline constexpr int WM_NULL = 0x0000;
inline constexpr int WM_CREATE = 0x0001;
inline constexpr int WM_DESTROY = 0x0002;
inline constexpr int WM_MOVE = 0x0003;
inline constexpr int WM_SIZE = 0x0005;
inline constexpr int WM_ACTIVATE = 0x0006;
inline constexpr int WM_SETFOCUS = 0x0007;
inline constexpr int WM_KILLFOCUS = 0x0008;
inline constexpr int WM_ENABLE = 0x000A;
// HandleTable also acts on this message itself: a wParam of 0 turns the stored redraw flag off and
// any other value turns it on, before the window procedure runs.
inline constexpr int WM_SETREDRAW = 0x000B;
inline constexpr int WM_SETTEXT = 0x000C;
inline constexpr int WM_GETTEXT = 0x000D;
inline constexpr int WM_GETTEXTLENGTH = 0x000E;
inline constexpr int WM_PAINT = 0x000F;
inline constexpr int WM_CLOSE = 0x0010;
// On the platform this ends a thread's message loop and is not dispatched to a window procedure.
inline constexpr int WM_QUIT = 0x0012;
inline constexpr int WM_ERASEBKGND = 0x0014;
inline constexpr int WM_SHOWWINDOW = 0x0018;
inline constexpr int WM_SETCURSOR = 0x0020;
inline constexpr int WM_MOUSEACTIVATE = 0x0021;
inline constexpr int WM_WINDOWPOSCHANGING = 0x0046;
inline constexpr int WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr int WM_CONTEXTMENU = 0x007B;
inline constexpr int WM_STYLECHANGING = 0x007C;
inline constexpr int WM_STYLECHANGED = 0x007D;
inline constexpr int WM_NCCREATE = 0x0081;
inline constexpr int WM_NCDESTROY = 0x0082;
inline constexpr int WM_NCCALCSIZE = 0x0083;
inline constexpr int WM_NCHITTEST = 0x0084;
inline constexpr int WM_NCPAINT = 0x0085;
inline constexpr int WM_NCACTIVATE = 0x0086;
inline constexpr int WM_GETDLGCODE = 0x0087;
inline constexpr int WM_NCMOUSEMOVE = 0x00A0;
// Non-client mouse messages lie 0x160 below their client counterparts: 0x00A1 + 0x160 = 0x0201,
// WM_LBUTTONDOWN. The rest of the group is declared further down, in the input section.
inline constexpr int WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr int WM_NCLBUTTONUP = 0x00A2;
inline constexpr int WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr int WM_KEYDOWN = 0x0100;
inline constexpr int WM_KEYUP = 0x0101;
inline constexpr int WM_CHAR = 0x0102;
// The system key messages are the plain ones plus 4: 0x0100 becomes 0x0104, 0x0101 becomes 0x0105
// and 0x0102 becomes 0x0106.
inline constexpr int WM_SYSKEYDOWN = 0x0104;
inline constexpr int WM_SYSKEYUP = 0x0105;
inline constexpr int WM_SYSCHAR = 0x0106;
inline constexpr int WM_COMMAND = 0x0111;
inline constexpr int WM_SYSCOMMAND = 0x0112;
inline constexpr int WM_TIMER = 0x0113;
inline constexpr int WM_HSCROLL = 0x0114;
inline constexpr int WM_VSCROLL = 0x0115;
// Lower bound for range tests on mouse messages. It equals WM_MOUSEMOVE, so the two cannot both be
// case labels in one switch.
inline constexpr int WM_MOUSEFIRST = 0x0200;
inline constexpr int WM_MOUSEMOVE = 0x0200;
// Each button has three consecutive numbers for down, up and double click. Left, right and middle
// follow one another directly, but the X buttons start at 0x020B because 0x020A is the wheel.
inline constexpr int WM_LBUTTONDOWN = 0x0201;
inline constexpr int WM_LBUTTONUP = 0x0202;
inline constexpr int WM_LBUTTONDBLCLK = 0x0203;
inline constexpr int WM_RBUTTONDOWN = 0x0204;
inline constexpr int WM_RBUTTONUP = 0x0205;
inline constexpr int WM_RBUTTONDBLCLK = 0x0206;
inline constexpr int WM_MBUTTONDOWN = 0x0207;
inline constexpr int WM_MBUTTONUP = 0x0208;
inline constexpr int WM_MBUTTONDBLCLK = 0x0209;
inline constexpr int WM_MOUSEWHEEL = 0x020A;
inline constexpr int WM_XBUTTONDOWN = 0x020B;
inline constexpr int WM_XBUTTONUP = 0x020C;
inline constexpr int WM_XBUTTONDBLCLK = 0x020D;
inline constexpr int WM_MOUSEHWHEEL = 0x020E;
// Inclusive upper bound of the same range. WM_CAPTURECHANGED, WM_MOUSEHOVER and WM_MOUSELEAVE lie
// outside it and need tests of their own.
inline constexpr int WM_MOUSELAST = 0x020E;
inline constexpr int WM_CAPTURECHANGED = 0x0215;
inline constexpr int WM_MOUSEHOVER = 0x02A1;
inline constexpr int WM_MOUSELEAVE = 0x02A3;
inline constexpr int WM_PRINT = 0x0317;
inline constexpr int WM_PRINTCLIENT = 0x0318;
// Numbers from here up to 0x7FFF are for messages private to a window class; those from WM_APP on
// are for the application.
inline constexpr int WM_USER = 0x0400;
inline constexpr int WM_APP = 0x8000;

// ---- Window styles (GWL_STYLE) --------------------------------------------
// Styles are 32-bit LONG values; WS_POPUP is the sign bit.
inline constexpr std::int32_t WS_OVERLAPPED = 0x00000000;
// 0x80000000 does not fit a signed 32-bit value, so the unsigned literal is converted and yields
// -2147483648. Test the bit with & and != 0, since a test for > 0 fails on it.
inline constexpr std::int32_t WS_POPUP = static_cast<std::int32_t>(0x80000000u);
inline constexpr std::int32_t WS_CHILD = 0x40000000;
inline constexpr std::int32_t WS_MINIMIZE = 0x20000000;
// ShowScrollBar switches this bit for SB_CTL, where the window is itself the scroll bar.
inline constexpr std::int32_t WS_VISIBLE = 0x10000000;
inline constexpr std::int32_t WS_DISABLED = 0x08000000;
inline constexpr std::int32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr std::int32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr std::int32_t WS_MAXIMIZE = 0x01000000;
// Two bits, equal to WS_BORDER | WS_DLGFRAME. A window has a caption only if both are set, so
// compare (style & WS_CAPTION) with WS_CAPTION; a non-zero result alone may mean just a border.
inline constexpr std::int32_t WS_CAPTION = 0x00C00000;
inline constexpr std::int32_t WS_BORDER = 0x00800000;
inline constexpr std::int32_t WS_DLGFRAME = 0x00400000;
// This bit and WS_HSCROLL are rewritten by SetScrollInfo and ShowScrollBar, so a style value saved
// earlier and stored back can undo a bar's visibility.
inline constexpr std::int32_t WS_VSCROLL = 0x00200000;
inline constexpr std::int32_t WS_HSCROLL = 0x00100000;
inline constexpr std::int32_t WS_SYSMENU = 0x00080000;
inline constexpr std::int32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::int32_t WS_GROUP = 0x00020000;
inline constexpr std::int32_t WS_TABSTOP = 0x00010000;
// Same bit as WS_GROUP, just as WS_MAXIMIZEBOX is the same as WS_TABSTOP. The meaning depends on
// the kind of window: the box styles apply to framed windows, the other two to controls in a
// dialog.
inline constexpr std::int32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::int32_t WS_MAXIMIZEBOX = 0x00010000;

// ---- Extended window styles (GWL_EXSTYLE) ---------------------------------
inline constexpr std::int32_t WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr std::int32_t WS_EX_NOPARENTNOTIFY = 0x00000004;
inline constexpr std::int32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr std::int32_t WS_EX_ACCEPTFILES = 0x00000010;
inline constexpr std::int32_t WS_EX_TRANSPARENT = 0x00000020;
inline constexpr std::int32_t WS_EX_MDICHILD = 0x00000040;
inline constexpr std::int32_t WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr std::int32_t WS_EX_WINDOWEDGE = 0x00000100;
inline constexpr std::int32_t WS_EX_CLIENTEDGE = 0x00000200;
inline constexpr std::int32_t WS_EX_CONTEXTHELP = 0x00000400;
inline constexpr std::int32_t WS_EX_RIGHT = 0x00001000;
inline constexpr std::int32_t WS_EX_RTLREADING = 0x00002000;
inline constexpr std::int32_t WS_EX_LEFTSCROLLBAR = 0x00004000;
// Extended styles reuse the numbers of ordinary ones, this one that of WS_TABSTOP, so the two sets
// must stay in their separate longs and never be combined.
inline constexpr std::int32_t WS_EX_CONTROLPARENT = 0x00010000;
inline constexpr std::int32_t WS_EX_STATICEDGE = 0x00020000;
inline constexpr std::int32_t WS_EX_APPWINDOW = 0x00040000;
inline constexpr std::int32_t WS_EX_LAYERED = 0x00080000;
inline constexpr std::int32_t WS_EX_LAYOUTRTL = 0x00400000;
inline constexpr std::int32_t WS_EX_COMPOSITED = 0x02000000;
inline constexpr std::int32_t WS_EX_NOACTIVATE = 0x08000000;

// ---- Window longs ----------------------------------------------------------
inline constexpr int GWL_WNDPROC = -4;
inline constexpr int GWL_HINSTANCE = -6;
inline constexpr int GWL_HWNDPARENT = -8;
// HandleTable keeps storage for this index and the three after it. The indexes above read as 0
// there, and writes to them are ignored.
inline constexpr int GWL_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWL_USERDATA = -21;

// ---- Scroll bars -----------------------------------------------------------
inline constexpr int SB_HORZ = 0;
// The values 0, 1 and 2 also serve as array indexes for the per-bar state in HandleTable, so they
// must stay consecutive from 0.
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
// Means the horizontal and vertical bars together, not the control. As an index it would lie one
// past the last bar, so only ShowScrollBar and EnableScrollBar accept it.
inline constexpr int SB_BOTH = 3;

// Scroll commands, the low word of WM_HSCROLL / WM_VSCROLL's wParam.
inline constexpr int SB_LINEUP = 0;
// Horizontal and vertical commands share their values; whether 0 means left or up follows from the
// message, WM_HSCROLL or WM_VSCROLL.
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_PAGERIGHT = 3;
// With this command and SB_THUMBTRACK the high word of wParam carries the position, which is
// limited to 16 bits; GetScrollInfo with SIF_TRACKPOS gives the full 32-bit value.
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_LEFT = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_RIGHT = 7;
inline constexpr int SB_ENDSCROLL = 8;

// SCROLLINFO::fMask flags.
inline constexpr std::uint32_t SIF_RANGE = 0x0001;
inline constexpr std::uint32_t SIF_PAGE = 0x0002;
inline constexpr std::uint32_t SIF_POS = 0x0004;
// An instruction to SetScrollInfo, not a field: a bar with nothing to scroll is disabled instead
// of hidden. It is therefore left out of SIF_ALL.
inline constexpr std::uint32_t SIF_DISABLENOSCROLL = 0x0008;
// Selects a field for reading only; SetScrollInfo does not look at it, and SetScrollTrackPos
// stores the value instead.
inline constexpr std::uint32_t SIF_TRACKPOS = 0x0010;
inline constexpr std::uint32_t SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// EnableScrollBar arrows.
inline constexpr int ESB_ENABLE_BOTH = 0x0000;
// Set bits mean disabled arrows, so 0 is fully enabled and 0x0001 | 0x0002 gives ESB_DISABLE_BOTH.
// The left and up names share one bit, as do right and down, because each bar has only two arrows.
inline constexpr int ESB_DISABLE_LTUP = 0x0001;
inline constexpr int ESB_DISABLE_LEFT = 0x0001;
inline constexpr int ESB_DISABLE_UP = 0x0001;
inline constexpr int ESB_DISABLE_RTDN = 0x0002;
inline constexpr int ESB_DISABLE_RIGHT = 0x0002;
inline constexpr int ESB_DISABLE_DOWN = 0x0002;
inline constexpr int ESB_DISABLE_BOTH = 0x0003;

// Mouse key state flags in the low word of mouse messages' wParam.
inline constexpr int MK_LBUTTON = 0x0001;
// Independent bits, so several can be set at once: left button with Control held is 0x0001 |
// 0x0008 = 0x0009.
inline constexpr int MK_RBUTTON = 0x0002;
inline constexpr int MK_SHIFT = 0x0004;
inline constexpr int MK_CONTROL = 0x0008;
inline constexpr int MK_MBUTTON = 0x0010;
inline constexpr int MK_XBUTTON1 = 0x0020;
inline constexpr int MK_XBUTTON2 = 0x0040;

// One notch of the mouse wheel.
inline constexpr int WHEEL_DELTA = 120;

// ---- Input (mouse in the non-client area, dialog codes, hit-test codes) ----
inline constexpr int WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr int WM_NCRBUTTONUP = 0x00A5;
inline constexpr int WM_NCRBUTTONDBLCLK = 0x00A6;
inline constexpr int WM_NCMBUTTONDOWN = 0x00A7;
inline constexpr int WM_NCMBUTTONUP = 0x00A8;
inline constexpr int WM_NCMBUTTONDBLCLK = 0x00A9;
inline constexpr int WM_NCXBUTTONDOWN = 0x00AB;
inline constexpr int WM_NCXBUTTONUP = 0x00AC;
inline constexpr int WM_NCXBUTTONDBLCLK = 0x00AD;
inline constexpr int WM_DEADCHAR = 0x0103;
// The high word of an X-button message's wParam.
inline constexpr int XBUTTON1 = 0x0001;
// These number the button that caused the message and differ from the MK_XBUTTON1 and MK_XBUTTON2
// bits in the low word, which tell what is being held down.
inline constexpr int XBUTTON2 = 0x0002;
// What a control answers to WM_GETDLGCODE: the keys it handles itself.
inline constexpr int DLGC_WANTARROWS = 0x0001;
inline constexpr int DLGC_WANTTAB = 0x0002;
inline constexpr int DLGC_WANTALLKEYS = 0x0004;
// Same bit as DLGC_WANTALLKEYS, so an answer with it set cannot tell the two names apart.
inline constexpr int DLGC_WANTMESSAGE = 0x0004;
inline constexpr int DLGC_HASSETSEL = 0x0008;
inline constexpr int DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr int DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr int DLGC_RADIOBUTTON = 0x0040;
inline constexpr int DLGC_WANTCHARS = 0x0080;
inline constexpr int DLGC_STATIC = 0x0100;
inline constexpr int DLGC_BUTTON = 0x2000;
// Where a point falls in a window (the wParam of WM_NC mouse messages).
inline constexpr int HTNOWHERE = 0;
// Hit-test results are single codes, not flags. Compare them with ==, because 7 (HTVSCROLL)
// contains the bits of both 6 (HTHSCROLL) and 1 (HTCLIENT).
inline constexpr int HTCLIENT = 1;
inline constexpr int HTHSCROLL = 6;
inline constexpr int HTVSCROLL = 7;
inline constexpr int HTBORDER = 18;

// ---- Word packing ----------------------------------------------------------
// The low and high 16 bits of the low 32 bits of a value.
constexpr std::uint16_t LOWORD(IntPtr value) {
    return static_cast<std::uint16_t>(static_cast<std::uintptr_t>(value) & 0xFFFFu);
}
// The result is unsigned: for 0xFF880000 it is 0xFF88, or 65416. Use the signed readers below for
// coordinates and wheel deltas.
constexpr std::uint16_t HIWORD(IntPtr value) {
    return static_cast<std::uint16_t>((static_cast<std::uintptr_t>(value) >> 16) & 0xFFFFu);
}
// Two 16-bit words (each truncated to its low 16 bits) as one 32-bit LONG;
// a high word of 0x8000 or more gives a negative result, as on the platform.
constexpr std::int32_t MAKELONG(std::int64_t low, std::int64_t high) {
    // The mask keeps a negative word from spilling into the other half: -1 becomes 0xFFFF, not
    // 0xFFFFFFFF.
    const std::uint32_t lo = static_cast<std::uint32_t>(static_cast<std::uint64_t>(low) & 0xFFFFu);
    const std::uint32_t hi = static_cast<std::uint32_t>(static_cast<std::uint64_t>(high) & 0xFFFFu);
    return static_cast<std::int32_t>(lo | (hi << 16));
}
// Message parameters are zero-extended from the 32-bit word pair.
constexpr IntPtr MAKEWPARAM(std::int64_t low, std::int64_t high) {
    // Passing through uint32_t prevents sign extension on 64-bit platforms: the words 0 and 0x8000
    // give 0x80000000 instead of 0xFFFFFFFF80000000.
    return static_cast<IntPtr>(static_cast<std::uint32_t>(MAKELONG(low, high)));
}
constexpr IntPtr MAKELPARAM(std::int64_t low, std::int64_t high) {
    return static_cast<IntPtr>(static_cast<std::uint32_t>(MAKELONG(low, high)));
}
// Signed readers: coordinates and wheel deltas are signed 16-bit words.
constexpr int GET_X_LPARAM(IntPtr lParam) { return static_cast<std::int16_t>(LOWORD(lParam)); }
// The int16_t cast restores the sign, so a high word of 0xFFFB reads as -5, as happens for points
// above or left of the origin.
constexpr int GET_Y_LPARAM(IntPtr lParam) { return static_cast<std::int16_t>(HIWORD(lParam)); }
// A high word of 0xFF88 reads as -120, one notch in the negative direction.
constexpr int GET_WHEEL_DELTA_WPARAM(IntPtr wParam) { return static_cast<std::int16_t>(HIWORD(wParam)); }
// Stays unsigned because the low word holds MK_ flags, not a quantity.
constexpr int GET_KEYSTATE_WPARAM(IntPtr wParam) { return LOWORD(wParam); }

}  // namespace System::Native

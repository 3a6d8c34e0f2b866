#pragma once
// A window message as delivered to a window procedure. It sits with the
// handle table, which builds and dispatches it; its namespace stays the
// forms one, where window procedures take it.
#include "platform/system/IntPtr.h"

namespace System::Windows::Forms {

struct Message {
    IntPtr HWnd = 0;
    int Msg = 0;
    IntPtr WParam = 0;
    IntPtr LParam = 0;
    // What the window procedure answers; SendMessage returns it.
    IntPtr Result = 0;

    static Message Create(IntPtr hWnd, int msg, IntPtr wparam, IntPtr lparam) {
        Message m;
        m.HWnd = hWnd;
        m.Msg = msg;
        m.WParam = wparam;
        m.LParam = lparam;
        return m;
    }

    friend bool operator==(const Message& a, const Message& b) {
        return a.HWnd == b.HWnd && a.Msg == b.Msg && a.WParam == b.WParam && a.LParam == b.LParam &&
               a.Result == b.Result;
    }
};

}  // namespace System::Windows::Forms

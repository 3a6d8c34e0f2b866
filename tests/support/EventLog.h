/*
 * Watch attaches handlers to a control's events; each one formats a string and passes it to Add,
 * which appends it to a single list. Several controls can share one log, and the name given to
 * Watch tells their entries apart while the order between them is kept. Take empties the list, so
 * a test can check one step at a time, whereas Entries only looks.
 */
#pragma once
// Records the input and focus events of controls as short strings
// ("a.MouseDown Left 1 (5,5)", "b.GotFocus"), in the order they are raised,
// for tests that check event sequences.
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace Orva::Test {

class EventLog {
public:
    // Bits that can be combined: Mouse | Focus is 5, and All is 1 + 2 + 4. Watch takes an int
    // because such a combination has that type.
    enum What { Mouse = 1, Keyboard = 2, Focus = 4, All = 7 };

    // Subscribes to the control's events of the chosen kinds. The log must
    // outlive the control.
    void Watch(System::Windows::Forms::Control& c, const std::string& name, int what = All) {
        using namespace System::Windows::Forms;
        // The name is copied into each handler, which lives on after Watch returns. The event text
        // is kept as a bare pointer, so pass string literals only.
        auto simple = [this, name](const char* event) { return [this, name, event] { Add(name + "." + event); }; };
        auto mouse = [this, name](const char* event) {
            return [this, name, event](MouseEventArgs& e) {
                // The wheel delta is added only when it is not zero: a delta of -120 ends the
                // entry with " -120".
                Add(name + "." + event + " " + ButtonName(e.GetButton()) + " " + std::to_string(e.GetClicks()) + " (" +
                    std::to_string(e.GetX()) + "," + std::to_string(e.GetY()) + ")" +
                    (e.GetDelta() ? " " + std::to_string(e.GetDelta()) : std::string()));
            };
        };
        if (what & Mouse) {
            c.MouseEnter += simple("MouseEnter");
            c.MouseLeave += simple("MouseLeave");
            c.MouseHover += simple("MouseHover");
            c.Click += simple("Click");
            c.DoubleClick += simple("DoubleClick");
            c.MouseMove += mouse("MouseMove");
            c.MouseDown += mouse("MouseDown");
            c.MouseUp += mouse("MouseUp");
            c.MouseClick += mouse("MouseClick");
            c.MouseDoubleClick += mouse("MouseDoubleClick");
            c.MouseWheel += mouse("MouseWheel");
        }
        if (what & Keyboard) {
            c.PreviewKeyDown += [this, name](PreviewKeyDownEventArgs& e) {
                // Keys are logged as decimal numbers, not by name.
                Add(name + ".PreviewKeyDown " + std::to_string(static_cast<int>(e.GetKeyData())));
            };
            c.KeyDown += [this, name](KeyEventArgs& e) {
                Add(name + ".KeyDown " + std::to_string(static_cast<int>(e.GetKeyData())));
            };
            c.KeyUp += [this, name](KeyEventArgs& e) {
                Add(name + ".KeyUp " + std::to_string(static_cast<int>(e.GetKeyData())));
            };
            c.KeyPress += [this, name](KeyPressEventArgs& e) {
                // The character's code, so 'a' is logged as 97.
                Add(name + ".KeyPress " + std::to_string(static_cast<unsigned>(e.GetKeyChar())));
            };
        }
        if (what & Focus) {
            c.Enter += simple("Enter");
            c.Leave += simple("Leave");
            c.GotFocus += simple("GotFocus");
            c.LostFocus += simple("LostFocus");
        }
    }

    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    // The entries so far, and a fresh start.
    std::vector<std::string> Take() {
        // Swapping with an empty vector hands over the entries without copying them and leaves the
        // log empty.
        std::vector<std::string> out;
        out.swap(entries_);
        return out;
    }
    // A view of the live list: later events add to it and Take empties it.
    const std::vector<std::string>& Entries() const { return entries_; }

    static std::string ButtonName(System::Windows::Forms::MouseButtons b) {
        using System::Windows::Forms::MouseButtons;
        switch (b) {
            case MouseButtons::None: return "None";
            case MouseButtons::Left: return "Left";
            case MouseButtons::Right: return "Right";
            case MouseButtons::Middle: return "Middle";
            case MouseButtons::XButton1: return "XButton1";
            case MouseButtons::XButton2: return "XButton2";
            // Any other value, such as several buttons combined, is written as its number.
            default: return std::to_string(static_cast<int>(b));
        }
    }

private:
    std::vector<std::string> entries_;
};

}  // namespace Orva::Test

// The key pipeline through the synthetic driver: PreviewKeyDown, then
// PreProcessMessage (ProcessCmdKey, IsInputKey, ProcessDialogKey, each asking
// its parent), then KeyDown, the typed characters and KeyUp.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/InputDriver.h"
#include "platform/forms/UserControl.h"
#include "platform/native/NativeConstants.h"
#include "support/EventLog.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using Orva::Test::EventLog;
using Log = std::vector<std::string>;

namespace {

// Synthetic keys go through InputDriver to a PipelineControl inside a PipelineBox, and the tests
// compare the order in which the steps happen. Both controls override steps of the pipeline to
// write a line into one shared EventLog and then call the base class, while the log also watches
// the inner control's keyboard events. Take() empties the log, so a check sees only what happened
// since the last one. Keys are logged as decimal numbers that include their modifiers.
std::string Code(Keys k) { return std::to_string(static_cast<int>(k)); }

// Logs each pipeline step it takes part in.
class PipelineBox : public UserControl {
public:
    explicit PipelineBox(EventLog& log) : log_(log) {}

protected:
    bool ProcessCmdKey(Message& m, Keys k) override {
        // Logged before the base call, because that call may pass the key on to a parent. This
        // keeps the lines in the order in which the controls are asked.
        log_.Add("box.ProcessCmdKey " + Code(k));
        return UserControl::ProcessCmdKey(m, k);
    }
    bool ProcessDialogKey(Keys k) override {
        log_.Add("box.ProcessDialogKey " + Code(k));
        return UserControl::ProcessDialogKey(k);
    }

private:
    // Not owned. The log has to outlive the control, which the member order of the fixture
    // provides.
    EventLog& log_;
};

// A control that takes arrows in ProcessDialogKey (only the plain keys: the
// whole key value is compared) or as input keys.
class PipelineControl : public Control {
public:
    explicit PipelineControl(EventLog& log) : log_(log) {}
    bool handleArrows = false;
    // Consulted earlier than handleArrows: when both are set, IsInputKey settles the matter and
    // ProcessDialogKey is not reached.
    bool arrowsAreInput = false;

    bool PreProcessMessage(Message& m) override {
        // Runs for key-down, character and key-up messages alike, so the message number is logged
        // to tell them apart.
        log_.Add("k.PreProcessMessage " + std::to_string(m.Msg));
        return Control::PreProcessMessage(m);
    }

protected:
    bool ProcessCmdKey(Message& m, Keys k) override {
        log_.Add("k.ProcessCmdKey " + Code(k));
        return Control::ProcessCmdKey(m, k);
    }
    bool IsInputKey(Keys k) override {
        log_.Add("k.IsInputKey " + Code(k));
        if (arrowsAreInput && (k == Keys::Up || k == Keys::Down)) return true;
        return Control::IsInputKey(k);
    }
    bool ProcessDialogKey(Keys k) override {
        log_.Add("k.ProcessDialogKey " + Code(k));
        // True means the key is dealt with: the base is not called, the box is not asked and no
        // KeyDown follows.
        if (handleArrows && (k == Keys::Up || k == Keys::Down)) return true;
        return Control::ProcessDialogKey(k);
    }
    bool IsInputChar(char32_t c) override {
        // Logs the character, not the key: the A key is 65 in the steps above, but the "a" it
        // types is 97 here.
        log_.Add("k.IsInputChar " + std::to_string(static_cast<unsigned>(c)));
        return Control::IsInputChar(c);
    }
    bool ProcessDialogChar(char32_t c) override {
        log_.Add("k.ProcessDialogChar " + std::to_string(static_cast<unsigned>(c)));
        return Control::ProcessDialogChar(c);
    }

private:
    EventLog& log_;
};

class InputKeyboardTest : public Orva::Test::FormsFixture {
protected:
    InputKeyboardTest() : input(form) {
        box = form.Controls().Add(std::make_unique<PipelineBox>(log));
        k = box->Controls().Add(std::make_unique<PipelineControl>(log));
        // Only the inner control is watched. The box shows up in the log through its overrides and
        // never through events.
        log.Watch(*k, "k", EventLog::Keyboard);
        form.Show();
        // Focus needs a visible form, so it comes after Show(). The Take() below then throws away
        // whatever the setup logged.
        k->Focus();
        Pump();
        log.Take();
    }

    // The log without the steps, events only.
    Log Events() {
        Log out;
        // "Process" also matches PreProcessMessage, and "IsInput" covers both the key and the
        // character query. Reading through Take() empties the log as well.
        for (const std::string& e : log.Take())
            if (e.find("Process") == std::string::npos && e.find("IsInput") == std::string::npos) out.push_back(e);
        return out;
    }

    // Declared first so that it is destroyed last: the controls owned by the form hold references
    // to it. The driver comes after the form it is bound to.
    EventLog log;
    Form form;
    InputDriver input;
    PipelineBox* box = nullptr;
    PipelineControl* k = nullptr;
};

TEST_F(InputKeyboardTest, AKeyGoesThroughThePipelineInThePlatformsOrder) {
    const std::string down = std::to_string(System::Native::WM_KEYDOWN);
    const std::string chr = std::to_string(System::Native::WM_CHAR);
    const std::string up = std::to_string(System::Native::WM_KEYUP);
    input.PressKey(Keys::A, "a");
    // Key-up passes PreProcessMessage but none of the command or dialog steps, and the box is
    // asked without getting a KeyDown of its own.
    EXPECT_EQ(log.Take(),
              (Log{"k.PreviewKeyDown 65", "k.PreProcessMessage " + down, "k.ProcessCmdKey 65", "box.ProcessCmdKey 65",
                   "k.IsInputKey 65", "k.ProcessDialogKey 65", "box.ProcessDialogKey 65", "k.KeyDown 65",
                   "k.PreProcessMessage " + chr, "k.IsInputChar 97", "k.ProcessDialogChar 97", "k.KeyPress 97",
                   "k.PreProcessMessage " + up, "k.KeyUp 65"}));
    // Modifiers travel in the key data; Ctrl+A types character 1.
    Keys seen = Keys::None;
    // Pressing Ctrl raises a KeyDown too, so the handler waits for A before it reads the
    // modifiers.
    k->KeyDown += [&](KeyEventArgs& e) {
        if (e.GetKeyCode() == Keys::A) seen = Control::GetModifierKeys();
    };
    input.PressKey(Keys::A | Keys::Control, "\x01");
    const std::string ctrlA = Code(Keys::A | Keys::Control);
    // The driver presses Ctrl, then A, and releases them in reverse. A's KeyUp still carries Ctrl,
    // while Ctrl's own KeyUp is a bare 17 because the modifier is already gone.
    EXPECT_EQ(Events(), (Log{"k.PreviewKeyDown " + Code(Keys::ControlKey | Keys::Control),
                             "k.KeyDown " + Code(Keys::ControlKey | Keys::Control), "k.PreviewKeyDown " + ctrlA,
                             "k.KeyDown " + ctrlA, "k.KeyPress 1", "k.KeyUp " + ctrlA, "k.KeyUp 17"}));
    EXPECT_EQ(seen, Keys::Control);
    EXPECT_EQ(Control::GetModifierKeys(), Keys::None);
}

TEST_F(InputKeyboardTest, ArrowsTakenInProcessDialogKeyRaiseNoKeyDown) {
    k->handleArrows = true;
    input.PressKey(Keys::Down);
    // Taking the key stops KeyDown only: PreviewKeyDown ran before the decision, and the release
    // is a separate message.
    EXPECT_EQ(Events(), (Log{"k.PreviewKeyDown 40", "k.KeyUp 40"}));
    input.PressKey(Keys::A, "a");
    EXPECT_EQ(Events(), (Log{"k.PreviewKeyDown 65", "k.KeyDown 65", "k.KeyPress 97", "k.KeyUp 65"}));
    // Shift+Down is another key value: it goes on to KeyDown.
    input.PressKey(Keys::Down | Keys::Shift);
    const Log got = Events();
    // Searches for one line, as the press of Shift adds events of its own.
    EXPECT_NE(std::find(got.begin(), got.end(), "k.KeyDown " + Code(Keys::Down | Keys::Shift)), got.end());

    // An input key skips ProcessDialogKey and reaches KeyDown.
    k->arrowsAreInput = true;
    // handleArrows is still on, so the missing ProcessDialogKey line proves that the input-key
    // answer came first.
    input.PressKey(Keys::Down);
    EXPECT_EQ(log.Take(),
              (Log{"k.PreviewKeyDown 40", "k.PreProcessMessage " + std::to_string(System::Native::WM_KEYDOWN),
                   "k.ProcessCmdKey 40", "box.ProcessCmdKey 40", "k.IsInputKey 40", "k.KeyDown 40",
                   "k.PreProcessMessage " + std::to_string(System::Native::WM_KEYUP), "k.KeyUp 40"}));
    // So does a key that PreviewKeyDown marks as one.
    k->arrowsAreInput = false;
    // With arrowsAreInput off again, handleArrows would swallow Up. Only the mark set here lets
    // its KeyDown through.
    k->PreviewKeyDown += [](PreviewKeyDownEventArgs& e) {
        if (e.GetKeyCode() == Keys::Up) e.SetIsInputKey(true);
    };
    input.PressKey(Keys::Up);
    EXPECT_EQ(Events(), (Log{"k.PreviewKeyDown 38", "k.KeyDown 38", "k.KeyUp 38"}));
}

TEST_F(InputKeyboardTest, SuppressKeyPressDropsTheCharacterAndHandledDoesNot) {
    struct Case {
        bool handled;
        bool suppress;
        bool keyPress;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, false}}) {
        // The connection ends with each pass, so the handlers of earlier cases do not pile up on
        // the same control.
        System::ScopedConnection s = k->KeyDown.Connect([c](KeyEventArgs& e) {
            if (c.handled) e.SetHandled(true);
            if (c.suppress) e.SetSuppressKeyPress(true);
        });
        input.PressKey(Keys::B, "b");
        const Log got = Events();
        EXPECT_EQ(std::count(got.begin(), got.end(), "k.KeyPress 98"), c.keyPress ? 1 : 0)
            << "handled " << c.handled << " suppress " << c.suppress;
    }
}

TEST_F(InputKeyboardTest, AControlDisposedInItsKeyDownGetsNothingMore) {
    // The rest of the sequence is already under way when the control goes: neither the typed "c"
    // nor the key-up may reach it.
    k->KeyDown += [this] { k->Dispose(); };
    input.PressKey(Keys::C, "c");
    EXPECT_EQ(Events(), (Log{"k.PreviewKeyDown 67", "k.KeyDown 67"}));
    // The focus moved on to the next control in tab order, the box, which
    // takes the next key.
    EXPECT_TRUE(box->GetFocused());
    Keys boxKey = Keys::None;
    box->KeyDown += [&](KeyEventArgs& e) { boxKey = e.GetKeyData(); };
    input.PressKey(Keys::D);
    EXPECT_EQ(boxKey, Keys::D);
}

TEST_F(InputKeyboardTest, TypedTextArrivesAsKeyPressCharacters) {
    std::u32string typed;
    k->KeyPress += [&](KeyPressEventArgs& e) { typed += e.GetKeyChar(); };
    input.Type("Hé 1\n");
    // The line feed arrives as a carriage return, the character of the Enter key, and the accented
    // letter as one character however many bytes it takes in the narrow string.
    EXPECT_EQ(typed, U"Hé 1\r");
}

}  // namespace

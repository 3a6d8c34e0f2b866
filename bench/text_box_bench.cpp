// The multi-line text box at 100,000 lines (about 2.5 MB), against the same
// work on a box of 100 lines in the same run (the baseline): the ratio shows
// what the text's length costs.
//
// Type: one character typed at the end through the synthetic input driver,
// then Backspace (key pipeline, each edit laying out its paragraph, scroll
// state, paint), so the text stays the same from one iteration to the next.
// Page: SB_PAGEDOWN then SB_PAGEUP by message, each followed by the paint.
// NativeSync: one UpdateScrollBar of an Orva2VScrollBar bound in native mode
// when nothing changed. MeasureSync: one sync in text-measuring mode (the box
// without bars, the bar placed by the application), which measures the whole
// text (the layouts of its unchanged parts come from the drawing layer's
// cache). MeasureCold: that measure of a text seen for the first time.
// SetText: laying out the whole text once (set-up cost).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "controls/containers/scrolling/BindTextBoxScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/StringFormat.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/TextBox.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2VScrollBar;
using Orva::Qiv::WinForms::Helpers::BindTextBoxScrollBar;
using System::Drawing::Size;
namespace N = System::Native;

namespace {

std::string Lines(int count) {
    std::string s;
    s.reserve(static_cast<std::size_t>(count) * 26);
    for (int i = 0; i < count; ++i) s += "line " + std::to_string(i) + " of the long text\n";
    return s;
}

struct Session {
    Session(int lines, bool bars, bool fixedLocation) : input(form) {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(Size(420, 340));
        box = form.Controls().Add(std::make_unique<TextBox>());
        box->SetMultiline(true);
        box->SetMaxLength(0);  // no limit: the text is far beyond the default
        if (bars) box->SetScrollBars(ScrollBars::Vertical);
        box->SetBounds(10, 10, 300, 300);
        box->SetText(Lines(lines));
        bar = form.Controls().Add(std::make_unique<Orva2VScrollBar>());
        bar->SetBounds(320, 10, 18, 300);
        binder = std::make_unique<BindTextBoxScrollBar>(box, bar, fixedLocation);
        form.Show();
        box->Focus();
        input.PressKey(Keys::Control | Keys::End);
        Application::AdvanceTime(0);
    }
    Form form;
    InputDriver input;
    TextBox* box = nullptr;
    Orva2VScrollBar* bar = nullptr;
    std::unique_ptr<BindTextBoxScrollBar> binder;
};

void BM_Type(benchmark::State& state) {
    Session s(static_cast<int>(state.range(0)), true, true);
    for (auto _ : state) {
        s.input.Type("x");
        s.input.PressKey(Keys::Back, "\b");
    }
    state.counters["lines"] = s.box->GetLineCount();
}

void BM_Page(benchmark::State& state) {
    Session s(static_cast<int>(state.range(0)), true, true);
    s.box->Select(0, 0);
    N::SendMessage(s.box->GetHandle(), N::WM_VSCROLL, N::SB_TOP, 0);
    const System::IntPtr hwnd = s.box->GetHandle();
    for (auto _ : state) {
        N::SendMessage(hwnd, N::WM_VSCROLL, N::SB_PAGEDOWN, 0);
        Application::AdvanceTime(0);
        N::SendMessage(hwnd, N::WM_VSCROLL, N::SB_PAGEUP, 0);
        Application::AdvanceTime(0);
    }
}

void BM_NativeSync(benchmark::State& state) {
    Session s(static_cast<int>(state.range(0)), true, true);
    for (auto _ : state) s.binder->UpdateScrollBar();
}

void BM_MeasureSync(benchmark::State& state) {
    Session s(static_cast<int>(state.range(0)), false, false);
    for (auto _ : state) s.binder->UpdateScrollBar();
    state.counters["maximum"] = s.bar->GetMaximum();
}

// What the measuring mode's sync spends at first sight of a text: the whole
// text measured as the binder measures it, alternating between two texts
// that differ in every line, so no layout comes from the cache.
void BM_MeasureCold(benchmark::State& state) {
    Session s(100, false, false);
    std::string texts[2] = {Lines(static_cast<int>(state.range(0))), Lines(static_cast<int>(state.range(0)))};
    for (char& c : texts[1])
        if (c == 'l') c = 'L';
    auto g = s.box->CreateGraphics();
    const System::Drawing::StringFormat format(System::Drawing::StringFormatFlags::LineLimit);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(g->MeasureString(texts[i ^= 1], s.box->GetFont(), System::Drawing::SizeF(300, 0), &format));
}

void BM_SetText(benchmark::State& state) {
    WindowBackends::SetCurrent("headless");
    Application::UseManualClock();
    const std::string texts[2] = {Lines(static_cast<int>(state.range(0))), "x" + Lines(static_cast<int>(state.range(0)))};
    TextBox box;
    box.SetMultiline(true);
    box.SetScrollBars(ScrollBars::Vertical);
    box.SetBounds(0, 0, 300, 300);
    int i = 0;
    for (auto _ : state) box.SetText(texts[i ^= 1]);
}

BENCHMARK(BM_Type)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Page)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NativeSync)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureSync)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MeasureCold)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_SetText)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The list box binder's hot paths, on a bound list box of 1,000 and of
// 100,000 items (the argument).
//
// Sync: one SyncScrollBar (through UpdateScrollBar) of an Orva2VScrollBar
// bound to the list when nothing changed: the window style, the placement
// (already in place), the list's SCROLLINFO and the bar's five values.
// Baseline in the same run: the same reads done by hand (window style,
// SCROLLINFO, the bar's values), so sync/baseline is the binder's own
// overhead.
//
// Drag step: the bound bar's thumb held by the synthetic input driver and
// moved by one pixel (down, then back up), then the loop turn that handles
// the posted scroll message and repaints the form; every step scrolls the
// list by as many rows as one pixel of thumb travel is worth. Baseline: the
// same step of an unbound bar beside the list, which only repaints the bar.
// A step's cost must not grow with the number of items.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/containers/scrolling/BindListBoxScrollBar.h"
#include "controls/containers/scrolling/NativeScroll.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/ListBox.h"
#include "platform/native/NativeConstants.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2VScrollBar;
using Orva::Qiv::WinForms::Helpers::BindListBoxScrollBar;
using Orva::Qiv::WinForms::Helpers::NativeScroll;
using System::Drawing::Size;

namespace {

struct BoundList {
    BoundList(int items, bool bind) : input(form) {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(Size(260, 320));
        list = form.Controls().Add(std::make_unique<ListBox>());
        list->SetIntegralHeight(false);
        list->SetBounds(10, 10, 220, 300);
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(items));
        for (int i = 0; i < items; ++i) texts.push_back("Item " + std::to_string(i));
        list->GetItems().AddRange(texts);
        bar = form.Controls().Add(std::make_unique<Orva2VScrollBar>());
        if (bind) {
            binder = std::make_unique<BindListBoxScrollBar>(list, bar, true);
        } else {
            // Where the binder would put it, over the list's own bar.
            bar->SetBounds(211, 11, 18, 298);
            bar->SetMaximum(items - 1);
            bar->SetLargeChange(list->GetVisibleRowCount());
            bar->BringToFront();
        }
        form.Show();
        Application::AdvanceTime(0);
    }

    Form form;
    InputDriver input;
    ListBox* list = nullptr;
    Orva2VScrollBar* bar = nullptr;
    std::unique_ptr<BindListBoxScrollBar> binder;
};

void BM_ListSync(benchmark::State& state) {
    BoundList f(static_cast<int>(state.range(0)), true);
    for (auto _ : state) f.binder->UpdateScrollBar();
}
BENCHMARK(BM_ListSync)->Arg(1000)->Arg(100000);

void BM_ListSyncBaseline_ReadsOnly(benchmark::State& state) {
    BoundList f(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        ScrollBars bars = NativeScroll::GetVisibleScrollBars(f.list);
        NativeScroll::SCROLLINFO si =
            NativeScroll::GetScrollInfoFor(f.list, ScrollOrientation::VerticalScroll);
        const int pos = NativeScroll::GetScrollPosition(f.list, ScrollOrientation::VerticalScroll);
        bool same = 1 + si.nPage + si.nMin + si.nMax + pos == f.bar->GetSmallChange() + f.bar->GetLargeChange() +
                                                                 f.bar->GetMinimum() + f.bar->GetMaximum() +
                                                                 f.bar->GetValue();
        benchmark::DoNotOptimize(bars);
        benchmark::DoNotOptimize(same);
    }
}
BENCHMARK(BM_ListSyncBaseline_ReadsOnly)->Arg(1000)->Arg(100000);

void DragStep(benchmark::State& state, bool bind) {
    BoundList f(static_cast<int>(state.range(0)), bind);
    const int x = 220;  // the bar's middle in form coordinates
    const int y = 200;  // somewhere on the track: the press moves the thumb there first
    f.input.MoveTo(x, 14);
    f.input.Press();
    f.input.MoveTo(x, y);
    Application::AdvanceTime(0);
    int i = 0;
    for (auto _ : state) {
        f.input.MoveTo(x, y + (++i & 1));
        Application::AdvanceTime(0);
    }
    f.input.Release();
    Application::AdvanceTime(0);
    state.counters["top_index"] = f.list->GetTopIndex();
    state.counters["bar_value"] = f.bar->GetValue();
}

void BM_ListDragStep(benchmark::State& state) { DragStep(state, true); }
BENCHMARK(BM_ListDragStep)->Arg(1000)->Arg(100000);

void BM_ListDragStepBaseline_UnboundBar(benchmark::State& state) { DragStep(state, false); }
BENCHMARK(BM_ListDragStepBaseline_UnboundBar)->Arg(1000)->Arg(100000);

}  // namespace

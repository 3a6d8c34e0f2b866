// The scrollable-control binder's hot paths.
//
// Sync: one SyncScrollBar (through the facade's UpdateScrollBar) of an
// Orva2VScrollBar bound to a panel holding 1,000 children, when nothing has
// changed: the native bars read from the window style, the bar placed
// (already in place), the host's range and position read and compared with
// the bar's. Baseline in the same run: the same reads done by hand (window
// style and the five scroll values), so sync/baseline is the frame's own
// overhead.
//
// Drag: a drag of the bound bar's thumb across the whole range, 300 pointer
// moves through the synthetic input driver, each followed by the paint
// phase; every move scrolls the panel (its 1,000 children move) and the
// form repaints. Baseline: the same drag of an unbound bar over the same
// panel, which does not scroll.
#include <benchmark/benchmark.h>

#include <memory>

#include "controls/containers/scrolling/NativeScroll.h"

#include "BoundPanelForm.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2VScrollBar;
using Orva::Qiv::WinForms::Helpers::NativeScroll;
using System::Drawing::Color;

namespace {

constexpr int kChildren = 1000;
constexpr int kMoves = 300;

// 1,000 children in a grid of ten columns.
struct BoundPanel : BenchForms::BoundPanelForm {
    explicit BoundPanel(bool bind)
        : BoundPanelForm(
              [](Panel& p) {
                  for (int i = 0; i < kChildren; ++i) {
                      auto* c = p.Controls().Add(std::make_unique<Control>());
                      c->SetBounds((i % 10) * 26, (i / 10) * 24, 22, 20);
                      c->SetBackColor(Color::FromArgb(94, 148, (i * 37) % 256));
                  }
              },
              bind) {}
};

void BM_SyncScrollBar(benchmark::State& state) {
    BoundPanel f(true);
    for (auto _ : state) f.helper->UpdateScrollBar();
}
BENCHMARK(BM_SyncScrollBar);

void BM_SyncBaseline_ReadsOnly(benchmark::State& state) {
    BoundPanel f(true);
    for (auto _ : state) {
        ScrollBars bars = NativeScroll::GetVisibleScrollBars(f.panel);
        const ScrollProperties& p = f.panel->GetVerticalScroll();
        int sum = p.GetSmallChange() + p.GetLargeChange() + p.GetMinimum() + p.GetMaximum() + p.GetValue();
        bool same = sum == f.bar->GetSmallChange() + f.bar->GetLargeChange() + f.bar->GetMinimum() +
                               f.bar->GetMaximum() + f.bar->GetValue();
        benchmark::DoNotOptimize(bars);
        benchmark::DoNotOptimize(same);
    }
}
BENCHMARK(BM_SyncBaseline_ReadsOnly);

void Drag(benchmark::State& state, bool bind) {
    BoundPanel f(bind);
    const int x = 301;  // the bar's middle in form coordinates
    for (auto _ : state) {
        f.bar->SetValue(0);
        Application::AdvanceTime(0);
        f.input.MoveTo(x, 12);
        f.input.Press();
        for (int i = 1; i <= kMoves; ++i) {
            f.input.MoveTo(x, 12 + i);
            Application::AdvanceTime(0);
        }
        f.input.Release();
        Application::AdvanceTime(0);
    }
    state.counters["per_move"] =
        benchmark::Counter(kMoves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["host_value"] = f.panel->GetVerticalScroll().GetValue();
    state.counters["bar_value"] = f.bar->GetValue();
}

void BM_DragBoundBar(benchmark::State& state) { Drag(state, true); }
BENCHMARK(BM_DragBoundBar)->Unit(benchmark::kMillisecond);

void BM_DragBaseline_UnboundBar(benchmark::State& state) { Drag(state, false); }
BENCHMARK(BM_DragBaseline_UnboundBar)->Unit(benchmark::kMillisecond);

}  // namespace

// How a bound-bar scroll step grows with the rows a panel holds: a 300x300
// panel with 100, 1,000 or 10,000 child rows (260x20, 24 px apart), scrolled
// by an Orva2VScrollBar bound through PanelScrollHelper. One step writes the
// bar's value 12 px on (back and forth between 0 and 1,200, so that every
// step is the same scroll), which scrolls the panel, then runs the paint
// phase. Each step moves every row; the rows off screen should cost little
// more than that: (time at 10,000 - time at 100) / 9,900 is the cost of one
// row beyond those on screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "BoundPanelForm.h"

using namespace System::Windows::Forms;
using System::Drawing::Color;
using System::Drawing::Size;

namespace {

struct RowsForm : BenchForms::BoundPanelForm {
    explicit RowsForm(int rows)
        : BoundPanelForm(
              [rows](Panel& p) {
                  for (int i = 0; i < rows; ++i) {
                      auto* row = p.Controls().Add(std::make_unique<Control>());
                      row->SetBounds(4, i * 24, 260, 20);
                      row->SetBackColor(Color::FromArgb(94 + i % 60, 148, (i * 37) % 256));
                  }
              },
              true) {}
};

void BM_BoundBarScrollStep(benchmark::State& state) {
    RowsForm f(static_cast<int>(state.range(0)));
    int value = 0, step = 12;
    for (auto _ : state) {
        if (value + step > 1200 || value + step < 0) step = -step;
        value += step;
        f.bar->SetValue(value);
        Application::AdvanceTime(0);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["host_value"] = f.panel->GetVerticalScroll().GetValue();
}
BENCHMARK(BM_BoundBarScrollStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

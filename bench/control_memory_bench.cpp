// Resident memory of idle controls: 5,000 of one class added to a shown
// headless form and painted once; the counter is the growth of the
// process's resident set divided by the number of controls (KiB each).
// One iteration per class: the figure is a size, not a time.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "BenchForm.h"
#include "controls/buttons/Orva2Button.h"
#include "controls/containers/Orva2Panel.h"
#include "controls/containers/Orva2ProgressBar.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"

namespace {

constexpr int kControls = 5000;

double ResidentKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

template <class T>
void ResidentGrowth(benchmark::State& state) {
    for (auto _ : state) {
        BenchForm bench({800, 600});
        bench.Show();
        // One control first, so that what the class loads once (fonts,
        // caches, type tables) is not counted per control.
        auto* first = bench.form.Controls().Add(std::make_unique<T>());
        first->SetLocation({0, 0});
        bench.form.Refresh();
        const double before = ResidentKiB();
        for (int i = 0; i < kControls; ++i) {
            auto* c = bench.form.Controls().Add(std::make_unique<T>());
            c->SetLocation({(i % 40) * 20, (i / 40) * 4});
        }
        bench.form.Refresh();
        System::Windows::Forms::Application::AdvanceTime(0);
        const double after = ResidentKiB();
        state.counters["KiB_per_control"] = (after - before) / kControls;
    }
}

}  // namespace

BENCHMARK_TEMPLATE(ResidentGrowth, Orva::Qiv::WinForms::Orva2Panel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ResidentGrowth, Orva::Qiv::WinForms::Orva2Button)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ResidentGrowth, Orva::Qiv::WinForms::Orva2ProgressBar)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ResidentGrowth, Orva::Qiv::WinForms::Orva2HScrollBar)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

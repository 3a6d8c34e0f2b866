// Paint of the circle progress bar (130x130, Value 50, text shown) and of
// the radial gauge (240x240, Value 50) at their default sizes, each as a full
// repaint of a form of its size; and one tick of an animated ring on a larger
// form, which repaints only the ring (compare with the full form repaint).
#include <benchmark/benchmark.h>

#include <memory>

#include "controls/containers/Orva2CircleProgressBar.h"
#include "controls/containers/Orva2RadialGauge.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/Panel.h"

#include "BenchForm.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2CircleProgressBar;
using Orva::Qiv::WinForms::Orva2RadialGauge;
using System::Drawing::Color;
using System::Drawing::Size;

namespace {

// A 600x400 form with a row of panels and an animated or still ring.
Orva2CircleProgressBar* RingOnBusyForm(BenchForm& f, bool animated) {
    for (int i = 0; i < 6; ++i) {
        auto* panel = f.form.Controls().Add(std::make_unique<Panel>());
        panel->SetBounds(10 + i * 95, 200, 90, 180);
        panel->SetBackColor(Color::FromArgb(200, 210, 230));
    }
    auto* ring = f.form.Controls().Add(std::make_unique<Orva2CircleProgressBar>());
    ring->SetLocation({20, 20});
    ring->SetValue(25);
    ring->SetAnimated(animated);
    f.Show();
    return ring;
}

void CircleProgressBarRepaint(benchmark::State& state) {
    BenchForm f(Size(130, 130));
    auto* ring = f.form.Controls().Add(std::make_unique<Orva2CircleProgressBar>());
    ring->SetValue(50);
    ring->SetShowText(true);
    f.Show();
    f.TimeRepaints(state);
}

void RadialGaugeRepaint(benchmark::State& state) {
    BenchForm f(Size(240, 240));
    auto* gauge = f.form.Controls().Add(std::make_unique<Orva2RadialGauge>());
    gauge->SetValue(50);
    f.Show();
    f.TimeRepaints(state);
}

// One 20 ms tick of the animated ring, and the same form's full repaint.
void AnimatedRingTick(benchmark::State& state) {
    BenchForm f(Size(600, 400));
    auto* ring = RingOnBusyForm(f, true);
    for (auto _ : state) {
        Application::AdvanceTime(20);
        benchmark::DoNotOptimize(ring->GetAngle());
    }
}

void AnimatedRingFormRepaint(benchmark::State& state) {
    BenchForm f(Size(600, 400));
    RingOnBusyForm(f, false);
    f.TimeRepaints(state);
}

}  // namespace

BENCHMARK(CircleProgressBarRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(RadialGaugeRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimatedRingTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimatedRingFormRepaint)->Unit(benchmark::kMicrosecond);

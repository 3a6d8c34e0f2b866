#pragma once
// What the form-repaint benches share: a headless form on the manual clock
// with the peer's window colour, shown and painted once, and the timed loop
// of full repaints.
#include <benchmark/benchmark.h>

#include "platform/drawing/Color.h"
#include "platform/drawing/Size.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"

struct BenchForm {
    explicit BenchForm(System::Drawing::Size client) {
        System::Windows::Forms::WindowBackends::SetCurrent("headless");
        System::Windows::Forms::Application::UseManualClock();
        form.SetClientSize(client);
        form.SetBackColor(System::Drawing::Color::FromArgb(0xef, 0xef, 0xef));
    }
    ~BenchForm() { System::Windows::Forms::Application::UseRealClock(); }
    void Show() {
        form.Show();
        System::Windows::Forms::Application::AdvanceTime(0);
    }
    // Times full repaints of the (shown) form.
    void TimeRepaints(benchmark::State& state) {
        for (auto _ : state) {
            form.Refresh();
            benchmark::DoNotOptimize(form.GetPaintCount());
        }
    }
    System::Windows::Forms::Form form;
};

// The list view's hot paths with 100,000 items in the Details view.
//
// Paint: one full paint of a 300 x 200 list (header and the rows that
// show); baseline in the same run: the same list holding 20 items, so
// paint/baseline shows whether the cost grows with the item count.
//
// Page down: one SB_PAGEDOWN message and the repaint it causes, on the
// 100,000-item list. Baseline: the paint alone.
//
// Sync: one UpdateScrollBar of an Orva2VScrollBar bound through
// ListViewScrollHelper when nothing has changed. Baseline: the same reads by
// hand (window style, scroll information and position).
//
// Add: 100,000 items added between BeginUpdate and EndUpdate into an empty
// list (per item).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "controls/containers/scrolling/ListViewScrollHelper.h"
#include "controls/containers/scrolling/NativeScroll.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/drawing/Bitmap.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/ListView.h"
#include "platform/native/User32.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2VScrollBar;
using Orva::Qiv::WinForms::Helpers::ListViewScrollHelper;
using Orva::Qiv::WinForms::Helpers::NativeScroll;
using System::Drawing::Rectangle;
using System::Drawing::Size;
namespace N = System::Native;

namespace {

constexpr int kItems = 100000;

void Fill(ListView& list, int count) {
    list.BeginUpdate();
    for (int i = 0; i < count; ++i) {
        ListViewItem* item = list.GetItems().Add("Item " + std::to_string(i));
        item->GetSubItems().Add(std::to_string(i * 7 % 1000));
        item->GetSubItems().Add(i % 2 ? "odd" : "even");
    }
    list.EndUpdate();
}

struct Fixture {
    explicit Fixture(int items) {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(Size(340, 240));
        list = form.Controls().Add(std::make_unique<ListView>());
        list->SetBounds(10, 10, 300, 200);
        list->SetView(View::Details);
        list->SetGridLines(true);
        list->GetColumns().Add("Name", 120);
        list->GetColumns().Add("Value", 80, HorizontalAlignment::Right);
        list->GetColumns().Add("Kind", 80);
        Fill(*list, items);
        bar = form.Controls().Add(std::make_unique<Orva2VScrollBar>());
        helper = std::make_unique<ListViewScrollHelper>(list, bar, true);
        form.Show();
        Application::AdvanceTime(0);
    }
    void Paint() { list->DrawToBitmap(bitmap, Rectangle(0, 0, 300, 200)); }

    Form form;
    ListView* list = nullptr;
    Orva2VScrollBar* bar = nullptr;
    std::unique_ptr<ListViewScrollHelper> helper;
    System::Drawing::Bitmap bitmap{300, 200};
};

void BM_ListViewPaint_100k(benchmark::State& state) {
    Fixture f(kItems);
    f.list->SetTopItem(f.list->GetItems()[kItems / 2]);
    for (auto _ : state) f.Paint();
}
BENCHMARK(BM_ListViewPaint_100k);

void BM_ListViewPaintBaseline_20(benchmark::State& state) {
    Fixture f(20);
    for (auto _ : state) f.Paint();
}
BENCHMARK(BM_ListViewPaintBaseline_20);

void BM_ListViewPageDown_100k(benchmark::State& state) {
    Fixture f(kItems);
    for (auto _ : state) {
        if (f.list->GetTopItem()->GetIndex() > kItems - 100)
            N::SendMessage(f.list->GetHandle(), N::WM_VSCROLL, N::SB_TOP, 0);
        N::SendMessage(f.list->GetHandle(), N::WM_VSCROLL, N::SB_PAGEDOWN, 0);
        f.Paint();
    }
}
BENCHMARK(BM_ListViewPageDown_100k);

void BM_ListViewSync_100k(benchmark::State& state) {
    Fixture f(kItems);
    for (auto _ : state) f.helper->UpdateScrollBar();
}
BENCHMARK(BM_ListViewSync_100k);

void BM_ListViewSyncBaseline_ReadsOnly(benchmark::State& state) {
    Fixture f(kItems);
    for (auto _ : state) {
        ScrollBars bars = NativeScroll::GetVisibleScrollBars(f.list);
        NativeScroll::SCROLLINFO si = NativeScroll::GetScrollInfoFor(f.list, ScrollOrientation::VerticalScroll);
        int pos = NativeScroll::GetScrollPosition(f.list, ScrollOrientation::VerticalScroll);
        bool same = si.nMax == f.bar->GetMaximum() && si.nPage == f.bar->GetLargeChange() &&
                    si.nMin == f.bar->GetMinimum() && pos == f.bar->GetValue() && f.bar->GetSmallChange() == 1;
        benchmark::DoNotOptimize(bars);
        benchmark::DoNotOptimize(same);
    }
}
BENCHMARK(BM_ListViewSyncBaseline_ReadsOnly);

void BM_ListViewAdd_100k(benchmark::State& state) {
    WindowBackends::SetCurrent("headless");
    Application::UseManualClock();
    for (auto _ : state) {
        ListView list;
        list.SetView(View::Details);
        list.GetColumns().Add("Name", 120);
        Fill(list, kItems);
        benchmark::DoNotOptimize(list.GetItems().Count());
    }
    state.counters["per_item"] =
        benchmark::Counter(kItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListViewAdd_100k)->Unit(benchmark::kMillisecond);

}  // namespace

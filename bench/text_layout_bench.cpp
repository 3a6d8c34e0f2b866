// The multi-line text box's word wrap: laying out one long paragraph against
// the same words in short paragraphs (about 80 bytes each), at 16,000 and
// 100,000 bytes, in a wrapped box 400 pixels wide. Each iteration sets the
// other of two texts of the same shape, so the whole text is laid out again.
// The short paragraphs are the baseline: the ratio shows that wrapping cost
// follows the text's length, not the length of its paragraphs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/TextBox.h"

using namespace System::Windows::Forms;

namespace {

std::string Text(std::size_t bytes, bool shortParagraphs, char variant) {
    static const char* const words[] = {"alpha", "be", "gamma", "delta", "epsilon", "zeta", "eta",
                                        "theta", "iota", "kappa", "lambda", "mu", "nu", "xi"};
    std::string s;
    std::size_t paragraph = 0;
    for (int i = 0; s.size() < bytes; ++i) {
        if (i) {
            if (shortParagraphs && s.size() - paragraph > 80) {
                s += '\n';
                paragraph = s.size();
            } else {
                s += ' ';
            }
        }
        s += words[(i * 5 + i / 7) % 14];
    }
    s[0] = variant;
    return s;
}

void Layout(benchmark::State& state, bool shortParagraphs) {
    WindowBackends::SetCurrent("headless");
    Application::UseManualClock();
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    const std::string texts[2] = {Text(bytes, shortParagraphs, 'A'), Text(bytes, shortParagraphs, 'B')};
    TextBox box;
    box.SetMultiline(true);
    box.SetBounds(0, 0, 400, 300);
    int i = 0;
    for (auto _ : state) {
        box.SetText(texts[i ^= 1]);
        benchmark::DoNotOptimize(box.GetLineCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["lines"] = box.GetLineCount();
}

void BM_WrapOneLongParagraph(benchmark::State& state) { Layout(state, false); }
void BM_WrapShortParagraphs(benchmark::State& state) { Layout(state, true); }

BENCHMARK(BM_WrapShortParagraphs)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrapOneLongParagraph)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

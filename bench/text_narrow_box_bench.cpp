// Wrapped text in a box narrower than one character: a long unbroken word
// drawn into a 5 px wide, 20 px high box, against a short label in a box it
// fits (the baseline, same run). Each iteration draws a new text, so the
// layout cache does not hide the layout work. The same words in a box tall
// enough for every line show what laying out the whole text costs.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"

using namespace System::Drawing;

namespace {

void DrawWrapped(benchmark::State& state, int length, float boxWidth, float boxHeight = 20.0f) {
    Bitmap bitmap(200, 20);
    auto g = Graphics::FromImage(bitmap);
    const Font font("Segoe UI", 9.0f);
    SolidBrush brush(Color::Black);
    const std::string word(static_cast<std::size_t>(length), 'W');
    long serial = 0;
    for (auto _ : state) {
        const std::string text = std::to_string(++serial) + word;
        g->DrawString(text, font, brush, RectangleF(0, 0, boxWidth, boxHeight));
    }
    state.SetLabel(std::to_string(length) + " characters in a " + std::to_string(static_cast<int>(boxWidth)) + " px box");
}

}  // namespace

BENCHMARK_CAPTURE(DrawWrapped, baseline_label_that_fits, 20, 200.0f);
BENCHMARK_CAPTURE(DrawWrapped, word_500_in_5px, 500, 5.0f);
BENCHMARK_CAPTURE(DrawWrapped, word_8000_in_5px, 8000, 5.0f);
// The same words in a box tall enough for every line: the whole text is laid
// out, as it was before only what can show was.
BENCHMARK_CAPTURE(DrawWrapped, word_500_in_5px_all_lines, 500, 5.0f, 1e6f);
BENCHMARK_CAPTURE(DrawWrapped, word_8000_in_5px_all_lines, 8000, 5.0f, 1e6f)->Iterations(1);

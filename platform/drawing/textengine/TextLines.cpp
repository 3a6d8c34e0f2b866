/*
 * Measures text with Pango in two ways: BreakLines splits a whole text into line spans, and the
 * two x functions convert between byte offsets and pixels on one line. BreakLines builds a layout
 * for one call and frees it, while LineOffsetsToX and LineXToOffset borrow theirs from a
 * per-thread cache. All of the layouts come from NewLayout, so font and direction are set up
 * alike. Pango takes int byte counts and units of 1/PANGO_SCALE pixel, so sizes are clamped and
 * scaled on the way in and rounded on the way out.
 */
#include "platform/drawing/textengine/TextLines.h"

#include <pango/pango.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <list>
#include <string>
#include <utility>

#include "platform/drawing/Font.h"
#include "platform/drawing/textengine/FontSetup.h"

namespace System::Drawing::Detail {
namespace {

// Rounds up so that the reported width is not short of the text. The small subtraction absorbs
// floating-point noise but is far below one unit: with a scale of 1024, 2048 units give 2 and 2049
// give 3.
int RoundUpPixels(int units) {
    return static_cast<int>(std::ceil(static_cast<double>(units) / PANGO_SCALE - 1e-6));
}

// The caller owns the returned reference and must unref it. With auto-dir off, the base direction
// does not depend on the text's first strong character.
PangoLayout* NewLayout(std::string_view text, const Font& font) {
    PangoLayout* layout = pango_layout_new(ThreadContext(true, false));
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_font_description(layout, font.GetNativeDescription());
    const std::size_t n = std::min<std::size_t>(text.size(), INT_MAX / 2);
    pango_layout_set_text(layout, text.data(), static_cast<int>(n));
    return layout;
}

// The last few single lines laid out for x queries: the caret, selection
// and hit-testing ask about the same visible lines again and again.
class LineLayoutCache {
public:
    static constexpr std::size_t kCapacity = 64;

    LineLayoutCache() = default;
    LineLayoutCache(const LineLayoutCache&) = delete;
    LineLayoutCache& operator=(const LineLayoutCache&) = delete;
    ~LineLayoutCache() {
        for (auto& entry : entries_) g_object_unref(entry.second);
    }

    // Borrowed: valid until the next call.
    PangoLayout* Get(std::string_view line, const Font& font) {
        // The key is the font's key, a NUL, then the text. As the text holds no NUL, the separator
        // keeps font "a1" with text "2" apart from font "a" with text "12".
        std::string key = font.GetCacheKey();
        key += '\0';
        key.append(line);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first != key) continue;
            // Moves the hit to the front by relinking its node, so the list stays ordered by last
            // use and the layout is not copied.
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().second;
        }
        PangoLayout* layout = NewLayout(line, font);
        // A line break inside (a single-line box's text) stays on the line.
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        entries_.emplace_front(std::move(key), layout);
        // Evicts from the back, the entry unused for longest. The new layout sits at the front, so
        // the pointer returned below survives.
        if (entries_.size() > kCapacity) {
            g_object_unref(entries_.back().second);
            entries_.pop_back();
        }
        return entries_.front().second;
    }

private:
    // Most recently used first. Each entry owns one reference to its layout.
    std::list<std::pair<std::string, PangoLayout*>> entries_;
};

// One cache per thread, so lookups need no lock; its layouts are released when the thread ends.
LineLayoutCache& ThreadLineCache() {
    thread_local LineLayoutCache cache;
    return cache;
}

}  // namespace

std::vector<TextLineSpan> BreakLines(std::string_view text, const Font& font, int width) {
    std::vector<TextLineSpan> lines;
    if (text.empty()) {
        lines.push_back({});
        return lines;
    }
    PangoLayout* layout = NewLayout(text, font);
    if (width > 0) {
        // The product is formed in long long because width times PANGO_SCALE can overflow int; the
        // clamp then brings it back into range.
        pango_layout_set_width(layout, static_cast<int>(std::min<long long>(1LL * width * PANGO_SCALE, INT_MAX / 2)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    // One walk over the lines the layout made: no line is measured twice.
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        TextLineSpan span;
        span.start = static_cast<std::size_t>(line->start_index);
        span.length = static_cast<std::size_t>(line->length);
        span.width = std::max(0, RoundUpPixels(logical.width));
        lines.push_back(span);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    g_object_unref(layout);
    return lines;
}

// Results keep the order of the offsets given, and an offset past the end counts as the line's
// end. An empty line gives 0 for each without touching the cache.
std::vector<int> LineOffsetsToX(std::string_view line, const Font& font, const std::vector<std::size_t>& offsets) {
    std::vector<int> xs(offsets.size(), 0);
    if (line.empty()) return xs;
    PangoLayout* layout = ThreadLineCache().Get(line, font);
    PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const int index = static_cast<int>(std::min(offsets[i], line.size()));
        int x = 0;
        pango_layout_line_index_to_x(first, index, FALSE, &x);
        xs[i] = static_cast<int>(std::lround(static_cast<double>(x) / PANGO_SCALE));
    }
    return xs;
}

std::size_t LineXToOffset(std::string_view line, const Font& font, int x) {
    // At or left of the start the answer is 0, so only positive x reaches the scaling below.
    if (line.empty() || x <= 0) return 0;
    PangoLayout* layout = ThreadLineCache().Get(line, font);
    PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
    int index = 0, trailing = 0;
    const long long units = std::min<long long>(1LL * x * PANGO_SCALE, INT_MAX / 2);
    // Yields the byte index of the character hit, and a trailing count above 0 when x is in its
    // second half. In "ab", the right half of "b" gives index 1 and trailing 1, hence offset 2.
    pango_layout_line_x_to_index(first, static_cast<int>(units), &index, &trailing);
    const char* text = pango_layout_get_text(layout);
    std::size_t offset = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(line.size())));
    // trailing counts characters past the index: the nearer edge is after it.
    for (int k = 0; k < trailing && offset < line.size(); ++k)
        offset = static_cast<std::size_t>(g_utf8_next_char(text + offset) - text);
    return std::min(offset, line.size());
}

}  // namespace System::Drawing::Detail

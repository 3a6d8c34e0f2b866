#pragma once
// Private to the platform: the line geometry that a text editor needs,
// measured with Pango in the font's unhinted layout (the same layout that
// TextRenderer draws a line with).
//
// BreakLines lays a run of paragraphs out once, as one Pango layout, and
// reads the lines back from it, so wrapping costs time in proportion to the
// text's length, however long a paragraph is. The x queries lay out one
// line alone, as an editor draws it.
#include <cstddef>
#include <string_view>
#include <vector>

namespace System::Drawing {
class Font;
}

namespace System::Drawing::Detail {

struct TextLineSpan {
    std::size_t start = 0;   // byte offset of the line in the text given
    std::size_t length = 0;  // bytes on the line, line separators excluded
    int width = 0;           // pixels, rounded up, trailing white space included
};

// The lines of `text` (valid UTF-8 without NUL): one or more lines per
// paragraph, paragraphs ending at "\n", "\r\n" or "\r". With width > 0 a
// paragraph wraps at word boundaries to that many pixels (a word wider than
// the line is broken between characters); otherwise every paragraph is one
// line. An empty text, like an empty paragraph, is one empty line.
std::vector<TextLineSpan> BreakLines(std::string_view text, const Font& font, int width);

// Runs of whole paragraphs, for laying a long text out a part at a time:
// calls f(start, stop) for consecutive runs covering text[from, to) (`to` at
// a "\n" or the end), each of about `chunk` bytes (a longer paragraph goes
// alone). A run stops before its closing "\n" and before a "\r" just ahead
// of it, so that each run lays out into exactly its own paragraphs' lines.
template <class F>
void ForEachParagraphRun(std::string_view text, std::size_t from, std::size_t to, std::size_t chunk, F&& f) {
    std::size_t start = from;
    while (true) {
        std::size_t end = start;
        while (true) {
            const std::size_t nl = text.find('\n', end);
            if (nl == std::string_view::npos || nl >= to) {
                end = to;
                break;
            }
            end = nl;
            if (end - start >= chunk) break;
            end = nl + 1;
        }
        std::size_t stop = end;
        if (end < text.size() && text[end] == '\n' && stop > start && text[stop - 1] == '\r') --stop;
        f(start, stop);
        if (end >= to) break;
        start = end + 1;
    }
}

// The x (pixels from the line's start) of each of `offsets`, byte offsets
// into `line` on character boundaries, in any order.
std::vector<int> LineOffsetsToX(std::string_view line, const Font& font, const std::vector<std::size_t>& offsets);

// The character boundary of `line` nearest to x (pixels from its start).
std::size_t LineXToOffset(std::string_view line, const Font& font, int x);

}  // namespace System::Drawing::Detail

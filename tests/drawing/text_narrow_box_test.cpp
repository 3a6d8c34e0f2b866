// Wrapped text in a bounded box lays out only a prefix that holds the lines
// that can show: a long unbroken word in a box narrower than one character
// must not be broken into thousands of lines on every paint, and what shows
// (lines, measured size) is what the whole text gives.
#include <gtest/gtest.h>

#include <string>

#include "platform/drawing/Font.h"
#include "platform/drawing/textengine/TextLayoutEngine.h"

using namespace System::Drawing;
using System::Drawing::Detail::LayoutText;
using System::Drawing::Detail::TextLayoutOptions;

namespace {

TextLayoutOptions Box(double width, double height) {
    TextLayoutOptions o;
    o.width = width;
    o.height = height;
    o.wrap = true;
    return o;
}

std::string LineText(const Detail::TextLayoutResult& r, std::size_t i) {
    const char* text = pango_layout_get_text(r.layout);
    const PangoLayoutLine* line = r.lines[i].line;
    return std::string(text + line->start_index, static_cast<std::size_t>(line->length));
}

}  // namespace

TEST(TextNarrowBox, LongWordInABoxNarrowerThanACharacterLaysOutOnlyWhatShows) {
    const Font font("Segoe UI", 9.0f);
    const std::string word(8000, 'W');
    const auto r = LayoutText(word, font, Box(5, 20));
    ASSERT_NE(r.layout, nullptr);
    EXPECT_LT(pango_layout_get_character_count(r.layout), 1000);
    EXPECT_DOUBLE_EQ(r.measuredHeight, 20.0);  // the text goes on beyond the box
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(LineText(r, 0), "W");
}

TEST(TextNarrowBox, ShownLinesAreThoseOfTheWholeText) {
    const Font font("Segoe UI", 9.0f);
    struct Case {
        const char* name;
        std::string text;
        double width, height;
    };
    std::string words;
    for (int i = 0; i < 12000; ++i) words += (i % 9 == 8) ? ' ' : static_cast<char>('a' + i % 26);
    std::string paragraphs;
    for (int i = 0; i < 2000; ++i) paragraphs += "line " + std::to_string(i) + "\n";
    const Case cases[] = {
        {"words in a narrow box", words, 40, 50},
        {"one word in a 5 px box", std::string(1500, 'x'), 5, 40},
        {"short paragraphs", paragraphs, 60, 70},
    };
    for (const Case& c : cases) {
        const auto cut = LayoutText(c.text, font, Box(c.width, c.height));
        TextLayoutOptions unbounded = Box(c.width, c.height * 1000);  // too tall to cut anything
        const auto whole = LayoutText(c.text, font, unbounded);
        EXPECT_LT(pango_layout_get_character_count(cut.layout), static_cast<int>(c.text.size())) << c.name;
        const std::size_t visible = static_cast<std::size_t>(c.height / cut.lineHeight) + 1;
        ASSERT_GE(cut.lines.size(), visible) << c.name;
        for (std::size_t i = 0; i < visible; ++i) EXPECT_EQ(LineText(cut, i), LineText(whole, i)) << c.name << " line " << i;
        EXPECT_DOUBLE_EQ(cut.measuredHeight, c.height) << c.name;
    }
}

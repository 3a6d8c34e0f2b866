/*
 * Checks text measuring through three entry points: MeasureString with fractional sizes,
 * TextRenderer with whole pixels, and the layout engine called directly. The fixture supplies a
 * tiny bitmap, its Graphics and a 9 point font, and most expectations are relations, such as
 * equal, narrower or a whole number of line heights, so they do not depend on the installed face.
 * The first test pins a width range and is skipped unless the family resolves to Noto Sans. The
 * last one compares measuring in parts with a single complete layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/StringFormat.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/drawing/textengine/TextLayoutEngine.h"
#include "platform/system/Exception.h"
#include "text_test_support.h"

using namespace System::Drawing;
using System::Windows::Forms::TextFormatFlags;
using System::Windows::Forms::TextRenderer;

namespace {

class TextMeasure : public ::testing::Test {
protected:
    // The bitmap is declared before the Graphics, so it is built first and destroyed last, and the
    // Graphics does not outlive its target.
    void SetUp() override { g_ = Graphics::FromImage(bitmap_); }
    Bitmap bitmap_{4, 4};
    std::unique_ptr<Graphics> g_;
    // 9 points at 96 dpi give 9 * 96 / 72 = 12 px, the em that the padding below is taken from.
    // The font must stay declared above the line height, which is computed from it during
    // construction.
    Font font_{"Segoe UI", 9};
    const float lineHeight_ = font_.GetHeight(96.0f);
    const float pad_ = 2.0f;  // 1/6 em of a 12 px em, on each side
};

// Holds no line break, so a second line can come from wrapping alone.
constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog";

}  // namespace

TEST_F(TextMeasure, FixedStringIsStableAndInTheExpectedRange) {
    // The skip returns from the function it is expanded in, so it has to stand in the test body
    // and ahead of the first measurement.
    ORVA_REQUIRE_NOTO_SANS();
    SizeF first = g_->MeasureString("Hello World", font_);
    SizeF again = g_->MeasureString("Hello World", font_);
    EXPECT_EQ(first, again);
    // Noto Sans at 12 px: about 68 px of advances plus 4 px of padding.
    EXPECT_GT(first.Width, 66.0f);
    // The expected 68 + 4 = 72 px sits in the middle of the window, with 6 px of room on either
    // side.
    EXPECT_LT(first.Width, 78.0f);
    EXPECT_FLOAT_EQ(first.Height, lineHeight_);
    // Fractional advances: the width is not snapped to whole pixels.
    const StringFormat typo = StringFormat::GenericTypographic();
    // The typographic format adds no side padding, so the two widths differ by 2 + 2 = 4 px. The
    // tolerance absorbs the float subtraction.
    SizeF typographic = g_->MeasureString("Hello World", font_, PointF(), &typo);
    EXPECT_NEAR(first.Width - typographic.Width, 2 * pad_, 1e-3);
    // Empty text has neither padding nor a line height, unlike a string of spaces, which keeps its
    // padding.
    EXPECT_EQ(g_->MeasureString("", font_), SizeF());
    // The rendering hint changes the raster, not the layout.
    g_->SetTextRenderingHint(Text::TextRenderingHint::SingleBitPerPixelGridFit);
    EXPECT_EQ(g_->MeasureString("Hello World", font_), first);
}

TEST_F(TextMeasure, WrapsAtWordsInTheLayoutWidthUnlessNoWrap) {
    SizeF single = g_->MeasureString(kSentence, font_);
    SizeF wrapped = g_->MeasureString(kSentence, font_, 120);
    EXPECT_LE(wrapped.Width, 120.0f);
    // Height over line height is the line count. It must come out whole, which shows that no extra
    // leading is added between lines.
    float lines = wrapped.Height / lineHeight_;
    EXPECT_NEAR(lines, std::round(lines), 1e-4);
    EXPECT_GE(lines, 3.0f);
    EXPECT_LT(wrapped.Width, single.Width);

    StringFormat noWrap(StringFormatFlags::NoWrap);
    // A height of 0 means no limit, not an empty box: the result is still one full line high.
    SizeF cut = g_->MeasureString(kSentence, font_, SizeF(120, 0), &noWrap);
    EXPECT_FLOAT_EQ(cut.Height, lineHeight_);
    EXPECT_LE(cut.Width, 120.0f);

    // Explicit line breaks always break; a box of exactly the measured width
    // keeps the text on one line.
    EXPECT_FLOAT_EQ(g_->MeasureString("one\ntwo\r\nthree", font_).Height, 3 * lineHeight_);
    // The measured width already includes the padding. Feeding it back must not push the last word
    // to a second line through rounding.
    EXPECT_FLOAT_EQ(g_->MeasureString(kSentence, font_, SizeF(single.Width, 0)).Height, lineHeight_);
}

TEST_F(TextMeasure, LineLimitCountsOnlyWholeLines) {
    // Room for two and a half lines, while the sentence needs at least three at this width, so the
    // third line is cut in half.
    SizeF area(120, 2.5f * lineHeight_);
    StringFormat limited(StringFormatFlags::LineLimit);
    EXPECT_FLOAT_EQ(g_->MeasureString(kSentence, font_, area, &limited).Height, 2 * lineHeight_);
    // Without the flag the partly visible line counts, and the height stops at the box: 2.5 lines,
    // neither 2 nor 3.
    EXPECT_FLOAT_EQ(g_->MeasureString(kSentence, font_, area).Height, area.Height);
    // Less than one line: nothing fits.
    EXPECT_EQ(g_->MeasureString(kSentence, font_, SizeF(120, lineHeight_ / 2), &limited), SizeF());
}

TEST_F(TextMeasure, TrailingSpacesCountOnlyWhenAsked) {
    SizeF bare = g_->MeasureString("abc", font_);
    EXPECT_EQ(g_->MeasureString("abc   ", font_), bare);
    StringFormat trailing(StringFormatFlags::MeasureTrailingSpaces);
    // Three spaces must add more than 5 px together, so a result that counts just one of them
    // would fail.
    EXPECT_GT(g_->MeasureString("abc   ", font_, PointF(), &trailing).Width, bare.Width + 5.0f);
    // A string of spaces only is padding only.
    EXPECT_FLOAT_EQ(g_->MeasureString("   ", font_).Width, 2 * pad_);
}

TEST_F(TextMeasure, HotkeyPrefixRemovesTheMarker) {
    StringFormat show;
    show.SetHotkeyPrefix(Text::HotkeyPrefix::Show);
    StringFormat hide;
    hide.SetHotkeyPrefix(Text::HotkeyPrefix::Hide);
    SizeF plain = g_->MeasureString("File", font_);
    // Show and Hide differ in drawing the underline, which takes no width, so both must equal the
    // plain word.
    EXPECT_EQ(g_->MeasureString("&File", font_, PointF(), &show), plain);
    EXPECT_EQ(g_->MeasureString("&File", font_, PointF(), &hide), plain);
    EXPECT_GT(g_->MeasureString("&File", font_).Width, plain.Width);
    // Under Show a doubled marker collapses to one literal ampersand. The right side uses no
    // prefix handling, so its single ampersand is kept as text.
    EXPECT_EQ(g_->MeasureString("A&&B", font_, PointF(), &show), g_->MeasureString("A&B", font_));
}

TEST_F(TextMeasure, EllipsisKeepsTheLineInsideTheWidth) {
    StringFormat format(StringFormatFlags::NoWrap);
    format.SetTrimming(StringTrimming::EllipsisCharacter);
    SizeF s = g_->MeasureString(kSentence, font_, SizeF(80, 0), &format);
    EXPECT_LE(s.Width, 80.0f);
    // The lower bound rules out a result that drops nearly all the text and leaves little more
    // than the ellipsis.
    EXPECT_GT(s.Width, 40.0f);
    EXPECT_FLOAT_EQ(s.Height, lineHeight_);
    // Wrapped text in a short box: the lines that fit, the last one ellipsized.
    StringFormat wrapped;
    wrapped.SetTrimming(StringTrimming::EllipsisWord);
    wrapped.SetFormatFlags(StringFormatFlags::LineLimit);
    // The spare pixel is less than a line, so two lines fit. LineLimit then reports those two
    // lines and not the height of the box.
    EXPECT_FLOAT_EQ(g_->MeasureString(kSentence, font_, SizeF(100, 2 * lineHeight_ + 1), &wrapped).Height,
                    2 * lineHeight_);
}

TEST_F(TextMeasure, OtherThreadsMeasureTheSameWithTheirOwnEngine) {
    const SizeF here = g_->MeasureString(kSentence, font_, 120);
    const Size hereText = TextRenderer::MeasureText(kSentence, font_);
    SizeF there[2];
    Size thereText[2];
    std::thread workers[2];
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop changes it while the worker starts. The
        // rest is captured by reference and outlives the joins. Each worker writes just its own
        // array slot, so no lock is needed.
        workers[i] = std::thread([&, i] {
            Bitmap bitmap(4, 4);
            auto g = Graphics::FromImage(bitmap);
            Font font("Segoe UI", 9);  // a font made on this thread
            // Worker 0 measures with a font made on its own thread, worker 1 with the fixture's
            // font made on the main thread. Both must agree with the main thread's result.
            there[i] = g->MeasureString(kSentence, i == 0 ? font : font_, 120);
            thereText[i] = TextRenderer::MeasureText(kSentence, font);
        });
    }
    // Joining makes the workers' writes visible to the checks below. Destroying a thread that is
    // still joinable would terminate the process.
    for (auto& w : workers) w.join();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(there[i], here);
        EXPECT_EQ(thereText[i], hereText);
    }
}

TEST(TextStringFormat, GenericFormatsValidationAndText) {
    StringFormat def = StringFormat::GenericDefault();
    EXPECT_EQ(def.GetTrimming(), StringTrimming::Character);
    EXPECT_EQ(def.GetFormatFlags(), StringFormatFlags::None);
    EXPECT_FALSE(def.IsTypographic());
    StringFormat typo = StringFormat::GenericTypographic();
    EXPECT_EQ(typo.GetFormatFlags(),
              StringFormatFlags::LineLimit | StringFormatFlags::NoClip | StringFormatFlags::FitBlackBox);
    EXPECT_EQ(typo.GetTrimming(), StringTrimming::None);
    EXPECT_TRUE(typo.Clone().IsTypographic());
    EXPECT_EQ(def.ToString(), "[StringFormat, FormatFlags=0]");
    EXPECT_EQ(StringFormat(StringFormatFlags::NoWrap | StringFormatFlags::LineLimit).ToString(),
              "[StringFormat, FormatFlags=NoWrap, LineLimit]");

    StringFormat f;
    // Far is set first because it is not the default: a failed setter that reset the field would
    // be noticed.
    f.SetAlignment(StringAlignment::Far);
    try {
        f.SetAlignment(static_cast<StringAlignment>(7));
        ADD_FAILURE() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "The value of argument 'value' (7) is invalid for Enum type 'StringAlignment'.");
        EXPECT_EQ(e.ParamName(), "value");
    }
    EXPECT_EQ(f.GetAlignment(), StringAlignment::Far);  // unchanged
    EXPECT_THROW(f.SetTrimming(static_cast<StringTrimming>(-1)), System::ArgumentException);
}

TEST(TextRendererMeasure, IntegerSizesWithGlyphOverhangPadding) {
    Font font("Segoe UI", 9);
    Size padded = TextRenderer::MeasureText("Hello World", font);
    Size bare = TextRenderer::MeasureText("Hello World", font, Size(), TextFormatFlags::NoPadding);
    EXPECT_EQ(padded.Width - bare.Width, 4);
    EXPECT_EQ(TextRenderer::GetPadding(font, TextFormatFlags::LeftAndRightPadding), 4);
    EXPECT_EQ(padded.Height, font.GetHeight());
    Bitmap bitmap(4, 4);
    auto g = Graphics::FromImage(bitmap);
    const StringFormat typo = StringFormat::GenericTypographic();
    // The unpadded width is the fractional typographic width rounded up, so 68.2 would give 69 and
    // the text still fits.
    EXPECT_EQ(bare.Width, static_cast<int>(std::ceil(g->MeasureString("Hello World", font, PointF(), &typo).Width)));
    EXPECT_EQ(TextRenderer::MeasureText("", font), Size());
    EXPECT_EQ(TextRenderer::MeasureText(*g, "Hello World", font), padded);

    // Lines: explicit breaks unless SingleLine; wrapping only with WordBreak.
    EXPECT_EQ(TextRenderer::MeasureText("a\nb", font).Height, 2 * font.GetHeight());
    EXPECT_EQ(TextRenderer::MeasureText("a\nb", font, Size(), TextFormatFlags::SingleLine).Height, font.GetHeight());
    EXPECT_EQ(TextRenderer::MeasureText(kSentence, font, Size(100, 10)).Height, font.GetHeight());
    // Word breaking uses the proposed width, but the proposed height of 10 does not clip: three or
    // more full lines are reported.
    Size wrapped = TextRenderer::MeasureText(kSentence, font, Size(100, 10), TextFormatFlags::WordBreak);
    EXPECT_LE(wrapped.Width, 100);
    EXPECT_GE(wrapped.Height, 3 * font.GetHeight());
    EXPECT_EQ(wrapped.Height % font.GetHeight(), 0);
    // '&' marks a mnemonic unless NoPrefix.
    EXPECT_EQ(TextRenderer::MeasureText("&Open", font), TextRenderer::MeasureText("Open", font));
    EXPECT_GT(TextRenderer::MeasureText("&Open", font, Size(), TextFormatFlags::NoPrefix).Width,
              TextRenderer::MeasureText("Open", font).Width);
}

// A long text of many paragraphs is measured a few paragraphs at a time:
// the sizes are those of the text laid out whole.
TEST_F(TextMeasure, ALongTextOfManyParagraphsMeasuresAsOneLayout) {
    std::string text;
    for (int i = 0; i < 2200; ++i) {
        text += "paragraph " + std::to_string(i) + (i % 3 ? " with words that wrap in a narrow box" : "");
        // The test for 5 comes first, so paragraph 35 ends in CR LF although 7 divides it too. The
        // double line feed adds an empty paragraph, which must count as a line in both ways of
        // measuring.
        text += i % 5 == 0 ? "\r\n" : i % 7 == 0 ? "\n\n" : "\n";
    }
    // Guards the premise that the text is long: the loop yields about 86,800 bytes against the
    // 65,536 required here.
    ASSERT_GT(text.size(), 64u * 1024u);
    struct Case {
        double width, height;
        bool wrap, lineLimit;
    };
    // Covers wrapping with and without a width, heights that cut the text with and without the
    // whole-line rule, and a height of 1e9 that is a limit in form but is not reached.
    const Case cases[] = {{0, 0, true, false},     {180, 0, true, false},  {180, 0, false, false},
                          {180, 500, true, true},  {180, 500, true, false}, {0, 330, false, true},
                          {180, 1e9, true, true}};
    for (const Case& c : cases) {
        Detail::TextLayoutOptions options;
        options.width = c.width;
        options.height = c.height;
        options.wrap = c.wrap;
        options.lineLimit = c.lineLimit;
        options.padLeft = options.padRight = 2.0;
        const Detail::TextLayoutResult whole = Detail::LayoutText(text, font_, options);
        const Detail::TextMeasure parts = Detail::MeasureTextLayout(text, font_, options);
        // Tolerates a few units in the last place, since adding up parts can round differently
        // from one complete sum.
        EXPECT_DOUBLE_EQ(parts.width, whole.measuredWidth) << c.width << " " << c.height;
        EXPECT_DOUBLE_EQ(parts.height, whole.measuredHeight) << c.width << " " << c.height;
    }
}

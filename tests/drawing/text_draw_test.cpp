/*
 * Draws text through Graphics::DrawString and TextRenderer::DrawText into small bitmaps and checks
 * what appears on them. Each test hands its drawing calls to Render as a lambda, then reduces the
 * bitmap to an ink box with FindInk or reads single pixels with RawPixel. Most expectations
 * compare one drawing with another or with the font's own measurements, so they need no stored
 * reference images. Tolerances of a pixel or so absorb subpixel placement and antialiasing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/drawing/Font.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"
#include "platform/drawing/TextRenderer.h"
#include "text_test_support.h"

using namespace System::Drawing;
using namespace TextTest;
using System::Windows::Forms::TextFormatFlags;
using System::Windows::Forms::TextRenderer;

namespace {

// Has to stay longer than the boxes used below: the wrapping test needs more than two lines at a
// width of 120, and the ellipsis test needs the untrimmed line to pass x = 200.
constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog";

// Picks one byte of a 32-bit ARGB pixel: shift 16 is red, 8 green and 0 blue. For 0xFFFF7F7F a
// shift of 8 gives 0x7F, which is 127.
int Channel(std::uint32_t p, int shift) { return int((p >> shift) & 255); }

}  // namespace

TEST(TextDraw, AlignmentPlacesTheInkInTheRectangle) {
    Font font("Segoe UI", 12);
    const RectangleF rect(20, 10, 260, 40);
    const float lh = font.GetHeight(96.0f);
    // The default string format insets the text by a sixth of the font size on each side. At 12
    // points, 16 pixels, that is about 2.7 pixels.
    const float pad = font.GetSizeInPixels() / 6;
    Bitmap probe(4, 4);
    const StringFormat typo = StringFormat::GenericTypographic();
    // The typographic format adds no such inset, so this is the bare text width. The tiny bitmap
    // only supplies a Graphics to measure with.
    const float textWidth = Graphics::FromImage(probe)->MeasureString("Hamburg", font, PointF(), &typo).Width;
    SolidBrush black(Color::Black);

    auto inkFor = [&](StringAlignment h, StringAlignment v) {
        StringFormat format;
        format.SetAlignment(h);
        format.SetLineAlignment(v);
        return FindInk(*Render(300, 60, [&](Graphics& g) { g.DrawString("Hamburg", font, black, rect, &format); }));
    };
    InkBox nearNear = inkFor(StringAlignment::Near, StringAlignment::Near);
    ASSERT_FALSE(nearNear.Empty());
    // The upper bound leaves 3 pixels for the blank space that a glyph carries on its left side.
    EXPECT_GE(nearNear.left, int(rect.X + pad) - 1);
    EXPECT_LE(nearNear.left, int(rect.X + pad) + 3);
    EXPECT_GE(nearNear.top, int(rect.Y));

    const struct {
        StringAlignment h, v;
        float dx, dy;
    } cases[] = {
        {StringAlignment::Center, StringAlignment::Near, (rect.Width - 2 * pad - textWidth) / 2, 0},
        {StringAlignment::Far, StringAlignment::Near, rect.Width - 2 * pad - textWidth, 0},
        {StringAlignment::Near, StringAlignment::Center, 0, (rect.Height - lh) / 2},
        {StringAlignment::Near, StringAlignment::Far, 0, rect.Height - lh},
        {StringAlignment::Center, StringAlignment::Center, (rect.Width - 2 * pad - textWidth) / 2, (rect.Height - lh) / 2},
    };
    // Right to left: Near is the right edge.
    StringFormat rtl(StringFormatFlags::DirectionRightToLeft);
    InkBox rtlInk = FindInk(*Render(300, 60, [&](Graphics& g) { g.DrawString("Hamburg", font, black, rect, &rtl); }));
    // With no alignment set, right-to-left text must land where Far puts left-to-right text. The
    // limit of 1.01 allows one whole pixel, since ink edges are integers, plus float error.
    EXPECT_NEAR(rtlInk.left - nearNear.left, rect.Width - 2 * pad - textWidth, 1.01);

    for (const auto& c : cases) {
        InkBox ink = inkFor(c.h, c.v);
        SCOPED_TRACE(::testing::Message() << int(c.h) << "/" << int(c.v));
        EXPECT_NEAR(ink.left - nearNear.left, c.dx, 1.01);
        EXPECT_NEAR(ink.top - nearNear.top, c.dy, 1.01);
        EXPECT_NEAR(ink.Width(), nearNear.Width(), 1);  // subpixel placement
    }
}

TEST(TextDraw, PixelOffsetAndTranslationMoveTextAsExpected) {
    Font font("Segoe UI", 10);
    SolidBrush black(Color::Black);
    // Mode and translation are the only things that vary, so a difference between two ink boxes
    // comes from one of them.
    auto draw = [&](Drawing2D::PixelOffsetMode mode, float dx) {
        return FindInk(*Render(200, 40, [&](Graphics& g) {
            g.SetPixelOffsetMode(mode);
            g.TranslateTransform(dx, 0);
            g.DrawString("Offset", font, black, 10, 5);
        }));
    };
    InkBox base = draw(Drawing2D::PixelOffsetMode::Default, 0);
    InkBox half = draw(Drawing2D::PixelOffsetMode::Half, 0);
    InkBox moved = draw(Drawing2D::PixelOffsetMode::Default, 50);
    // The Half offset mode must leave text where it was.
    EXPECT_EQ(base.left, half.left);
    EXPECT_EQ(base.top, half.top);
    // A shift by a whole number of pixels keeps the subpixel position, so both place and width
    // must match exactly, without tolerance.
    EXPECT_EQ(moved.left, base.left + 50);
    EXPECT_EQ(moved.Width(), base.Width());
}

TEST(TextDraw, WrappingLineLimitAndClipping) {
    Font font("Segoe UI", 9);
    SolidBrush black(Color::Black);
    const float lh = font.GetHeight(96.0f);
    InkBox wrapped = FindInk(*Render(200, 120, [&](Graphics& g) {
        g.DrawString(kSentence, font, black, RectangleF(10, 10, 120, 100));
    }));
    // Ink taller than two line heights means that at least three lines were drawn.
    EXPECT_GT(wrapped.Height(), 2 * lh);
    EXPECT_LE(wrapped.right, 130);

    StringFormat noWrap(StringFormatFlags::NoWrap);
    InkBox oneLine = FindInk(*Render(200, 120, [&](Graphics& g) {
        g.DrawString(kSentence, font, black, RectangleF(10, 10, 120, 100), &noWrap);
    }));
    EXPECT_LT(oneLine.Height(), lh);
    // The rectangle covers the pixels x = 10 to 129, so 129 is the last column that may hold ink.
    EXPECT_LE(oneLine.right, 129);  // cut at the rectangle

    // A box one and a half lines high: the second line shows cut, unless LineLimit.
    const RectangleF box(10, 10, 150, 1.5f * lh);
    // LineLimit drops a line that doesn't fit whole. The second line would end at two line heights
    // and the box ends at one and a half, so without the flag its upper part shows, and with it
    // only "Top" remains.
    StringFormat limited(StringFormatFlags::LineLimit);
    InkBox partial = FindInk(*Render(200, 60, [&](Graphics& g) { g.DrawString("Top\nBottom", font, black, box); }));
    InkBox whole = FindInk(*Render(200, 60, [&](Graphics& g) { g.DrawString("Top\nBottom", font, black, box, &limited); }));
    EXPECT_GT(partial.bottom, 10 + lh);
    EXPECT_LT(partial.bottom, box.GetBottom());
    EXPECT_LT(whole.bottom, 10 + lh);
}

TEST(TextDraw, EllipsisShortensTheLineToTheRectangle) {
    Font font("Segoe UI", 9);
    SolidBrush black(Color::Black);
    const RectangleF box(10, 5, 100, 20);
    auto draw = [&](StringTrimming trimming) {
        // NoWrap keeps one line, and NoClip lets anything too long show beyond the box. Ink that
        // stops at 110 is therefore the work of trimming and not of clipping.
        StringFormat format(StringFormatFlags::NoWrap | StringFormatFlags::NoClip);
        format.SetTrimming(trimming);
        return FindInk(*Render(400, 30, [&](Graphics& g) { g.DrawString(kSentence, font, black, box, &format); }));
    };
    // The control drawing: untrimmed, the line runs far past the box, so the limits below mean
    // something.
    InkBox full = draw(StringTrimming::None);
    EXPECT_GT(full.right, 200);
    for (StringTrimming t : {StringTrimming::EllipsisCharacter, StringTrimming::EllipsisWord, StringTrimming::EllipsisPath,
                             StringTrimming::Character, StringTrimming::Word}) {
        InkBox cut = draw(t);
        EXPECT_LE(cut.right, 110) << int(t);
        // Trimming must also keep a fair part of the line; an empty result or a lone ellipsis
        // would fail here.
        EXPECT_GT(cut.right, 60) << int(t);
        EXPECT_EQ(cut.left, full.left) << int(t);
    }
}

TEST(TextDraw, BrushColourAlphaAndRenderingHint) {
    // Large and bold, so that the stem of the "I" is wide enough to have pixels that are fully
    // covered.
    Font font("Segoe UI", 40, FontStyle::Bold, GraphicsUnit::Pixel);
    SolidBrush halfRed(Color::FromArgb(128, 255, 0, 0));
    auto bitmap = Render(80, 60, [&](Graphics& g) { g.DrawString("I", font, halfRed, 5, 0); });
    InkBox ink = FindInk(*bitmap, 32);
    ASSERT_FALSE(ink.Empty());
    int minGreen = 255;
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x) {
            std::uint32_t p = RawPixel(*bitmap, x, y);
            // Holds at any coverage, because both the brush and the white background have red 255.
            // Green and blue fall together, so equal values also rule out coloured subpixel
            // fringes.
            EXPECT_EQ(Channel(p, 16), 255);  // red stays full over white
            EXPECT_EQ(Channel(p, 8), Channel(p, 0));
            // Edge pixels are only partly covered and stay lighter, so the minimum belongs to the
            // stem: 255 * (255 - 128) / 255 = 127.
            minGreen = std::min(minGreen, Channel(p, 8));
        }
    EXPECT_NEAR(minGreen, 127, 2);  // the stem: half red over white

    // Collects the distinct green values of black text on white. Without smoothing only 0 and 255
    // can occur, while antialiased curves add many levels in between.
    auto levels = [&](Text::TextRenderingHint hint) {
        SolidBrush black(Color::Black);
        auto b = Render(200, 40, [&](Graphics& g) {
            g.SetTextRenderingHint(hint);
            g.DrawString("Smooth curves", Font("Segoe UI", 14), black, 5, 5);
        });
        std::set<int> values;
        for (int y = 0; y < b->GetHeight(); ++y)
            for (int x = 0; x < b->GetWidth(); ++x) values.insert(Channel(RawPixel(*b, x, y), 8));
        return values;
    };
    EXPECT_EQ(levels(Text::TextRenderingHint::SingleBitPerPixelGridFit), (std::set<int>{0, 255}));
    EXPECT_EQ(levels(Text::TextRenderingHint::SingleBitPerPixel), (std::set<int>{0, 255}));
    EXPECT_GT(levels(Text::TextRenderingHint::AntiAlias).size(), 10u);
    EXPECT_GT(levels(Text::TextRenderingHint::SystemDefault).size(), 10u);
    EXPECT_GT(levels(Text::TextRenderingHint::ClearTypeGridFit).size(), 10u);
}

TEST(TextDraw, UnderlineAndStrikeoutAddLines) {
    SolidBrush black(Color::Black);
    // The letter "o" has no descender, so an underline must lower the ink's bottom edge. A
    // strikeout runs through the letters, leaving top and bottom alone, but it may stick out at
    // the sides.
    auto ink = [&](FontStyle style) {
        return FindInk(*Render(200, 40, [&](Graphics& g) { g.DrawString("ooo", Font("Segoe UI", 14, style), black, 5, 5); }));
    };
    InkBox plain = ink(FontStyle::Regular);
    InkBox under = ink(FontStyle::Underline);
    InkBox strike = ink(FontStyle::Strikeout);
    EXPECT_GT(under.bottom, plain.bottom);
    EXPECT_EQ(strike.top, plain.top);
    EXPECT_EQ(strike.bottom, plain.bottom);
    EXPECT_GE(strike.Width(), plain.Width());
}

TEST(TextDraw, NothingIsDrawnForDegenerateInput) {
    Font font("Segoe UI", 9);
    SolidBrush black(Color::Black);
    const float nan = std::nanf("");
    // All five calls share one Graphics and none may leave ink or throw: empty text, a negative
    // width, a NaN position, a transparent brush and a NaN width.
    InkBox ink = FindInk(*Render(100, 30, [&](Graphics& g) {
        g.DrawString("", font, black, 5, 5);
        g.DrawString("x", font, black, RectangleF(5, 5, -10, 20));
        g.DrawString("x", font, black, nan, 5);
        g.DrawString("x", font, SolidBrush(Color::Transparent), 5, 5);
        g.DrawString("Still usable", font, black, RectangleF(5, 5, nan, 20));
    }));
    EXPECT_TRUE(ink.Empty());
    // The graphics is still fine afterwards; invalid UTF-8 and NULs are tolerated.
    InkBox after = FindInk(*Render(100, 30, [&](Graphics& g) {
        // A Cairo context keeps its first error and ignores later drawing, so a NaN that got
        // through to it would blank the next call too.
        g.DrawString("x", font, black, nan, 5);
        // The explicit length of 10 is needed to keep the NUL and the bytes after it in the
        // string; construction from the bare literal would stop at the NUL.
        g.DrawString(std::string("ok\xff\0hidden", 10), font, black, 5, 5);
    }));
    EXPECT_FALSE(after.Empty());
    EXPECT_LT(after.right, 50);
}

TEST(TextRendererDraw, CentredOpaqueTextWithBackground) {
    Font font("Segoe UI", 30, FontStyle::Bold, GraphicsUnit::Pixel);
    const Rectangle bounds(10, 10, 180, 60);
    auto bitmap = Render(200, 80, [&](Graphics& g) {
        // No flags are passed, so the text is centred both ways, around (100, 40) for these
        // bounds.
        TextRenderer::DrawText(g, "H", font, bounds, Color::FromArgb(100, 0, 0, 255));
    });
    InkBox ink = FindInk(*bitmap, 32);
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR(ink.CentreX(), bounds.X + bounds.Width / 2.0, 2.0);
    // Looser than the horizontal check, because it is the line that is centred, and capitals don't
    // fill it evenly above and below the baseline.
    EXPECT_NEAR(ink.CentreY(), bounds.Y + bounds.Height / 2.0, 4.0);
    std::uint32_t stem = RawPixel(*bitmap, ink.left + 2, int(ink.CentreY()));
    EXPECT_EQ(stem & 0xFFFFFFu, 0x0000FFu);  // alpha is ignored: opaque blue

    // Left/Top with a background: the padded cell is filled.
    const int pad = TextRenderer::GetPadding(font, TextFormatFlags::Default);
    // The background covers only the cell of the text and not the whole bounds. The probes below
    // look just inside its corner, to the right of the letter and under the line.
    auto filled = Render(200, 80, [&](Graphics& g) {
        TextRenderer::DrawText(g, "H", font, bounds, Color::Black, Color::Lime, TextFormatFlags::Left | TextFormatFlags::Top);
    });
    EXPECT_EQ(RawPixel(*filled, bounds.X + 1, bounds.Y + 1) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_LT(pad, 6);
    EXPECT_EQ(RawPixel(*filled, bounds.X + 120, bounds.Y + 1) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(RawPixel(*filled, bounds.X + 1, bounds.Y + font.GetHeight() + 2) & 0xFFFFFFu, 0xFFFFFFu);
}

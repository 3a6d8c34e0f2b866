/*
 * Follows a font from its requested family name to the face, pixel size and line height it ends up
 * with, then checks error messages and value semantics. Tests that pin the resolved face or its
 * metrics first invoke ORVA_REQUIRE_NOTO_SANS, since their numbers hold for that face alone.
 * Requested and resolved names are kept apart: a font reports and compares the name it was given,
 * while FontConfiguration decides which face draws it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <unordered_set>

#include "platform/drawing/Font.h"
#include "platform/drawing/FontFamily.h"
#include "platform/drawing/Text/FontConfiguration.h"
#include "platform/system/Exception.h"
#include "text_test_support.h"

using namespace System::Drawing;
using System::ArgumentException;
using System::Drawing::Text::FontConfiguration;

TEST(TextFontConfiguration, UserInterfaceFamiliesResolveToTheShippedFace) {
    // Stops the test here when the shipped configuration isn't in use, since the mappings below
    // depend on it.
    ASSERT_TRUE(FontConfiguration::IsShippedConfigurationLoaded());
    ORVA_REQUIRE_NOTO_SANS();
    // Includes a generic name and a lower-case spelling, so lookup must ignore case.
    for (const char* family : {"Segoe UI", "Microsoft Sans Serif", "Tahoma", "sans-serif", "segoe ui"}) {
        EXPECT_EQ(FontConfiguration::ResolvedFamily(family), "Noto Sans") << family;
    }
    EXPECT_EQ(FontConfiguration::ResolvedFamily("Segoe UI", FontStyle::Bold | FontStyle::Italic), "Noto Sans");
    EXPECT_EQ(Font("Segoe UI", 9).GetResolvedFamilyName(), "Noto Sans");
}

TEST(TextFontConfiguration, CacheFolderExistsAndWarmingIsRepeatable) {
    // The second call meets a cache that is already warm and must cope with it.
    FontConfiguration::WarmCache();
    FontConfiguration::WarmCache();
    std::string dir = FontConfiguration::CacheDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
    // The folder is compared only when the variable is set and not empty; otherwise it just has to
    // exist.
    if (const char* env = std::getenv("ORVA_FONTCONFIG_CACHE"); env && *env) {
        EXPECT_EQ(dir, env);
    }
}

// A size in some unit with the pixels and points expected for it. Points are always pixels * 72 /
// 96.
struct SizeCase {
    float size;
    GraphicsUnit unit;
    float pixels;
    float points;
};

TEST(TextFont, SizesConvertAt96Dpi) {
    // Point sizes grow by 96 / 72, so 8.25 gives 11 pixels. 300 Document units and 25.4
    // millimetres are both one inch, or 96 pixels, and World units count as pixels.
    const SizeCase cases[] = {
        {9.0f, GraphicsUnit::Point, 12.0f, 9.0f},     {12.0f, GraphicsUnit::Pixel, 12.0f, 9.0f},
        {8.25f, GraphicsUnit::Point, 11.0f, 8.25f},   {1.0f, GraphicsUnit::Inch, 96.0f, 72.0f},
        {300.0f, GraphicsUnit::Document, 96.0f, 72.0f}, {25.4f, GraphicsUnit::Millimeter, 96.0f, 72.0f},
        {10.0f, GraphicsUnit::World, 10.0f, 7.5f},
    };
    for (const SizeCase& c : cases) {
        Font f("Segoe UI", c.size, c.unit);
        EXPECT_FLOAT_EQ(f.GetSize(), c.size);
        EXPECT_EQ(f.GetUnit(), c.unit);
        EXPECT_NEAR(f.GetSizeInPixels(), c.pixels, 1e-4) << c.size;
        EXPECT_NEAR(f.GetSizeInPoints(), c.points, 1e-4) << c.size;
    }
}

TEST(TextFont, HeightIsTheRoundedUpLineSpacingOfTheFace) {
    ORVA_REQUIRE_NOTO_SANS();
    // Noto Sans: 1000 units per em, ascender 1069, descender 293, no gap.
    FontFamily family("Segoe UI");
    EXPECT_EQ(family.GetEmHeight(FontStyle::Regular), 1000);
    EXPECT_EQ(family.GetCellAscent(FontStyle::Regular), 1069);
    EXPECT_EQ(family.GetCellDescent(FontStyle::Regular), 293);
    // The sum of ascender, descender and gap: 1069 + 293 + 0.
    EXPECT_EQ(family.GetLineSpacing(FontStyle::Regular), 1362);

    Font f("Segoe UI", 9);
    // 9 points are 12 pixels, and 12 * 1.362 = 16.344. The overload without a resolution rounds up
    // to 17, and 192 dpi doubles the exact value.
    EXPECT_NEAR(f.GetHeight(96.0f), 16.344f, 1e-4);
    EXPECT_EQ(f.GetHeight(), 17);
    EXPECT_NEAR(f.GetHeight(192.0f), 32.688f, 1e-4);
    EXPECT_NEAR(f.GetAscentInPixels(), 12.828f, 1e-4);
    EXPECT_EQ(Font("Segoe UI", 12, GraphicsUnit::Pixel).GetHeight(), 17);
    EXPECT_EQ(Font("Segoe UI", 10, GraphicsUnit::Pixel).GetHeight(), 14);  // 13.62 rounds up
}

TEST(TextFont, InvalidSizeThrowsWithThePlatformMessage) {
    // NaN needs its own case: it compares false with everything, so a test for size <= 0 alone
    // would let it through.
    const struct {
        float size;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-1.5f, "-1.5"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        try {
            Font f("Segoe UI", c.size);
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const ArgumentException& e) {
            // The rejected number is part of the message, so its formatting is checked too.
            EXPECT_EQ(e.Message(), std::string("Value of '") + c.text +
                                       "' is not valid for 'emSize'. 'emSize' should be greater than 0 and less "
                                       "than or equal to System.Single.MaxValue.");
            EXPECT_EQ(e.ParamName(), "emSize");
        }
    }
    EXPECT_THROW(Font("Segoe UI", 9, GraphicsUnit::Display), ArgumentException);
    // The largest finite size is accepted and renders without overflow.
    Font huge("Segoe UI", std::numeric_limits<float>::max());
    // Converting this size from points to pixels exceeds the range of float, so only a height
    // above zero is asked for; NaN would fail.
    EXPECT_GT(huge.GetHeight(96.0f), 0.0f);
}

TEST(TextFont, StyleDerivationEqualityAndText) {
    Font regular("Segoe UI", 9);
    Font bold(regular, FontStyle::Bold | FontStyle::Underline);
    EXPECT_EQ(bold.GetName(), "Segoe UI");
    EXPECT_FLOAT_EQ(bold.GetSize(), 9.0f);
    EXPECT_TRUE(bold.GetBold());
    EXPECT_TRUE(bold.GetUnderline());
    EXPECT_FALSE(bold.GetItalic());
    EXPECT_FALSE(bold.GetStrikeout());
    EXPECT_FALSE(regular.GetBold());

    EXPECT_EQ(regular, Font("segoe ui", 9));
    // Equal fonts must have equal hashes, or the unordered_set below could keep both. Name case
    // must not affect either.
    EXPECT_EQ(std::hash<Font>{}(regular), std::hash<Font>{}(Font("SEGOE UI", 9)));
    EXPECT_NE(regular, bold);
    // Each of these differs from the regular font in one property: unit, size, then name.
    EXPECT_NE(regular, Font("Segoe UI", 9, GraphicsUnit::Pixel));
    EXPECT_NE(regular, Font("Segoe UI", 9.5f));
    EXPECT_NE(regular, Font("Tahoma", 9));
    Font copy = bold;
    EXPECT_EQ(copy, bold);
    std::unordered_set<Font> set{regular, Font("Segoe UI", 9), bold};
    // The second 9-point regular font is a duplicate, so two of the three remain.
    EXPECT_EQ(set.size(), 2u);

    // The text gives the requested name, not that of the resolved face.
    EXPECT_EQ(Font("Microsoft Sans Serif", 8.25f).ToString(),
              "[Font: Name=Microsoft Sans Serif, Size=8.25, Units=3, GdiCharSet=1, GdiVerticalFont=False]");
    EXPECT_EQ(regular.GetFontFamily(), FontFamily("Segoe UI"));
    EXPECT_EQ(FontFamily::GenericSansSerif().GetName(), "Microsoft Sans Serif");
}

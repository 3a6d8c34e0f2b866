// The Graphics colour filter: a face painted with the filter set matches the
// face painted into a layer and drawn through the same colour matrix, for
// every kind of colour source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Drawing2D/PathGradientBrush.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Imaging/ColorMatrix.h"
#include "platform/drawing/Imaging/ImageAttributes.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/drawing/TextureBrush.h"
#include "platform/system/Exception.h"
#include "support/PixelProbe.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;
using System::Drawing::Imaging::ColorMatrix;
using System::Drawing::Imaging::ImageAttributes;
using Orva::Test::ExpectPixel;

namespace {

constexpr int kW = 240, kH = 120;

// The greyed look over a background of brightness 1 (half contrast).
ColorMatrix Greyed() {
    const float r = 0.299f * 0.5f, g = 0.587f * 0.5f, b = 0.114f * 0.5f, lift = 0.5f;
    const float v[5][5] = {{r, r, r, 0, 0}, {g, g, g, 0, 0}, {b, b, b, 0, 0}, {0, 0, 0, 1, 0}, {lift, lift, lift, 0, 1}};
    return ColorMatrix(v);
}

// Channels mixed and shifted, with a negative weight (results clamp).
ColorMatrix Tinted() {
    const float v[5][5] = {{0.2f, 0.7f, 0.1f, 0, 0},
                           {0.6f, 0.1f, 0.3f, 0, 0},
                           {0.1f, 0.1f, 0.5f, 0, 0},
                           {0, 0, 0, 1, 0},
                           {0.1f, -0.05f, 0.2f, 0, 1}};
    return ColorMatrix(v);
}

std::shared_ptr<Bitmap> Checker() {
    auto image = std::make_shared<Bitmap>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image->SetPixel(x, y, (x / 4 + y / 4) % 2 ? Color::FromArgb(255, 200, 40, 40)
                                                      : Color::FromArgb(160, 30, 90, 220));
    return image;
}

// A face that takes its colours from every kind of source: Clear (under a
// clip), aliased and antialiased solid fills and strokes (repeated shapes go
// through the coverage masks), a linear and a path gradient (the gradient
// raster cache), a texture, an image plain and with attributes, text drawn
// both ways, and a translucent fill over what is below.
void PaintFace(Graphics& g, const std::shared_ptr<Bitmap>& image) {
    g.SetClip(Rectangle(0, 0, 30, 30));
    g.Clear(Color::FromArgb(255, 250, 200, 20));
    g.ResetClip();
    g.FillRectangle(SolidBrush(Color::FromArgb(255, 220, 30, 30)), 30, 0, 30, 30);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    g.FillEllipse(SolidBrush(Color::FromArgb(255, 20, 160, 60)), 62.3f, 2.4f, 26.0f, 25.0f);
    g.DrawEllipse(Pen(Color::FromArgb(255, 30, 30, 200), 3.0f), 92.5f, 3.5f, 24.0f, 23.0f);
    g.DrawLine(Pen(Color::FromArgb(200, 120, 0, 120), 2.0f), 120.0f, 2.0f, 148.0f, 28.0f);
    g.SetSmoothingMode(SmoothingMode::None);
    LinearGradientBrush linear(Rectangle(150, 0, 60, 30), Color::FromArgb(255, 111, 176, 255),
                               Color::FromArgb(255, 31, 95, 184), LinearGradientMode::Horizontal);
    g.FillRectangle(linear, 150, 0, 60, 30);
    GraphicsPath round;
    round.AddEllipse(0.0f, 32.0f, 40.0f, 40.0f);
    PathGradientBrush radial(round);
    radial.SetCenterColor(Color::FromArgb(255, 255, 255, 0));
    radial.SetSurroundColors({Color::FromArgb(255, 0, 80, 160)});
    g.FillPath(radial, round);
    TextureBrush texture(image);
    g.FillRectangle(texture, 44, 32, 32, 32);
    g.DrawImage(*image, Rectangle(80, 32, 16, 16), 0, 0, 8, 8, GraphicsUnit::Pixel);
    ImageAttributes keyed;
    keyed.SetColorKey(Color::FromArgb(200, 40, 40), Color::FromArgb(200, 40, 40));
    g.DrawImage(*image, Rectangle(100, 32, 8, 8), 0, 0, 8, 8, GraphicsUnit::Pixel, &keyed);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    g.DrawString("Greyed 50%", Font("Segoe UI", 12), SolidBrush(Color::FromArgb(255, 19, 35, 58)), 112.0f, 32.0f);
    g.DrawString("gradient", Font("Segoe UI", 12, FontStyle::Bold), linear, 150.0f, 50.0f);
    System::Windows::Forms::TextRenderer::DrawText(g, "rendered", Font("Segoe UI", 10), Point(4, 80),
                                                   Color::FromArgb(255, 180, 20, 20),
                                                   Color::FromArgb(255, 230, 240, 200));
    g.FillRectangle(SolidBrush(Color::FromArgb(120, 0, 0, 255)), 100, 76, 100, 30);
}

// The background the face is painted on: bands of colour, so that
// translucent and antialiased pixels blend with something unlike white.
void PaintBackground(Graphics& g) {
    g.Clear(Color::FromArgb(255, 240, 240, 240));
    g.FillRectangle(SolidBrush(Color::FromArgb(255, 60, 120, 90)), 0, 90, kW, 30);
}

// The face painted into a layer and drawn through the matrix.
std::unique_ptr<Bitmap> ThroughLayer(const ColorMatrix& matrix, const std::shared_ptr<Bitmap>& image) {
    auto target = std::make_unique<Bitmap>(kW, kH);
    auto g = Graphics::FromImage(*target);
    PaintBackground(*g);
    Bitmap layer(kW, kH);
    {
        auto lg = Graphics::FromImage(layer);
        lg->Clear(Color::FromArgb(0, 0, 0, 0));
        PaintFace(*lg, image);
    }
    ImageAttributes attributes;
    attributes.SetColorMatrix(matrix);
    g->DrawImage(layer, Rectangle(0, 0, kW, kH), 0, 0, kW, kH, GraphicsUnit::Pixel, &attributes);
    return target;
}

// The face painted straight onto the target with the filter set.
std::unique_ptr<Bitmap> Filtered(const ColorMatrix& matrix, const std::shared_ptr<Bitmap>& image) {
    auto target = std::make_unique<Bitmap>(kW, kH);
    auto g = Graphics::FromImage(*target);
    PaintBackground(*g);
    g->SetColorFilter(matrix);
    PaintFace(*g, image);
    return target;
}

int MaxLevel(Color a, Color b) {
    return std::max({std::abs(a.GetA() - b.GetA()), std::abs(a.GetR() - b.GetR()), std::abs(a.GetG() - b.GetG()),
                     std::abs(a.GetB() - b.GetB())});
}

}  // namespace

TEST(ColorFilter, PaintsWhatTheFilteredLayerShows) {
    const auto image = Checker();
    const struct {
        const char* name;
        ColorMatrix matrix;
    } cases[] = {{"greyed", Greyed()}, {"tinted", Tinted()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto expected = ThroughLayer(c.matrix, image);
        // Three times: the repeated shapes come from the caches the second
        // and third time, and must keep to the same picture.
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(::testing::Message() << "round " << round);
            const auto actual = Filtered(c.matrix, image);
            int worst = 0, off = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const int level = MaxLevel(actual->GetPixel(x, y), expected->GetPixel(x, y));
                    worst = std::max(worst, level);
                    off += level > 0;
                }
            // Rounding differs only where a colour is partly covered or
            // interpolated (edges, gradients, text).
            EXPECT_LE(worst, 2);
            EXPECT_LT(off, kW * kH / 4);
            // Flat areas are exact: Clear, a solid fill, inside an
            // antialiased fill and a stroke, texture and image pixels, the
            // text's back colour, a translucent fill, and the untouched
            // background.
            for (auto [x, y] : {std::pair{10, 10}, {45, 15}, {75, 15}, {93, 15}, {46, 34}, {60, 50}, {84, 36},
                                {92, 44}, {101, 33}, {106, 38}, {5, 82}, {150, 80}, {150, 100}, {230, 10},
                                {230, 110}})
                ExpectPixel(*actual, x, y, expected->GetPixel(x, y));
        }
    }
}

TEST(ColorFilter, IsStateThatSaveAndRestoreKeep) {
    Bitmap target(4, 4);
    auto g = Graphics::FromImage(target);
    EXPECT_FALSE(g->HasColorFilter());
    EXPECT_TRUE(g->GetColorFilter().IsIdentity());
    EXPECT_EQ(g->MapColor(Color::FromArgb(10, 20, 30)).ToArgb(), Color::FromArgb(10, 20, 30).ToArgb());

    const GraphicsState plain = g->Save();
    g->SetColorFilter(Greyed());
    EXPECT_TRUE(g->HasColorFilter());
    EXPECT_TRUE(g->GetColorFilter() == Greyed());
    // Opaque red greyed over white: 0.5 * 0.299 * 255 + 127.5.
    EXPECT_EQ(g->MapColor(Color::FromArgb(255, 0, 0)).ToArgb(), Color::FromArgb(166, 166, 166).ToArgb());
    EXPECT_EQ(g->MapColor(Color::FromArgb(40, 255, 0, 0)).GetA(), 40);
    const GraphicsState greyed = g->Save();
    g->SetColorFilter(Tinted());
    g->Restore(greyed);
    EXPECT_TRUE(g->GetColorFilter() == Greyed());
    g->Clear(Color::FromArgb(255, 0, 0));
    ExpectPixel(target, 1, 1, Color::FromArgb(166, 166, 166));
    g->Restore(plain);
    EXPECT_FALSE(g->HasColorFilter());
    g->Clear(Color::FromArgb(255, 0, 0));
    ExpectPixel(target, 1, 1, Color::FromArgb(255, 0, 0));

    // The identity is no filter; ResetColorFilter lifts one.
    g->SetColorFilter(Greyed());
    g->ResetColorFilter();
    EXPECT_FALSE(g->HasColorFilter());
    g->SetColorFilter(ColorMatrix());
    EXPECT_FALSE(g->HasColorFilter());
}

TEST(ColorFilter, RejectsMatricesThatAreNotAPerColourMap) {
    Bitmap target(4, 4);
    auto g = Graphics::FromImage(target);
    g->SetColorFilter(Greyed());
    // Alpha scaled, alpha from a colour, alpha shifted, a colour from alpha,
    // a weight and a shift that are not numbers.
    for (auto [row, column, value] : {std::tuple{3, 3, 0.5f}, {0, 3, 0.2f}, {4, 3, 0.1f}, {3, 1, 0.3f},
                                      {1, 2, std::numeric_limits<float>::quiet_NaN()},
                                      {4, 0, std::numeric_limits<float>::infinity()}}) {
        SCOPED_TRACE(::testing::Message() << "m[" << row << "][" << column << "] = " << value);
        ColorMatrix m = Greyed();
        m[row][column] = value;
        EXPECT_THROW(g->SetColorFilter(m), System::ArgumentException);
        // Nothing changes.
        EXPECT_TRUE(g->GetColorFilter() == Greyed());
    }
}

// The four-colour gradient panel: the gradient bitmap's pixels with their
// halves-to-even percentages, the size it is built at, which properties
// rebuild it, the clamps for Quality and for a panel without area, and the
// painted panel.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "controls/containers/Orva2CustomGradientPanel.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Helpers::GraphicsHelper;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::Size;

namespace {

using CustomGradientPanelTest = Orva::Test::FormsFixture;

Size SizeOf(const Orva2CustomGradientPanel& p) {
    return p.GetGradientImage() ? p.GetGradientImage()->GetSize() : Size();
}

}  // namespace

TEST_F(CustomGradientPanelTest, DefaultsAreAWhitePanel) {
    Orva2CustomGradientPanel p;
    EXPECT_EQ(p.GetSize(), Size(200, 200));
    EXPECT_EQ(p.GetQuality(), 10);
    EXPECT_EQ(SizeOf(p), Size(10, 10));
    auto shot = Render(p);
    for (auto [x, y] : {std::pair{0, 0}, {100, 100}, {199, 199}}) ExpectPixel(*shot, x, y, Color::White);
}

TEST_F(CustomGradientPanelTest, GradientPixelsAverageAColumnRampAndARowRamp) {
    Orva2CustomGradientPanel p;
    p.SetFillColor(Color::FromArgb(255, 0, 0));
    p.SetFillColor3(Color::FromArgb(0, 0, 255));
    ExpectPixel(*p.GetGradientImage(), 0, 0, Color::FromArgb(255, 127, 0, 127));

    // Eight columns: 100 x / 8 falls on halves at x = 1, 3, 5, 7, which go
    // to the even neighbour (12, 38, 62, 88).
    p.SetFillColor(Color::Black);
    p.SetFillColor4(Color::White);
    p.SetFillColor3(Color::Black);
    p.SetFillColor2(Color::Black);
    p.SetQuality(8);
    const int percents[] = {0, 12, 25, 38, 50, 62, 75, 88};
    for (int x = 0; x < 8; ++x) {
        SCOPED_TRACE(x);
        const Color expected =
            GraphicsHelper::BindColor(GraphicsHelper::Interpolate(Color::Black, Color::White, percents[x]), Color::Black);
        for (int y : {0, 7}) ExpectPixel(*p.GetGradientImage(), x, y, expected);
    }
    // The rows ramp the same way, from FillColor3 to FillColor2.
    p.SetFillColor4(Color::Black);
    p.SetFillColor2(Color::White);
    ExpectPixel(*p.GetGradientImage(), 3, 1,
                GraphicsHelper::BindColor(Color::Black, GraphicsHelper::Interpolate(Color::Black, Color::White, 12)));
}

TEST_F(CustomGradientPanelTest, QualityGivesTheBitmapSize) {
    System::Windows::Forms::Form form;
    form.SetClientSize(Size(200, 200));
    auto& p = *form.Controls().Add(std::make_unique<Orva2CustomGradientPanel>());
    form.Show();
    p.SetSize(Size(150, 80));
    struct Case {
        int quality;
        Size size;
    } cases[] = {{99, Size(99, 99)}, {100, Size(150, 80)}, {1, Size(1, 1)},
                 // Clamped: no bitmap of a side below 1 exists, and a huge
                 // side would exhaust memory.
                 {0, Size(1, 1)},  {-7, Size(1, 1)},  {INT_MAX, Size(1024, 1024)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        p.SetQuality(c.quality);
        EXPECT_EQ(p.GetQuality(), c.quality);
        EXPECT_EQ(SizeOf(p), c.size);
        Pump();
    }
    p.SetQuality(100);
    p.SetSize(Size(60, 40));
    EXPECT_EQ(SizeOf(p), Size(60, 40));
    // Without area at full resolution there is no gradient and no fill.
    p.SetSize(Size(0, 40));
    EXPECT_FALSE(p.GetGradientImage());
    p.SetSize(Size(30, 0));
    Pump();
}

TEST_F(CustomGradientPanelTest, OnlyColoursQualityAndSizeRebuildTheGradient) {
    Orva2CustomGradientPanel p;
    auto built = p.GetGradientImage();
    p.SetBorderColor(Color::Red);
    p.SetBorderThickness(2);
    p.SetBorderRadius(6);
    p.SetFillColor(Color::White);  // unchanged
    EXPECT_EQ(p.GetGradientImage(), built);
    p.SetFillColor2(Color::Red);
    EXPECT_NE(p.GetGradientImage(), built);
    built = p.GetGradientImage();
    p.SetSize(Size(120, 120));
    EXPECT_NE(p.GetGradientImage(), built);
}

TEST_F(CustomGradientPanelTest, PaintStretchesTheGradientInsideTheOutline) {
    System::Windows::Forms::Form form;
    form.SetBackColor(Color::FromArgb(30, 30, 30));
    auto* p = form.Controls().Add(std::make_unique<Orva2CustomGradientPanel>());
    p->SetFillColor(Color::Red);
    p->SetFillColor4(Color::Blue);
    p->SetFillColor3(Color::Red);
    p->SetFillColor2(Color::Blue);
    auto shot = Render(*p);
    // Red at the top left, blue at the bottom right, a blend in between.
    ExpectPixel(*shot, 2, 2, Color::FromArgb(255, 254, 0, 0), 12);
    ExpectPixel(*shot, 197, 197, Color::FromArgb(255, 24, 0, 230), 24);
    EXPECT_GT(shot->GetPixel(100, 100).GetB(), 80);
    EXPECT_GT(shot->GetPixel(100, 100).GetR(), 80);
    // With a radius the corner outside the outline shows the BackColor.
    p->SetBorderRadius(20);
    shot = Render(*p);
    ExpectPixel(*shot, 0, 0, p->GetBackColor(), 0);
    ExpectPixel(*shot, 8, 100, Color::FromArgb(255, 200, 0, 55), 60);
}

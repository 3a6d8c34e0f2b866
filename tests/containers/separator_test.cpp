// The separators: the line's place for each orientation and for odd and even
// sizes, the thickness clamp and its comparison, dashes, and the text
// properties kept out of the property grid.
#include <gtest/gtest.h>

#include <memory>

#include "controls/containers/Orva2Separator.h"
#include "controls/containers/Orva2VSeparator.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::InkBounds;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::Drawing2D::DashStyle;
namespace CM = System::ComponentModel;

namespace {

// The line's colour when no fill colour is set; the first test compares against it without setting
// one.
const Color kSilver = Color::FromArgb(193, 200, 207);

}  // namespace

class SeparatorTest : public Orva::Test::FormsFixture {
protected:
    // Where the line's ink lies.
    static Rectangle Line(Orva2Separator& s) {
        auto shot = Render(s);
        return InkBounds(*shot, Rectangle(0, 0, s.GetWidth(), s.GetHeight()), s.GetBackColor(), 10);
    }
};

TEST_F(SeparatorTest, TheLineRunsThroughTheMiddle) {
    // The one-pixel line sits at half the control's thickness in whole numbers: height 10 gives
    // row 5, height 7 gives row 3 and height 1 gives row 0, which is still inside. The vertical
    // separator applies the same rule to its width.
    struct Case {
        bool vertical;
        Size size;
        Rectangle line;
    } cases[] = {
        {false, Size(200, 10), Rectangle(0, 5, 200, 1)},
        {false, Size(200, 7), Rectangle(0, 3, 200, 1)},
        {false, Size(50, 1), Rectangle(0, 0, 50, 1)},
        {true, Size(10, 200), Rectangle(5, 0, 1, 200)},
        {true, Size(9, 120), Rectangle(4, 0, 1, 120)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.ToString());
        std::unique_ptr<Orva2Separator> s =
            c.vertical ? std::make_unique<Orva2VSeparator>() : std::make_unique<Orva2Separator>();
        EXPECT_EQ(s->GetSize(), c.vertical ? Size(10, 200) : Size(200, 10));
        s->SetSize(c.size);
        EXPECT_EQ(Line(*s), c.line);
        Orva::Test::ExpectPixel(*Render(*s), c.line.X, c.line.Y, kSilver);
    }
}

TEST_F(SeparatorTest, ThicknessClampsBeforeComparing) {
    Orva2Separator s;
    int repaints = 0;
    s.Invalidated += [&](System::Windows::Forms::InvalidateEventArgs&) { ++repaints; };
    s.SetFillThickness(4);
    EXPECT_EQ(Line(s), Rectangle(0, 3, 200, 4));
    s.SetFillThickness(-3);
    EXPECT_EQ(s.GetFillThickness(), 0);
    // Zero is the platform's one-pixel hairline.
    EXPECT_EQ(Line(s), Rectangle(0, 5, 200, 1));
    // The thickness is already 0, so setting 0 changes nothing, and -1 has to be cut to 0 before
    // it is compared. Compared first, -1 would differ from 0 and cause a needless repaint. The
    // count is taken only now because the earlier setters may have repainted.
    const int before = repaints;
    s.SetFillThickness(0);
    s.SetFillThickness(-1);
    EXPECT_EQ(repaints, before);
}

TEST_F(SeparatorTest, DashesFollowThePenWidth) {
    Orva2Separator s;
    s.SetFillColor(Color::Black);
    auto run = [&](int thickness) {
        s.SetFillThickness(thickness);
        s.SetFillStyle(DashStyle::Dash);
        auto shot = Render(s);
        // The first dash's length along the line's middle row.
        int y = Line(s).Y;
        int x = 0;
        while (x < s.GetWidth() && shot->GetPixel(x, y).GetR() < 128) ++x;
        return x;
    };
    const int thin = run(1), thick = run(3);
    EXPECT_GT(thin, 0);
    EXPECT_LT(thin, 200);
    // Dash lengths are measured in pen widths, so three times the thickness makes the first dash
    // three times as long.
    EXPECT_EQ(thick, 3 * thin);
}

TEST_F(SeparatorTest, TextPropertiesAreHiddenAndDoNotPaint) {
    Orva2Separator s;
    auto plain = Render(s);
    s.SetText("hidden");
    s.SetForeColor(Color::Red);
    EXPECT_TRUE(Orva::Test::SamePixels(*Render(s), *plain));
    const CM::TypeInfo& info = CM::TypeRegistry::Get<Orva2Separator>();
    for (const char* name : {"Font", "Text", "ForeColor", "IsDesignMode"}) EXPECT_FALSE(info.FindProperty(name)->browsable);
    EXPECT_EQ(info.FindProperty("FillThickness")->description, "The thickness of the separator control.");
    EXPECT_EQ(info.FindProperty("FillStyle")->description, "The css-style of the separator.");
    EXPECT_EQ(info.GetDescription(), "A Separator Control.");
    EXPECT_EQ(CM::TypeRegistry::Get<Orva2VSeparator>().GetDescription(), "A vertical Separator Control");
}

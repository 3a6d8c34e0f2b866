// The rounded bar's painted pixels, byte for byte against the same shapes
// filled straight through the drawing layer: over a varied background, with
// opaque and translucent colours, for thumbs at many places along both
// orientations, and after the colour, the radius and the size change (the
// bar keeps its outlines from one paint to the next).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::SamePixels;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::Size;
using System::Drawing::SolidBrush;
using System::Windows::Forms::Form;
using System::Windows::Forms::PaintEventArgs;
namespace D2 = System::Drawing::Drawing2D;

namespace {

constexpr int kLeft = 7, kTop = 5;

// Stripes of many colours across and along, some translucent, so that
// every edge pixel of the bar blends over a different colour. Only whole
// rectangles: their pixels do not depend on the area being repainted.
void PaintBackground(Graphics& g, Size size) {
    for (int x = 0; x < size.Width; x += 3) {
        SolidBrush stripe(Color::FromArgb((x * 7) % 256, (x * 3) % 256, 255 - (x * 5) % 256));
        g.FillRectangle(stripe, Rectangle(x, 0, 3, size.Height));
    }
    for (int y = 0; y < size.Height; y += 4) {
        SolidBrush stripe(Color::FromArgb(140, 255 - (y * 11) % 256, (y * 13) % 256, (y * 5) % 256));
        g.FillRectangle(stripe, Rectangle(0, y, size.Width, 2));
    }
}

struct Case {
    const char* name;
    bool vertical;
    Color fill, thumb;
};

// A form painting the background, with one rounded bar on it.
struct BarForm {
    explicit BarForm(const Case& c) {
        form.SetClientSize(Size(320, 320));
        form.Paint += [this](PaintEventArgs& e) { PaintBackground(e.GetGraphics(), form.GetClientSize()); };
        bar = c.vertical ? form.Controls().Add(std::make_unique<Orva2VScrollBar>())
                         : form.Controls().Add(std::make_unique<Orva2HScrollBar>());
        bar->SetBounds(c.vertical ? Rectangle(kLeft, kTop, 18, 300) : Rectangle(kLeft, kTop, 300, 18));
        // Both parts transparent: the form's picture lies under the fills.
        bar->SetBackColor(Color::Transparent);
        bar->SetMaximum(300);
        bar->SetLargeChange(100);
        bar->SetBorderRadius(9);
        bar->SetFillColor(c.fill);
        bar->SetThumbColor(c.thumb);
        form.Show();
    }

    // The same picture drawn straight through the drawing layer.
    std::shared_ptr<Bitmap> Reference() const {
        auto bmp = std::make_shared<Bitmap>(form.GetClientSize().Width, form.GetClientSize().Height);
        std::unique_ptr<Graphics> g = Graphics::FromImage(*bmp);
        PaintBackground(*g, form.GetClientSize());
        // Cut to the bar, as its paint is (Cairo's antialiasing at a clip
        // edge differs from the same edge without one).
        g->SetClip(bar->GetBounds());
        g->TranslateTransform(float(kLeft), float(kTop));
        g->SetSmoothingMode(D2::SmoothingMode::AntiAlias);
        const InnerScrollBar& inner = bar->GetInnerBar();
        const auto* edges = inner.GetCustomizableEdges().get();
        SolidBrush fillBrush(bar->GetFillColor()), thumbBrush(bar->GetThumbColor());
        using Helpers::GraphicsHelper;
        const float size = float(bar->GetBorderRadius() * 2);
        g->FillPath(fillBrush,
                    GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(inner.GetClientRectangle())), size,
                                              edges));
        g->FillPath(thumbBrush,
                    GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(inner.GetThumbBounds())), size,
                                              edges));
        return bmp;
    }

    Form form;
    Orva2HScrollBar* bar = nullptr;
};

class BarPaintTest : public Orva::Test::FormsFixture {};

}  // namespace

TEST_F(BarPaintTest, PaintedBarMatchesTheShapesFilledDirectly) {
    const std::vector<Case> cases = {
        {"horizontal, opaque", false, Color::FromArgb(0xd9, 0xe0, 0xe8), Color::FromArgb(0x7e, 0x97, 0xb2)},
        {"horizontal, translucent", false, Color::FromArgb(120, 30, 200, 90), Color::FromArgb(200, 140, 20, 60)},
        {"vertical, opaque", true, Color::FromArgb(0xd9, 0xe0, 0xe8), Color::FromArgb(0x7e, 0x97, 0xb2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarForm f(c);
        // Thumb places on both sides of several powers of two.
        for (int value : {0, 1, 3, 31, 33, 63, 64, 65, 127, 129, 200, 300}) {
            SCOPED_TRACE("value " + std::to_string(value));
            f.bar->SetValue(value);
            Pump();
            EXPECT_TRUE(SamePixels(*Snapshot(f.form), *f.Reference()));
        }
        f.bar->SetThumbColor(Color::FromArgb(90, 200, 40));
        Pump();
        EXPECT_TRUE(SamePixels(*Snapshot(f.form), *f.Reference()));
        f.bar->SetBorderRadius(6);
        Pump();
        EXPECT_TRUE(SamePixels(*Snapshot(f.form), *f.Reference()));
        f.bar->SetSize(c.vertical ? Size(18, 250) : Size(250, 18));
        Pump();
        EXPECT_TRUE(SamePixels(*Snapshot(f.form), *f.Reference()));
    }
}

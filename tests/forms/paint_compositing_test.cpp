// Compositing into the form's back buffer and into bitmaps: z-order, the
// transparent-background pass, invalidation coalescing, WM_SETREDRAW, state
// isolation between controls, DrawToBitmap and the non-client edge.
#include <gtest/gtest.h>

#include "platform/drawing/Drawing2D/GradientCache.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Panel.h"
#include "platform/native/User32.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::SolidBrush;

namespace {

class PaintTest : public Orva::Test::FormsFixture {
protected:
    Panel* AddPanel(Control& parent, Rectangle bounds, Color color) {
        Panel* p = parent.Controls().Add(std::make_unique<Panel>());
        p->SetBounds(bounds);
        p->SetBackColor(color);
        return p;
    }
};

TEST_F(PaintTest, ZOrderPaintsBackToFront) {
    Form form;
    form.SetClientSize(Size(100, 60));
    form.SetBackColor(Color::White);
    Panel* red = AddPanel(form, {10, 10, 40, 40}, Color::Red);
    Panel* blue = AddPanel(form, {30, 10, 40, 40}, Color::Blue);  // behind red (higher index)
    form.Show();
    auto shot = Snapshot(form);
    ExpectPixel(*shot, 5, 5, Color::White);
    ExpectPixel(*shot, 40, 20, Color::Red);  // the overlap shows the front one
    ExpectPixel(*shot, 60, 20, Color::Blue);

    blue->BringToFront();
    Pump();
    shot = Snapshot(form);
    ExpectPixel(*shot, 40, 20, Color::Blue);
    ExpectPixel(*shot, 20, 20, Color::Red);
    red->BringToFront();
    shot = Snapshot(form);
    ExpectPixel(*shot, 40, 20, Color::Red);
}

TEST_F(PaintTest, TransparentChildShowsTheParentsPaintHandler) {
    Form form;
    form.SetClientSize(Size(100, 60));
    form.SetBackColor(Color::White);
    Panel* host = AddPanel(form, {0, 0, 100, 60}, Color::Yellow);
    // The parent draws a black bar across its middle in its Paint handler.
    host->Paint += [](PaintEventArgs& e) {
        SolidBrush black(Color::Black);
        e.GetGraphics().FillRectangle(black, Rectangle(0, 25, 100, 10));
    };
    Panel* clear = AddPanel(*host, {20, 10, 40, 40}, Color::Transparent);
    Panel* half = AddPanel(*host, {70, 10, 20, 40}, Color::FromArgb(128, 0, 0, 255));
    clear->BringToFront();
    form.Show();
    auto shot = Snapshot(form);
    ExpectPixel(*shot, 30, 15, Color::Yellow);  // parent background through the clear child
    ExpectPixel(*shot, 30, 30, Color::Black);   // parent's own drawing through it
    ExpectPixel(*shot, 10, 30, Color::Black);
    // Half-transparent blue blended over the parent's yellow and black.
    ExpectPixel(*shot, 80, 15, Color::FromArgb(127, 127, 128), 2);
    ExpectPixel(*shot, 80, 30, Color::FromArgb(0, 0, 128), 2);

    // DrawToBitmap of the transparent child alone renders the same.
    auto child = Render(*clear);
    ExpectPixel(*child, 10, 5, Color::Yellow);
    ExpectPixel(*child, 10, 20, Color::Black);
    (void)half;
}

TEST_F(PaintTest, TwoInvalidationsGiveOnePaint) {
    Form form;
    form.SetClientSize(Size(80, 40));
    Panel* p = AddPanel(form, {0, 0, 40, 40}, Color::Green);
    int paints = 0;
    p->Paint += [&] { ++paints; };
    form.Show();
    Pump();
    EXPECT_EQ(paints, 1);
    p->Invalidate();
    p->Invalidate(Rectangle(1, 1, 5, 5));
    EXPECT_EQ(paints, 1);  // nothing paints until the loop's paint phase
    EXPECT_TRUE(form.HasPendingPaint());
    Pump();
    EXPECT_EQ(paints, 2);
    Pump();
    EXPECT_EQ(paints, 2);
    // Refresh paints at once.
    p->Refresh();
    EXPECT_EQ(paints, 3);
    // Invalidating only the form's other half leaves the panel alone.
    form.Invalidate(Rectangle(50, 0, 30, 40));
    Pump();
    EXPECT_EQ(paints, 3);
}

TEST_F(PaintTest, MovingRepaintsBothPlacesAndOnlyResizeRedrawRaisesInvalidated) {
    Form form;
    form.SetClientSize(Size(80, 40));
    form.SetBackColor(Color::White);
    Panel* plain = AddPanel(form, {0, 0, 20, 20}, Color::Red);
    struct Redrawing : Panel {
        Redrawing() { SetStyle(ControlStyles::ResizeRedraw, true); }
    };
    auto* redrawing = form.Controls().Add(std::make_unique<Redrawing>());
    redrawing->SetBounds(Rectangle(60, 0, 10, 10));
    form.Show();
    Pump();
    int plainInvalidated = 0, redrawingInvalidated = 0;
    plain->Invalidated += [&] { ++plainInvalidated; };
    redrawing->Invalidated += [&] { ++redrawingInvalidated; };

    plain->SetLocation(System::Drawing::Point(40, 10));
    plain->SetSize(Size(10, 10));
    EXPECT_EQ(plainInvalidated, 0);
    auto shot = Snapshot(form);
    ExpectPixel(*shot, 5, 5, Color::White);  // the old place shows the form again
    ExpectPixel(*shot, 45, 15, Color::Red);

    redrawing->SetLeft(65);
    EXPECT_EQ(redrawingInvalidated, 0);
    redrawing->SetWidth(12);
    EXPECT_EQ(redrawingInvalidated, 1);
}

TEST_F(PaintTest, SetRedrawFalseSuppressesPaintingUntilTrue) {
    Form form;
    form.SetClientSize(Size(80, 40));
    form.SetBackColor(Color::White);
    Panel* p = AddPanel(form, {0, 0, 40, 40}, Color::Green);
    int paints = 0;
    p->Paint += [&] { ++paints; };
    form.Show();
    Pump();
    ASSERT_EQ(paints, 1);
    System::IntPtr h = p->GetHandle();

    System::Native::SendMessage(h, System::Native::WM_SETREDRAW, 0, 0);
    EXPECT_TRUE(p->IsRedrawSuspended());
    p->SetBackColor(Color::Red);
    form.Invalidate(true);  // even a repaint of the whole form leaves it alone
    Pump();
    EXPECT_EQ(paints, 1);
    ExpectPixel(*Snapshot(form), 20, 20, Color::Green);  // its old pixels stay

    System::Native::SendMessage(h, System::Native::WM_SETREDRAW, 1, 0);
    EXPECT_FALSE(p->IsRedrawSuspended());
    Pump();
    EXPECT_EQ(paints, 2);
    ExpectPixel(*Snapshot(form), 20, 20, Color::Red);
}

TEST_F(PaintTest, GraphicsStateDoesNotLeakBetweenControls) {
    Form form;
    form.SetClientSize(Size(100, 40));
    form.SetBackColor(Color::White);
    Panel* first = AddPanel(form, {0, 0, 50, 40}, Color::Red);
    Panel* second = AddPanel(form, {50, 0, 50, 40}, Color::Blue);
    (void)second;
    // The front panel's handler leaves a transform and a tiny clip behind.
    first->Paint += [](PaintEventArgs& e) {
        e.GetGraphics().TranslateTransform(30, 30);
        e.GetGraphics().SetClip(Rectangle(0, 0, 1, 1));
    };
    form.Show();
    auto shot = Snapshot(form);
    ExpectPixel(*shot, 60, 5, Color::Blue);
    ExpectPixel(*shot, 95, 35, Color::Blue);
    ExpectPixel(*shot, 5, 5, Color::Red);
}

TEST_F(PaintTest, CreateGraphicsDrawsOnTheBackBufferInClientCoordinates) {
    Form form;
    form.SetClientSize(Size(60, 40));
    form.SetBackColor(Color::White);
    Panel* p = AddPanel(form, {20, 10, 20, 20}, Color::Green);
    form.Show();
    Pump();
    {
        auto g = p->CreateGraphics();
        SolidBrush red(Color::Red);
        g->FillRectangle(red, Rectangle(-100, -100, 300, 300));  // clipped to the panel
    }
    auto shot = form.SnapshotBackBuffer();
    ExpectPixel(*shot, 25, 15, Color::Red);
    ExpectPixel(*shot, 10, 15, Color::White);
    ExpectPixel(*shot, 45, 35, Color::White);
    // A control that is not shown gets a scratch surface.
    Control loose;
    loose.SetSize(Size(5, 5));
    auto scratch = loose.CreateGraphics();
    EXPECT_NE(scratch, nullptr);
}

TEST_F(PaintTest, DrawToBitmapRendersANestedTreeWithBorders) {
    Panel outer;
    outer.SetSize(Size(60, 40));
    outer.SetBackColor(Color::White);
    outer.SetBorderStyle(BorderStyle::FixedSingle);
    Panel* inner = AddPanel(outer, {10, 10, 20, 10}, Color::Red);
    Panel* leaf = AddPanel(*inner, {5, 2, 5, 5}, Color::Blue);
    Panel* hidden = AddPanel(outer, {40, 10, 10, 10}, Color::Green);
    hidden->SetVisible(false);
    (void)leaf;

    auto bmp = Render(outer);
    const Color frame = Color::FromKnownColor(System::Drawing::KnownColor::WindowFrame);
    ExpectPixel(*bmp, 0, 0, frame);
    ExpectPixel(*bmp, 59, 39, frame);
    ExpectPixel(*bmp, 2, 2, Color::White);
    // Children sit in the client area, one pixel in from the border.
    ExpectPixel(*bmp, 11, 11, Color::Red);
    ExpectPixel(*bmp, 10, 10, Color::White);
    ExpectPixel(*bmp, 11 + 5, 11 + 2, Color::Blue);
    ExpectPixel(*bmp, 45, 15, Color::White);  // hidden child not drawn

    // Into a bitmap at an offset, clipped to the target rectangle.
    System::Drawing::Bitmap big(100, 100);
    outer.DrawToBitmap(big, Rectangle(30, 30, 20, 20));
    ExpectPixel(big, 30 + 11, 30 + 11, Color::Red);
    ExpectPixel(big, 55, 55, Color::FromArgb(0, 0, 0, 0));
    EXPECT_THROW(outer.DrawToBitmap(big, Rectangle(0, 0, 0, 5)), System::ArgumentException);
}

TEST_F(PaintTest, NativeScrollBarIsDrawnInTheEdge) {
    Panel p;
    p.SetSize(Size(100, 80));
    p.SetBackColor(Color::White);
    System::IntPtr h = p.GetHandle();
    System::Native::SCROLLINFO si;
    si.fMask = System::Native::SIF_ALL;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 50;
    si.nPos = 50;
    System::Native::SetScrollInfo(h, System::Native::SB_VERT, si, true);
    const int w = SystemInformation::GetVerticalScrollBarWidth();
    ASSERT_EQ(p.GetClientSize(), Size(100 - w, 80));
    auto bmp = Render(p);
    ExpectPixel(*bmp, 10, 10, Color::White);
    const int x = 100 - w / 2;
    const int arrow = SystemInformation::GetVerticalScrollBarArrowHeight();
    // Track in the upper half, thumb in the lower half (the page is half the range).
    ExpectPixel(*bmp, x, arrow + 5, Color::FromArgb(240, 240, 240));
    ExpectPixel(*bmp, x, 80 - arrow - 5, Color::FromArgb(205, 205, 205));
}

TEST_F(PaintTest, EqualGradientFillsOnControlsAtDifferentPlacesShareOneRaster) {
    using namespace System::Drawing::Drawing2D;
    GradientCache& cache = GradientCache::Instance();
    struct Restore {
        ~Restore() { GradientCache::Instance().SetEnabled(true); }
    } restore;
    auto paint = [&](bool cached) {
        cache.SetEnabled(cached);
        cache.Clear();
        Form form;
        form.SetClientSize(Size(200, 100));
        form.SetBackColor(Color::White);
        for (System::Drawing::Point at : {System::Drawing::Point(3, 4), System::Drawing::Point(101, 37)}) {
            Panel* p = AddPanel(form, Rectangle(at, Size(60, 40)), Color::White);
            p->Paint += [](PaintEventArgs& e) {
                e.GetGraphics().SetSmoothingMode(SmoothingMode::AntiAlias);
                LinearGradientBrush brush(Rectangle(0, 0, 60, 40), Color::Red, Color::Blue, 45.0f);
                GraphicsPath path;
                path.AddEllipse(1, 1, 57, 37);
                e.GetGraphics().FillPath(brush, path);
            };
        }
        form.Show();
        return Snapshot(form);
    };
    auto direct = paint(false);
    auto cached = paint(true);
    EXPECT_EQ(cache.Misses(), 1u);  // the second panel is served from the first one's raster
    EXPECT_EQ(cache.Hits(), 1u);
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) differing += direct->GetPixel(x, y) != cached->GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    // Both panels show the fill.
    EXPECT_NE(cached->GetPixel(3 + 30, 4 + 20), Color::White);
    EXPECT_NE(cached->GetPixel(101 + 30, 37 + 20), Color::White);
}

}  // namespace

// The transparent-background pass on a form's back buffer: where a
// transparent control sits on a parent that has just been painted there,
// the parent is not painted a second time, and the picture is exactly the
// one of the full pass (which DrawToBitmap still runs). A lower sibling
// under the control, or an invalidation during the paint, keeps the full
// pass.
#include <gtest/gtest.h>

#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Panel.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using Orva::Test::ExpectPixel;
using Orva::Test::SamePixels;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::SolidBrush;

namespace {

class TransparentPassTest : public Orva::Test::FormsFixture {
protected:
    TransparentPassTest() {
        form.SetClientSize(Size(120, 80));
        form.SetBackColor(Color::White);
        host = AddPanel(form, {0, 0, 120, 80}, Color::Yellow);
        // Half-transparent drawing across the children and an antialiased
        // one inside the half-transparent child, so that a pixel painted
        // twice or not at all would show. (No antialiased edge crosses a
        // child's edge: there Cairo's coverage depends on the clip, so the
        // full pass, cut to the child, differs from the parent's own pixels
        // by a level or two.)
        host->Paint += [this](PaintEventArgs& e) {
            ++hostPaints;
            auto& g = e.GetGraphics();
            SolidBrush black(Color::Black), red(Color::FromArgb(120, 255, 0, 0));
            g.FillRectangle(black, Rectangle(0, 30, 120, 8));
            g.FillRectangle(red, Rectangle(0, 5, 120, 20));
            g.SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
            g.FillEllipse(black, 64.3f, 14.6f, 30.0f, 40.0f);
        };
    }

    Panel* AddPanel(Control& parent, Rectangle bounds, Color color) {
        Panel* p = parent.Controls().Add(std::make_unique<Panel>());
        p->SetBounds(bounds);
        p->SetBackColor(color);
        return p;
    }

    // The form's back buffer after one more paint, and the count of the
    // parent's paints it took.
    std::shared_ptr<Bitmap> RepaintCounting(int& paints) {
        hostPaints = 0;
        form.Refresh();
        paints = hostPaints;
        return Snapshot(form);
    }

    Form form;
    Panel* host = nullptr;
    int hostPaints = 0;
};

}  // namespace

TEST_F(TransparentPassTest, NestedTransparentChildrenReuseTheParentsPixels) {
    Panel* clear = AddPanel(*host, {10, 10, 40, 40}, Color::Transparent);
    Panel* inner = AddPanel(*clear, {5, 5, 30, 30}, Color::Transparent);
    inner->Paint += [](PaintEventArgs& e) {
        SolidBrush blue(Color::Blue);
        e.GetGraphics().FillRectangle(blue, Rectangle(10, 0, 4, 30));
    };
    AddPanel(*host, {60, 10, 40, 50}, Color::FromArgb(128, 0, 0, 255));
    form.Show();
    Pump();

    int paints = 0;
    auto shot = RepaintCounting(paints);
    EXPECT_EQ(paints, 1);
    ExpectPixel(*shot, 30, 12, Color::FromArgb(255, 135, 0), 1);  // the parent's band through both
    ExpectPixel(*shot, 25, 20, Color::Blue);

    // DrawToBitmap runs the full pass: once more for each transparent child,
    // and for the inner one through its transparent parent.
    hostPaints = 0;
    auto printed = Render(form);
    EXPECT_EQ(hostPaints, 4);
    EXPECT_TRUE(SamePixels(*shot, *printed));
}

TEST_F(TransparentPassTest, ALowerSiblingUnderTheControlKeepsTheFullPass) {
    Panel* clear = AddPanel(*host, {10, 10, 40, 40}, Color::Transparent);
    AddPanel(*host, {30, 20, 40, 40}, Color::Green);  // behind the clear one, overlapping it
    form.Show();
    Pump();

    int paints = 0;
    auto shot = RepaintCounting(paints);
    EXPECT_EQ(paints, 2);
    // The pass shows the parent, not the sibling, through the clear panel.
    ExpectPixel(*shot, 40, 20, Color::FromArgb(255, 135, 0), 1);
    ExpectPixel(*shot, 60, 45, Color::Green);
    EXPECT_TRUE(SamePixels(*shot, *Render(form)));
    (void)clear;
}

TEST_F(TransparentPassTest, AnInvalidationDuringThePaintKeepsTheFullPass) {
    AddPanel(*host, {10, 10, 40, 40}, Color::Transparent);
    form.Show();
    Pump();
    // The parent changes its look while it paints: the clear child's pass
    // must paint it again, as it now is.
    bool changed = false;
    host->Paint += [&] {
        if (changed) return;
        changed = true;
        host->SetBackColor(Color::Cyan);
    };
    hostPaints = 0;
    form.Refresh();
    EXPECT_EQ(hostPaints, 2);
    hostPaints = 0;
    Pump();
    EXPECT_EQ(hostPaints, 1);
}

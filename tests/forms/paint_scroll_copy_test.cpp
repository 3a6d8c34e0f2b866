// Scrolling a container by moving its pixels in the form's back buffer:
// after every scroll the back buffer is exactly what a full repaint gives,
// with a transparent child, a control in front that covers part of the
// container, a nested scrolled container and several scrolls in one turn;
// and the children that stay in view are not painted again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Panel.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using Orva::Test::SamePixels;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::SolidBrush;

namespace {

class ScrollCopyTest : public Orva::Test::FormsFixture {
protected:
    ScrollCopyTest() {
        form.SetClientSize(Size(240, 200));
        form.SetBackColor(Color::White);
        list = AddPanel(form, {10, 10, 160, 150}, Color::FromArgb(230, 240, 250));
        list->SuspendLayout();
        for (int i = 0; i < 30; ++i) rows.push_back(AddRow(*list, i));
        // A half-transparent child with a drawing of its own.
        Panel* glass = AddPanel(*list, {30, 95, 70, 40}, Color::FromArgb(110, 255, 40, 40));
        glass->Paint += [](PaintEventArgs& e) {
            System::Drawing::Pen pen(Color::FromArgb(20, 20, 120), 2.0f);
            e.GetGraphics().SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
            e.GetGraphics().DrawEllipse(pen, 6.5f, 5.25f, 50.0f, 26.0f);
        };
        glass->BringToFront();
        // A scrolled container further down, with rows of its own.
        inner = AddPanel(*list, {8, 420, 120, 70}, Color::FromArgb(250, 245, 220));
        for (int i = 0; i < 8; ++i) AddRow(*inner, i);
        inner->SetAutoScroll(true);
        list->SetAutoScroll(true);
        list->ResumeLayout(true);
        // In front of the list, over part of it.
        cover = AddPanel(form, {130, 40, 90, 30}, Color::FromArgb(60, 90, 160));
        cover->BringToFront();
        form.Show();
        Pump();
    }

    Panel* AddPanel(Control& parent, Rectangle bounds, Color color) {
        Panel* p = parent.Controls().Add(std::make_unique<Panel>());
        p->SetBounds(bounds);
        p->SetBackColor(color);
        return p;
    }

    // A row with an antialiased shape inside it, counting its paints.
    Control* AddRow(Control& parent, int i) {
        Control* row = parent.Controls().Add(std::make_unique<Control>());
        row->SetBounds(4, i * 22, 130, 18);
        row->SetBackColor(Color::FromArgb(200 - i * 3, 180 + i, 120 + i * 4));
        row->Paint += [this, i](PaintEventArgs& e) {
            ++paints[i];
            SolidBrush ink(Color::FromArgb(30, 40 + i * 5, 90));
            e.GetGraphics().SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
            e.GetGraphics().FillEllipse(ink, 3.5f + i % 5, 2.25f, 40.0f, 13.5f);
        };
        return row;
    }

    // The back buffer as the scroll left it must be the full repaint's.
    void ExpectSameAsFullRepaint(const char* step) {
        SCOPED_TRACE(step);
        auto scrolled = Snapshot(form);
        form.Invalidate(true);
        auto full = Snapshot(form);
        EXPECT_TRUE(SamePixels(*scrolled, *full));
    }

    void ScrollList(int y) {
        list->SetAutoScrollPosition(Point(0, y));
    }

    Form form;
    Panel* list = nullptr;
    Panel* inner = nullptr;
    Panel* cover = nullptr;
    std::vector<Control*> rows;
    int paints[30] = {};
};

TEST_F(ScrollCopyTest, EveryScrollLeavesTheFullRepaintsPixels) {
    ScrollList(17);
    Pump();
    ExpectSameAsFullRepaint("down 17");
    for (int i = 0; i < 3; ++i) {
        System::Native::SendMessage(list->GetHandle(), System::Native::WM_VSCROLL, System::Native::SB_LINEDOWN, 0);
        Pump();
        ExpectSameAsFullRepaint("line down");
    }
    // Two scrolls before one paint: the first strip moves with the second.
    ScrollList(60);
    ScrollList(71);
    Pump();
    ExpectSameAsFullRepaint("two in one turn");
    ScrollList(40);
    Pump();
    ExpectSameAsFullRepaint("up");
    // The nested container comes into view, scrolls itself, then moves with the list.
    ScrollList(330);
    Pump();
    ExpectSameAsFullRepaint("to the inner panel");
    inner->SetAutoScrollPosition(Point(0, 9));
    Pump();
    ExpectSameAsFullRepaint("inner down");
    ScrollList(336);
    Pump();
    ExpectSameAsFullRepaint("list with the inner panel");
    // A child that invalidated itself before the scroll is repainted where it went.
    rows[17]->SetBackColor(Color::FromArgb(10, 200, 10));
    ScrollList(320);
    Pump();
    ExpectSameAsFullRepaint("pending repaint moved");
}

TEST_F(ScrollCopyTest, RowsThatStayInViewAreNotPaintedAgain) {
    ScrollList(20);
    Pump();
    const int before = paints[5];  // rows 5 (y 110..128, then 90..108) stays in view
    ScrollList(40);
    Pump();
    EXPECT_EQ(paints[5], before);
    ExpectSameAsFullRepaint("copied");
    EXPECT_GT(paints[5], before);  // the full repaint did paint it
}

TEST_F(ScrollCopyTest, AContainerThatPaintsItselfIsRepaintedWhole) {
    // Its drawing stays put while the content scrolls: no copy can show that.
    list->Paint += [](PaintEventArgs& e) {
        SolidBrush mark(Color::FromArgb(250, 120, 0));
        e.GetGraphics().FillRectangle(mark, Rectangle(0, 60, 10, 10));
    };
    ScrollList(20);
    Pump();
    const int before = paints[5];
    ScrollList(40);
    Pump();
    EXPECT_GT(paints[5], before);
    ExpectSameAsFullRepaint("repainted");
}

}  // namespace

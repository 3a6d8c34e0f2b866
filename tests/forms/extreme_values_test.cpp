// Extreme geometry and undefined enum values on the platform's controls:
// sizes are clamped to Control::GetMaxExtent(), edges, paddings, anchoring
// and docking saturate instead of overflowing, and an object-typed property
// takes any boxed value.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/PropertyDescriptorCollection.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/OffscreenLayer.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/FlowLayoutPanel.h"
#include "platform/forms/Form.h"
#include "platform/forms/Padding.h"
#include "platform/forms/Panel.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

class ExtremeValuesTest : public Orva::Test::FormsFixture {};

TEST_F(ExtremeValuesTest, GeometryValuesSaturateAtTheLimitsOfInt) {
    EXPECT_EQ(Rectangle(INT_MAX - 5, 0, 100, 1).GetRight(), INT_MAX);
    EXPECT_EQ(Rectangle(0, INT_MIN, 1, -100).GetBottom(), INT_MIN);
    EXPECT_EQ(Rectangle::Intersect(Rectangle(INT_MAX - 10, 0, INT_MAX, 10), Rectangle(0, 0, INT_MAX, 10)),
              Rectangle(INT_MAX - 10, 0, 10, 10));
    EXPECT_EQ(Rectangle::Union(Rectangle(INT_MIN, 0, 1, 1), Rectangle(INT_MAX - 1, 0, 1, 1)).Width, INT_MAX);
    EXPECT_TRUE(Rectangle(INT_MAX - 1, 0, INT_MAX, 1).Contains(INT_MAX - 1, 0));
    Rectangle inflated(0, 0, 10, 10);
    inflated.Inflate(INT_MAX, INT_MAX);
    EXPECT_EQ(inflated, Rectangle(-INT_MAX, -INT_MAX, INT_MAX, INT_MAX));
    EXPECT_EQ(Padding(INT_MAX).GetHorizontal(), INT_MAX);
    EXPECT_EQ((Padding(INT_MIN) + Padding(-1)).Left, INT_MIN);
    EXPECT_EQ(Point(INT_MAX, 0) + Size(1, 0), Point(INT_MAX, 0));
    EXPECT_EQ(Size(INT_MAX, 2) * 3, Size(INT_MAX, 6));
    EXPECT_EQ(Size::Ceiling({3e30f, -3e30f}), Size(INT_MAX, INT_MIN));
    EXPECT_EQ(Size::Truncate({NAN, 1.5f}), Size(0, 1));
}

TEST_F(ExtremeValuesTest, ControlSizesAreClampedAndLayoutSaturates) {
    Form form;
    form.SetClientSize(Size(300, 200));
    form.Show();
    const int max = Control::GetMaxExtent();
    struct Case {
        const char* name;
        std::function<void(Panel&)> set;
        Size expectedSize;
    };
    const Case cases[] = {
        {"client size of 276 x INT_MAX", [](Panel& p) { p.SetClientSize(Size(276, INT_MAX)); }, Size(276, max)},
        {"size of INT_MAX x INT_MIN", [](Panel& p) { p.SetSize(Size(INT_MAX, INT_MIN)); }, Size(max, 0)},
        {"location far left, anchored right and bottom",
         [](Panel& p) {
             p.SetAnchor(AnchorStyles::Right | AnchorStyles::Bottom);
             p.SetLocation(Point(INT_MIN, -5000));
         },
         Size(50, 40)},
        {"location far right, anchored all sides",
         [](Panel& p) {
             p.SetAnchor(AnchorStyles::Left | AnchorStyles::Right | AnchorStyles::Top | AnchorStyles::Bottom);
             p.SetLocation(Point(INT_MAX, INT_MAX));
         },
         Size(50, 80)},
        {"docked at the bottom with a huge height",
         [](Panel& p) {
             p.SetHeight(INT_MAX);
             p.SetDock(DockStyle::Bottom);
         },
         Size(300, max)},
        {"padding of INT_MIN", [](Panel& p) { p.SetPadding(Padding(INT_MIN)); }, Size(50, 40)},
    };
    for (const Case& c : cases) {
        form.SetClientSize(Size(300, 200));
        auto* panel = form.Controls().Add(std::make_unique<Panel>());
        panel->SetBounds(10, 10, 50, 40);
        panel->Controls().Add(std::make_unique<Panel>())->SetDock(DockStyle::Fill);
        c.set(*panel);
        form.SetClientSize(Size(300, 240));  // anchoring and docking run again
        form.PerformLayout();
        Pump();
        EXPECT_EQ(panel->GetSize(), c.expectedSize) << c.name;
        EXPECT_LE(panel->GetWidth(), max) << c.name;
        EXPECT_LE(panel->GetHeight(), max) << c.name;
        Render(form);
        form.Controls().Remove(panel);
    }
}

TEST_F(ExtremeValuesTest, FlowLayoutWithExtremeMarginsPlacesWithoutOverflow) {
    Form form;
    form.Show();
    auto* flow = form.Controls().Add(std::make_unique<FlowLayoutPanel>());
    flow->SetBounds(0, 0, 200, 100);
    flow->SetPadding(Padding(INT_MAX));
    for (int i = 0; i < 3; ++i) {
        auto* child = flow->Controls().Add(std::make_unique<Panel>());
        child->SetMargin(Padding(INT_MAX, INT_MIN, INT_MAX, INT_MIN));
        child->SetSize(Size(INT_MAX, INT_MAX));
    }
    flow->SetFlowDirection(FlowDirection::RightToLeft);
    flow->PerformLayout();
    Pump();
    for (Control* c : flow->Controls()) EXPECT_EQ(c->GetWidth(), Control::GetMaxExtent());
}

TEST_F(ExtremeValuesTest, ObjectTypedPropertyTakesAnyBoxedValue) {
    ComboBox combo;
    combo.GetItems().Add(System::Any(std::string("one")));
    combo.GetItems().Add(System::Any(2));
    System::ComponentModel::PropertyDescriptor* selected =
        System::ComponentModel::TypeDescriptor::GetProperties(combo)["SelectedItem"];
    ASSERT_NE(selected, nullptr);
    selected->SetValue(combo, System::Any(std::string("one")));
    EXPECT_EQ(combo.GetSelectedIndex(), 0);
    selected->SetValue(combo, System::Any(2));
    EXPECT_EQ(combo.GetSelectedIndex(), 1);
    EXPECT_EQ(System::AnyCast<int>(selected->GetValue(combo)), 2);
    selected->SetValue(combo, System::Any());
    EXPECT_EQ(combo.GetSelectedIndex(), -1);
    selected->SetValue(combo, System::Any(3.5));  // not an item: nothing selected, no cast error
    EXPECT_EQ(combo.GetSelectedIndex(), -1);
}

}  // namespace

namespace {

TEST_F(ExtremeValuesTest, LayersCoverOnlyWhatShowsAndNeverExceedASurface) {
    using System::Drawing::OffscreenLayer;
    struct Case {
        Rectangle wanted, visible, expected;
    };
    const Case cases[] = {
        {{0, 0, 100, 50}, {0, 0, 100, 50}, {0, 0, 100, 50}},
        {{0, 0, 1 << 24, 1 << 24}, {10, 20, 300, 200}, {10, 20, 300, 200}},
        {{0, 0, 1 << 22, 40}, {0, 0, 1 << 22, 40}, {0, 0, OffscreenLayer::MaxSide, 40}},
        {{0, 0, 20000, 20000}, {0, 0, 20000, 20000}, {0, 0, 20000, 1677}},
        {{0, 0, 10, 10}, {50, 50, 10, 10}, Rectangle()},
    };
    for (const Case& c : cases) EXPECT_EQ(OffscreenLayer::Bounds(c.wanted, c.visible), c.expected) << c.wanted.ToString();
    EXPECT_EQ(OffscreenLayer::Create(Rectangle(0, 0, 0, 5)), nullptr);
}

TEST_F(ExtremeValuesTest, FormsAndControlsLargerThanALayerPaintWhatTheyCan) {
    Form form;
    form.SetClientSize(Size(40000, 30000));
    auto* panel = form.Controls().Add(std::make_unique<Panel>());
    panel->SetBounds(0, 0, INT_MAX, INT_MAX);  // clamped to the largest extent
    panel->SetBackColor(System::Drawing::Color::FromArgb(255, 10, 200, 30));
    form.Show();
    Pump();
    auto snapshot = Snapshot(form);
    ASSERT_TRUE(snapshot);
    EXPECT_LE(static_cast<std::int64_t>(snapshot->GetWidth()) * snapshot->GetHeight(),
              System::Drawing::OffscreenLayer::MaxPixels);
    EXPECT_EQ(snapshot->GetPixel(5, 5).ToArgb(), panel->GetBackColor().ToArgb());
    auto rendered = Application::RenderToBitmap(*panel);
    EXPECT_EQ(rendered->GetPixel(rendered->GetWidth() - 1, rendered->GetHeight() - 1).ToArgb(),
              panel->GetBackColor().ToArgb());
    EXPECT_NO_THROW(panel->CreateGraphics());
}

}  // namespace

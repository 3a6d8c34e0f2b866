// The rounded panel family: the default look, the radius rule, corners and
// border bands, the transparent-background pass with its z-order, the
// shadow's BackColor rule, the gradient fill, the container control, the
// designer metadata and DefWndProc.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/containers/Orva2ContainerControl.h"
#include "controls/containers/Orva2GradientPanel.h"
#include "controls/containers/Orva2Panel.h"
#include "controls/containers/RoundedPainter.h"
#include "platform/componentmodel/LicenseManager.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/native/NativeConstants.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::Drawing2D::DashStyle;
using System::Drawing::Drawing2D::LinearGradientMode;
using System::Windows::Forms::Form;
using System::Windows::Forms::Padding;
using System::Windows::Forms::Panel;
namespace CM = System::ComponentModel;

namespace {

// No test paints with this colour, so a pixel that matches it was left to the background. Its red
// channel of 200 also lets the tests tell dark ink and shadow from the form by red alone.
const Color kBack = Color::FromArgb(200, 210, 220);

class PanelTest : public Orva::Test::FormsFixture {
protected:
    PanelTest() {
        form.SetClientSize(Size(320, 220));
        form.SetBackColor(kBack);
    }
    // The form owns the new control and the caller gets a plain pointer, valid until the control
    // is removed or the form goes away. Controls are appended, so the first one added has index 0
    // and each later one lies further back in the z-order.
    template <class T = Orva2Panel>
    T* Add(Rectangle bounds) {
        T* p = form.Controls().Add(std::make_unique<T>());
        p->SetBounds(bounds);
        return p;
    }
    Form form;
};

}  // namespace

TEST_F(PanelTest, ANewPanelPaintsNothingOfItsOwn) {
    Orva2Panel* panel = Add({10, 10, 200, 100});
    EXPECT_EQ(panel->GetFillColor(), Color::Empty);
    EXPECT_EQ(panel->GetBorderColor(), Color::Empty);
    EXPECT_EQ(panel->GetBorderThickness(), 0);
    EXPECT_EQ(panel->GetCustomBorderThickness(), Padding(0));
    EXPECT_EQ(panel->GetBorderStyle(), DashStyle::Solid);
    EXPECT_EQ(panel->GetBorderRadius(), 0);
    EXPECT_FALSE(panel->GetUseTransparentBackground());
    EXPECT_FALSE(panel->IsDesignMode());
    EXPECT_EQ(panel->GetSize(), Size(200, 100));
    ASSERT_TRUE(panel->GetCustomizableEdges());
    EXPECT_EQ(panel->GetCustomizableEdges()->GetParent(), panel);
    ASSERT_TRUE(panel->GetShadowDecoration());
    EXPECT_EQ(panel->GetShadowDecoration()->GetParent(), panel);
    auto shot = Render(*panel);
    for (auto [x, y] : {std::pair{0, 0}, {100, 50}, {199, 99}, {1, 98}}) ExpectPixel(*shot, x, y, kBack);
}

TEST_F(PanelTest, RadiusRule) {
    // With automatic corners the stored value is ignored and the radius is half the shorter side,
    // in whole numbers, less one: 100x40 gives 40 / 2 - 1 = 19, and 300x3 gives 1 - 1 = 0. A
    // height of 1 gives 0 - 1 = -1, which is returned as it is and not raised to zero, so code
    // that uses the radius has to cope with a negative one.
    struct Case {
        bool autoRounded;
        int stored;
        Size size;
        int expected;
    } cases[] = {
        {false, 7, {100, 40}, 7},  {true, 7, {100, 40}, 19}, {true, 0, {40, 40}, 19},  {true, 0, {300, 60}, 29},
        {true, 0, {60, 300}, 29},  {true, 5, {300, 1}, -1},  {true, 5, {300, 2}, 0},   {true, 5, {300, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size.Width << "x" << c.size.Height << " auto " << c.autoRounded);
        Orva2Panel panel;
        panel.SetBorderRadius(c.stored);
        panel.SetAutoRoundedCorners(c.autoRounded);
        // The size comes last, so the getter must follow the size in force when it is asked, not
        // the one at the time the option was switched on.
        panel.SetSize(c.size);
        EXPECT_EQ(panel.GetBorderRadius(), c.expected);
        EXPECT_EQ(RoundedPainter::EffectiveRadius(c.autoRounded, c.stored, c.size), c.expected);
    }
}

TEST_F(PanelTest, NegativeRadiusStoresZeroAndTheDesignerSkipsIt) {
    Orva2Panel* panel = Add({10, 10, 100, 60});
    panel->SetFillColor(Color::Red);
    panel->SetBorderRadius(-5);
    EXPECT_EQ(panel->GetBorderRadius(), 0);
    const CM::PropertyInfo* radius = CM::TypeRegistry::Get<Orva2Panel>().FindProperty("BorderRadius");
    ASSERT_TRUE(radius && radius->shouldSerialize);
    EXPECT_EQ(radius->defaultKind, CM::DefaultValueKind::None);
    // There is no fixed default to compare with, so this callback decides whether the designer
    // writes the radius out.
    EXPECT_FALSE(radius->shouldSerialize(*panel));
    auto plain = Render(*panel);
    ExpectPixel(*plain, 0, 0, Color::Red);  // a plain rectangle
    // The designer reads the stored radius, not the derived one.
    panel->SetAutoRoundedCorners(true);
    // 100x60 gives 60 / 2 - 1 = 29 from the getter while the stored radius is still 0. If the
    // callback used the getter, the designer would write out 29 and a derived number would become
    // a stored one.
    EXPECT_EQ(panel->GetBorderRadius(), 29);
    EXPECT_FALSE(radius->shouldSerialize(*panel));
    panel->SetAutoRoundedCorners(false);
    panel->SetBorderRadius(5);
    EXPECT_TRUE(radius->shouldSerialize(*panel));
}

TEST_F(PanelTest, RoundedCornersFollowTheRadiusRuleAndTheEdges) {
    Orva2Panel* panel = Add({10, 10, 300, 60});
    panel->SetFillColor(Color::Red);
    panel->SetBorderRadius(10);
    auto shot = Render(*panel);
    ExpectPixel(*shot, 1, 1, kBack, 10);  // outside the arc
    ExpectPixel(*shot, 150, 30, Color::Red);
    ExpectPixel(*shot, 5, 30, Color::Red);

    // Automatic: radius 29 whatever BorderRadius holds; (8, 8) is outside.
    panel->SetAutoRoundedCorners(true);
    // The point (8, 8) tells the two radii apart: with the stored radius of 10 it lies inside the
    // arc and would be red, with 29 it is cut away. The top edge is straight only between the
    // arcs, so the second check sits in the middle of the 300 pixel width.
    shot = Render(*panel);
    ExpectPixel(*shot, 8, 8, kBack, 10);
    ExpectPixel(*shot, 150, 2, Color::Red, 10);
    // ... and follows the size: 2 pixels high paints a plain rectangle.
    panel->SetHeight(2);
    shot = Render(*panel);
    ExpectPixel(*shot, 0, 0, Color::Red);

    // A square top-left corner; the three others rounded, the bands too.
    panel->SetAutoRoundedCorners(false);
    // The height goes back to 60 so that the stored radius of 10 has room again. With the fill
    // removed, only the four bands of 4 pixels can leave blue, which shows that the corner shape
    // clips the bands and not just the fill: (1, 1) is blue at the square corner, while (298, 1)
    // and (1, 58) are cut off.
    panel->SetHeight(60);
    panel->GetCustomizableEdges()->SetTopLeft(false);
    panel->SetFillColor(Color::Empty);
    panel->SetCustomBorderColor(Color::Blue);
    panel->SetCustomBorderThickness(Padding(4));
    shot = Render(*panel);
    ExpectPixel(*shot, 1, 1, Color::Blue, 10);
    ExpectPixel(*shot, 298, 1, kBack, 10);
    ExpectPixel(*shot, 1, 58, kBack, 10);
    ExpectPixel(*shot, 150, 1, Color::Blue, 10);
    ExpectPixel(*shot, 150, 30, kBack);

    // A null edges object rounds all four corners.
    panel->SetCustomizableEdges(nullptr);
    shot = Render(*panel);
    ExpectPixel(*shot, 1, 1, kBack, 10);
}

TEST_F(PanelTest, OnlyTheTopBandWithRadiusZero) {
    Orva2Panel* panel = Add({10, 10, 100, 50});
    panel->SetCustomBorderColor(Color::Blue);
    // The sides are given as left, top, right, bottom, so only the top band exists and it fills
    // rows 0 to 2.
    panel->SetCustomBorderThickness(Padding(0, 3, 0, 0));
    auto shot = Render(*panel);
    for (int x : {0, 50, 99}) {
        ExpectPixel(*shot, x, 2, Color::Blue);
        ExpectPixel(*shot, x, 3, kBack);
    }
    ExpectPixel(*shot, 0, 25, kBack);
    ExpectPixel(*shot, 50, 49, kBack);
}

TEST_F(PanelTest, OutlineBorderWithDashStyle) {
    Orva2Panel* panel = Add({10, 10, 100, 50});
    panel->SetBorderColor(Color::Black);
    panel->SetBorderThickness(1);
    auto solid = Render(*panel);
    // An outline one pixel thick has to lie fully inside the control: row 0 from x = 0 to 99, and
    // the right edge at x = 99. Smoothing between two rows would tint row 1.
    for (int x = 0; x < 100; ++x) ExpectPixel(*solid, x, 0, Color::Black);
    ExpectPixel(*solid, 99, 25, Color::Black);
    ExpectPixel(*solid, 50, 1, kBack);
    panel->SetBorderStyle(DashStyle::Dash);
    auto dashed = Render(*panel);
    // A dash is three pen widths long with a gap of one, so about 75 of the 100 pixels should be
    // dark. The limits leave room for how the pattern meets the corners; a solid line would count
    // 100. The gaps show the form's red of 200 and are not counted.
    int dark = 0;
    for (int x = 0; x < 100; ++x) dark += dashed->GetPixel(x, 0).GetR() < 100;
    EXPECT_GT(dark, 50);
    EXPECT_LT(dark, 95);
}

TEST_F(PanelTest, TransparentPassDrawsSiblingsBehindButNotInFront) {
    // Behind (added later = higher index): a blue picture under the left half.
    Orva2Panel* glass = Add({50, 50, 200, 100});
    Panel* behind = form.Controls().Add(std::make_unique<Panel>());
    behind->SetBounds(0, 40, 150, 60);
    behind->SetBackColor(Color::Blue);
    // In front (index 0): green over the right half.
    Panel* front = form.Controls().Add(std::make_unique<Panel>());
    front->SetBounds(200, 60, 100, 30);
    front->SetBackColor(Color::Green);
    front->BringToFront();
    // Behind but not overlapping: never drawn into the panel.
    Panel* away = form.Controls().Add(std::make_unique<Panel>());
    away->SetBounds(0, 180, 40, 40);
    away->SetBackColor(Color::Yellow);
    // Once all four panels are in place the order is front 0, glass 1, behind 2, away 3. The later
    // checks mean nothing with another order, so these two stop the test instead of only recording
    // a failure.
    ASSERT_GT(form.Controls().GetChildIndex(behind), form.Controls().GetChildIndex(glass));
    ASSERT_LT(form.Controls().GetChildIndex(front), form.Controls().GetChildIndex(glass));

    // Siblings of a hidden form are hidden too: show it.
    form.Show();
    // Switching the option on also sets BackColor to Transparent. The panel then paints the
    // parent's surface and the siblings behind it, shifted by its own position of (50, 50), so its
    // pixel (20, 20) comes from (70, 70) on the form. Siblings in front stay out because they
    // cover the panel on the form by themselves.
    glass->SetUseTransparentBackground(true);
    auto shot = Render(*glass);
    ExpectPixel(*shot, 20, 20, Color::Blue);   // (70, 70) on the form: the sibling behind
    ExpectPixel(*shot, 120, 20, kBack);        // (170, 70): only the parent
    ExpectPixel(*shot, 170, 20, kBack);        // (220, 70): the front sibling is not drawn in
    EXPECT_EQ(glass->GetBackColor(), Color::Transparent);

    // On the form the front sibling still covers the panel, the one behind shows.
    auto onForm = Snapshot(form);
    ExpectPixel(*onForm, 70, 70, Color::Blue);
    ExpectPixel(*onForm, 220, 70, Color::Green);

    // Switching the option off leaves BackColor Transparent.
    glass->SetUseTransparentBackground(false);
    Pump();
    EXPECT_EQ(glass->GetBackColor(), Color::Transparent);
    ExpectPixel(*Render(*glass), 20, 20, kBack);
}

// One sibling has no width and the other no height, because a check of the width alone would let
// the flat one through. Both start at (10, 10) in the panel's own coordinates, well inside it, so
// their position alone would not rule them out.
TEST_F(PanelTest, TransparentPassSkipsAZeroSizedSibling) {
    Orva2Panel* glass = Add({10, 10, 100, 60});
    Panel* empty = form.Controls().Add(std::make_unique<Panel>());
    empty->SetBounds(20, 20, 0, 30);
    Panel* flat = form.Controls().Add(std::make_unique<Panel>());
    flat->SetBounds(20, 20, 30, 0);
    form.Show();
    glass->SetUseTransparentBackground(true);
    auto shot = Render(*glass);
    ExpectPixel(*shot, 20, 20, kBack);
}

TEST_F(PanelTest, TransparentBackgroundShowsAPictureThroughTheEmptyFill) {
    Orva2Panel* glass = Add({20, 20, 100, 60});
    Panel* picture = form.Controls().Add(std::make_unique<Panel>());
    picture->SetBounds(0, 0, 160, 120);
    // The orange square comes only from this Paint handler, so finding it in the panel shows that
    // the pass runs the sibling's own painting and does not merely fill its rectangle with its
    // BackColor. The point (70, 30) is (90, 50) on the picture, right of the square that ends at x
    // = 79, and shows the plain surface.
    picture->Paint += [](System::Windows::Forms::PaintEventArgs& e) {
        System::Drawing::SolidBrush orange(Color::Orange);
        e.GetGraphics().FillRectangle(orange, Rectangle(40, 40, 40, 40));
    };
    form.Show();
    glass->SetUseTransparentBackground(true);
    glass->SetBorderRadius(12);
    glass->SetCustomBorderColor(Color::Black);
    glass->SetCustomBorderThickness(Padding(0, 0, 0, 2));
    auto shot = Render(*glass);
    ExpectPixel(*shot, 30, 30, Color::Orange);  // the picture's drawing at (50, 50)
    ExpectPixel(*shot, 70, 30, picture->GetBackColor());
    // The bottom band covers rows 58 and 59 of the 60. It has to be drawn after the background
    // pass, or the picture would cover it.
    ExpectPixel(*shot, 50, 59, Color::Black);
}

TEST_F(PanelTest, ShadowPlusRadiusMakesBackColorTransparent) {
    Orva2Panel* panel = Add({40, 40, 120, 80});
    panel->GetShadowDecoration()->SetEnabled(true);
    EXPECT_NE(panel->GetBackColor(), Color::Transparent);
    // An enabled shadow alone leaves BackColor as it was; the radius setter then makes it
    // Transparent. An opaque BackColor would fill the cut-off corners and hide the shadow there.
    panel->SetBorderRadius(8);
    EXPECT_EQ(panel->GetBackColor(), Color::Transparent);

    // The shadow shows beside the panel and through its rounded corners.
    panel->SetFillColor(Color::White);
    form.Show();
    Pump(100);
    auto shot = Snapshot(form);
    // The panel starts at x = 40, so (37, 80) is 3 pixels outside its left edge, and (41, 41) is
    // its own point (1, 1), outside the arc of radius 8. A red below 190 against the form's 200
    // means that shadow was drawn there.
    EXPECT_LT(shot->GetPixel(37, 80).GetR(), kBack.GetR() - 10);
    EXPECT_LT(shot->GetPixel(41, 41).GetR(), kBack.GetR() - 10);
    ExpectPixel(*shot, 100, 80, Color::White);
}

TEST_F(PanelTest, ReplacingEdgesAndShadowAdoptsThem) {
    Orva2Panel* panel = Add({10, 10, 100, 60});
    auto edges = std::make_shared<Suite::CustomizableEdges>(true, true, false, false);
    panel->SetCustomizableEdges(edges);
    EXPECT_EQ(edges->GetParent(), panel);
    Orva2Panel other;
    // The shadow starts out belonging to another panel, so the setter must replace an existing
    // parent and not just fill in a missing one.
    auto shadow = std::make_shared<Suite::ShadowDecoration>(&other);
    panel->SetShadowDecoration(shadow);
    EXPECT_EQ(shadow->GetParent(), panel);
    // With no shadow at all the radius setter still works.
    panel->SetShadowDecoration(nullptr);
    panel->SetBorderRadius(9);
    EXPECT_EQ(panel->GetBorderRadius(), 9);
}

TEST_F(PanelTest, IsDesignModeFollowsTheProcessWideUsageMode) {
    Orva2Panel panel;
    EXPECT_FALSE(panel.IsDesignMode());
    // The panel already exists when the mode changes, so IsDesignMode cannot keep an answer from
    // construction. The scope needs a name: an unnamed object would be destroyed before the next
    // line runs.
    CM::UsageModeScope design(CM::LicenseUsageMode::Designtime);
    EXPECT_TRUE(panel.IsDesignMode());
}

TEST_F(PanelTest, GradientPanelFillsFromFillColorToFillColor2) {
    auto* g = Add<Orva2GradientPanel>({10, 10, 200, 100});
    g->SetFillColor(Color::White);
    g->SetFillColor2(Color::Blue);
    EXPECT_EQ(g->GetGradientMode(), LinearGradientMode::Horizontal);
    auto shot = Render(*g);
    // From red 255 to 0 over 200 columns, column 2 should be near 252 and column 197 near 4, so
    // the limits also catch a gradient that wraps round at an edge.
    EXPECT_GT(shot->GetPixel(2, 50).GetR(), 240);
    EXPECT_LT(shot->GetPixel(197, 50).GetR(), 15);
    ExpectPixel(*shot, 0, 0, shot->GetPixel(0, 99), 3);  // horizontal: the same down a column

    g->SetGradientMode(LinearGradientMode::Vertical);
    g->SetBorderRadius(10);
    shot = Render(*g);
    EXPECT_GT(shot->GetPixel(100, 2).GetR(), 240);
    EXPECT_LT(shot->GetPixel(100, 97).GetR(), 15);
    ExpectPixel(*shot, 1, 1, kBack, 10);

    // A panel without height paints nothing and does not fail.
    g->SetHeight(0);
    // GDI+ cannot create a linear gradient brush over an empty rectangle, so the fill has to be
    // skipped before the brush is made. The form is shown so that Refresh works on a control whose
    // parent is visible.
    form.Show();
    Pump();
    g->Refresh();
}

TEST_F(PanelTest, ContainerControlStartsWhite200By200) {
    auto* c = Add<Orva2ContainerControl>({10, 10, 200, 200});
    // Add overwrites the size, so the default has to be read from an instance that was never
    // placed on a form.
    Orva2ContainerControl fresh;
    EXPECT_EQ(fresh.GetSize(), Size(200, 200));
    EXPECT_EQ(fresh.GetFillColor(), Color::White);
    c->SetBorderRadius(6);
    c->SetBorderColor(Color::Black);
    c->SetBorderThickness(2);
    auto shot = Render(*c);
    ExpectPixel(*shot, 100, 100, Color::White);
    ExpectPixel(*shot, 100, 1, Color::Black, 60);
    ExpectPixel(*shot, 0, 0, kBack, 10);
}

// WM_SETREDRAW with a first parameter of 0 suspends drawing and with 1 resumes it, which gives a
// checkable effect for a message sent straight to the default handling. The first call passes a
// temporary and the second a named message, so both forms must compile.
TEST_F(PanelTest, DefWndProcIsCallableFromOutside) {
    Orva2Panel panel;
    panel.DefWndProc(System::Windows::Forms::Message::Create(panel.GetHandle(), System::Native::WM_SETREDRAW, 0, 0));
    EXPECT_TRUE(panel.IsRedrawSuspended());
    System::Windows::Forms::Message on =
        System::Windows::Forms::Message::Create(panel.GetHandle(), System::Native::WM_SETREDRAW, 1, 0);
    panel.DefWndProc(on);
    EXPECT_FALSE(panel.IsRedrawSuspended());
    Orva2ContainerControl container;
    container.DefWndProc(
        System::Windows::Forms::Message::Create(container.GetHandle(), System::Native::WM_SETREDRAW, 0, 0));
    EXPECT_TRUE(container.IsRedrawSuspended());
}

TEST_F(PanelTest, PropertiesCarryTheirDesignerTexts) {
    struct Case {
        const char* name;
        const char* description;
    } cases[] = {
        {"AutoRoundedCorners", "If true, the border on the control is rounded off automatically."},
        {"BorderRadius", "The curve angle of the control on all angles."},
        {"IsDesignMode", "Gets a value that indicates whether the Component is currently in design mode."},
        {"CustomizableEdges", "Style the control's border sides."},
        {"BorderStyle", "The css-like style of the border. You can customize the border to meet your design needs."},
        {"ShadowDecoration", "Shadow property of the control."},
        {"FillColor", "The BackColor that will fill the control."},
        {"BorderColor", "The control's border color."},
        {"BorderThickness", "The border thickness. The higher the value, the thicker the border."},
        {"CustomBorderColor", "Additional border color."},
        {"CustomBorderThickness", "The thickness of the border. The higher the value, the thicker the border."},
        {"UseTransparentBackground", "If true, the background will allow a transparent color."},
    };
    for (const CM::TypeInfo* info : {&CM::TypeRegistry::Get<Orva2Panel>(), &CM::TypeRegistry::Get<Orva2GradientPanel>(),
                                     &CM::TypeRegistry::Get<Orva2ContainerControl>()}) {
        SCOPED_TRACE(info->GetType().GetFullName());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const CM::PropertyInfo* p = info->FindProperty(c.name);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->description, c.description);
            EXPECT_EQ(p->category, "");
            // The component type must be the concrete class, so an entry that reported a shared
            // base as its owner would fail here.
            EXPECT_EQ(p->componentType->GetFullName(), info->GetType().GetFullName());
        }
        EXPECT_FALSE(info->FindProperty("IsDesignMode")->browsable);
        EXPECT_TRUE(info->FindProperty("IsDesignMode")->IsReadOnly());
        EXPECT_EQ(info->FindProperty("CustomizableEdges")->serializationVisibility,
                  CM::DesignerSerializationVisibility::Content);
        EXPECT_EQ(info->FindProperty("ShadowDecoration")->serializationVisibility,
                  CM::DesignerSerializationVisibility::Content);
        EXPECT_EQ(info->FindProperty("BorderStyle")->propertyType, &System::TypeOf<DashStyle>());
        EXPECT_TRUE(info->GetToolboxItem());
        EXPECT_EQ(info->GetToolboxBitmap(), "System.Windows.Forms.Panel");
    }
    EXPECT_EQ(CM::TypeRegistry::Get<Orva2Panel>().GetDescription(), "An advanced panel control.");
    EXPECT_EQ(CM::TypeRegistry::Get<Orva2GradientPanel>().GetDescription(), "A gradient panel control.");
    EXPECT_EQ(CM::TypeRegistry::Get<Orva2ContainerControl>().GetDescription(), "");
    const CM::TypeInfo& gradient = CM::TypeRegistry::Get<Orva2GradientPanel>();
    EXPECT_EQ(gradient.FindProperty("FillColor2")->description, "The second fill BackColor in a gradient mode.");
    EXPECT_EQ(gradient.FindProperty("GradientMode")->description, "The gradient mode to be applied.");
    // The gradient panel's property order.
    std::vector<std::string> own;
    // The names are compared as a whole list, so a property added, dropped or moved in the
    // registration fails the test.
    for (const auto& p : gradient.GetOwnProperties()) own.push_back(p.name);
    EXPECT_EQ(own, (std::vector<std::string>{"AutoRoundedCorners", "BorderRadius", "IsDesignMode", "CustomizableEdges",
                                             "ShadowDecoration", "BorderStyle", "FillColor", "FillColor2",
                                             "BorderColor", "BorderThickness", "CustomBorderColor",
                                             "CustomBorderThickness", "GradientMode", "UseTransparentBackground"}));
    // The panel and the container control list BorderStyle before the shadow.
    for (const CM::TypeInfo* info :
         {&CM::TypeRegistry::Get<Orva2Panel>(), &CM::TypeRegistry::Get<Orva2ContainerControl>()}) {
        SCOPED_TRACE(info->GetType().GetFullName());
        std::vector<std::string> names;
        for (const auto& p : info->GetOwnProperties()) names.push_back(p.name);
        EXPECT_EQ(names, (std::vector<std::string>{"AutoRoundedCorners", "BorderRadius", "IsDesignMode",
                                                   "CustomizableEdges", "BorderStyle", "ShadowDecoration",
                                                   "FillColor", "BorderColor", "BorderThickness", "CustomBorderColor",
                                                   "CustomBorderThickness", "UseTransparentBackground"}));
    }
}

TEST_F(PanelTest, AShadowHeldByTheApplicationLetsGoOfADestroyedPanel) {
    std::shared_ptr<Suite::ShadowDecoration> shadow;
    {
        Orva2Panel* panel = Add({40, 40, 100, 60});
        shadow = panel->GetShadowDecoration();
        shadow->SetEnabled(true);
        form.Show();
        Pump(100);
        ASSERT_TRUE(shadow->IsHooked());
        // Remove hands ownership back to the caller, and the panel is destroyed with owned at the
        // end of this block, while the test still holds a share of the shadow. Without the check
        // just before that the hook was set, the checks below would also pass for a shadow that
        // never hooked anything.
        std::unique_ptr<System::Windows::Forms::Control> owned = form.Controls().Remove(panel);
    }
    EXPECT_FALSE(shadow->IsHooked());
    EXPECT_EQ(shadow->GetParent(), nullptr);
    EXPECT_EQ(shadow->GetContainer(), nullptr);
    shadow->SetEnabled(false);  // harmless now
    shadow->SetParent(&form);   // a disposed shadow adopts nobody
    EXPECT_EQ(shadow->GetParent(), nullptr);
    // Work still queued from the time of the panel gets its chance to run here, after the panel is
    // gone.
    Pump(300);
}

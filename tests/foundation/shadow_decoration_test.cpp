// ShadowDecoration on the manual clock: the 100 ms wait for a container, the
// shadow painted on the container beside the control, hiding, removal,
// design mode, the cached picture and the transparent BackColor rule.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/Interfaces/IControl.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "platform/componentmodel/LicenseManager.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Dispatcher.h"
#include "platform/forms/Panel.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using Orva::Qiv::WinForms::Enums::ShadowMode;
using Orva::Qiv::WinForms::Interfaces::IControl;
using Orva::Qiv::WinForms::Suite::ShadowDecoration;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::Size;
using System::Windows::Forms::Dispatcher;
using System::Windows::Forms::Form;
using System::Windows::Forms::Padding;
using System::Windows::Forms::Panel;
namespace CM = System::ComponentModel;

namespace {

// A red box that casts a shadow, as a painted control would.
class ShadowedBox : public Panel, public IControl {
public:
    // The box covers x 50 to 109 and y 40 to 79. The tests rely on these numbers: (47, 60) lies 3
    // pixels outside the left edge, within the default shadow padding of 5, and (80, 60) lies
    // inside the box.
    ShadowedBox() : shadow(std::make_shared<ShadowDecoration>(this)) {
        SetBackColor(Color::Red);
        SetBounds(50, 40, 60, 40);
    }
    // The usage mode is read again at each call, so a test has to keep its UsageModeScope alive
    // for as long as the decoration may ask.
    bool IsDesignMode() const override {
        return CM::LicenseManager::GetUsageMode() == CM::LicenseUsageMode::Designtime;
    }
    std::shared_ptr<ShadowDecoration> shadow;
};

class ShadowTest : public Orva::Test::FormsFixture {
protected:
    ShadowTest() {
        form.SetClientSize(Size(160, 120));
        form.SetBackColor(Color::White);
    }
    // Enables the shadow before the box has a parent, so the 100 ms wait is already running when
    // the form is shown. The form owns the box afterwards; the returned pointer only observes it.
    ShadowedBox* AddBox(bool enabled) {
        auto box = std::make_unique<ShadowedBox>();
        box->shadow->SetEnabled(enabled);
        ShadowedBox* raw = form.Controls().Add(std::move(box));
        form.Show();
        return raw;
    }
    // 3 pixels left of the box, and far from it.
    Color Beside() { return Snapshot(form)->GetPixel(47, 60); }
    Color Far() { return Snapshot(form)->GetPixel(5, 5); }
    // Accepts a neutral tone clearly darker than the white form. White fails on 255 < 235, the red
    // box fails the same way, and a blue shadow fails because its red and blue channels differ.
    static bool Shadowed(Color c) { return c.GetR() < 235 && c.GetR() == c.GetB(); }

    Form form;
};

}  // namespace

TEST_F(ShadowTest, DefaultsAndMetadata) {
    ShadowedBox box;
    ShadowDecoration& s = *box.shadow;
    EXPECT_FALSE(s.GetEnabled());
    EXPECT_EQ(s.GetMode(), ShadowMode::Custom);
    EXPECT_EQ(s.GetColor(), Color::Black);
    EXPECT_EQ(s.GetDepth(), 30);
    EXPECT_EQ(s.GetShadow(), Padding(5));
    EXPECT_EQ(s.GetBorderRadius(), 6);
    ASSERT_TRUE(s.GetCustomizableEdges());
    EXPECT_EQ(s.GetCustomizableEdges()->ToString(), "True, True, True, True");
    EXPECT_EQ(s.GetParent(), &box);
    EXPECT_EQ(s.ToString(), "");
    // Depth is clamped to 0..255 and not refused: 400 is stored as 255 and -3 as 0. The radius
    // below has a lower limit of 0 in the same way.
    s.SetDepth(400);
    EXPECT_EQ(s.GetDepth(), 255);
    s.SetDepth(-3);
    EXPECT_EQ(s.GetDepth(), 0);
    s.SetBorderRadius(-1);
    EXPECT_EQ(s.GetBorderRadius(), 0);

    const CM::TypeInfo& info = CM::TypeRegistry::Get<ShadowDecoration>();
    for (const char* name : {"Enabled", "Mode", "Color", "Depth", "Shadow", "BorderRadius", "CustomizableEdges"})
        EXPECT_TRUE(info.FindProperty(name)) << name;
}

TEST_F(ShadowTest, AppearsOnTheContainerAbout100msAfterTheControlGetsItsParent) {
    ShadowedBox* box = AddBox(true);
    EXPECT_TRUE(box->shadow->IsWaitingForContainer());
    // Stopping one millisecond short and then pumping the last one pins the check to exactly 100
    // ms; a single Pump(100) would also pass if the shadow came too early.
    Pump(99);
    EXPECT_EQ(box->shadow->GetContainer(), nullptr);
    ExpectPixel(*Snapshot(form), 47, 60, Color::White);
    Pump(1);
    EXPECT_EQ(box->shadow->GetContainer(), &form);
    EXPECT_TRUE(box->shadow->IsHooked());
    EXPECT_FALSE(box->shadow->IsWaitingForContainer());
    EXPECT_TRUE(Shadowed(Beside())) << Orva::Test::Argb(Beside());
    ExpectPixel(*Snapshot(form), 5, 5, Color::White);
    ExpectPixel(*Snapshot(form), 80, 60, Color::Red);  // the control covers its middle
    // Deeper inside the shadow's reach is darker than its outer edge.
    EXPECT_LT(Snapshot(form)->GetPixel(49, 60).GetR(), Snapshot(form)->GetPixel(45, 60).GetR());
}

TEST_F(ShadowTest, WaitsWhileTheControlHasNoParent) {
    auto box = std::make_unique<ShadowedBox>();
    box->shadow->SetEnabled(true);
    // The wait repeats every 100 ms for as long as no parent is found. Checks at 100, 200 and 300
    // come up empty, and adding the box at 350 does not restart the count, so 49 + 1 more
    // milliseconds reach the check at 400.
    Pump(350);
    EXPECT_TRUE(box->shadow->IsWaitingForContainer());
    ShadowedBox* raw = form.Controls().Add(std::move(box));
    form.Show();
    Pump(49);  // the next check is at 400
    EXPECT_FALSE(raw->shadow->IsLive());
    Pump(1);
    EXPECT_TRUE(raw->shadow->IsLive());
    EXPECT_TRUE(Shadowed(Beside()));
}

TEST_F(ShadowTest, DisappearsWhenHiddenAndComesBackWhenShown) {
    ShadowedBox* box = AddBox(true);
    Pump(100);
    ASSERT_TRUE(Shadowed(Beside()));
    box->Hide();
    Pump();
    EXPECT_FALSE(box->shadow->IsHooked());
    ExpectPixel(*Snapshot(form), 47, 60, Color::White);
    box->Show();
    Pump();
    EXPECT_TRUE(box->shadow->IsHooked());
    EXPECT_TRUE(Shadowed(Beside()));
}

TEST_F(ShadowTest, DisappearsWhenRemovedAndFollowsTheControlToItsNextContainer) {
    ShadowedBox* box = AddBox(true);
    Pump(100);
    ASSERT_TRUE(Shadowed(Beside()));
    // Remove hands the ownership back, so `taken` keeps the box alive and the raw `box` pointer
    // stays valid for the checks below and for the move into the next container.
    std::unique_ptr<System::Windows::Forms::Control> taken = form.Controls().Remove(box);
    Pump();
    EXPECT_FALSE(box->shadow->IsHooked());
    EXPECT_EQ(box->shadow->GetContainer(), nullptr);
    ExpectPixel(*Snapshot(form), 47, 60, Color::White);

    // The panel starts at (0, 0) and fills the form's 160 x 120 client area, so the box at (50,
    // 40) keeps its place on the form and Beside() still probes the right pixel. The panel has to
    // be white too, as it now forms the background there.
    Panel* other = form.Controls().Add(std::make_unique<Panel>());
    other->SetBounds(0, 0, 160, 120);
    other->SetBackColor(Color::White);
    other->Controls().Add(std::move(taken));
    Pump(100);
    EXPECT_EQ(box->shadow->GetContainer(), other);
    EXPECT_TRUE(Shadowed(Beside()));
}

TEST_F(ShadowTest, IsNeverDrawnInDesignMode) {
    CM::UsageModeScope design(CM::LicenseUsageMode::Designtime);
    ShadowedBox* box = AddBox(true);
    // Three times the normal wait, so a missing shadow cannot be put down to a check that was
    // still to come.
    Pump(300);
    EXPECT_FALSE(box->shadow->IsLive());
    ExpectPixel(*Snapshot(form), 47, 60, Color::White);
}

TEST_F(ShadowTest, SettingsRebuildTheCachedPicture) {
    ShadowedBox* box = AddBox(true);
    Pump(100);
    // Kept as the reference for the end of the sequence: once depth 30 and black are set again,
    // the same pixel must match exactly, which shows that nothing of the blue or the empty picture
    // remains.
    const Color grey = Beside();
    box->shadow->SetColor(Color::Blue);
    Pump();
    Color blue = Beside();
    EXPECT_GT(blue.GetB(), blue.GetR() + 20) << Orva::Test::Argb(blue);
    box->shadow->SetDepth(0);
    Pump();
    ExpectPixel(*Snapshot(form), 47, 60, Color::White);
    box->shadow->SetDepth(30);
    box->shadow->SetColor(Color::Black);
    Pump();
    EXPECT_EQ(Beside().ToArgb(), grey.ToArgb());
    // A wider control gets a wider shadow: its new right side is shadowed.
    box->SetWidth(80);
    // The right edge moves from x = 110 to 130, so x = 132 now falls within the 5 pixels of
    // padding. With a picture still made for the old width it would lie 22 pixels away and stay
    // white.
    Pump();
    EXPECT_TRUE(Shadowed(Snapshot(form)->GetPixel(132, 60)));
    // Circle: the corner of the shadow rectangle stays clear.
    box->shadow->SetMode(ShadowMode::Circle);
    Pump();
    // This pixel is 3 left of and 3 above the box corner at (50, 40), so it is inside the padded
    // rectangle that starts at (45, 35) but outside an ellipse drawn in it.
    ExpectPixel(*Snapshot(form), 47, 37, Color::White);
    // Disabled: gone, and the hooks with it.
    box->shadow->SetEnabled(false);
    Pump();
    EXPECT_FALSE(box->shadow->IsHooked());
    ExpectPixel(*Snapshot(form), 47, 60, Color::White);
}

TEST_F(ShadowTest, RadiusAndEnabledMakeTheBackColorTransparent) {
    ShadowedBox box;
    // The two halves of the test cover both orders: radius first and then enabling, and enabling
    // first and then the radius. The BackColor changes only once both hold. The default
    // BorderRadius of 6 does not count here, since enabling alone leaves `other` red.
    box.shadow->UpdateBorderRadius(8);  // disabled: no change
    EXPECT_EQ(box.GetBackColor(), Color::Red);
    box.shadow->SetEnabled(true);  // radius 8 known: now transparent
    EXPECT_EQ(box.GetBackColor(), Color::Transparent);

    ShadowedBox other;
    other.shadow->SetEnabled(true);
    EXPECT_EQ(other.GetBackColor(), Color::Red);  // radius 0
    other.shadow->UpdateBorderRadius(0);
    EXPECT_EQ(other.GetBackColor(), Color::Red);
    other.shadow->UpdateBorderRadius(4);
    EXPECT_EQ(other.GetBackColor(), Color::Transparent);
}

TEST_F(ShadowTest, DisposingTheControlEndsTheWait) {
    // Timers are compared with this starting count, so the test does not depend on how many the
    // dispatcher already holds.
    const std::size_t timers = Dispatcher::Current().GetTimerCount();
    auto box = std::make_unique<ShadowedBox>();
    // The second owner keeps the decoration alive after the box is gone, so its state can still be
    // read.
    std::shared_ptr<ShadowDecoration> shadow = box->shadow;
    shadow->SetEnabled(true);
    EXPECT_EQ(Dispatcher::Current().GetTimerCount(), timers + 1);
    box.reset();
    EXPECT_FALSE(shadow->IsWaitingForContainer());
    EXPECT_EQ(Dispatcher::Current().GetTimerCount(), timers);
    EXPECT_EQ(shadow->GetParent(), nullptr);
    Pump(500);  // nothing left to run
}

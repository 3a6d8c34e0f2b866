// The text and image buttons: auto-size, the corner radius rule, the image
// rotation clamp, the button modes, their designer metadata and their
// painted faces.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/buttons/Orva2Button.h"
#include "controls/buttons/Orva2CircleButton.h"
#include "controls/buttons/Orva2GradientButton.h"
#include "controls/buttons/Orva2ImageButton.h"
#include "controls/buttons/Orva2TileButton.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/forms/Form.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/Panel.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::Size;
using System::Windows::Forms::Padding;

namespace {

// Adds nothing to the shared fixture. The tests take Pump and Render from it, and each test builds
// its own controls so that no state passes between them.
class ButtonsTest : public Orva::Test::FormsFixture {};

// The text measured as the auto-size measures it: the platform's string
// measuring on a 10 x 10 bitmap, integer parts.
Size Measured(const std::string& text, const System::Drawing::Font& font) {
    System::Drawing::Bitmap surface(10, 10);
    auto g = System::Drawing::Graphics::FromImage(surface);
    auto m = g->MeasureString(text, font);
    // The casts cut the fraction off instead of rounding, so a measured width of 47.8 counts as
    // 47. The expected sizes must drop it the same way the button does, or they would differ by a
    // pixel.
    return Size(static_cast<int>(m.Width), static_cast<int>(m.Height));
}

// The fitted size is the measured text plus the padding, plus a fixed 26 across and 10 down. An
// image adds its width when it stands beside the text and its height when tiling puts it above.
// For "image above" with Padding(2) that gives the text width + 2 + 2 + 26 and the text height + 2
// + 2 + 10 + 16.
TEST_F(ButtonsTest, AutoSizeHoldsTheTextThePaddingAndTheImage) {
    struct Case {
        const char* name;
        bool image;
        bool tile;
        Padding padding;
        int extraWidth;   // beyond w + 26 + padding
        int extraHeight;  // beyond h + 10 + padding
    };
    const std::vector<Case> cases = {
        {"text only", false, false, Padding(0), 0, 0},
        {"padding", false, false, Padding(1, 2, 3, 4), 0, 0},
        {"image beside", true, false, Padding(0), 24, 0},
        {"image above", true, true, Padding(2), 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Orva2Button button;
        button.SetText("Sign in");
        button.SetPadding(c.padding);
        // The bitmap is 4 x 4 on purpose different from the 24 x 16 image size set next: the extra
        // 24 or 16 pixels in the table come from the image size, not from the bitmap's own
        // dimensions.
        if (c.image) button.SetImage(std::make_shared<System::Drawing::Bitmap>(4, 4));
        button.SetImageSize(Size(24, 16));
        button.SetTile(c.tile);
        EXPECT_EQ(button.GetSize(), Size(180, 45));  // auto-size is off

        // No setter runs after this one, so switching auto-size on must itself refit the button to
        // the text, padding and image it already holds.
        button.SetDefaultAutoSize(true);
        const Size m = Measured("Sign in", button.GetFont());
        const Size expected(m.Width + c.padding.Left + c.padding.Right + 26 + c.extraWidth,
                            m.Height + c.padding.Top + c.padding.Bottom + 10 + c.extraHeight);
        EXPECT_TRUE(button.GetAutoSize());
        EXPECT_EQ(button.GetSize(), expected);
        // The preferred size is computed independently of the current bounds, and an empty
        // proposed size puts no limit on it.
        EXPECT_EQ(button.GetPreferredSize(Size()), expected);
    }
}

TEST_F(ButtonsTest, AutoSizeFollowsTheTextAndOverridesExplicitSizes) {
    Orva2Button button;
    button.SetDefaultAutoSize(true);
    // The baseline is taken before a text is set, so the later growth can come only from the
    // caption.
    const Size empty = button.GetSize();
    button.SetText("A much longer caption");
    EXPECT_GT(button.GetWidth(), empty.Width);
    const Size fitted = button.GetSize();
    // While auto-size is on, an explicit size is overruled at once and the fitted size stays.
    button.SetSize(Size(300, 80));
    EXPECT_EQ(button.GetSize(), fitted);
    button.SetLocation(System::Drawing::Point(5, 6));  // only the location moves
    EXPECT_EQ(button.GetSize(), fitted);

    // Turning auto-size off gives control back to the caller: the same 300 x 80 that was overruled
    // above now holds.
    button.SetDefaultAutoSize(false);
    button.SetSize(Size(300, 80));
    EXPECT_EQ(button.GetSize(), Size(300, 80));
}

// A stored radius below 0 reads back as 0. With automatic corners the stored value is ignored and
// the radius is half the shorter side, in integer division, less one: 180 x 45 gives 45 / 2 - 1 =
// 21 and 40 x 90 gives 19. That result is not clamped, so a 1 x 1 button reports 0 - 1 = -1.
TEST_F(ButtonsTest, BorderRadiusFollowsAutoRoundedCornersAndClampsNegativeValues) {
    struct Case {
        Size size;
        int stored;
        bool automatic;
        int expected;
    };
    const std::vector<Case> cases = {
        {{180, 45}, 8, false, 8},  {{180, 45}, -3, false, 0}, {{180, 45}, 8, true, 21},
        {{40, 90}, 8, true, 19},   {{50, 50}, 0, true, 24},   {{1, 1}, 0, true, -1},
    };
    for (const Case& c : cases) {
        Orva2Button button;
        button.SetSize(c.size);
        button.SetBorderRadius(c.stored);
        button.SetAutoRoundedCorners(c.automatic);
        EXPECT_EQ(button.GetBorderRadius(), c.expected) << c.size.Width << "x" << c.size.Height;
    }
    // Written by the designer only while the stored radius is above 0.
    Orva2Button button;
    auto* radius = System::ComponentModel::TypeDescriptor::GetProperties(button)["BorderRadius"];
    ASSERT_NE(radius, nullptr);
    EXPECT_FALSE(radius->ShouldSerializeValue(button));
    // The getter now reports a derived radius, 21 at the default 180 x 45, but the stored radius
    // is still 0. Serialization has to look at the stored value, or the designer would write out a
    // number nobody set.
    button.SetAutoRoundedCorners(true);
    EXPECT_FALSE(radius->ShouldSerializeValue(button));
    // Automatic corners are still on here, which shows that they do not suppress the writing of a
    // stored radius.
    button.SetBorderRadius(4);
    EXPECT_TRUE(radius->ShouldSerializeValue(button));
}

TEST_F(ButtonsTest, ButtonsShowTheirDesignerMetadata) {
    Orva2GradientButton button;
    auto props = System::ComponentModel::TypeDescriptor::GetProperties(button);
    // The designer lists DefaultAutoSize under the name "AutoSize" and hides the platform's own
    // AutoSize, so a user sees one entry of that name, the one that drives the fitting.
    auto* autoSize = props["DefaultAutoSize"];
    ASSERT_NE(autoSize, nullptr);
    EXPECT_EQ(autoSize->GetDisplayName(), "AutoSize");
    EXPECT_EQ(autoSize->GetDescription(), "Enables automatic resizing based.");
    EXPECT_FALSE(props["AutoSize"]->IsBrowsable());
    EXPECT_EQ(props["Text"]->GetCategory(), "Options");
    EXPECT_EQ(props["FillColor2"]->GetDescription(), "The second fill BackColor in a gradient mode.");
    // The default is held as an untyped value and must be cast to exactly Color. It has to agree
    // with the palette's accent, because a fill equal to its default is not written by the
    // designer, as the last check on this button shows.
    EXPECT_EQ(System::AnyCast<Color>(props["FillColor"]->GetDefaultValue()), Color::FromArgb(94, 148, 255));
    EXPECT_EQ(button.GetFillColor(), Suite::SuitePalette::Accent());
    EXPECT_EQ(button.GetFillColor2(), Suite::SuitePalette::Pink());
    EXPECT_FALSE(props["FillColor"]->ShouldSerializeValue(button));

    Orva2CircleButton circle;
    auto circleProps = System::ComponentModel::TypeDescriptor::GetProperties(circle);
    // Looking up a name that is not there gives null. The circle button drops both corner
    // properties but keeps the auto-size one.
    EXPECT_EQ(circleProps["BorderRadius"], nullptr);
    EXPECT_EQ(circleProps["AutoRoundedCorners"], nullptr);
    EXPECT_NE(circleProps["DefaultAutoSize"], nullptr);
    EXPECT_EQ(circle.GetSize(), Size(148, 148));
    EXPECT_TRUE(circle.GetTile());
    EXPECT_EQ(circle.GetShadowDecoration()->GetMode(), Enums::ShadowMode::Circle);
}

// Both ends of the range 0 to 360 are kept as given. Anything outside is stored as 0, neither
// wrapped nor cut to the nearest end: 360.5 does not become 0.5 or 360, and -0.5 does not become
// 359.5.
TEST_F(ButtonsTest, ImageRotateKeepsAnglesFromZeroTo360) {
    const std::vector<std::pair<float, float>> cases = {{45.5f, 45.5f}, {360.0f, 360.0f}, {0.0f, 0.0f},
                                                        {360.5f, 0.0f}, {-0.5f, 0.0f},   {720.0f, 0.0f}};
    for (const auto& [given, stored] : cases) {
        Orva2ImageButton button;
        // Starting from 90 tells a reset to 0 apart from a setter that ignores a bad angle and
        // keeps the old one.
        button.SetImageRotate(90.0f);
        button.SetImageRotate(given);
        EXPECT_EQ(button.GetImageRotate(), stored) << given;
    }
    Orva2ImageButton button;
    EXPECT_EQ(button.GetSize(), Size(64, 54));
    EXPECT_EQ(button.GetImageSize(), Size(64, 64));
    ASSERT_NE(button.GetImage(), nullptr);
    // Each state object carries its own image size and points back to the button that owns it.
    for (const auto& state : {button.GetHoverState(), button.GetPressedState(), button.GetCheckedState()}) {
        EXPECT_EQ(state->GetImageSize(), Size(64, 64));
        EXPECT_EQ(state->GetParent(), &button);
    }
    auto props = System::ComponentModel::TypeDescriptor::GetProperties(button);
    for (const char* hidden : {"ImageOffset", "Font", "Text", "ForeColor"}) EXPECT_FALSE(props[hidden]->IsBrowsable());
}

TEST_F(ButtonsTest, RadioModeButtonsUncheckEachOtherAndToggleModeFlips) {
    System::Windows::Forms::Form form;
    form.SetClientSize(Size(400, 200));
    auto* a = form.Controls().Add(std::make_unique<Orva2Button>());
    auto* b = form.Controls().Add(std::make_unique<Orva2TileButton>());
    auto* plain = form.Controls().Add(std::make_unique<Orva2Button>());
    auto* toggle = form.Controls().Add(std::make_unique<Orva2CircleButton>());
    a->SetBounds(0, 0, 90, 40);
    b->SetBounds(100, 0, 90, 40);
    plain->SetBounds(200, 0, 90, 40);
    toggle->SetBounds(0, 50, 90, 90);
    // The two buttons have different types, so both are cast to their common base to fit into one
    // list. Sharing a radio group does not depend on the concrete class either.
    for (auto* r : {static_cast<ButtonCore*>(a), static_cast<ButtonCore*>(b)})
        r->SetButtonMode(Enums::ButtonMode::RadioButton);
    toggle->SetButtonMode(Enums::ButtonMode::ToogleButton);
    plain->SetChecked(true);  // a default button is not part of the group
    std::vector<std::string> log;
    a->Click += [&] { log.push_back("a.Click"); };
    a->CheckedChanged += [&] { log.push_back(std::string("a.Checked ") + (a->GetChecked() ? "on" : "off")); };
    b->CheckedChanged += [&] { log.push_back(std::string("b.Checked ") + (b->GetChecked() ? "on" : "off")); };
    form.Show();
    System::Windows::Forms::InputDriver input(form);

    // The point falls in b, which covers x from 100 to 190. Its Click is not logged, so only the
    // check change appears.
    input.Click({140, 20});
    Pump(1000);
    input.Click({40, 20});
    // The second click raises a's Click first, then b is unchecked, and only then does a report
    // its own change. A handler of a's CheckedChanged therefore finds the rest of the group
    // already cleared.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Checked on", "a.Click", "b.Checked off", "a.Checked on"}));
    EXPECT_TRUE(a->GetChecked());
    EXPECT_FALSE(b->GetChecked());
    EXPECT_TRUE(plain->GetChecked());

    // The toggle starts at y = 50, so this is its local point (40, 40), well inside the circle. A
    // second click has to switch it off again, which a radio button would not do.
    input.Click({40, 90});
    EXPECT_TRUE(toggle->GetChecked());
    Pump(1000);  // not a double click
    input.Click({40, 90});
    EXPECT_FALSE(toggle->GetChecked());
}

TEST_F(ButtonsTest, FacesArePaintedInTheirFillAndBorderColours) {
    Orva2Button button;
    button.SetSize(Size(60, 30));
    button.SetBorderThickness(2);
    button.SetBorderColor(Color::Red);
    auto bmp = Render(button);
    ExpectPixel(*bmp, 30, 15, Suite::SuitePalette::Accent());
    // Columns 0 and 59 are the outermost ones of a 60-pixel button, and the middle row keeps clear
    // of the corners.
    ExpectPixel(*bmp, 0, 15, Color::Red);
    ExpectPixel(*bmp, 59, 15, Color::Red);

    Orva2CircleButton circle;
    circle.SetSize(Size(40, 40));
    circle.SetBackColor(Color::White);
    circle.SetFillColor(Color::Green);
    auto round = Render(circle);
    ExpectPixel(*round, 20, 20, Color::Green);
    ExpectPixel(*round, 1, 1, Color::White);  // outside the ellipse

    Orva2GradientButton gradient;
    gradient.SetSize(Size(100, 20));
    gradient.SetFillColor(Color::FromArgb(0, 0, 255));
    gradient.SetFillColor2(Color::FromArgb(255, 0, 0));
    auto g = Render(gradient);
    // The gradient runs from the first fill on the left to the second on the right. Two pixels in,
    // a linear blend has already lost a little blue, about 250 of 255 left, so the checks ask for
    // more than 200 and not for the pure colour.
    EXPECT_GT(g->GetPixel(2, 10).GetB(), 200);
    EXPECT_GT(g->GetPixel(97, 10).GetR(), 200);
}

}  // namespace

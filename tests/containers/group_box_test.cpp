// The group box: its default card, the display rectangle below the band and
// the children laid out in it, the caption's placement for each alignment,
// offset and transform, and its designer texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/containers/Orva2GroupBox.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/DockStyle.h"
#include "platform/forms/Panel.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::ExpectPixel;
using Orva::Test::InkBounds;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::DockStyle;
using System::Windows::Forms::Form;
using System::Windows::Forms::HorizontalAlignment;
using System::Windows::Forms::Padding;
namespace CM = System::ComponentModel;

namespace {

// The colour the tests expect for both the band and the one-pixel outline of a default card.
// Caption() also passes it to InkBounds as the background that ink has to stand out from, so a
// test that recoloured the band could not use Caption() unchanged.
const Color kCloud = Color::FromArgb(213, 218, 223);

// The form owns the group box; the raw pointer stays valid because form is a member and lives as
// long as the fixture.
class GroupBoxTest : public Orva::Test::FormsFixture {
protected:
    GroupBoxTest() {
        form.SetClientSize(Size(400, 300));
        box = form.Controls().Add(std::make_unique<Orva2GroupBox>());
        box->SetLocation(Point(10, 10));
    }
    // Where the caption's ink lies in the header band.
    Rectangle Caption() {
        // Rendering on each call means the result reflects the properties as they are now, so
        // tests can compare two calls made around a setter.
        auto shot = Render(*box);
        // For a 300-pixel box this scans x 2 to 297 and y 1 to 39. Going down to row 40 would take
        // in the white card, which would count as ink.
        return InkBounds(*shot, Rectangle(2, 1, box->GetWidth() - 4, 39), kCloud);
    }
    Form form;
    Orva2GroupBox* box = nullptr;
};

}  // namespace

TEST_F(GroupBoxTest, ANewGroupBoxIsAWhiteCardWithAGreyBand) {
    EXPECT_EQ(box->GetSize(), Size(300, 200));
    // The band takes 40 of the 200 rows and leaves 160. The one-pixel outline is not subtracted,
    // so the area still starts at x = 0 and spans all 300 columns.
    EXPECT_EQ(box->GetDisplayRectangle(), Rectangle(0, 40, 300, 160));
    EXPECT_EQ(box->GetForeColor(), Color::FromArgb(125, 137, 149));
    EXPECT_EQ(box->GetFont().GetName(), "Segoe UI");
    EXPECT_FLOAT_EQ(box->GetFont().GetSizeInPoints(), 9.0f);
    auto shot = Render(*box);
    ExpectPixel(*shot, 150, 150, Color::White);
    ExpectPixel(*shot, 150, 20, kCloud);
    // Rows 39 and 40 together pin the band's lower edge: rows count from 0, so a 40-pixel band
    // ends at row 39.
    ExpectPixel(*shot, 150, 39, kCloud);
    ExpectPixel(*shot, 150, 40, Color::White);
    for (auto [x, y] : {std::pair{0, 100}, {299, 100}, {150, 199}, {150, 0}}) ExpectPixel(*shot, x, y, kCloud);
    // One column in from the left edge the card is already white, which fixes the outline's
    // thickness at one pixel.
    ExpectPixel(*shot, 1, 100, Color::White);
}

TEST_F(GroupBoxTest, DockedChildrenSitBelowTheBandAndFollowIt) {
    auto* child = box->Controls().Add(std::make_unique<System::Windows::Forms::Panel>());
    child->SetDock(DockStyle::Fill);
    EXPECT_EQ(child->GetBounds(), Rectangle(0, 40, 300, 160));
    // A new band thickness lays the children out again at once.
    box->SetCustomBorderThickness(Padding(4, 60, 0, 10));
    // The padding is left 4, top 60, right 0, bottom 10, which gives a width of 300 - 4 - 0 = 296
    // and a height of 200 - 60 - 10 = 130.
    EXPECT_EQ(box->GetDisplayRectangle(), Rectangle(4, 60, 296, 130));
    // Nothing is pumped between the setter and this check, so the layout has to run inside the
    // setter.
    EXPECT_EQ(child->GetBounds(), Rectangle(4, 60, 296, 130));
    // The caption keeps the top 40 pixels whatever the band is.
    EXPECT_EQ(box->GetCaptionRectangle().Height, 40);
}

TEST_F(GroupBoxTest, CaptionPlacementFollowsAlignmentAndOffset) {
    box->SetText("Hello");
    box->SetForeColor(Color::Black);
    // No alignment has been set yet, so this also checks that the default is left.
    const Rectangle left = Caption();
    ASSERT_FALSE(left.IsEmpty());
    // 10 pixels in (the first glyph's bearing adds a pixel or two), centred
    // in the 40-pixel band.
    EXPECT_GE(left.X, 10);
    EXPECT_LE(left.X, 14);
    // The tolerance is needed because ink is measured, not the line box: "Hello" has no
    // descenders, so its ink need not be centred exactly where the line is.
    EXPECT_NEAR(left.Y + left.Height / 2.0, 20, 2);

    box->SetTextAlign(HorizontalAlignment::Right);
    const Rectangle right = Caption();
    // The ink has to end between x = 288 and x = 290, the mirror of the 10-pixel margin on the
    // left.
    EXPECT_GE(right.X + right.Width, 300 - 10 - 2);
    EXPECT_LE(right.X + right.Width, 300 - 10);
    // An equal width shows that the whole word is still drawn and not cut off at the right margin.
    EXPECT_EQ(right.Width, left.Width);

    box->SetTextAlign(HorizontalAlignment::Center);
    const Rectangle centre = Caption();
    EXPECT_NEAR(centre.X + centre.Width / 2.0, 150, 1.5);

    // An offset moves the caption the same way for every alignment.
    for (HorizontalAlignment align : {HorizontalAlignment::Left, HorizontalAlignment::Right, HorizontalAlignment::Center}) {
        SCOPED_TRACE(int(align));
        box->SetTextAlign(align);
        // The previous pass leaves the offset at (5, 3); without this reset the plain caption
        // would already be shifted and the differences below would be 0.
        box->SetTextOffset(Point(0, 0));
        const Rectangle plain = Caption();
        box->SetTextOffset(Point(5, 3));
        const Rectangle moved = Caption();
        // A positive X moves the caption right even when it is right aligned; the offset is not
        // mirrored.
        EXPECT_EQ(moved.X, plain.X + 5);
        EXPECT_EQ(moved.Y, plain.Y + 3);
    }
}

TEST_F(GroupBoxTest, TextTransformChangesOnlyWhatIsDrawn) {
    box->SetForeColor(Color::Black);
    box->SetText("ABC");
    auto capitals = Render(*box);
    box->SetText("aBc");
    box->SetTextTransform(Enums::TextTransform::UpperCase);
    EXPECT_EQ(box->GetText(), "aBc");
    // The whole box is compared, so the transformed caption must match the typed capitals in
    // position as well as in glyphs.
    EXPECT_TRUE(Orva::Test::SamePixels(*Render(*box), *capitals));

    // Upper-casing is still on from above and would turn the reference "abc" into capitals, so it
    // goes off first.
    box->SetTextTransform(Enums::TextTransform::None);
    box->SetText("abc");
    auto lower = Render(*box);
    box->SetText("AbC");
    box->SetTextTransform(Enums::TextTransform::LowerCase);
    EXPECT_TRUE(Orva::Test::SamePixels(*Render(*box), *lower));

    // A value that is none of the three draws no caption.
    box->SetTextTransform(static_cast<Enums::TextTransform>(7));
    // The text is still "AbC", so the empty rectangle comes from the unknown transform and not
    // from a missing caption.
    EXPECT_TRUE(Caption().IsEmpty());
}

TEST_F(GroupBoxTest, RadiusRoundsTheCardAndTheBandTogether) {
    form.SetBackColor(Color::FromArgb(40, 40, 40));
    box->SetBorderRadius(8);
    form.Show();
    Pump();
    // The snapshot covers the form, so box coordinates are shifted by the box's location of (10,
    // 10) in the checks below.
    auto shot = Snapshot(form);
    ASSERT_TRUE(shot);
    // The corner outside the rounded outline shows the form; the band starts
    // inside the curve.
    ExpectPixel(*shot, 10, 10, Color::FromArgb(40, 40, 40));
    ExpectPixel(*shot, 10 + 150, 10 + 20, kCloud);
    ExpectPixel(*shot, 10 + 8, 10 + 8, kCloud, 8);
}

TEST_F(GroupBoxTest, DesignerTextsAndOrder) {
    const CM::TypeInfo& info = CM::TypeRegistry::Get<Orva2GroupBox>();
    EXPECT_EQ(info.GetDescription(),
              "Represents a Windows control that displays a frame around a group of controls with an optional caption.");
    std::vector<std::string> names;
    for (const auto& p : info.GetOwnProperties()) names.push_back(p.name);
    // Comparing vectors checks the order too: adding, removing or moving a property fails here,
    // not just renaming one.
    EXPECT_EQ(names, (std::vector<std::string>{"AutoRoundedCorners", "BorderRadius", "IsDesignMode",
                                               "ShadowDecoration", "CustomizableEdges", "FillColor", "BorderColor",
                                               "BorderThickness", "CustomBorderColor", "CustomBorderThickness",
                                               "TextRenderingHint", "TextAlign", "BorderStyle", "TextTransform",
                                               "Text", "TextOffset", "UseTransparentBackground"}));
    const CM::PropertyInfo* text = info.FindProperty("Text");
    EXPECT_EQ(text->category, "Options");
    EXPECT_EQ(text->description, "The control's text.");
    EXPECT_TRUE(text->localizable);
    EXPECT_EQ(info.FindProperty("TextTransform")->description,
              "The control's text-transform property allows you to change the appearance of the text.");
    EXPECT_EQ(info.FindProperty("TextRenderingHint")->description,
              "This property allows you to change how text is printed onto the control.");
    EXPECT_EQ(info.FindProperty("TextOffset")->description, "The control's text position.");
    EXPECT_EQ(info.FindProperty("TextAlign")->description, "The control's text alignment.");
}

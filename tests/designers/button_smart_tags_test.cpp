// The smart-tag panels of the button family: each list's entries against
// its table, writes of every entry through the descriptors (with undo), the
// auto-size entry, the derived controls' panels and the grouped image
// button panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "controls/buttons/Orva2Button.h"
#include "controls/buttons/Orva2CircleButton.h"
#include "controls/buttons/Orva2GradientButton.h"
#include "controls/buttons/Orva2GradientCircleButton.h"
#include "controls/buttons/Orva2GradientTileButton.h"
#include "controls/buttons/Orva2ImageButton.h"
#include "controls/buttons/Orva2TileButton.h"
#include "design/ButtonDesigner.h"
#include "design/CircleButtonDesigner.h"
#include "design/GradientButtonDesigner.h"
#include "design/GradientCircleButtonDesigner.h"
#include "design/ImageButtonDesigner.h"
#include "foundation/Enums/ButtonMode.h"
#include "foundation/Enums/FlipOrientation.h"
#include "foundation/Suite/ImageControlState.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/design/DesignerActionHeaderItem.h"
#include "platform/design/DesignerActionPanel.h"
#include "platform/design/DesignerActionPropertyItem.h"
#include "platform/design/DesignerHost.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Size.h"
#include "SmartTagPanels.h"
#include "support/FormsFixture.h"

namespace CM = System::ComponentModel;
namespace Design = System::ComponentModel::Design;
namespace D2 = System::Drawing::Drawing2D;
using namespace Orva::Qiv::WinForms;
using System::Any;
using System::Drawing::Color;
using System::Drawing::Size;

using namespace Orva::DesignersTest;

namespace {

// The rows of each panel in display order, one per line.
// clang-format off
const std::vector<Row> kButtonRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "Text", "Text", "Common Tasks", "The control's text.", "string", "Text"},
    {Kind::Property, "BorderRadius", "BorderRadius", "Appearance", "The curve angle of the control on all angles.", "integer", "BorderRadius"},
    {Kind::Property, "BorderThickness", "BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border.", "integer", "BorderThickness"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "BorderColor", "BorderColor", "Appearance", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Property, "FillColor", "FillColor", "Appearance", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "Animated", "Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse.", "boolean", "Animated"},
    {Kind::Property, "AutoRoundedCorners", "AutoRoundedCorners", "Behaviour", "If true, the border on the control is rounded off automatically.", "boolean", "AutoRoundedCorners"},
    {Kind::Property, "AutoSize", "AutoSize", "Behaviour", "Enables automatic resizing based.", "boolean", "DefaultAutoSize"},
    {Kind::Property, "IndicateFocus", "IndicateFocus", "Behaviour", "The focus indicator.", "boolean", "IndicateFocus"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
    {Kind::Property, "ButtonMode", "ButtonMode", "Behaviour", "The type of Button. The control can act as a toggle button, radio button, or general button.", "`ButtonMode`", "ButtonMode"},
};

// The button rows without BorderRadius, AutoRoundedCorners and AutoSize, which leaves 11 of the
// 14. The texts are compared literally, so a changed description on a shared property has to be
// changed in each table that repeats it.
const std::vector<Row> kCircleButtonRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "Text", "Text", "Common Tasks", "The control's text.", "string", "Text"},
    {Kind::Property, "BorderThickness", "BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border.", "integer", "BorderThickness"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "BorderColor", "BorderColor", "Appearance", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Property, "FillColor", "FillColor", "Appearance", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "Animated", "Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse.", "boolean", "Animated"},
    {Kind::Property, "IndicateFocus", "IndicateFocus", "Behaviour", "The focus indicator.", "boolean", "IndicateFocus"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
    {Kind::Property, "ButtonMode", "ButtonMode", "Behaviour", "The type of Button. The control can act as a toggle button, radio button, or general button.", "`ButtonMode`", "ButtonMode"},
};

// The button rows with FillColor2 and GradientMode added straight after FillColor, 16 in all. The
// empty description of FillColor2 is an expected value here, while the circle variant below
// expects a text for the same member.
const std::vector<Row> kGradientButtonRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "Text", "Text", "Common Tasks", "The control's text.", "string", "Text"},
    {Kind::Property, "BorderRadius", "BorderRadius", "Appearance", "The curve angle of the control on all angles.", "integer", "BorderRadius"},
    {Kind::Property, "BorderThickness", "BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border.", "integer", "BorderThickness"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "BorderColor", "BorderColor", "Appearance", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Property, "FillColor", "FillColor", "Appearance", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "FillColor2", "FillColor2", "Appearance", "", "colour", "FillColor2"},
    {Kind::Property, "GradientMode", "GradientMode", "Appearance", "The gradient mode to be applied.", "`LinearGradientMode`", "GradientMode"},
    {Kind::Property, "Animated", "Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse.", "boolean", "Animated"},
    {Kind::Property, "AutoRoundedCorners", "AutoRoundedCorners", "Behaviour", "If true, the border on the control is rounded off automatically.", "boolean", "AutoRoundedCorners"},
    {Kind::Property, "AutoSize", "AutoSize", "Behaviour", "Enables automatic resizing based.", "boolean", "DefaultAutoSize"},
    {Kind::Property, "IndicateFocus", "IndicateFocus", "Behaviour", "The focus indicator.", "boolean", "IndicateFocus"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
    {Kind::Property, "ButtonMode", "ButtonMode", "Behaviour", "The type of Button. The control can act as a toggle button, radio button, or general button.", "`ButtonMode`", "ButtonMode"},
};

// The circle button rows plus FillColor2 and GradientMode, so again without a radius, rounded
// corners or auto-size entry.
const std::vector<Row> kGradientCircleButtonRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "Text", "Text", "Common Tasks", "The control's text.", "string", "Text"},
    {Kind::Property, "BorderThickness", "BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border.", "integer", "BorderThickness"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "BorderColor", "BorderColor", "Appearance", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Property, "FillColor", "FillColor", "Appearance", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "FillColor2", "FillColor2", "Appearance", "The second fill BackColor in a gradient mode.", "colour", "FillColor2"},
    {Kind::Property, "GradientMode", "GradientMode", "Appearance", "The gradient mode to be applied.", "`LinearGradientMode`", "GradientMode"},
    {Kind::Property, "Animated", "Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse.", "boolean", "Animated"},
    {Kind::Property, "IndicateFocus", "IndicateFocus", "Behaviour", "The focus indicator.", "boolean", "IndicateFocus"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
    {Kind::Property, "ButtonMode", "ButtonMode", "Behaviour", "The type of Button. The control can act as a toggle button, radio button, or general button.", "`ButtonMode`", "ButtonMode"},
};

// The three image groups repeat the same display names, so the member name is what tells the rows
// apart: "ImageSize" is shown by ImageSize, HoverStateImageSize and PressedStateImageSize. The
// last column gives the property a row stands for, written as a dotted path when it sits on a
// state object, as in HoverState.ImageSize. The two Behaviour rows have no header row before them,
// which the grouping test further down relies on.
const std::vector<Row> kImageButtonRows = {
    {Kind::Header, "", "Normal", "Normal", "", "", ""},
    {Kind::Property, "Image", "Image", "Normal", "The control's image.", "image", "Image"},
    {Kind::Property, "ImageSize", "ImageSize", "Normal", "The size of the control's image.", "size", "ImageSize"},
    {Kind::Property, "ImageOffset", "ImageOffset", "Normal", "Setting the position of the control's image.", "point", "ImageOffset"},
    {Kind::Property, "ImageFlip", "ImageFlip", "Normal", "Set the image orientation to flip the image.", "`FlipOrientation`", "ImageFlip"},
    {Kind::Property, "ImageRotate", "ImageRotate", "Normal", "Set image rotation from 0 to 360.", "single-precision number", "ImageRotate"},
    {Kind::Header, "", "Hover", "Hover", "", "", ""},
    {Kind::Property, "HoverStateImage", "Image", "Hover", "The control's image.", "image", "HoverState.Image"},
    {Kind::Property, "HoverStateImageSize", "ImageSize", "Hover", "The size of the control's image.", "size", "HoverState.ImageSize"},
    {Kind::Property, "HoverStateImageOffset", "ImageOffset", "Hover", "Setting the position of the control's image.", "point", "HoverState.ImageOffset"},
    {Kind::Property, "HoverStateImageFlip", "ImageFlip", "Hover", "Set the image orientation to flip the image.", "`FlipOrientation`", "HoverState.ImageFlip"},
    {Kind::Property, "HoverStateImageRotate", "ImageRotate", "Hover", "Set image rotation from 0 to 360.", "single-precision number", "HoverState.ImageRotate"},
    {Kind::Header, "", "Pressed", "Pressed", "", "", ""},
    {Kind::Property, "PressedStateImage", "Image", "Pressed", "The control's image.", "image", "PressedState.Image"},
    {Kind::Property, "PressedStateImageSize", "ImageSize", "Pressed", "The size of the control's image.", "size", "PressedState.ImageSize"},
    {Kind::Property, "PressedStateImageOffset", "ImageOffset", "Pressed", "Setting the position of the control's image.", "point", "PressedState.ImageOffset"},
    {Kind::Property, "PressedStateImageFlip", "ImageFlip", "Pressed", "Set the image orientation to flip the image.", "`FlipOrientation`", "PressedState.ImageFlip"},
    {Kind::Property, "PressedStateImageRotate", "ImageRotate", "Pressed", "Set image rotation from 0 to 360.", "single-precision number", "PressedState.ImageRotate"},
    {Kind::Property, "IndicateFocus", "IndicateFocus", "Behaviour", "The focus indicator.", "boolean", "IndicateFocus"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};
// clang-format on

const std::vector<PanelCase>& Panels() {
    // Each case pairs a control's factory with the full type name of the list it must get and the
    // rows that list must give. The tile buttons name the same list type and the same row table as
    // the controls they derive from, so a change to kButtonRows or kGradientButtonRows affects two
    // cases. The "+" in a type name separates the designer from the list nested in it. The cases
    // hold pointers to the row tables, which works because those live at namespace scope for the
    // whole run.
    static const std::vector<PanelCase> panels = {
        {"Orva2Button", &Create<Orva2Button>, "Orva.Qiv.Designer.ButtonDesigner+ButtonActionList", &kButtonRows},
        {"Orva2TileButton", &Create<Orva2TileButton>, "Orva.Qiv.Designer.ButtonDesigner+ButtonActionList",
         &kButtonRows},
        {"Orva2CircleButton", &Create<Orva2CircleButton>,
         "Orva.Qiv.Designer.CircleButtonDesigner+CircleButtonActionList", &kCircleButtonRows},
        {"Orva2GradientButton", &Create<Orva2GradientButton>,
         "Orva.Qiv.Designer.GradientButtonDesigner+GradientButtonActionList", &kGradientButtonRows},
        {"Orva2GradientTileButton", &Create<Orva2GradientTileButton>,
         "Orva.Qiv.Designer.GradientButtonDesigner+GradientButtonActionList", &kGradientButtonRows},
        {"Orva2GradientCircleButton", &Create<Orva2GradientCircleButton>,
         "Orva.Qiv.Designer.GradientCircleButtonDesigner+GradientCircleButtonActionList", &kGradientCircleButtonRows},
        {"Orva2ImageButton", &Create<Orva2ImageButton>, "Orva.Qiv.Designer.ImageButtonDesigner+ImageButtonActionList",
         &kImageButtonRows},
    };
    return panels;
}

// An empty subclass gives these tests a suite name of their own while they use the shared panel
// checks, ExpectItemsOfRows and ExpectRowsWriteTheirTargets. The host, the recorded changes and
// the list lookup used below are not declared in this file either; they come with the shared
// support.
class ButtonSmartTagsTest : public SmartTagPanelTest {};

TEST_F(ButtonSmartTagsTest, EachListGivesTheEntriesOfItsTableInOrder) {
    // The loop runs inside one test, so all seven controls are checked against the same host, one
    // after the other.
    for (const PanelCase& panel : Panels()) ExpectItemsOfRows(panel);
}

// The state-object rows (hover and pressed images) are changes of the
// control too: the host hears of them and undo restores them.
TEST_F(ButtonSmartTagsTest, EveryEntryReadsAndWritesItsControlPropertyThroughTheDescriptors) {
    // Rows whose last column differs from the member name are the interesting ones: a write to the
    // AutoSize entry has to arrive at DefaultAutoSize, and one to HoverStateImage at
    // HoverState.Image.
    for (const PanelCase& panel : Panels()) ExpectRowsWriteTheirTargets(panel);
}

// The entry is called AutoSize but stands for DefaultAutoSize. The test follows one write from the
// descriptor to the control's two flags, its size, the recorded change and the property grid.
TEST_F(ButtonSmartTagsTest, AutoSizeEntrySetsDefaultAutoSizeAndResizesTheButton) {
    auto* button = host.CreateComponent<Orva2Button>("button");
    auto* gradient = host.CreateComponent<Orva2GradientButton>("gradient");
    // Both controls are handled through their common base ButtonCore, because plain and gradient
    // buttons have separate action lists that must behave alike here. The vector's element type is
    // spelled out since the two pointers have different types.
    for (ButtonCore* control : std::vector<ButtonCore*>{button, gradient}) {
        SCOPED_TRACE(control->GetType().GetName());
        // The caption is set while auto-size is still off, so the size stays at 180 x 45 until the
        // entry is written. A longer text also makes the measured size differ from that default,
        // which the inequality below depends on.
        control->SetText("A longer caption");
        Design::DesignerActionList& list = ListOf(control);
        CM::PropertyDescriptor& entry = *CM::TypeDescriptor::GetProperties(list)["AutoSize"];
        // A precondition for the rest: if the control did not start at 180 x 45, the later check
        // that the size has moved would prove nothing.
        ASSERT_EQ(control->GetSize(), Size(180, 45));

        // Without this the gradient button's round would still hold the change recorded in the
        // plain button's round, and the count of one below would fail.
        changed.clear();
        entry.SetValue(list, Any(true));
        // One write has to switch on both flags. Checking AutoSize as well as DefaultAutoSize
        // shows that the entry's target passes the setting on to the control's real sizing.
        EXPECT_TRUE(control->GetDefaultAutoSize());
        EXPECT_TRUE(control->GetAutoSize());
        // The expected size comes from the control's own measurement rather than from fixed
        // numbers, so the test does not depend on the metrics of the installed fonts.
        EXPECT_EQ(control->GetSize(), control->MeasureAutoSize());
        // Guards the line above: were the measured size still the default, the equality would hold
        // even if no resize had taken place.
        EXPECT_NE(control->GetSize(), Size(180, 45));
        EXPECT_TRUE(System::AnyCast<bool>(entry.GetValue(list)));
        // AutoSize and the size change along with the flag, yet the host must hear of a single
        // change, named after the property that was written and not after the entry. This is an
        // assertion because the next line reads the first element.
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0].member, "DefaultAutoSize");

        // The property grid shows the same value under "AutoSize".
        CM::PropertyDescriptor& grid = *CM::TypeDescriptor::GetProperties(*control)["DefaultAutoSize"];
        // The grid looks the property up by its real name, DefaultAutoSize, and only its display
        // name is "AutoSize". The panel's list is the other way round: there "AutoSize" is the
        // member name itself.
        EXPECT_EQ(grid.GetDisplayName(), "AutoSize");
        EXPECT_TRUE(System::AnyCast<bool>(grid.GetValue(*control)));
    }
}

// Reading the entry gives the radius in effect, which can differ from the value last written. The
// order of the two writes matters: 5 is stored first, so that the automatic radius has something
// to override.
TEST_F(ButtonSmartTagsTest, BorderRadiusEntryShowsTheAutoRoundedRadius) {
    auto* button = host.CreateComponent<Orva2Button>("button");
    Design::DesignerActionList& list = ListOf(button);
    auto properties = CM::TypeDescriptor::GetProperties(list);
    properties["BorderRadius"]->SetValue(list, Any(5));
    properties["AutoRoundedCorners"]->SetValue(list, Any(true));
    // 180 x 45: the height halved (integer division) minus one, not the stored 5.
    EXPECT_EQ(System::AnyCast<int>(properties["BorderRadius"]->GetValue(list)), 21);
    // Now the width is the shorter side: 40 / 2 - 1 = 19, where the height would have given 44.
    // The new value also shows that the radius follows a resize without another write to either
    // entry.
    button->SetSize(Size(40, 90));
    EXPECT_EQ(System::AnyCast<int>(properties["BorderRadius"]->GetValue(list)), 19);
}

// A tile button has no list class of its own. The casts show that it gets its base's list, and the
// owner checks show that this list is bound to the tile itself, so that writes land on the right
// control.
TEST_F(ButtonSmartTagsTest, DerivedControlsAreEditedThroughTheirBasesPanels) {
    auto* tile = host.CreateComponent<Orva2TileButton>("tile");
    auto* gradientTile = host.CreateComponent<Orva2GradientTileButton>("gradientTile");
    auto* tileList = dynamic_cast<Orva::Qiv::Designer::ButtonDesigner::ButtonActionList*>(&ListOf(tile));
    auto* gradientList =
        dynamic_cast<Orva::Qiv::Designer::GradientButtonDesigner::GradientButtonActionList*>(&ListOf(gradientTile));
    // Both pointers are dereferenced from here on, so a list of another type has to end the test
    // at this point.
    ASSERT_NE(tileList, nullptr);
    ASSERT_NE(gradientList, nullptr);
    // GetOwner returns a reference, so comparing addresses proves that it is the very control the
    // host created and not merely an equal one.
    EXPECT_EQ(&tileList->GetOwner(), tile);
    EXPECT_EQ(&gradientList->GetOwner(), gradientTile);

    // One property from each panel is enough here, since every entry of both tile panels is
    // already written by the descriptor test above. FillColor2 is chosen for the gradient tile
    // because the plain button's panel has no such entry.
    CM::TypeDescriptor::GetProperties(*tileList)["FillColor"]->SetValue(*tileList, Any(Color::Red));
    CM::TypeDescriptor::GetProperties(*gradientList)["FillColor2"]->SetValue(*gradientList, Any(Color::Green));
    EXPECT_EQ(tile->GetFillColor(), Color::Red);
    EXPECT_EQ(gradientTile->GetFillColor2(), Color::Green);
    // The comparison covers the control, the property name, the order and the count, so an extra
    // notification from either write would fail it. The list is not cleared first, which means
    // that creating the two tiles must not record a change.
    EXPECT_EQ(changed, (std::vector<Change>{{tile, "FillColor"}, {gradientTile, "FillColor2"}}));
}

// The earlier tests look at the flat item list; this one looks at what the panel builds from it.
// Items are gathered by category into groups, and a group carries a header only where the table
// supplied one.
TEST_F(ButtonSmartTagsTest, PanelGroupsTheImageButtonEntriesUnderTheirHeaders) {
    auto* button = host.CreateComponent<Orva2ImageButton>("image");
    System::Windows::Forms::Design::DesignerActionPanel panel(*host.GetDesigner(button));

    struct GroupCase {
        const char* category;
        bool header;
        std::vector<std::string> members;
    };
    // Order counts twice: the groups are compared in the order the panel shows them, and so are
    // the members within each group. "Behaviour" is marked as having no header, matching
    // kImageButtonRows.
    const std::vector<GroupCase> expected = {
        {"Normal", true, {"Image", "ImageSize", "ImageOffset", "ImageFlip", "ImageRotate"}},
        {"Hover",
         true,
         {"HoverStateImage", "HoverStateImageSize", "HoverStateImageOffset", "HoverStateImageFlip",
          "HoverStateImageRotate"}},
        {"Pressed",
         true,
         {"PressedStateImage", "PressedStateImageSize", "PressedStateImageOffset", "PressedStateImageFlip",
          "PressedStateImageRotate"}},
        {"Behaviour", false, {"IndicateFocus", "UseTransparentBackground"}},
    };
    const auto& groups = panel.GetGroups();
    // The loop indexes both vectors with the same counter, so unequal sizes must stop the test
    // before an access runs past the end.
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(expected[i].category);
        EXPECT_EQ(groups[i].category, expected[i].category);
        // Compares whether a header is there with whether one is expected, which catches an
        // unwanted header on "Behaviour" as well as a lost one on the image groups.
        ASSERT_EQ(groups[i].header != nullptr, expected[i].header);
        if (groups[i].header) {
            EXPECT_EQ(groups[i].header->GetDisplayName(), expected[i].category);
        }
        // Collecting the names first lets one comparison cover the count, the order and the
        // spelling, and a failure then prints both complete lists.
        std::vector<std::string> members;
        for (const auto* entry : groups[i].entries) members.push_back(entry->memberName);
        EXPECT_EQ(members, expected[i].members);
    }

    // "ImageSize" under "Hover" edits the hover state only.
    auto hover = button->GetHoverState();
    // The category is needed as well as the display name, because "ImageSize" is shown in three
    // groups. The hover group's entry has the member name HoverStateImageSize.
    auto* entry = panel.FindByDisplayName("Hover", "ImageSize");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(panel.SetValue(*entry, Any(Size(32, 24))));
    // Compares the state object obtained before the edit with the current one: the write must
    // change that object in place. Code holding on to the hover state would otherwise be left with
    // a stale object.
    EXPECT_EQ(button->GetHoverState(), hover);
    EXPECT_EQ(hover->GetImageSize(), Size(32, 24));
    // The normal and the pressed image keep 64 x 64, so the entry has not fallen through to the
    // control's own ImageSize or to the neighbouring state.
    EXPECT_EQ(button->GetImageSize(), Size(64, 64));
    EXPECT_EQ(button->GetPressedState()->GetImageSize(), Size(64, 64));
    EXPECT_EQ(panel.GetText(*entry), "32, 24");
}

}  // namespace

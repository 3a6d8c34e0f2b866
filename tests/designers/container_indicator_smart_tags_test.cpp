// The smart-tag panels of the picture boxes, indicators, scroll bars,
// separators and shapes: each list's entries against its table, writes of
// every entry through the descriptors with undo, edits through the panel
// model (a typed value, a text, the corners' converter, a rejected value),
// the derived controls' panels, the circle progress bar's panel behind a
// control that names its designer, and undo of a scroll bar state edit.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/containers/Orva2CirclePictureBox.h"
#include "controls/containers/Orva2CircleProgressBar.h"
#include "controls/containers/Orva2PictureBox.h"
#include "controls/containers/Orva2ProgressIndicator.h"
#include "controls/containers/Orva2Separator.h"
#include "controls/containers/Orva2Shapes.h"
#include "controls/containers/Orva2VSeparator.h"
#include "controls/containers/Orva2WinProgressIndicator.h"
#include "controls/containers/scrolling/BindListBoxScrollBar.h"
#include "controls/containers/scrolling/BindListViewScrollBar.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "design/CircleProgressBarDesigner.h"
#include "design/ScrollBarDesigner.h"
#include "design/SeparatorDesigner.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/EdgesConverter.h"
#include "foundation/Suite/ScrollBarState.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/DesignerActionPanel.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Padding.h"
#include "SmartTagPanels.h"

namespace CM = System::ComponentModel;
namespace Design = System::ComponentModel::Design;
namespace D2 = System::Drawing::Drawing2D;
using namespace Orva::Qiv::WinForms;
using namespace Orva::DesignersTest;
using System::Any;
using System::Drawing::Color;
using System::Windows::Forms::Design::DesignerActionPanel;

namespace Orva::DesignersTest {

// A circle progress bar that names the designer written for its class (the
// library's own names none).
class NamedCircleProgressBar : public Orva2CircleProgressBar {
    // The registered name and the base class given here make this a distinct type to the type
    // system, so a designer can be attached to it without touching the library's control.
    ORVA_OBJECT(NamedCircleProgressBar, Orva2CircleProgressBar, "Orva.DesignersTest.NamedCircleProgressBar")
};

}  // namespace Orva::DesignersTest

ORVA_REGISTER_TYPE(Orva::DesignersTest::NamedCircleProgressBar) {
    // The designer is given by its full type name as a string, so the compiler does not check the
    // spelling. A name that does not match would show up in the tests that expect the progress
    // bar's action list.
    t.Designer("Orva.Qiv.Designer.CircleProgressBarDesigner");
}

namespace {

// The rows of each panel in display order, one per line.
// clang-format off
const std::vector<Row> kCirclePictureBoxRows = {
    {Kind::Property, "Image", "Image", "Design", "The control's image.", "image", "Image"},
    {Kind::Property, "FillColor", "FillColor", "Design", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "ImageFlip", "ImageFlip", "Design", "Set the image orientation to flip the image.", "`FlipOrientation`", "ImageFlip"},
    {Kind::Property, "ImageRotate", "ImageRotate", "Design", "Set image rotation from 0 to 360.", "single-precision number", "ImageRotate"},
    {Kind::Property, "SizeMode", "SizeMode", "Design", "", "`PictureBoxSizeMode`", "SizeMode"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};

// Value is left out on purpose: the list has it as a property but gives no entry for it. It is
// covered by the hidden rows below.
const std::vector<Row> kCircleProgressBarRows = {
    {Kind::Property, "FillColor", "FillColor", "Design", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "ProgressColor", "ProgressColor", "Design", "The progress bar color.", "colour", "ProgressColor"},
    {Kind::Property, "ProgressColor2", "ProgressColor2", "Design", "The progress bar second color in a gradient mode.", "colour", "ProgressColor2"},
    {Kind::Property, "Minimum", "Minimum", "Progress", "The control's minimum value.", "integer", "Minimum"},
    {Kind::Property, "Maximum", "Maximum", "Progress", "The control's maximum value.", "integer", "Maximum"},
    {Kind::Property, "Backwards", "Backwards", "Behaviour", "If true, the control will progress in a backward direction.", "boolean", "Backwards"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};
// The display name, category and description are empty because no entry exists to show them. The
// row serves the write check, which needs the member, its type and its target.
const std::vector<Row> kCircleProgressBarHidden = {
    {Kind::Property, "Value", "", "", "", "integer", "Value"},
};

// Shared by the horizontal and the vertical bar. The first category reads "Common Task" here,
// while the button panels use "Common Tasks"; the lookups by category further down need this exact
// spelling. The tests also recognise the scroll bars by the address of this table, so giving one
// bar a copy would take it out of that special handling.
const std::vector<Row> kScrollBarRows = {
    {Kind::Property, "BindingContainer", "BindingContainer", "Common Task", "", "control reference", "BindingContainer"},
    {Kind::Property, "Maximum", "Maximum", "Common Task", "The maximum scrollbar value", "integer", "Maximum"},
    {Kind::Property, "Minimum", "Minimum", "Common Task", "The minimum scrollbar value", "integer", "Minimum"},
    {Kind::Property, "LargeChange", "LargeChange", "Common Task", "The amount by which the scroll box position changes when the user clicks a scroll arrow or presses the PAGE UP or PAGE DOWN keys.", "integer", "LargeChange"},
    {Kind::Property, "SmallChange", "SmallChange", "Common Task", "The amount by which the scroll box position changes when the user clicks a scroll arrow or presses an arrow key.", "integer", "SmallChange"},
    {Kind::Property, "Value", "Value", "Common Task", "The scrollbar current value.", "integer", "Value"},
    {Kind::Property, "BorderColor", "BorderColor", "Design", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "FillColor", "FillColor", "Design", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "ThumbColor", "ThumbColor", "Design", "The scrollbar thumb color.", "colour", "ThumbColor"},
    {Kind::Property, "BorderRadius", "BorderRadius", "Appearance", "The curve angle of the control on all angles.", "integer", "BorderRadius"},
    {Kind::Property, "ThumbStyle", "ThumbStyle", "Appearance", "Sets the thumb's style in relation to the ScrollBar.", "`ThumbStyle`", "ThumbStyle"},
    {Kind::Property, "FillOffset", "FillOffset", "Appearance", "The bar positioning property.", "`Padding`", "FillOffset"},
    {Kind::Property, "AutoRoundedCorners", "AutoRoundedCorners", "Behaviour", "If true, the border on the control is rounded off automatically.", "boolean", "AutoRoundedCorners"},
};

// The circle picture box rows plus BorderRadius in second place. SizeMode has a description here
// but an empty one in the circle's table, so the two tables are not interchangeable even where
// their members agree.
const std::vector<Row> kPictureBoxRows = {
    {Kind::Property, "Image", "Image", "Design", "The control's image.", "image", "Image"},
    {Kind::Property, "BorderRadius", "BorderRadius", "Design", "The curve angle of the control on all angles.", "integer", "BorderRadius"},
    {Kind::Property, "FillColor", "FillColor", "Design", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "ImageFlip", "ImageFlip", "Design", "Set the image orientation to flip the image.", "`FlipOrientation`", "ImageFlip"},
    {Kind::Property, "ImageRotate", "ImageRotate", "Design", "Set image rotation from 0 to 360.", "single-precision number", "ImageRotate"},
    {Kind::Property, "SizeMode", "SizeMode", "Design", "The size mode or style of the image to be rendered within the control.", "`PictureBoxSizeMode`", "SizeMode"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};

// Used for both progress indicators; the Windows variant gets the same list type and the same
// three entries.
const std::vector<Row> kProgressIndicatorRows = {
    {Kind::Property, "ProgressColor", "ProgressColor", "Design", "Gets or sets the base color for the circles.", "colour", "ProgressColor"},
    {Kind::Property, "AutoStart", "AutoStart", "Behaviour", "Gets or sets a value indicating if the animation should start automatically.", "boolean", "AutoStart"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};

// Used for the horizontal and the vertical separator alike. Orientation is not among the entries,
// so the panel offers no way to turn one into the other.
const std::vector<Row> kSeparatorRows = {
    {Kind::Property, "FillColor", "FillColor", "Design", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "FillStyle", "FillStyle", "Design", "The css-style of the separator.", "`DashStyle`", "FillStyle"},
    {Kind::Property, "FillThickness", "FillThickness", "Design", "The thickness of the separator control.", "integer", "FillThickness"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};

// Every category has a header row here, "Behaviour" included, unlike on the image button panel.
// The entries for rounded, polygon and line shapes are all listed at once, whatever the current
// shape is.
const std::vector<Row> kShapeRows = {
    {Kind::Header, "", "Design", "Design", "", "", ""},
    {Kind::Property, "Shape", "Shape", "Design", "", "`ShapeType`", "Shape"},
    {Kind::Property, "FillColor", "FillColor", "Design", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "BorderColor", "BorderColor", "Design", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Design", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "BorderThickness", "BorderThickness", "Design", "The border thickness. The higher the value, the thicker the border.", "integer", "BorderThickness"},
    {Kind::Property, "Flip", "Flip", "Design", "", "`FlipOrientation`", "Flip"},
    {Kind::Property, "Rotate", "Rotate", "Design", "", "single-precision number", "Rotate"},
    {Kind::Property, "Zoom", "Zoom", "Design", "", "integer", "Zoom"},
    {Kind::Header, "", "Rounded Shape", "Rounded Shape", "", "", ""},
    {Kind::Property, "RoundedRadius", "RoundedRadius", "Rounded Shape", "", "integer", "RoundedRadius"},
    {Kind::Property, "RoundedEdges", "RoundedEdges", "Rounded Shape", "", "`CustomizableEdges`", "RoundedEdges"},
    {Kind::Header, "", "Polygon Shape", "Polygon Shape", "", "", ""},
    {Kind::Property, "PolygonSides", "PolygonSides", "Polygon Shape", "", "integer", "PolygonSides"},
    {Kind::Property, "PolygonSkip", "PolygonSkip", "Polygon Shape", "", "integer", "PolygonSkip"},
    {Kind::Header, "", "Line Shape", "Line Shape", "", "", ""},
    {Kind::Property, "LineEndCap", "LineEndCap", "Line Shape", "", "`LineCap`", "LineEndCap"},
    {Kind::Property, "LineStartCap", "LineStartCap", "Line Shape", "", "`LineCap`", "LineStartCap"},
    {Kind::Property, "LineThickness", "LineThickness", "Line Shape", "", "integer", "LineThickness"},
    {Kind::Property, "LineOrientation", "LineOrientation", "Line Shape", "", "`Orientation`", "LineOrientation"},
    {Kind::Property, "LineStyle", "LineStyle", "Line Shape", "", "`DashStyle`", "LineStyle"},
    {Kind::Header, "", "Behaviour", "Behaviour", "", "", ""},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};
// clang-format on

const std::vector<PanelCase>& Panels() {
    // The order matters for the second case, which a test below fetches as Panels()[1]. That case
    // carries the library control's label but creates NamedCircleProgressBar, because the
    // library's own class gets no action list. It is also the one case with hidden rows. The two
    // scroll bars, the two indicators and the two separators share a list type and a row table
    // pairwise.
    static const std::vector<PanelCase> panels = {
        {"Orva2CirclePictureBox", &Create<Orva2CirclePictureBox>,
         "Orva.Qiv.Designer.CirclePictureBoxDesigner+CirclePictureBoxActionList", &kCirclePictureBoxRows},
        {"Orva2CircleProgressBar", &Create<NamedCircleProgressBar>,
         "Orva.Qiv.Designer.CircleProgressBarDesigner+CircleProgressBarActionList", &kCircleProgressBarRows,
         &kCircleProgressBarHidden},
        {"Orva2HScrollBar", &Create<Orva2HScrollBar>, "Orva.Qiv.Designer.ScrollBarDesigner+ScrollBarActionList",
         &kScrollBarRows},
        {"Orva2VScrollBar", &Create<Orva2VScrollBar>, "Orva.Qiv.Designer.ScrollBarDesigner+ScrollBarActionList",
         &kScrollBarRows},
        {"Orva2PictureBox", &Create<Orva2PictureBox>, "Orva.Qiv.Designer.PictureBoxDesigner+PictureBoxActionList",
         &kPictureBoxRows},
        {"Orva2ProgressIndicator", &Create<Orva2ProgressIndicator>,
         "Orva.Qiv.Designer.ProgressIndicatorDesigner+ProgressIndicatorActionList", &kProgressIndicatorRows},
        {"Orva2WinProgressIndicator", &Create<Orva2WinProgressIndicator>,
         "Orva.Qiv.Designer.ProgressIndicatorDesigner+ProgressIndicatorActionList", &kProgressIndicatorRows},
        {"Orva2Separator", &Create<Orva2Separator>, "Orva.Qiv.Designer.SeparatorDesigner+SeparatorActionList",
         &kSeparatorRows},
        {"Orva2VSeparator", &Create<Orva2VSeparator>, "Orva.Qiv.Designer.SeparatorDesigner+SeparatorActionList",
         &kSeparatorRows},
        {"Orva2Shapes", &Create<Orva2Shapes>, "Orva.Qiv.Designer.ShapesDesigner+ShapeActionList", &kShapeRows},
    };
    return panels;
}

// Rows whose write moves another row too: a higher Minimum pulls the value
// up with it, a lower Maximum the large change down.
const std::vector<std::pair<std::string, std::string>> kCoupled = {{"Minimum", "Value"}, {"Maximum", "LargeChange"}};

// The members of every property row except `kept`.
std::vector<std::string> AllRowsBut(const PanelCase& panel, const std::string& kept) {
    // The result is meant as a list of rows to skip: handing over every name except one leaves
    // just that one to be written. Header rows are passed over since they have no member name.
    std::vector<std::string> others;
    for (const Row& row : *panel.rows)
        if (row.kind == Kind::Property && row.member != kept) others.push_back(row.member);
    return others;
}

// Gives the tests their own suite name; the checks and the host are shared with the button panels'
// suite.
class ContainerAndIndicatorSmartTagsTest : public SmartTagPanelTest {};

TEST_F(ContainerAndIndicatorSmartTagsTest, EachListGivesTheEntriesOfItsTableInOrder) {
    // The hidden Value row is not part of a case's rows, so a Value item turning up in the circle
    // progress bar's list would not match the expected items.
    for (const PanelCase& panel : Panels()) ExpectItemsOfRows(panel);
}

TEST_F(ContainerAndIndicatorSmartTagsTest, EveryEntryReadsAndWritesItsTargetAsAChangeOfTheControl) {
    for (const PanelCase& panel : Panels()) {
        // Compares the address of the table, not its contents, which picks out the horizontal and
        // the vertical bar in one test. All other panels are written in a single pass with no rows
        // skipped.
        if (panel.rows != &kScrollBarRows) {
            ExpectRowsWriteTheirTargets(panel, kCoupled);
            continue;
        }
        // Undoing a lower Maximum leaves the large change it clamped (the
        // bar's own rule), and the bar ignores a small change that is not
        // below the large one: SmallChange is written on a bar of its own.
        // BindingContainer takes hosts on a form: written in its own test.
        ExpectRowsWriteTheirTargets(panel, kCoupled, {"SmallChange", "BindingContainer"});
        // The second pass skips 12 of the 13 scroll bar rows and so writes SmallChange alone,
        // against a large change that no earlier row has altered. BindingContainer is among the
        // skipped names here too.
        ExpectRowsWriteTheirTargets(panel, kCoupled, AllRowsBut(panel, "SmallChange"));
    }
}

TEST_F(ContainerAndIndicatorSmartTagsTest, TheCircleProgressBarValueHasNoEntryButReadsAndWritesTheControl) {
    const PanelCase& bar = Panels()[1];
    // Builds a case on the spot that has the hidden rows in the place of the ordinary ones. The
    // same write check then runs over Value alone, through the list's descriptors rather than
    // through a panel entry.
    ExpectRowsWriteTheirTargets({bar.control, bar.create, bar.listType, bar.hidden});
    DesignerActionPanel panel(*host.GetDesigner(bar.create(host)));
    // The other half of the claim: the list can read and write Value, but the panel made from the
    // same list offers no entry for it.
    EXPECT_EQ(panel.FindEntry("Value"), nullptr);
}

// The counterpart to NamedCircleProgressBar: created as it is, the library's control falls back to
// the general control designer, which brings no action lists. If the library class ever names a
// designer, this test is the one that fails.
TEST_F(ContainerAndIndicatorSmartTagsTest, TheLibrarysCircleProgressBarShowsNoPanelOfItsOwn) {
    auto* bar = host.CreateComponent<Orva2CircleProgressBar>("bar");
    Design::ComponentDesigner* designer = host.GetDesigner(bar);
    // The designer is dereferenced below, and having one at all is part of the expectation: no
    // panel does not mean no designer.
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(designer->GetType().GetFullName(), "System.Windows.Forms.Design.ControlDesigner");
    EXPECT_EQ(designer->GetActionLists().Count(), 0u);
}

// Goes through the panel model, where an edit can be a typed value or a text. It covers three
// controls in turn, and the change list is checked before the second one is created, so it holds
// the scroll bar's edits alone.
TEST_F(ContainerAndIndicatorSmartTagsTest, PanelWritesTypedValuesTextsAndEdgesAsChangesOfTheControl) {
    auto* bar = host.CreateComponent<Orva2HScrollBar>("bar");
    DesignerActionPanel panel(*host.GetDesigner(bar));
    // A typed value and a text read by the entry's converter.
    ASSERT_TRUE(panel.SetValue(EntryOf(panel, "Common Task", "Value"), Any(40)));
    // The text is turned into a Padding by the entry's converter; reading the entry back as text
    // must give the same four numbers in the same order.
    ASSERT_TRUE(panel.SetText(EntryOf(panel, "Appearance", "FillOffset"), "1, 2, 3, 4"));
    EXPECT_EQ(bar->GetValue(), 40);
    EXPECT_EQ(bar->GetFillOffset(), System::Windows::Forms::Padding(1, 2, 3, 4));
    EXPECT_EQ(panel.GetText(EntryOf(panel, "Appearance", "FillOffset")), "1, 2, 3, 4");
    // An edit given as text is reported just like one given as a value: one change each, under the
    // property's name, in the order they were made.
    EXPECT_EQ(changed, (std::vector<Change>{{bar, "Value"}, {bar, "FillOffset"}}));

    // The shapes panel edits the corners through the edges converter and
    // hands the edges object it reads to the control.
    auto* shapes = host.CreateComponent<Orva2Shapes>("shapes");
    DesignerActionPanel shapesPanel(*host.GetDesigner(shapes));
    DesignerActionPanel::Entry& edges = EntryOf(shapesPanel, "Rounded Shape", "RoundedEdges");
    // The list is taken from the panel's own first property entry, so the descriptor examined next
    // belongs to a list that this panel really uses. The entry holds it through a handle that can
    // come back null, hence the check.
    auto* list = shapesPanel.GetPropertyEntries().front()->list.Get();
    ASSERT_NE(list, nullptr);
    CM::PropertyDescriptor* descriptor = CM::TypeDescriptor::GetProperties(*list)["RoundedEdges"];
    ASSERT_NE(descriptor, nullptr);
    // Pins the type of converter behind the entry. Without this, the text comparison below would
    // hold for whatever converter the descriptor happened to return.
    EXPECT_NE(dynamic_cast<Suite::EdgesConverter*>(descriptor->GetConverter().get()), nullptr);
    auto given = std::make_shared<Suite::CustomizableEdges>();
    // Switching one corner off makes the object differ from a freshly made one, so the text
    // compared below is that of an edited set of edges.
    given->SetTopLeft(false);
    ASSERT_TRUE(shapesPanel.SetValue(edges, Any(given)));
    // The comparison is of pointers: the control must keep the very object it was given. The
    // parent check that follows shows that the control has also attached itself to that object.
    EXPECT_EQ(shapes->GetRoundedEdges(), given);
    EXPECT_EQ(given->GetParent(), shapes);
    EXPECT_EQ(shapesPanel.GetText(edges), descriptor->GetConverter()->ConvertToString(Any(given)));
    // A single undo step is enough to take the given object off the control again. The check is
    // about identity, so it says nothing about the corner values of the edges that come back.
    host.GetUndoEngine().Undo();
    EXPECT_NE(shapes->GetRoundedEdges(), given);

    // A separator's style by its name; a text that is no style is the
    // entry's error and changes nothing.
    auto* line = host.CreateComponent<Orva2VSeparator>("line");
    DesignerActionPanel linePanel(*host.GetDesigner(line));
    DesignerActionPanel::Entry& style = EntryOf(linePanel, "Design", "FillStyle");
    // The text is matched against the names of the DashStyle values. "Wavy" is not one of them, so
    // the second attempt has to return false, mark the entry and leave Dash in place.
    ASSERT_TRUE(linePanel.SetText(style, "Dash"));
    EXPECT_EQ(line->GetFillStyle(), D2::DashStyle::Dash);
    EXPECT_FALSE(linePanel.SetText(style, "Wavy"));
    EXPECT_TRUE(style.HasError());
    EXPECT_EQ(line->GetFillStyle(), D2::DashStyle::Dash);
    EXPECT_EQ(line->GetOrientation(), System::Windows::Forms::Orientation::Vertical);
}

TEST_F(ContainerAndIndicatorSmartTagsTest, TheDerivedControlsAreEditedThroughTheirBasesPanels) {
    auto* vertical = host.CreateComponent<Orva2VScrollBar>("vertical");
    // Both bars are created from different classes but must receive the same list type. Casting to
    // it and comparing the owner's address shows that the shared list works on the vertical bar
    // itself.
    auto* barList = dynamic_cast<Orva::Qiv::Designer::ScrollBarDesigner::ScrollBarActionList*>(&ListOf(vertical));
    ASSERT_NE(barList, nullptr);
    EXPECT_EQ(&barList->GetOwner(), vertical);
    DesignerActionPanel barPanel(*host.GetDesigner(vertical));
    ASSERT_TRUE(barPanel.SetValue(EntryOf(barPanel, "Design", "ThumbColor"), Any(Color::Red)));
    EXPECT_EQ(vertical->GetThumbColor(), Color::Red);

    auto* line = host.CreateComponent<Orva2VSeparator>("line");
    auto* lineList = dynamic_cast<Orva::Qiv::Designer::SeparatorDesigner::SeparatorActionList*>(&ListOf(line));
    ASSERT_NE(lineList, nullptr);
    EXPECT_EQ(&lineList->GetOwner(), line);
    DesignerActionPanel linePanel(*host.GetDesigner(line));
    // FillThickness belongs to the table both separators share, and the change reported for it at
    // the end must name the vertical line as the control.
    ASSERT_TRUE(linePanel.SetValue(EntryOf(linePanel, "Design", "FillThickness"), Any(3)));
    EXPECT_EQ(line->GetFillThickness(), 3);

    auto* spinner = host.CreateComponent<Orva2WinProgressIndicator>("spinner");
    DesignerActionPanel spinnerPanel(*host.GetDesigner(spinner));
    // Given as text, so the colour's name has to be converted before it reaches the control,
    // whereas the scroll bar above received a finished Color.
    ASSERT_TRUE(spinnerPanel.SetText(EntryOf(spinnerPanel, "Design", "ProgressColor"), "Red"));
    EXPECT_EQ(spinner->GetProgressColor(), Color::Red);
    // The Windows look keeps its own preset.
    EXPECT_EQ(spinner->GetStyle(), Enums::ProgressIndicatorStyle::Windows);

    // Three panels of three controls report to the same host. One change for each edit, in the
    // order of the edits, shows that no panel reports for another's control.
    EXPECT_EQ(changed, (std::vector<Change>{{vertical, "ThumbColor"}, {line, "FillThickness"}, {spinner, "ProgressColor"}}));
}

TEST_F(ContainerAndIndicatorSmartTagsTest, AMalformedTextIsTheEntrysErrorAndNothingIsRecorded) {
    // A text the entry's converter cannot read is the entry's error; a later
    // success clears it.
    auto* bar = host.CreateComponent<Orva2HScrollBar>("bar");
    DesignerActionPanel panel(*host.GetDesigner(bar));
    DesignerActionPanel::Entry& radius = EntryOf(panel, "Appearance", "BorderRadius");
    // "round" cannot be read as an integer, so the edit has to fail in the converter, before the
    // setter is reached. The radius is then still 0.
    EXPECT_FALSE(panel.SetText(radius, "round"));
    EXPECT_TRUE(radius.HasError());
    EXPECT_EQ(bar->GetBorderRadius(), 0);
    // Neither creating the bar nor the failed edit may leave an undo step behind; otherwise the
    // user's next undo would appear to do nothing.
    EXPECT_FALSE(host.GetUndoEngine().CanUndo());
    // Uses the same entry as the failed attempt, since the point is that its earlier error is gone
    // after a success and does not linger.
    ASSERT_TRUE(panel.SetValue(radius, Any(4)));
    EXPECT_FALSE(radius.HasError());
}

TEST_F(ContainerAndIndicatorSmartTagsTest, TheBindingEntryReachesTheVerticalSetterAndARefusedHostIsTheEntrysError) {
    using System::Windows::Forms::Control;
    // The hosts live on a real form that is shown and has its messages pumped before anything is
    // bound. The form owns the list view and the list box; the pointers kept here are only
    // borrowed from it.
    System::Windows::Forms::Form form;
    form.SetClientSize(System::Drawing::Size(400, 300));
    form.Show();
    Pump();
    Control* view = form.Controls().Add(std::make_unique<System::Windows::Forms::ListView>());
    Control* box = form.Controls().Add(std::make_unique<System::Windows::Forms::ListBox>());
    // Wraps each host as a plain Control pointer, whatever its actual class. That is the type the
    // entry's value is cast back to when it is read below.
    auto asHost = [](Control* c) { return Any(c); };

    // The two bars share a list type but differ in which hosts they accept, so each gets its own
    // panel and its own entry to set them apart.
    auto* vertical = host.CreateComponent<Orva2VScrollBar>("vertical");
    auto* horizontal = host.CreateComponent<Orva2HScrollBar>("horizontal");
    DesignerActionPanel verticalPanel(*host.GetDesigner(vertical));
    DesignerActionPanel horizontalPanel(*host.GetDesigner(horizontal));
    DesignerActionPanel::Entry& verticalEntry = EntryOf(verticalPanel, "Common Task", "BindingContainer");
    DesignerActionPanel::Entry& horizontalEntry = EntryOf(horizontalPanel, "Common Task", "BindingContainer");
    EXPECT_EQ(verticalEntry.GetDescription(), "");

    // A list view binds to the vertical bar, through the vertical setter,
    // which keeps its binder when given its host again.
    ASSERT_TRUE(verticalPanel.SetValue(verticalEntry, asHost(view))) << verticalEntry.error;
    EXPECT_EQ(vertical->GetBindingContainer(), view);
    EXPECT_TRUE(System::AnyCast<Control*>(verticalPanel.GetValue(verticalEntry)) == view);
    // Kept so that it can be compared after the second write. Its type also shows which helper was
    // chosen for the list view.
    Helpers::IScroll* binder = vertical->GetBinder();
    EXPECT_NE(dynamic_cast<Helpers::BindListViewScrollBar*>(binder), nullptr);
    // Setting the same host again must succeed and keep the existing binder. It still counts as an
    // edit, which is why two identical changes are expected next.
    ASSERT_TRUE(verticalPanel.SetValue(verticalEntry, asHost(view)));
    EXPECT_EQ(vertical->GetBinder(), binder);
    EXPECT_EQ(changed, (std::vector<Change>{{vertical, "BindingContainer"}, {vertical, "BindingContainer"}}));
    // Two edits need two undo steps. The first goes back to the state between the edits, where the
    // view was already bound; the second goes back to no host, and the binder has to be gone with
    // it.
    host.GetUndoEngine().Undo();
    host.GetUndoEngine().Undo();
    EXPECT_EQ(vertical->GetBindingContainer(), nullptr);
    EXPECT_EQ(vertical->GetBinder(), nullptr);

    // The horizontal bar refuses it: the bar's message is the entry's error.
    ASSERT_TRUE(horizontalPanel.SetValue(horizontalEntry, asHost(box)));
    // A list box is accepted by the horizontal bar, so the refusal that follows comes from the
    // kind of host and not from the bar or its panel. It also leaves a binding in place for the
    // refused edit to act on.
    EXPECT_NE(dynamic_cast<Helpers::BindListBoxScrollBar*>(horizontal->GetBinder()), nullptr);
    const std::string refusal =
        "Bind scrollbar to selected control, e.g: 'Panel', 'FlowLayoutPanel', 'UserControl', 'ContainerControl' or "
        "'TextBox', 'RichTextBox', 'DataGridView', 'ListBox', 'CheckedListBox' and 'TreeView'.'";
    EXPECT_FALSE(horizontalPanel.SetValue(horizontalEntry, asHost(view)));
    // The entry shows two line breaks, the bar's class name and then the shared message. The
    // vertical bar is expected to use the same text with its own name in front.
    EXPECT_EQ(horizontalEntry.error, "\n\nOrva2HScrollBar: " + refusal);
    // After the refusal the bar is bound to nothing: the list box bound just before is not kept. A
    // failed edit of this entry can therefore still alter the control.
    EXPECT_EQ(horizontal->GetBindingContainer(), nullptr);

    // A form is refused by the vertical bar too, in the vertical bar's words;
    // a later host clears the error.
    System::Windows::Forms::Form other;
    EXPECT_FALSE(verticalPanel.SetValue(verticalEntry, asHost(&other)));
    EXPECT_EQ(verticalEntry.error, "\n\nOrva2VScrollBar: " + refusal);
    // The list box is still a child of the form, and the vertical bar takes it as well. The same
    // entry is used as for the refused form, so the check after it shows the error being cleared.
    ASSERT_TRUE(verticalPanel.SetValue(verticalEntry, asHost(box)));
    EXPECT_FALSE(verticalEntry.HasError());
    EXPECT_EQ(vertical->GetBindingContainer(), box);
}

// Covers edits made by code through the list's SetStateProperty, with no panel entry involved: the
// scroll bar table has no rows for the hover or pressed state.
TEST_F(ContainerAndIndicatorSmartTagsTest, UndoRestoresAScrollBarStateEditMadeThroughTheList) {
    auto* bar = host.CreateComponent<Orva2VScrollBar>("bar");
    // The cast is to a reference, so a list of another type throws and fails the test here; there
    // is no null to check for.
    auto& list = dynamic_cast<Orva::Qiv::Designer::ScrollBarDesigner::ScrollBarActionList&>(ListOf(bar));
    auto hover = bar->GetHoverState();
    // Both colours are read before the edit: one is what undo must bring back, the other shows
    // whether the pressed state was left alone.
    const Color before = hover->GetThumbColor();
    const Color pressed = bar->GetPressedState()->GetThumbColor();
    // The call names the state object and the property, not the path. The list has to work out for
    // itself that this object is the bar's HoverState, since the change and the undo description
    // below carry the full name.
    list.SetStateProperty(*hover, "ThumbColor", Any(Color::Red));
    EXPECT_EQ(bar->GetHoverState(), hover);
    EXPECT_EQ(hover->GetThumbColor(), Color::Red);
    // The change is reported for the bar and not for the state object, with the state's name as a
    // prefix.
    EXPECT_EQ(changed, (std::vector<Change>{{bar, "HoverState.ThumbColor"}}));
    EXPECT_EQ(host.GetUndoEngine().GetUndoDescription(), "Set HoverState.ThumbColor");
    host.GetUndoEngine().Undo();
    // Undo has to put the old colour back into the same state object instead of swapping in
    // another one, so the pointer held since the start stays valid for the checks that follow.
    EXPECT_EQ(bar->GetHoverState(), hover);
    EXPECT_EQ(hover->GetThumbColor(), before);
    EXPECT_EQ(bar->GetPressedState()->GetThumbColor(), pressed);
    // Redo acts on that same object too: the colour is read through the pointer taken before the
    // first edit.
    host.GetUndoEngine().Redo();
    EXPECT_EQ(hover->GetThumbColor(), Color::Red);
}

}  // namespace

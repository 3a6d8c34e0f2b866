// The smart-tag panels of the check boxes, radio buttons and value-entry
// controls: each list's entries against its table, writes of every entry
// (state-object members included) through the descriptors with undo, the
// list properties without an entry, edits through the panel model (typed
// values, texts, editors, a rejected value), undo of a state-object edit,
// and the derived track bar's panel.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/input/Orva2CheckBox.h"
#include "controls/input/Orva2ComboBox.h"
#include "controls/input/Orva2CustomCheckBox.h"
#include "controls/input/Orva2CustomRadioButton.h"
#include "controls/input/Orva2DateTimePicker.h"
#include "controls/input/Orva2ImageCheckBox.h"
#include "controls/input/Orva2ImageRadioButton.h"
#include "controls/input/Orva2NumericUpDown.h"
#include "controls/input/Orva2RadioButton.h"
#include "controls/input/Orva2TextBox.h"
#include "controls/input/Orva2TrackBar.h"
#include "controls/input/Orva2VTrackBar.h"
#include "design/TrackBarDesigner.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/design/DesignerActionPanel.h"
#include "platform/design/DesignerEditorService.h"
#include "platform/design/DesignerTransaction.h"
#include "platform/design/ListControlStringCollectionEditor.h"
#include "platform/design/MultilineStringEditor.h"
#include "platform/drawing/Color.h"
#include "SmartTagPanels.h"
#include "support/PixelProbe.h"

namespace CM = System::ComponentModel;
namespace Design = System::ComponentModel::Design;
using namespace Orva::Qiv::WinForms;
using namespace Orva::DesignersTest;
using System::Any;
using System::Drawing::Color;
using System::Windows::Forms::Design::DesignerActionPanel;
using System::Windows::Forms::Design::EditorDialog;
using Orva::Test::ExpectPixel;

namespace {

// The rows of each panel in display order, one per line.
// clang-format off
const std::vector<Row> kCheckBoxRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "Text", "Text", "Common Tasks", "The control's text.", "string", "Text"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "CheckMarkColor", "CheckMarkColor", "Appearance", "Allows you to define the color of the tick icon of the checkbox.", "colour", "CheckMarkColor"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Header, "", "Checked", "Checked", "", "", ""},
    {Kind::Property, "CheckedStateBorderColor", "BorderColor", "Checked", "The control's border color.", "colour", "CheckedState.BorderColor"},
    {Kind::Property, "CheckedStateBorderBorderRadius", "BorderRadius", "Checked", "The curve angle of the control on all angles.", "integer", "CheckedState.BorderRadius"},
    {Kind::Property, "CheckedStateBorderThickness", "BorderThickness", "Checked", "The border thickness. The higher the value, the thicker the border.", "integer", "CheckedState.BorderThickness"},
    {Kind::Property, "CheckedStateFillColor", "FillColor", "Checked", "The BackColor that will fill the control.", "colour", "CheckedState.FillColor"},
    {Kind::Header, "", "Unchecked", "Unchecked", "", "", ""},
    {Kind::Property, "UncheckedStateBorderColor", "BorderColor", "Unchecked", "The control's border color.", "colour", "UncheckedState.BorderColor"},
    {Kind::Property, "UncheckedStateBorderRadius", "BorderRadius", "Unchecked", "The curve angle of the control on all angles.", "integer", "UncheckedState.BorderRadius"},
    {Kind::Property, "UncheckedStateBorderThickness", "BorderThickness", "Unchecked", "The border thickness. The higher the value, the thicker the border.", "integer", "UncheckedState.BorderThickness"},
    {Kind::Property, "UncheckedStateFillColor", "FillColor", "Unchecked", "The BackColor that will fill the control.", "colour", "UncheckedState.FillColor"},
    {Kind::Property, "Checked", "Checked", "Behaviour", "The properties that will be applied when the control is checked.", "boolean", "Checked"},
};

// The columns are the kind, the list property's name, the label, the category, the tool tip, the
// value type and the target on the control. A dot in the target means a member of a state object:
// "CheckedState.FillColor" is FillColor of what GetCheckedState returns. The state rows match
// those of the check box, but here they come first, and BorderStyle and CheckMarkColor stand under
// "Design" after them.
const std::vector<Row> kCustomCheckBoxRows = {
    {Kind::Header, "", "Checked", "Checked", "", "", ""},
    {Kind::Property, "CheckedStateBorderColor", "BorderColor", "Checked", "The control's border color.", "colour", "CheckedState.BorderColor"},
    {Kind::Property, "CheckedStateBorderBorderRadius", "BorderRadius", "Checked", "The curve angle of the control on all angles.", "integer", "CheckedState.BorderRadius"},
    {Kind::Property, "CheckedStateBorderThickness", "BorderThickness", "Checked", "The border thickness. The higher the value, the thicker the border.", "integer", "CheckedState.BorderThickness"},
    {Kind::Property, "CheckedStateFillColor", "FillColor", "Checked", "The BackColor that will fill the control.", "colour", "CheckedState.FillColor"},
    {Kind::Header, "", "Unchecked", "Unchecked", "", "", ""},
    {Kind::Property, "UncheckedStateBorderColor", "BorderColor", "Unchecked", "The control's border color.", "colour", "UncheckedState.BorderColor"},
    {Kind::Property, "UncheckedStateBorderRadius", "BorderRadius", "Unchecked", "The curve angle of the control on all angles.", "integer", "UncheckedState.BorderRadius"},
    {Kind::Property, "UncheckedStateBorderThickness", "BorderThickness", "Unchecked", "The border thickness. The higher the value, the thicker the border.", "integer", "UncheckedState.BorderThickness"},
    {Kind::Property, "UncheckedStateFillColor", "FillColor", "Unchecked", "The BackColor that will fill the control.", "colour", "UncheckedState.FillColor"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Design", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "CheckMarkColor", "CheckMarkColor", "Design", "Allows you to define the color of the tick icon of the checkbox.", "colour", "CheckMarkColor"},
    {Kind::Property, "Checked", "Checked", "Behaviour", "The properties that will be applied when the control is checked.", "boolean", "Checked"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};

// Compared with the custom check box, the states have no BorderRadius and gain InnerColor and
// InnerOffset, and there is no CheckMarkColor row. The labels repeat in both states, so
// "InnerColor" alone does not identify an entry; the category has to go with it.
const std::vector<Row> kCustomRadioButtonRows = {
    {Kind::Header, "", "Checked", "Checked", "", "", ""},
    {Kind::Property, "CheckedStateBorderColor", "BorderColor", "Checked", "The control's border color.", "colour", "CheckedState.BorderColor"},
    {Kind::Property, "CheckedStateBorderThickness", "BorderThickness", "Checked", "The border thickness. The higher the value, the thicker the border.", "integer", "CheckedState.BorderThickness"},
    {Kind::Property, "CheckedStateFillColor", "FillColor", "Checked", "The BackColor that will fill the control.", "colour", "CheckedState.FillColor"},
    {Kind::Property, "CheckedStateInnerColor", "InnerColor", "Checked", "The inner BackColor of the control.", "colour", "CheckedState.InnerColor"},
    {Kind::Property, "CheckedStateInnerOffset", "InnerOffset", "Checked", "Offset values within the inner bounds of the control.", "integer", "CheckedState.InnerOffset"},
    {Kind::Header, "", "Unchecked", "Unchecked", "", "", ""},
    {Kind::Property, "UncheckedStateBorderColor", "BorderColor", "Unchecked", "The control's border color.", "colour", "UncheckedState.BorderColor"},
    {Kind::Property, "UncheckedStateBorderThickness", "BorderThickness", "Unchecked", "The border thickness. The higher the value, the thicker the border.", "integer", "UncheckedState.BorderThickness"},
    {Kind::Property, "UncheckedStateFillColor", "FillColor", "Unchecked", "The BackColor that will fill the control.", "colour", "UncheckedState.FillColor"},
    {Kind::Property, "UncheckedStateInnerColor", "InnerColor", "Unchecked", "The inner BackColor of the control.", "colour", "UncheckedState.InnerColor"},
    {Kind::Property, "UncheckedStateInnerOffset", "InnerOffset", "Unchecked", "Offset values within the inner bounds of the control.", "integer", "UncheckedState.InnerOffset"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Design", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "Checked", "Checked", "Behaviour", "The properties that will be applied when the control is checked.", "boolean", "Checked"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};

// The last row's category is spelled "Behavior", where the other tables have "Behaviour".
// Categories are compared as text, so the spelling has to agree with the list and with the group
// test below, which repeats it for this control.
const std::vector<Row> kRadioButtonRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "Text", "Text", "Common Tasks", "The control's text.", "string", "Text"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Header, "", "Checked", "Checked", "", "", ""},
    {Kind::Property, "CheckedStateBorderColor", "BorderColor", "Checked", "The control's border color.", "colour", "CheckedState.BorderColor"},
    {Kind::Property, "CheckedStateBorderThickness", "BorderThickness", "Checked", "The border thickness. The higher the value, the thicker the border.", "integer", "CheckedState.BorderThickness"},
    {Kind::Property, "CheckedStateFillColor", "FillColor", "Checked", "The BackColor that will fill the control.", "colour", "CheckedState.FillColor"},
    {Kind::Property, "CheckedStateInnerColor", "InnerColor", "Checked", "The inner BackColor of the control.", "colour", "CheckedState.InnerColor"},
    {Kind::Property, "CheckedStateInnerOffset", "InnerOffset", "Checked", "Offset values within the inner bounds of the control.", "integer", "CheckedState.InnerOffset"},
    {Kind::Header, "", "Unchecked", "Unchecked", "", "", ""},
    {Kind::Property, "UncheckedStateBorderColor", "BorderColor", "Unchecked", "The control's border color.", "colour", "UncheckedState.BorderColor"},
    {Kind::Property, "UncheckedStateBorderThickness", "BorderThickness", "Unchecked", "The border thickness. The higher the value, the thicker the border.", "integer", "UncheckedState.BorderThickness"},
    {Kind::Property, "UncheckedStateFillColor", "FillColor", "Unchecked", "The BackColor that will fill the control.", "colour", "UncheckedState.FillColor"},
    {Kind::Property, "UncheckedStateInnerColor", "InnerColor", "Unchecked", "The inner BackColor of the control.", "colour", "UncheckedState.InnerColor"},
    {Kind::Property, "UncheckedStateInnerOffset", "InnerOffset", "Unchecked", "Offset values within the inner bounds of the control.", "integer", "UncheckedState.InnerOffset"},
    {Kind::Property, "Checked", "Checked", "Behavior", "The properties that will be applied when the control is checked.", "boolean", "Checked"},
};

// One table for two controls, the image check box and the image radio button; a row added here is
// expected of both lists. The rows under "Normal" aim at the control's own properties, such as
// "Image", and the rows under "Checked" at the same names inside the checked state, such as
// "CheckedState.Image". The labels are therefore equal in pairs, and the category tells them
// apart.
const std::vector<Row> kImageToggleRows = {
    {Kind::Header, "", "Normal", "Normal", "", "", ""},
    {Kind::Property, "Image", "Image", "Normal", "The control's image.", "image", "Image"},
    {Kind::Property, "ImageSize", "ImageSize", "Normal", "The size of the control's image.", "size", "ImageSize"},
    {Kind::Property, "ImageOffset", "ImageOffset", "Normal", "Setting the position of the control's image.", "point", "ImageOffset"},
    {Kind::Property, "ImageFlip", "ImageFlip", "Normal", "Set the image orientation to flip the image.", "`FlipOrientation`", "ImageFlip"},
    {Kind::Property, "ImageRotate", "ImageRotate", "Normal", "Set image rotation from 0 to 360.", "single-precision number", "ImageRotate"},
    {Kind::Header, "", "Checked", "Checked", "", "", ""},
    {Kind::Property, "CheckedStateImage", "Image", "Checked", "The control's image.", "image", "CheckedState.Image"},
    {Kind::Property, "CheckedStateImageSize", "ImageSize", "Checked", "The size of the control's image.", "size", "CheckedState.ImageSize"},
    {Kind::Property, "CheckedStateImageOffset", "ImageOffset", "Checked", "Setting the position of the control's image.", "point", "CheckedState.ImageOffset"},
    {Kind::Property, "CheckedStateImageFlip", "ImageFlip", "Checked", "Set the image orientation to flip the image.", "`FlipOrientation`", "CheckedState.ImageFlip"},
    {Kind::Property, "CheckedStateImageRotate", "ImageRotate", "Checked", "Set image rotation from 0 to 360.", "single-precision number", "CheckedState.ImageRotate"},
    {Kind::Property, "IndicateFocus", "IndicateFocus", "Behaviour", "", "boolean", "IndicateFocus"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};

// No headers and no dotted targets: each row aims at a property of the combo box itself. Items
// differs from the rest in that its value is a collection to be changed in place, so the write
// test leaves it out and the editor test covers it.
const std::vector<Row> kComboBoxRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "Items", "Items", "Common Tasks", "The control's enumerated items as combo item list.", "`ComboBox.ObjectCollection`", "Items"},
    {Kind::Property, "StartIndex", "StartIndex", "Common Tasks", "The starting or pre-selected index or position in the items list.", "integer", "StartIndex"},
    {Kind::Property, "BorderRadius", "BorderRadius", "Appearance", "The curve angle of the control on all angles.", "integer", "BorderRadius"},
    {Kind::Property, "BorderThickness", "BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border.", "integer", "BorderThickness"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "BorderColor", "BorderColor", "Appearance", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Property, "FillColor", "FillColor", "Appearance", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "AutoRoundedCorners", "AutoRoundedCorners", "Behaviour", "If true, the border on the control is rounded off automatically.", "boolean", "AutoRoundedCorners"},
};

// The tool tip of IndicateFocus is worded differently here than in the track bar's table. Texts
// that look shared belong to each table separately, so a change of wording in one list has to be
// made in that list's rows alone.
const std::vector<Row> kDateTimePickerRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "BorderRadius", "BorderRadius", "Appearance", "The curve angle of the control on all angles.", "integer", "BorderRadius"},
    {Kind::Property, "BorderThickness", "BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border.", "integer", "BorderThickness"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "BorderColor", "BorderColor", "Appearance", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Property, "FillColor", "FillColor", "Appearance", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "Animated", "Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse.", "boolean", "Animated"},
    {Kind::Property, "AutoRoundedCorners", "AutoRoundedCorners", "Behaviour", "If true, the border on the control is rounded off automatically.", "boolean", "AutoRoundedCorners"},
    {Kind::Property, "IndicateFocus", "IndicateFocus", "Behaviour", "The focus indicator.", "boolean", "IndicateFocus"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};

// Value has the type "decimal number" although its tool tip speaks of an integer. The test of
// rejected values below relies on both: it reads the tool tip as written and then enters 12.5.
const std::vector<Row> kNumericUpDownRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "Value", "Value", "Common Tasks", "The control's current value (as an integer).", "decimal number", "Value"},
    {Kind::Property, "BorderRadius", "BorderRadius", "Appearance", "The curve angle of the control on all angles.", "integer", "BorderRadius"},
    {Kind::Property, "BorderThickness", "BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border.", "integer", "BorderThickness"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "BorderColor", "BorderColor", "Appearance", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Property, "FillColor", "FillColor", "Appearance", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "UpDownButtonFillColor", "UpDownButtonFillColor", "Appearance", "The UpDown button fill color.", "colour", "UpDownButtonFillColor"},
    {Kind::Property, "UpDownButtonForeColor", "UpDownButtonForeColor", "Appearance", "The UpDown button ForeColor.", "colour", "UpDownButtonForeColor"},
    {Kind::Property, "AutoRoundedCorners", "AutoRoundedCorners", "Behaviour", "If true, the border on the control is rounded off automatically.", "boolean", "AutoRoundedCorners"},
    {Kind::Property, "UseTransparentBackground", "UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color.", "boolean", "UseTransparentBackground"},
};

// Text and PlaceholderText are plain string rows here. That they open a multiline editor is not
// part of the table; the editor test checks it.
const std::vector<Row> kTextBoxRows = {
    {Kind::Property, "Font", "Font", "Common Tasks", "The font used to display text in the control.", "font", "Font"},
    {Kind::Property, "Text", "Text", "Common Tasks", "The control's text.", "string", "Text"},
    {Kind::Property, "PlaceholderText", "PlaceholderText", "Common Tasks", "The control's placeholder text.", "string", "PlaceholderText"},
    {Kind::Property, "BorderRadius", "BorderRadius", "Appearance", "The curve angle of the control on all angles.", "integer", "BorderRadius"},
    {Kind::Property, "BorderThickness", "BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border.", "integer", "BorderThickness"},
    {Kind::Property, "BorderStyle", "BorderStyle", "Appearance", "The css-like style of the border. You can customize the border to meet your design needs.", "`DashStyle`", "BorderStyle"},
    {Kind::Property, "BorderColor", "BorderColor", "Appearance", "The control's border color.", "colour", "BorderColor"},
    {Kind::Property, "ForeColor", "ForeColor", "Appearance", "The foreground color of this control, which is used to display text.", "colour", "ForeColor"},
    {Kind::Property, "FillColor", "FillColor", "Appearance", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "PlaceholderForeColor", "PlaceholderForeColor", "Appearance", "The control's placeholder text ForeColor.", "colour", "PlaceholderForeColor"},
    {Kind::Property, "Animated", "Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse.", "boolean", "Animated"},
    {Kind::Property, "AutoRoundedCorners", "AutoRoundedCorners", "Behaviour", "If true, the border on the control is rounded off automatically.", "boolean", "AutoRoundedCorners"},
};

// Used for the horizontal and the vertical track bar, which share one designer and one list class.
// The range and the value are not among the entries; they stand in the hidden table further down.
const std::vector<Row> kTrackBarRows = {
    {Kind::Property, "FillColor", "FillColor", "Design", "The BackColor that will fill the control.", "colour", "FillColor"},
    {Kind::Property, "ThumbColor", "ThumbColor", "Design", "The trackbar's thumb color.", "colour", "ThumbColor"},
    {Kind::Property, "Style", "Style", "Design", "Gets or Sets the style of the trackbar.", "`TrackBarStyle`", "Style"},
    {Kind::Property, "IndicateFocus", "IndicateFocus", "Behaviour", "If true, the focus feedback will be enabled, otherwise false.", "boolean", "IndicateFocus"},
};
// The list properties that the panels never show.
const std::vector<Row> kDateTimePickerHidden = {
    {Kind::Property, "AutoSize", "", "", "", "boolean", "AutoSize"},
};
// Rows of this kind fill in the name, the type and the target. A property without an entry has no
// label, category or tool tip to compare, so these tables serve the write check and not the check
// of the items.
const std::vector<Row> kNumericUpDownHidden = {
    {Kind::Property, "IndicateFocus", "", "", "", "boolean", "IndicateFocus"},
};
// Value is an integer here, unlike the decimal Value of the numeric control. Writing Maximum can
// change Value as well, and the test that uses this table has to name that pair. The same five
// names are listed again in the last test, which checks that the panel has no entry for them; keep
// the two lists in step.
const std::vector<Row> kTrackBarHidden = {
    {Kind::Property, "Value", "", "", "", "integer", "Value"},
    {Kind::Property, "Maximum", "", "", "", "integer", "Maximum"},
    {Kind::Property, "Minimum", "", "", "", "integer", "Minimum"},
    {Kind::Property, "LargeChange", "", "", "", "integer", "LargeChange"},
    {Kind::Property, "SmallChange", "", "", "", "integer", "SmallChange"},
};
// clang-format on

const std::vector<PanelCase>& Panels() {
    // Ties each control to its factory, the full name of its list class and its row table. The
    // tables are held by address, which works because they are constants at namespace scope and
    // live as long as this vector. The fifth field, the hidden table, is given for the date-time
    // picker, the numeric control and the two track bars; where it is left out, the pointer is
    // null and the test of hidden properties passes over the panel.
    static const std::vector<PanelCase> panels = {
        {"Orva2CheckBox", &Create<Orva2CheckBox>, "Orva.Qiv.Designer.CheckBoxDesigner+CheckBoxActionList",
         &kCheckBoxRows},
        {"Orva2CustomCheckBox", &Create<Orva2CustomCheckBox>,
         "Orva.Qiv.Designer.CustomCheckBoxDesigner+CustomCheckBoxActionList", &kCustomCheckBoxRows},
        {"Orva2CustomRadioButton", &Create<Orva2CustomRadioButton>,
         "Orva.Qiv.Designer.CustomRadioButtonDesigner+CustomRadioButtonActionList", &kCustomRadioButtonRows},
        {"Orva2RadioButton", &Create<Orva2RadioButton>, "Orva.Qiv.Designer.RadioButtonDesigner+RadioButtonActionList",
         &kRadioButtonRows},
        {"Orva2ImageCheckBox", &Create<Orva2ImageCheckBox>,
         "Orva.Qiv.Designer.ImageCheckBoxDesigner+ImageCheckBoxActionList", &kImageToggleRows},
        {"Orva2ImageRadioButton", &Create<Orva2ImageRadioButton>,
         "Orva.Qiv.Designer.ImageRadioButtonDesigner+ImageRadioButtonActionList", &kImageToggleRows},
        {"Orva2ComboBox", &Create<Orva2ComboBox>, "Orva.Qiv.Designer.ComboBoxDesigner+ComboBoxActionList",
         &kComboBoxRows},
        {"Orva2DateTimePicker", &Create<Orva2DateTimePicker>,
         "Orva.Qiv.Designer.DateTimePickerDesigner+DateTimePickerActionList", &kDateTimePickerRows,
         &kDateTimePickerHidden},
        {"Orva2NumericUpDown", &Create<Orva2NumericUpDown>,
         "Orva.Qiv.Designer.NumericUpDownDesigner+NumericUpDownActionList", &kNumericUpDownRows,
         &kNumericUpDownHidden},
        {"Orva2TextBox", &Create<Orva2TextBox>, "Orva.Qiv.Designer.TextBoxDesigner+TextBoxActionList", &kTextBoxRows},
        {"Orva2TrackBar", &Create<Orva2TrackBar>, "Orva.Qiv.Designer.TrackBarDesigner+TrackBarActionList",
         &kTrackBarRows, &kTrackBarHidden},
        {"Orva2VTrackBar", &Create<Orva2VTrackBar>, "Orva.Qiv.Designer.TrackBarDesigner+TrackBarActionList",
         &kTrackBarRows, &kTrackBarHidden},
    };
    // The vector is a local static, built on the first call and kept until the program ends, so
    // the reference stays valid for every caller.
    return panels;
}

// Adds nothing to the base fixture, which supplies the host and the list of recorded changes; the
// class gives these tests a suite name of their own. GoogleTest creates a new object for each
// test, so changes and undo steps are counted from zero in each.
class ToggleAndValueSmartTagsTest : public SmartTagPanelTest {};

TEST_F(ToggleAndValueSmartTagsTest, EachListGivesTheEntriesOfItsTableInOrder) {
    // A row table takes effect through the pointer in Panels(): a new table that is not named
    // there compiles and is not checked. The image rows and the track bar rows are checked twice,
    // once for each control that points to them.
    for (const PanelCase& panel : Panels()) ExpectItemsOfRows(panel);
}

// The two lists after the panel are exceptions. The first names writes that change a second
// property as well, and is empty because no visible entry needs it; the second names entries to
// leave out. Without "Items" there, the check would try to assign a value to a read-only
// collection.
TEST_F(ToggleAndValueSmartTagsTest, EveryEntryReadsAndWritesItsTargetAsAChangeOfTheControl) {
    // Items is the control's own collection, read-only: edited in place by
    // its editor (below).
    for (const PanelCase& panel : Panels()) ExpectRowsWriteTheirTargets(panel, {}, {"Items"});
}

TEST_F(ToggleAndValueSmartTagsTest, PropertiesWithoutAnEntryReadAndWriteTheirControlProperties) {
    for (const PanelCase& panel : Panels()) {
        // A null pointer means that the panel has no such table. For the others a temporary case
        // is built from the same control, factory and list type, with the hidden table in the
        // place of the rows, so that one helper checks both sorts of property.
        if (!panel.hidden) continue;
        // A lower Maximum pulls the value down with it.
        ExpectRowsWriteTheirTargets({panel.control, panel.create, panel.listType, panel.hidden},
                                    {{"Maximum", "Value"}});
    }
}

TEST_F(ToggleAndValueSmartTagsTest, PanelsGroupTheirEntriesUnderTheirHeaders) {
    // Local to this test, since PanelCase describes rows and not groups. The factory has the same
    // signature as in Panels(), so the same Create functions fit.
    struct GroupCase {
        const char* control;
        CM::IComponent* (*create)(Design::DesignerHost&);
        // Category, and whether a header titles it.
        std::vector<std::pair<std::string, bool>> groups;
    };
    // Groups are expected in the order in which their categories first appear in the row table.
    // For the check box, Font and Text give "Common Tasks", BorderStyle opens "Appearance", the
    // two headers open "Checked" and "Unchecked", and the last row gives "Behaviour". The flag is
    // true where the table has a header row with that title. A row moved into another category, or
    // a new first row, changes the expectation here too.
    const std::vector<GroupCase> cases = {
        {"Orva2CheckBox",
         &Create<Orva2CheckBox>,
         {{"Common Tasks", false}, {"Appearance", false}, {"Checked", true}, {"Unchecked", true}, {"Behaviour", false}}},
        {"Orva2CustomCheckBox",
         &Create<Orva2CustomCheckBox>,
         {{"Checked", true}, {"Unchecked", true}, {"Design", false}, {"Behaviour", false}}},
        {"Orva2RadioButton",
         &Create<Orva2RadioButton>,
         {{"Common Tasks", false}, {"Appearance", false}, {"Checked", true}, {"Unchecked", true}, {"Behavior", false}}},
        {"Orva2ImageRadioButton",
         &Create<Orva2ImageRadioButton>,
         {{"Normal", true}, {"Checked", true}, {"Behaviour", false}}},
        {"Orva2TrackBar", &Create<Orva2TrackBar>, {{"Design", false}, {"Behaviour", false}}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.control);
        // The panel is built on the designer that the host holds for the new component, so this
        // goes through the same attachment as a control placed on a form. A new panel for each
        // case keeps the groups of one control out of the next.
        DesignerActionPanel panel(*host.GetDesigner(c.create(host)));
        std::vector<std::pair<std::string, bool>> groups;
        // Reduces each group to its category and whether it has a header. The entries inside are
        // left out, because the test of the tables already checks them.
        for (const auto& g : panel.GetGroups()) groups.emplace_back(g.category, g.header != nullptr);
        // Comparing whole vectors covers the order and the number of groups as well as their
        // names: an extra group, a missing one or two that changed places all fail here.
        EXPECT_EQ(groups, c.groups);
    }
}

TEST_F(ToggleAndValueSmartTagsTest, PanelWritesTypedValuesStateMembersAndTextsAsChangesOfTheControl) {
    auto* box = host.CreateComponent<Orva2CheckBox>("box");
    // Built from the designer and not from a list, so the panel finds the action lists by itself.
    // The writes below pass from the panel's entry to the list's property and from there to the
    // check box.
    DesignerActionPanel panel(*host.GetDesigner(box));

    // A control property, as a typed value.
    ASSERT_TRUE(panel.SetValue(EntryOf(panel, "Appearance", "CheckMarkColor"), Any(Color::Red)));
    EXPECT_EQ(box->GetCheckMarkColor(), Color::Red);

    // A state member under its header: the twin under "Unchecked" keeps its
    // value, and the control keeps its state object.
    auto checkedState = box->GetCheckedState();
    // Looked up with the category because "BorderRadius" also exists under "Unchecked". The entry
    // is kept as a reference, so the text read after the write comes from the same entry without a
    // second lookup.
    DesignerActionPanel::Entry& radius = EntryOf(panel, "Checked", "BorderRadius");
    ASSERT_TRUE(panel.SetValue(radius, Any(6)));
    // The state object must stay the same one: code that already holds it, as this test does,
    // would otherwise go on reading an object that the control no longer uses.
    EXPECT_EQ(box->GetCheckedState(), checkedState);
    EXPECT_EQ(checkedState->GetBorderRadius(), 6);
    EXPECT_EQ(box->GetUncheckedState()->GetBorderRadius(), 0);
    // The way back through the converter: the integer 6 is shown as the text "6", the counterpart
    // of the text "Red" that is turned into a colour just below.
    EXPECT_EQ(panel.GetText(radius), "6");

    // A text, read by the entry's converter.
    ASSERT_TRUE(panel.SetText(EntryOf(panel, "Unchecked", "FillColor"), "Red"));
    // The typed "Red" has become a colour value before it reaches the state, and it compares equal
    // to Color::Red.
    EXPECT_EQ(box->GetUncheckedState()->GetFillColor(), Color::Red);

    // Checked goes through the control's own setter; the hosted box follows.
    ASSERT_TRUE(panel.SetValue(EntryOf(panel, "Behaviour", "Checked"), Any(true)));
    EXPECT_TRUE(box->GetChecked());
    // The check box hosts an inner box that does the drawing of the tick. If a write bypassed
    // SetChecked and changed a stored flag alone, the outer control would say checked and this
    // line would fail.
    EXPECT_TRUE(box->GetBox()->GetChecked());

    // Each write was one change of the check box and one undo step.
    EXPECT_EQ(changed, (std::vector<Change>{{box, "CheckMarkColor"},
                                            {box, "CheckedState.BorderRadius"},
                                            {box, "UncheckedState.FillColor"},
                                            {box, "Checked"}}));
    // Four successful writes give four steps. The changes above name the check box as the
    // component even for state members, with the path from the control, such as
    // "CheckedState.BorderRadius", so undo can start from the control.
    EXPECT_EQ(host.GetUndoEngine().GetUndoCount(), 4u);

    // A malformed text is the entry's error; nothing is written or recorded.
    DesignerActionPanel::Entry& thickness = EntryOf(panel, "Checked", "BorderThickness");
    // "thick" cannot be read as an integer, so the failure comes before any write. The call
    // returns false instead of throwing, and the reason stays with the entry, where the panel can
    // show it.
    EXPECT_FALSE(panel.SetText(thickness, "thick"));
    EXPECT_TRUE(thickness.HasError());
    // Still the starting value of 0, and the undo count below is still 4. A step recorded for a
    // failed edit would make the next undo appear to do nothing.
    EXPECT_EQ(checkedState->GetBorderThickness(), 0);
    EXPECT_EQ(host.GetUndoEngine().GetUndoCount(), 4u);
}

TEST_F(ToggleAndValueSmartTagsTest, ARejectedValueIsTheEntrysErrorAndTheValueEntryTakesDecimals) {
    auto* updown = host.CreateComponent<Orva2NumericUpDown>("updown");
    DesignerActionPanel panel(*host.GetDesigner(updown));
    // Kept as a reference for the whole test, since the error is a field of the entry: it is set
    // by the first write, read here and gone after the second.
    DesignerActionPanel::Entry& value = EntryOf(panel, "Common Tasks", "Value");
    EXPECT_EQ(value.GetDescription(), "The control's current value (as an integer).");

    // The list checks no range: the control's own setter refuses the value.
    EXPECT_FALSE(panel.SetValue(value, Any(System::Decimal(101))));
    // This is the message of the control's setter, passed on unchanged. No range is set in this
    // test, so the range of a new control applies, and 101 lies outside it. The entry's error has
    // to carry the text itself, because the panel does not let the exception out.
    EXPECT_EQ(value.error,
              "Value of '101' is not valid for 'Value'. 'Value' should be between 'Minimum' and 'Maximum'.");
    // The refused value left the control at its initial 0, and with nothing changed there is no
    // step to undo.
    EXPECT_EQ(updown->GetValue(), System::Decimal(0));
    EXPECT_FALSE(host.GetUndoEngine().CanUndo());

    // Whatever the tool tip says, a decimal is shown and accepted.
    ASSERT_TRUE(panel.SetText(value, "12.5"));
    // A write that succeeds clears the error of the one before; otherwise the panel would go on
    // showing a message about 101 next to a valid 12.5.
    EXPECT_FALSE(value.HasError());
    // The expected value is built as 25 divided by 2 in decimal arithmetic, which gives exactly
    // 12.5 without a detour through a floating-point literal.
    EXPECT_EQ(updown->GetValue(), System::Decimal(25) / System::Decimal(2));
    EXPECT_EQ(panel.GetText(value), "12.5");
}

TEST_F(ToggleAndValueSmartTagsTest, EditorsWriteTheTextBoxTextsAndTheComboBoxItemsInPlace) {
    // The service belongs to the host, so both panels below open their editors through it. A
    // responder stays in place until the next SetResponder, which is why one serves both texts and
    // another has to be set before the combo box is edited.
    auto& editors = host.GetEditorService();
    auto* text = host.CreateComponent<Orva2TextBox>("text");
    DesignerActionPanel textPanel(*host.GetDesigner(text));
    DesignerActionPanel::Entry& textEntry = EntryOf(textPanel, "Common Tasks", "Text");
    DesignerActionPanel::Entry& placeholder = EntryOf(textPanel, "Common Tasks", "PlaceholderText");
    // The loop runs over pointers, as an initializer list cannot hold references. The cast is used
    // as a test of the editor's class, and the entry's name in the message tells which of the two
    // failed.
    for (DesignerActionPanel::Entry* entry : {&textEntry, &placeholder}) {
        ASSERT_NE(dynamic_cast<System::ComponentModel::Design::MultilineStringEditor*>(
                      textPanel.GetEditor(*entry).get()),
                  nullptr)
            << entry->memberName;
    }
    // The property grid does not show the control's Text; the panel edits it.
    EXPECT_FALSE(CM::TypeDescriptor::GetProperties(*text)["Text"]->IsBrowsable());
    // Stands in for the user at the dialog: it fills in the new text and returns true to accept.
    // The line break in the text shows that the editor's value arrives whole, not cut to its first
    // line.
    editors.SetResponder([](EditorDialog& d) {
        d.text = "Line 1\nLine 2";
        return true;
    });
    ASSERT_TRUE(textPanel.Edit(textEntry));
    EXPECT_EQ(text->GetText(), "Line 1\nLine 2");
    // An edit through an editor is a step like any other; its description is "Set " followed by
    // the name of the member, here "Text".
    EXPECT_EQ(host.GetUndoEngine().GetUndoDescription(), "Set Text");
    // The same responder answers again, so the placeholder gets the same two lines. The check on
    // GetPlaceholderText is what shows that the second edit did not go to Text.
    ASSERT_TRUE(textPanel.Edit(placeholder));
    EXPECT_EQ(text->GetPlaceholderText(), "Line 1\nLine 2");

    // The string-collection editor rewrites the combo box's own items.
    auto* combo = host.CreateComponent<Orva2ComboBox>("combo");
    // Filled directly and before the panel is built, so that the editor has something to show.
    // Items are stored as Any, hence the explicit std::string: a bare literal would be stored as a
    // character pointer.
    combo->GetItems().Add(Any(std::string("one")));
    combo->GetItems().Add(Any(std::string("two")));
    DesignerActionPanel comboPanel(*host.GetDesigner(combo));
    DesignerActionPanel::Entry& items = EntryOf(comboPanel, "Common Tasks", "Items");
    ASSERT_NE(dynamic_cast<System::Windows::Forms::Design::ListControlStringCollectionEditor*>(
                  comboPanel.GetEditor(items).get()),
              nullptr);
    // Checks inside the responder use EXPECT because ASSERT returns without a value and would not
    // compile in a function that returns bool. The dialog must open with the present items, one on
    // each line; the new lines then replace both and add a third.
    editors.SetResponder([](EditorDialog& d) {
        EXPECT_EQ(d.kind, EditorDialog::Kind::Lines);
        EXPECT_EQ(d.lines, (std::vector<std::string>{"one", "two"}));
        d.lines = {"alpha", "beta", "gamma"};
        return true;
    });
    // Remembers the address of the collection. After the edit it has to be the same, since the
    // property cannot be assigned and the editor must change the contents of the existing object.
    const auto* before = &combo->GetItems();
    // On failure the entry's error is printed, which tells a refused edit from an editor that was
    // cancelled.
    ASSERT_TRUE(comboPanel.Edit(items)) << items.error;
    EXPECT_EQ(&combo->GetItems(), before);
    // Fatal, so that index 2 is not read from a shorter collection. The count of 3 also shows that
    // the old items were replaced: had the new lines been appended to "one" and "two", there would
    // be 5.
    ASSERT_EQ(combo->GetItems().Count(), 3);
    EXPECT_EQ(combo->GetItems()[2].ToString(), "gamma");
}

TEST_F(ToggleAndValueSmartTagsTest, UndoAndRedoRestoreAStateObjectEditAndItsLook) {
    auto* box = host.CreateComponent<Orva2CustomCheckBox>("box");
    // Checked first, because the pixels below have to come from the checked state. With the box
    // unchecked, its fill would be that of the other state and the edit would not be visible.
    box->SetChecked(true);
    DesignerActionPanel panel(*host.GetDesigner(box));
    // The fill that a new checked state has by default; it is compared with the pixel before the
    // edit and again after the undo.
    const Color accent = Suite::SuitePalette::Accent();
    // Kept across the edit, the undo and the redo, so the checks below also show that each of them
    // works on this object.
    auto state = box->GetCheckedState();
    // Inside the box's border, off the tick.
    ExpectPixel(*Render(*box), 3, 16, accent);

    ASSERT_TRUE(panel.SetText(EntryOf(panel, "Checked", "FillColor"), "Red"));
    EXPECT_EQ(state->GetFillColor(), Color::Red);
    EXPECT_EQ(host.GetUndoEngine().GetUndoDescription(), "Set CheckedState.FillColor");
    // Drawn anew for each check. Comparing the property alone would not notice a control that
    // stores the colour and goes on painting the old one.
    ExpectPixel(*Render(*box), 3, 16, Color::Red);

    host.GetUndoEngine().Undo();
    // Undo has to put the old value back into the member, not put an older state object back into
    // the control. If the object were exchanged, state would still read red on the next line.
    EXPECT_EQ(box->GetCheckedState(), state);
    EXPECT_EQ(state->GetFillColor(), accent);
    // The default fill of the unchecked state. Neither the edit nor the undo may reach it,
    // although both states have a member of the same name.
    EXPECT_EQ(box->GetUncheckedState()->GetFillColor(), Color::FromArgb(125, 137, 149));
    ExpectPixel(*Render(*box), 3, 16, accent);
    host.GetUndoEngine().Redo();
    // Redo reaches the same object as well, and it leaves the fill red, which the last check of
    // this test builds on.
    EXPECT_EQ(state->GetFillColor(), Color::Red);

    // Two state edits in one transaction are one step, undone together.
    {
        // The braces end the transaction's life before the undo below. Both writes fall between
        // its creation and the Commit, so neither becomes a step of its own.
        auto transaction = host.CreateTransaction("Restyle");
        // Two different values, 3 and 4, are written to two state objects, so the single step has
        // to remember an old value for each of them.
        ASSERT_TRUE(panel.SetValue(EntryOf(panel, "Checked", "BorderThickness"), Any(3)));
        ASSERT_TRUE(panel.SetValue(EntryOf(panel, "Unchecked", "BorderThickness"), Any(4)));
        transaction->Commit();
    }
    // The step carries the name of the transaction. "Set UncheckedState.BorderThickness" here
    // would mean that the last write had been recorded by itself.
    EXPECT_EQ(host.GetUndoEngine().GetUndoDescription(), "Restyle");
    // One call has to bring both thicknesses back to 0. If the writes were separate steps, one of
    // the two would still hold its new value.
    host.GetUndoEngine().Undo();
    EXPECT_EQ(state->GetBorderThickness(), 0);
    EXPECT_EQ(box->GetUncheckedState()->GetBorderThickness(), 0);
    // The fill was redone before the transaction began. That it is still red shows that the undo
    // went back by one step and no further.
    EXPECT_EQ(state->GetFillColor(), Color::Red);
}

TEST_F(ToggleAndValueSmartTagsTest, TheVerticalTrackBarIsEditedThroughTheTrackBarPanel) {
    auto* bar = host.CreateComponent<Orva2VTrackBar>("vertical");
    // The vertical bar has no list class of its own; the cast confirms that it gets the track
    // bar's. ListOf returns a reference, so its address is taken to have a null result for a wrong
    // class instead of an exception.
    auto* list = dynamic_cast<Orva::Qiv::Designer::TrackBarDesigner::TrackBarActionList*>(&ListOf(bar));
    ASSERT_NE(list, nullptr);
    // The owner is the vertical bar itself, seen through its base class. Writes made with the list
    // therefore land on this control.
    EXPECT_EQ(&list->GetOwner(), bar);
    DesignerActionPanel panel(*host.GetDesigner(bar));
    // The tool tips are the panel's own words.
    EXPECT_EQ(EntryOf(panel, "Behaviour", "IndicateFocus").GetDescription(),
              "If true, the focus feedback will be enabled, otherwise false.");
    ASSERT_TRUE(panel.SetValue(EntryOf(panel, "Design", "ThumbColor"), Any(Color::Red)));
    // The style is entered as text, and the converter turns the name "Metro" into the enum value
    // that is checked below.
    ASSERT_TRUE(panel.SetText(EntryOf(panel, "Design", "Style"), "Metro"));
    EXPECT_EQ(bar->GetThumbColor(), Color::Red);
    EXPECT_EQ(bar->GetStyle(), Enums::TrackBarStyle::Metro);
    // Both changes are reported for the vertical bar and in the order of the writes, one for each.
    // A further change, say of a property that follows the style, would make the vectors differ.
    EXPECT_EQ(changed, (std::vector<Change>{{bar, "ThumbColor"}, {bar, "Style"}}));
    // The range and value have no entries.
    for (const char* hidden : {"Value", "Maximum", "Minimum", "LargeChange", "SmallChange"})
        EXPECT_EQ(panel.FindEntry(hidden), nullptr) << hidden;
}

}  // namespace

/*
 * Checks how values turn into text and back, how references to components get their names, and how
 * editors are looked up. The converter tests walk tables of type and text pairs: TypeDescriptor
 * supplies a converter for the type, the converter turns text into an Any, and the result goes
 * back to text or is compared as a value. The reference test builds a container with named
 * components and passes a context, since the names live in the container and not in the values.
 * The editor test registers an editor by text and by value type, and those entries are not removed
 * when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/CollectionConverter.h"
#include "platform/componentmodel/Component.h"
#include "platform/componentmodel/Container.h"
#include "platform/componentmodel/FontConverter.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/ReferenceConverter.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeDescriptorContext.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/componentmodel/UITypeEditor.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/FontStyle.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/SizeF.h"
#include "platform/system/Decimal.h"
#include "platform/system/Exception.h"

using namespace System::ComponentModel;
using System::Any;
using System::AnyCast;
using System::Type;
using System::TypeOf;
using System::Drawing::Color;
using System::Drawing::Font;
using System::Drawing::FontStyle;

namespace Orva::ConverterTest {

// The class that Linker's Target property points to. Having no state of its own, a widget is told
// apart by its address and by the name the container gives it.
class Widget : public Component {
    ORVA_OBJECT(Widget, Component, "Orva.ConverterTest.Widget")
};
// A sibling of Widget under Component. It shows that lists and lookups made for widgets leave out
// other components, even ones in the same container.
class Gadget : public Component {
    ORVA_OBJECT(Gadget, Component, "Orva.ConverterTest.Gadget")
};

// Holds a reference to another widget of the same surface.
class Linker : public Component {
    ORVA_OBJECT(Linker, Component, "Orva.ConverterTest.Linker")
public:
    Widget* GetTarget() const { return target_; }
    void SetTarget(Widget* w) { target_ = w; }

private:
    // Not owned: the linker never deletes the widget, so the widget has to outlive any use of this
    // pointer. Null means no target, which the converter writes as "(none)".
    Widget* target_ = nullptr;
};

// Adds no behaviour to UITypeEditor, because the editor test cares about which object is found and
// not about what it does. Its registered class name ends in "NotesEditor", while the test
// registers the different text "Orva.ConverterTest.Notes".
class NotesEditor : public System::Drawing::Design::UITypeEditor {
    ORVA_OBJECT(NotesEditor, System::Drawing::Design::UITypeEditor, "Orva.ConverterTest.NotesEditor")
};

}  // namespace Orva::ConverterTest

using namespace Orva::ConverterTest;

ORVA_DEFINE_TYPE(Orva::ConverterTest::Widget)
ORVA_DEFINE_TYPE(Orva::ConverterTest::Gadget)
ORVA_REGISTER_TYPE(Orva::ConverterTest::Linker) {
    // No converter is named here. The type Widget* of the getter and setter is what leads the
    // descriptor to a ReferenceConverter.
    t.Property("Target", &Linker::GetTarget, &Linker::SetTarget);
}
ORVA_DEFINE_TYPE(Orva::ConverterTest::NotesEditor)

namespace {

// Text -> value -> text through the type's converter gives the canonical text.
struct RoundTrip {
    // A pointer to the object TypeOf returns by reference. It is used after the table is built, so
    // that object has to outlive the row.
    const Type* type;
    const char* text;
    // What the converter writes back, which may differ from the input: "10,20" comes back as "10,
    // 20", and "2" for a DashStyle as "Dot".
    const char* canonical;
};

// Runs each row through one converter in both directions and compares the final text, then looks
// at a few values directly.
TEST(Converters, TextRoundTrips) {
    using System::Decimal;
    using System::Drawing::Point;
    using System::Drawing::PointF;
    using System::Drawing::Rectangle;
    using System::Drawing::Size;
    using System::Drawing::SizeF;
    using System::Drawing::Drawing2D::DashStyle;
    // The rows fix the normal form. " -12 " loses its blanks as an int, but " as is " keeps them
    // as a string. Flags come out in a fixed order, so "Italic, Bold" gives "Bold, Italic". Four
    // colour numbers start with alpha: "255, 1, 2, 3" is opaque and shrinks to "1, 2, 3", while
    // alpha 128 stays. A font text without a size gets 9pt, and a size without a unit counts as
    // points.
    const RoundTrip cases[] = {
        {&TypeOf<int>(), " -12 ", "-12"},
        {&TypeOf<unsigned char>(), "255", "255"},
        {&TypeOf<float>(), "1.5", "1.5"},
        {&TypeOf<float>(), "+0.25", "0.25"},
        {&TypeOf<double>(), "-Infinity", "-Infinity"},
        {&TypeOf<bool>(), "false", "False"},
        {&TypeOf<std::string>(), " as is ", " as is "},
        {&TypeOf<Decimal>(), "12.50", "12.50"},
        {&TypeOf<Decimal>(), "-0.001", "-0.001"},
        {&TypeOf<DashStyle>(), "dashdot", "DashDot"},
        {&TypeOf<DashStyle>(), "2", "Dot"},
        {&TypeOf<FontStyle>(), "Italic, Bold", "Bold, Italic"},
        {&TypeOf<FontStyle>(), "Regular", "Regular"},
        {&TypeOf<Color>(), "red", "Red"},
        {&TypeOf<Color>(), "Control", "Control"},
        {&TypeOf<Color>(), "94,148,  255", "94, 148, 255"},
        {&TypeOf<Color>(), "128, 0, 0, 255", "128, 0, 0, 255"},
        {&TypeOf<Color>(), "255, 1, 2, 3", "1, 2, 3"},
        {&TypeOf<Color>(), "", ""},
        {&TypeOf<Font>(), "Segoe UI, 9pt", "Segoe UI, 9pt"},
        {&TypeOf<Font>(), "Segoe UI", "Segoe UI, 9pt"},
        {&TypeOf<Font>(), "Segoe UI, 10.5", "Segoe UI, 10.5pt"},
        {&TypeOf<Font>(), "Segoe UI, 12px, style=Bold, Italic", "Segoe UI, 12px, style=Bold, Italic"},
        {&TypeOf<Font>(), "Segoe UI, style=underline", "Segoe UI, 9pt, style=Underline"},
        {&TypeOf<Size>(), "10,20", "10, 20"},
        {&TypeOf<Size>(), "", "0, 0"},
        {&TypeOf<SizeF>(), "1.5, 2", "1.5, 2"},
        {&TypeOf<Point>(), "-3, 4", "-3, 4"},
        {&TypeOf<PointF>(), "0.5,0.25", "0.5, 0.25"},
        {&TypeOf<Rectangle>(), "1, 2, 3, 4", "1, 2, 3, 4"},
        {&TypeOf<std::shared_ptr<System::Drawing::Image>>(), "(none)", "(none)"},
    };
    for (const RoundTrip& c : cases) {
        auto converter = TypeDescriptor::GetConverter(*c.type);
        // The invariant calls are used both ways, so the expected texts can hold a fixed decimal
        // point, as in "1.5".
        Any value = converter->ConvertFromInvariantString(c.text);
        // All rows share this line, so the type and the input text are added to tell which row
        // failed.
        EXPECT_EQ(converter->ConvertToInvariantString(value), c.canonical) << c.type->GetFullName() << " '" << c.text << "'";
    }
    // The values themselves, where the text could hide a difference.
    auto colors = TypeDescriptor::GetConverter(TypeOf<Color>());
    EXPECT_EQ(AnyCast<Color>(colors->ConvertFromString("94, 148, 255")), Color::FromArgb(94, 148, 255));
    EXPECT_EQ(AnyCast<Color>(colors->ConvertFromString("RED")), Color::Red);
    // Blanks alone count as no text and give the empty colour, as "" does in the table.
    EXPECT_TRUE(AnyCast<Color>(colors->ConvertFromString(" ")).IsEmpty());
    Font bold = AnyCast<Font>(TypeDescriptor::GetConverter(TypeOf<Font>())->ConvertFromString("Tahoma, 8.25pt, style=Bold"));
    EXPECT_EQ(bold.GetName(), "Tahoma");
    EXPECT_FLOAT_EQ(bold.GetSize(), 8.25f);
    EXPECT_EQ(bold.GetStyle(), FontStyle::Bold);
    // The scale is read because comparing values would not do: decimals 1.1 and 1.10 are equal,
    // and only the scale of 2 shows that the trailing zero survived.
    EXPECT_EQ(AnyCast<Decimal>(TypeDescriptor::GetConverter(TypeOf<Decimal>())->ConvertFromString("1.10")).GetScale(), 2);
    // For a Font, empty text gives an empty Any and not a Font, so casting the result to Font
    // would be wrong here. Color differs: it gives a Color that is itself empty.
    EXPECT_TRUE(TypeDescriptor::GetConverter(TypeOf<Font>())->ConvertFromString("").IsEmpty());
}

// One rejected text with the whole message expected for it. The message quotes the text as given
// and uses the short type name, such as Int32 or Byte.
struct Malformed {
    const Type* type;
    const char* text;
    const char* message;
};

// Demands one kind of exception and one wording for rejected text, whatever the reason for the
// rejection.
TEST(Converters, MalformedTextsNameTheText) {
    using System::Decimal;
    using System::Drawing::Rectangle;
    using System::Drawing::Size;
    using System::Drawing::SizeF;
    using System::Drawing::Drawing2D::DashStyle;
    // Syntax and range errors read the same: "12x" and "99999999999" both fail as Int32, and "256"
    // fails as Byte because 255 is the top. Some rows are close to accepted ones: "inf" is refused
    // although "-Infinity" is read, a bare "Bold" after the font size needs "style=", and the
    // trailing comma in "1, 2, 3," does not stand for a fourth number.
    const Malformed cases[] = {
        {&TypeOf<int>(), "12x", "'12x' is not a valid value for Int32."},
        {&TypeOf<int>(), "99999999999", "'99999999999' is not a valid value for Int32."},
        {&TypeOf<unsigned char>(), "256", "'256' is not a valid value for Byte."},
        {&TypeOf<unsigned int>(), "-1", "'-1' is not a valid value for UInt32."},
        {&TypeOf<int>(), "+-1", "'+-1' is not a valid value for Int32."},
        {&TypeOf<float>(), "inf", "'inf' is not a valid value for Single."},
        {&TypeOf<double>(), "", "'' is not a valid value for Double."},
        {&TypeOf<bool>(), "yes", "'yes' is not a valid value for Boolean."},
        {&TypeOf<Decimal>(), "1.2.3", "'1.2.3' is not a valid value for Decimal."},
        {&TypeOf<Decimal>(), "1e40", "'1e40' is not a valid value for Decimal."},
        {&TypeOf<DashStyle>(), "Wavy", "'Wavy' is not a valid value for DashStyle."},
        {&TypeOf<FontStyle>(), "Bold, Wide", "'Bold, Wide' is not a valid value for FontStyle."},
        {&TypeOf<Color>(), "NotAColour", "'NotAColour' is not a valid value for Color."},
        {&TypeOf<Color>(), "94, 148", "'94, 148' is not a valid value for Color."},
        {&TypeOf<Color>(), "94, 148, 256", "'94, 148, 256' is not a valid value for Color."},
        {&TypeOf<Color>(), "1, 2, x", "'1, 2, x' is not a valid value for Color."},
        {&TypeOf<Font>(), "Segoe UI, big", "'Segoe UI, big' is not a valid value for Font."},
        {&TypeOf<Font>(), "Segoe UI, 0pt", "'Segoe UI, 0pt' is not a valid value for Font."},
        {&TypeOf<Font>(), "Segoe UI, 9pt, Bold", "'Segoe UI, 9pt, Bold' is not a valid value for Font."},
        {&TypeOf<Font>(), "Segoe UI, 9pt, style=Heavy", "'Segoe UI, 9pt, style=Heavy' is not a valid value for Font."},
        {&TypeOf<Size>(), "1, 2, 3", "'1, 2, 3' is not a valid value for Size."},
        {&TypeOf<Size>(), "1.5, 2", "'1.5, 2' is not a valid value for Size."},
        {&TypeOf<SizeF>(), "a, b", "'a, b' is not a valid value for SizeF."},
        {&TypeOf<Rectangle>(), "1, 2, 3,", "'1, 2, 3,' is not a valid value for Rectangle."},
        {&TypeOf<std::shared_ptr<System::Drawing::Image>>(), "logo.png", "'logo.png' is not a valid value for Image."},
    };
    for (const Malformed& c : cases) {
        auto converter = TypeDescriptor::GetConverter(*c.type);
        try {
            converter->ConvertFromString(c.text);
            // Reached when no exception came. ADD_FAILURE records this and lets the loop go on,
            // where FAIL would leave the test and hide the remaining rows.
            ADD_FAILURE() << c.type->GetFullName() << " accepted '" << c.text << "'";
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // IsValid has to agree with the conversion, but report by its result: an exception leaving
        // it here would end the test, as this line is outside the try block.
        EXPECT_FALSE(converter->IsValid(Any(std::string(c.text)))) << c.text;
    }
}

// Covers the lists of values a converter offers and the building of a value from named parts.
TEST(Converters, StandardValuesAndRebuiltValues) {
    using System::Drawing::Size;
    using System::Drawing::Drawing2D::DashStyle;
    auto dashes = TypeDescriptor::GetConverter(TypeOf<DashStyle>());
    EXPECT_TRUE(dashes->GetStandardValuesExclusive());
    // An ASSERT, because the next line indexes the list and must not read past the end of a short
    // one.
    ASSERT_EQ(dashes->GetStandardValues().size(), 6u);
    EXPECT_EQ(AnyCast<DashStyle>(dashes->GetStandardValues()[1]), DashStyle::Dash);
    EXPECT_FALSE(TypeDescriptor::GetConverter(TypeOf<FontStyle>())->GetStandardValuesExclusive());  // flags combine

    auto colors = TypeDescriptor::GetConverter(TypeOf<Color>())->GetStandardValues();
    ASSERT_FALSE(colors.empty());
    EXPECT_EQ(AnyCast<Color>(colors.front()).GetName(), "ActiveBorder");  // by name

    auto sizes = TypeDescriptor::GetConverter(TypeOf<Size>());
    // Height is passed before Width, yet the result is Size(3, 7): the parts are matched by name
    // and not by position.
    EXPECT_EQ(AnyCast<Size>(sizes->CreateInstance(nullptr, {{"Height", Any(7)}, {"Width", Any(3)}})), Size(3, 7));
    // 1e12 is far above 2147483647, the largest 32-bit int, so the width has to be refused and not
    // cut down.
    EXPECT_THROW(sizes->CreateInstance(nullptr, {{"Width", Any(1e12)}}), System::ArgumentOutOfRangeException);
    // Parts that are not passed stay off: with Italic alone given, the style is exactly Italic.
    Font f = AnyCast<Font>(TypeDescriptor::GetConverter(TypeOf<Font>())->CreateInstance(
        nullptr, {{"Name", Any(std::string("Segoe UI"))}, {"Size", Any(11.0f)}, {"Italic", Any(true)}}));
    EXPECT_EQ(f.GetStyle(), FontStyle::Italic);
    EXPECT_FLOAT_EQ(f.GetSize(), 11.0f);

    CollectionConverter collections;
    // The text is the same fixed word whatever the collection holds; the element "a" does not show
    // in it.
    EXPECT_EQ(collections.ConvertToString(Any(std::vector<std::string>{"a"})), "(Collection)");
    EXPECT_FALSE(collections.GetPropertiesSupported());
}

// Follows a reference through its life as text: name to pointer, pointer to name, the list of
// choices, and the write into the linker.
TEST(ReferenceConverter, NamesAndStandardValuesFromTheContainer) {
    // Declared before the components and so destroyed after them, since locals go in reverse
    // order.
    Container container;
    // The widgets are added as B, then A, with a gadget between them, so a list that merely kept
    // the order of adding would fail the checks below.
    Widget w2, w1;
    Gadget g;
    Linker linker;
    container.Add(&w2, "widgetB");
    container.Add(&g, "gadget");
    container.Add(&w1, "widgetA");
    container.Add(&linker, "linker");
    const PropertyDescriptor* target = TypeDescriptor::GetProperties(linker)["Target"];
    ASSERT_NE(target, nullptr);
    // The context carries the linker and the property. Through the linker the converter reaches
    // the container whose names it needs; a bare value would not lead there.
    TypeDescriptorContext context(&linker, target);
    auto converter = target->GetConverter();
    ASSERT_NE(dynamic_cast<ReferenceConverter*>(converter.get()), nullptr);

    EXPECT_EQ(converter->ConvertToString(&context, Any(static_cast<Widget*>(&w1))), "widgetA");
    // The cast gives the Any the type Widget*. A plain nullptr would carry its own type and say
    // nothing about widgets.
    EXPECT_EQ(converter->ConvertToString(&context, Any(static_cast<Widget*>(nullptr))), "(none)");
    // Names are matched without regard to case: "WIDGETB" finds "widgetB".
    EXPECT_EQ(AnyCast<Widget*>(converter->ConvertFromString(&context, "WIDGETB")), &w2);
    EXPECT_EQ(AnyCast<Widget*>(converter->ConvertFromString(&context, "(none)")), nullptr);
    try {
        converter->ConvertFromString(&context, "ghost");
        FAIL();
    } catch (const System::ArgumentException& e) {
        // The message names the class pointed to, without its namespace or a pointer mark.
        EXPECT_EQ(e.Message(), "'ghost' is not a valid value for Widget.");
    }

    // Null first, then the widgets by name; the gadget and the linker are not widgets.
    auto values = converter->GetStandardValues(&context);
    ASSERT_EQ(values.size(), 3u);
    // GetObject gives the address whatever pointer type the Any holds, so identity can be checked
    // without a cast to Widget*.
    EXPECT_EQ(values[0].GetObject(), nullptr);
    EXPECT_EQ(values[1].GetObject(), &w1);
    EXPECT_EQ(values[2].GetObject(), &w2);
    EXPECT_TRUE(converter->GetStandardValuesExclusive(&context));

    // The text written through the descriptor lands as a typed reference.
    target->SetValue(linker, converter->ConvertFromString(&context, "widgetA"));
    // The setter takes a Widget*, so this also shows that the converter's result has exactly the
    // type the property accepts.
    EXPECT_EQ(linker.GetTarget(), &w1);
}

// Covers three ways to an editor: the registered text, the class name, and the type of the value
// to be edited.
TEST(EditorRegistry, ResolvesNamesWithAndWithoutTheAssemblyPart) {
    using System::Drawing::Design::EditorRegistry;
    using System::Drawing::Design::UITypeEditor;
    EditorRegistry::Register<NotesEditor>("Orva.ConverterTest.Notes, Orva.Design");
    auto byFullText = EditorRegistry::Resolve("Orva.ConverterTest.Notes, Orva.Design");
    ASSERT_NE(byFullText, nullptr);
    EXPECT_EQ(EditorRegistry::Resolve("Orva.ConverterTest.Notes"), nullptr);  // only the full text was registered
    // A class of that name derived from UITypeEditor, with any assembly part.
    NotesEditor::StaticType();
    // "Other.Assembly" was registered nowhere, yet the class is found: for a class name the part
    // after the comma plays no role, unlike for the registered text above.
    auto byClass = EditorRegistry::Resolve("Orva.ConverterTest.NotesEditor, Other.Assembly");
    ASSERT_NE(byClass, nullptr);
    // Comparing shared pointers compares addresses, so equality means one object and not two
    // alike.
    EXPECT_EQ(byClass, EditorRegistry::Resolve("Orva.ConverterTest.NotesEditor"));  // shared
    EXPECT_EQ(EditorRegistry::Resolve("Orva.ConverterTest.Widget"), nullptr);        // not an editor
    EXPECT_EQ(EditorRegistry::Resolve("No.Such.Editor, X"), nullptr);

    // The factory is kept under the value type, so a later GetEditor for Widget finds it without
    // any name.
    EditorRegistry::RegisterDefault(TypeOf<Widget>(), [] { return std::make_shared<NotesEditor>(); });
    EXPECT_NE(TypeDescriptor::GetEditor(TypeOf<Widget>()), nullptr);
    // The default for Widget does not spread to Gadget, which shares only the base class with it.
    EXPECT_EQ(TypeDescriptor::GetEditor(TypeOf<Gadget>()), nullptr);
    // The base editor hands back the value it was given, so 5 stays 5 even with no context.
    EXPECT_EQ(UITypeEditor().EditValue(nullptr, Any(5)).ToString(), "5");
}

}  // namespace

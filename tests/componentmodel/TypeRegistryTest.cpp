/*
 * Checks how classes describe themselves to the registry and what the descriptors make of it.
 * Small panel classes declare their properties and attributes in registration blocks; TypeRegistry
 * runs a block when its type is first looked up, and TypeDescriptor merges the results along the
 * base classes. The tests then read metadata, write values, and reset and convert through those
 * descriptors. The panels form a chain of three classes, so inherited, redeclared and absent
 * entries can be told apart. The counter for the lazy block and the converter registered for the
 * base panel are shared by the whole program.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/Component.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

using namespace System::ComponentModel;
using System::Any;
using System::AnyCast;
using System::TypeOf;

namespace Orva::RegistryTest {

enum class Style { Solid, Dash };

// Each property shows another way of declaring one: a plain default, a hook that decides on
// saving, a reset hook, a default given as text, or no setter at all. The starting values of the
// fields matter, because the tests compare them with the registered defaults.
class BasePanel : public Component {
    ORVA_OBJECT(BasePanel, Component, "Orva.RegistryTest.BasePanel")
public:
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& v) { text_ = v; }
    int GetBorderRadius() const { return radius_; }
    // Negative values become 0. The descriptor adds no clamping of its own, so -4 written through
    // it ends as 0 thanks to this line.
    void SetBorderRadius(int v) { radius_ = v < 0 ? 0 : v; }
    float GetOpacity() const { return opacity_; }
    void SetOpacity(float v) { opacity_ = v; }
    Style GetBorderStyle() const { return style_; }
    void SetBorderStyle(Style v) { style_ = v; }
    int GetThickness() const { return thickness_; }
    void SetThickness(int v) { thickness_ = v; }
    bool GetIsDesignMode() const { return false; }
    int GetMargin() const { return margin_; }
    void SetMargin(int v) { margin_ = v; }
    // Writes the same 3 the field starts with; keep the two alike, as the reset test expects 3.
    void ResetMargin() { margin_ = 3; }

private:
    // Private, yet named in the registration block, so that block must keep its access to the
    // class. It answers false for 0 and true for any radius above it.
    bool ShouldSerializeBorderRadius() const { return radius_ > 0; }
    std::string text_;
    int radius_ = 0;
    float opacity_ = 0;
    Style style_ = Style::Solid;
    // Starts at 7 to match the default registered as the text "7", so a new panel has nothing to
    // save for it.
    int thickness_ = 7;
    int margin_ = 3;
};

// Adds one property and declares BorderRadius again, to show that the nearest class decides on
// both the metadata and the position.
class DerivedPanel : public BasePanel {
    ORVA_OBJECT(DerivedPanel, BasePanel, "Orva.RegistryTest.DerivedPanel")
public:
    int GetExtra() const { return extra_; }
    void SetExtra(int v) { extra_ = v; }

private:
    int extra_ = 0;
};

// Registers nothing of its own.
class PlainPanel : public DerivedPanel {
    ORVA_OBJECT(PlainPanel, DerivedPanel, "Orva.RegistryTest.PlainPanel")
};

// Counts how often the registration block of Lazy has run. Looking Lazy up anywhere before its
// test would break the first check there.
int lazyRuns = 0;
class Lazy : public System::Object {
    ORVA_OBJECT(Lazy, System::Object, "Orva.RegistryTest.Lazy")
};

// Derives from Object and not from Component, so it has no panel or component metadata. It serves
// as the wrong target for writes and as a type with no special converter.
class Unrelated : public System::Object {
    ORVA_OBJECT(Unrelated, System::Object, "Orva.RegistryTest.Unrelated")
};

}  // namespace Orva::RegistryTest

using namespace Orva::RegistryTest;

ORVA_REGISTER_TYPE(Orva::RegistryTest::BasePanel) {
    // These attributes apply to the class itself and pass on to derived classes unless one of them
    // sets its own, as DerivedPanel does with the description.
    t.Description("A base panel.").Designer("Orva.RegistryTest.PanelDesigner").ToolboxItem(true).DefaultProperty("Text");
    t.Property("Text", &BasePanel::GetText, &BasePanel::SetText).Category("Appearance").DefaultValue("");
    // Has a saving hook and no default, so HasDefaultValue is false for it; the redeclaration in
    // DerivedPanel turns this round.
    t.Property("BorderRadius", &BasePanel::GetBorderRadius, &BasePanel::SetBorderRadius)
        .Description("The curve angle of the control on all angles.")
        .ShouldSerialize(&BasePanel::ShouldSerializeBorderRadius);
    // The 0 is an int while the property is a float. It is converted when stored, since a default
    // of another type could not be compared with the property's value.
    t.Property("Opacity", &BasePanel::GetOpacity, &BasePanel::SetOpacity).DefaultValue(0);
    t.Property("BorderStyle", &BasePanel::GetBorderStyle, &BasePanel::SetBorderStyle).DefaultValue(Style::Solid);
    // The default is given as text together with its type; the converter for int turns "7" into
    // the number.
    t.Property("Thickness", &BasePanel::GetThickness, &BasePanel::SetThickness).DefaultValue(TypeOf<int>(), "7");
    t.Property("IsDesignMode", &BasePanel::GetIsDesignMode).Browsable(false);
    // A reset hook without a default: the property can be reset, but no value is known that would
    // make saving needless.
    t.Property("Margin", &BasePanel::GetMargin, &BasePanel::SetMargin).Reset(&BasePanel::ResetMargin);
}

ORVA_REGISTER_TYPE(Orva::RegistryTest::DerivedPanel) {
    t.Description("A derived panel.");
    t.Property("Extra", &DerivedPanel::GetExtra, &DerivedPanel::SetExtra).DefaultValue(0);
    // The accessors are the ones inherited from BasePanel; only the metadata is new. The
    // declaration replaces the base's entry as a whole, so the saving hook does not carry over.
    t.Property("BorderRadius", &DerivedPanel::GetBorderRadius, &DerivedPanel::SetBorderRadius)
        .Description("Redeclared.")
        .DefaultValue(0);
}

// An empty registration, so whatever a PlainPanel reports comes from the classes above it.
ORVA_DEFINE_TYPE(Orva::RegistryTest::PlainPanel)

ORVA_REGISTER_TYPE(Orva::RegistryTest::Lazy) { ++lazyRuns; }

ORVA_DEFINE_TYPE(Orva::RegistryTest::Unrelated)

namespace {

// Keeps the order of the collection, so that tests can compare the order as well as the names.
std::vector<std::string> Names(const PropertyDescriptorCollection& props) {
    std::vector<std::string> out;
    for (const PropertyDescriptor& p : props) out.push_back(p.GetName());
    return out;
}

TEST(TypeRegistry, RegistrationRunsLazilyOnce) {
    const System::Type& type = Lazy::StaticType();
    // Asking for the type object does not run the block; the first registry lookup does.
    EXPECT_EQ(lazyRuns, 0);
    TypeRegistry::Get(type);
    TypeRegistry::Get<Lazy>();
    // Two lookups, by type object and by template argument, but one run.
    EXPECT_EQ(lazyRuns, 1);
    EXPECT_EQ(TypeRegistry::Find("Orva.RegistryTest.Lazy"), &TypeRegistry::Get(type));
}

TEST(TypeRegistry, LookupByRunTimeTypeThroughABasePointer) {
    // Held through a Component pointer, so the lookup has to go by the object's run-time type to
    // find the panel's properties.
    std::unique_ptr<Component> c = std::make_unique<PlainPanel>();
    PropertyDescriptorCollection props = TypeDescriptor::GetProperties(*c);
    // Own properties first, then the bases' (nearest first); a redeclared
    // property sits where the derived class put it.
    EXPECT_EQ(Names(props), (std::vector<std::string>{"Extra", "BorderRadius", "Text", "Opacity", "BorderStyle",
                                                       "Thickness", "IsDesignMode", "Margin"}));
    ASSERT_NE(props["BorderRadius"], nullptr);
    EXPECT_EQ(props["BorderRadius"]->GetDescription(), "Redeclared.");
    // Comparing addresses works because a type has one Type object. The redeclared property
    // belongs to DerivedPanel, an untouched one still to BasePanel.
    EXPECT_EQ(&props["BorderRadius"]->GetComponentType(), &TypeOf<DerivedPanel>());
    EXPECT_EQ(&props["Text"]->GetComponentType(), &TypeOf<BasePanel>());
    EXPECT_EQ(props["text"], nullptr);  // case-sensitive
    // The flag asks for a match without regard to case, and it finds the very same descriptor.
    EXPECT_EQ(props.Find("text", true), props["Text"]);
    EXPECT_EQ(props["Missing"], nullptr);
    // An unknown name gives null, but a position past the end throws; the panel has eight
    // properties.
    EXPECT_THROW(props[100], System::ArgumentOutOfRangeException);

    EXPECT_EQ(Names(TypeDescriptor::GetProperties(BasePanel::StaticType())).front(), "Text");
    // IsDesignMode is registered with Browsable(false), so it drops out here although the full
    // list has it.
    EXPECT_EQ(TypeDescriptor::GetBrowsableProperties(*c)["IsDesignMode"], nullptr);
}

TEST(TypeRegistry, ClassAttributesAreInherited) {
    const TypeInfo& plain = TypeRegistry::Get<PlainPanel>();
    ASSERT_NE(plain.GetDesigner(), nullptr);
    EXPECT_EQ(plain.GetDesigner()->typeName, "Orva.RegistryTest.PanelDesigner");
    EXPECT_EQ(plain.GetDescription(), "A derived panel.");  // the nearest declaration wins
    EXPECT_EQ(TypeRegistry::Get<BasePanel>().GetDescription(), "A base panel.");
    EXPECT_EQ(plain.GetDefaultProperty(), "Text");
    // None of the panel blocks names an event, so this comes from higher up the chain.
    EXPECT_EQ(plain.GetDefaultEvent(), "Disposed");
    EXPECT_TRUE(plain.GetToolboxItem());
    // The class has no attributes of its own, which proves that the values above were inherited.
    EXPECT_TRUE(plain.GetOwnAttributes().Count() == 0);
    EXPECT_EQ(TypeRegistry::Get<Unrelated>().GetDesigner(), nullptr);

    PlainPanel p;
    EXPECT_EQ(TypeDescriptor::GetAttributes(p).Get<std::string>(AttributeNames::Description, {}), "A derived panel.");
    EXPECT_EQ(TypeDescriptor::GetDefaultProperty(p), TypeDescriptor::GetProperties(p)["Text"]);
}

TEST(PropertyDescriptor, MetadataFromTheTable) {
    PropertyDescriptorCollection props = TypeDescriptor::GetProperties(BasePanel::StaticType());
    PropertyDescriptor& text = *props["Text"];
    EXPECT_EQ(text.GetCategory(), "Appearance");
    EXPECT_EQ(text.GetDisplayName(), "Text");
    EXPECT_EQ(&text.GetPropertyType(), &TypeOf<std::string>());
    EXPECT_TRUE(text.IsBrowsable());
    EXPECT_FALSE(text.IsReadOnly());
    EXPECT_TRUE(props["IsDesignMode"]->IsReadOnly());
    EXPECT_FALSE(props["IsDesignMode"]->IsBrowsable());
    // A category that was never set reads as empty text.
    EXPECT_EQ(props["BorderRadius"]->GetCategory(), "");
    // A default given as 0 for a float property is stored as a float.
    EXPECT_TRUE(props["Opacity"]->GetDefaultValue().Is<float>());
    // A text default is read through the type's converter.
    EXPECT_EQ(AnyCast<int>(props["Thickness"]->GetDefaultValue()), 7);
    // Hooks and defaults are separate: having a saving hook does not create a default.
    EXPECT_FALSE(props["BorderRadius"]->HasDefaultValue());
    EXPECT_EQ(props["BorderRadius"]->GetAttributes().Get<std::string>(AttributeNames::Description, {}),
              "The curve angle of the control on all angles.");
}

TEST(PropertyDescriptor, GetAndSetValues) {
    DerivedPanel p;
    PropertyDescriptorCollection props = TypeDescriptor::GetProperties(p);
    props["Text"]->SetValue(p, "hello");
    EXPECT_EQ(p.GetText(), "hello");
    EXPECT_EQ(AnyCast<std::string>(props["Text"]->GetValue(p)), "hello");
    props["BorderRadius"]->SetValue(p, -4);  // the setter's own clamping applies
    EXPECT_EQ(p.GetBorderRadius(), 0);
    props["BorderStyle"]->SetValue(p, Style::Dash);
    EXPECT_EQ(p.GetBorderStyle(), Style::Dash);

    struct Case {
        const char* what;
        const char* property;
        Any value;
        bool onOtherObject;
    };
    Unrelated other;
    // The first row passes text where an int is needed, the second a fitting value with a foreign
    // object. Neither may alter the panel.
    const Case failures[] = {
        {"wrong value type", "Extra", Any("12"), false},
        {"component of another class", "Extra", Any(12), true},
    };
    for (const Case& c : failures) {
        // The cast gives both branches the type Object&; the two classes have no other common type
        // to choose from.
        System::Object& target = c.onOtherObject ? static_cast<System::Object&>(other) : p;
        // Expects the common base exception, since the rows fail for different reasons; the exact
        // types are checked after the loop.
        EXPECT_THROW(props[c.property]->SetValue(target, c.value), System::Exception) << c.what;
        EXPECT_EQ(p.GetExtra(), 0) << c.what;
    }
    EXPECT_THROW(props["Extra"]->SetValue(p, Any(1.5)), System::InvalidCastException);
    EXPECT_NO_THROW(props["IsDesignMode"]->SetValue(p, Any(true)));  // read-only: nothing happens
    EXPECT_THROW(props["Extra"]->GetValue(other), System::ArgumentException);
}

TEST(PropertyDescriptor, ShouldSerializeAndReset) {
    DerivedPanel p;
    PropertyDescriptorCollection derived = TypeDescriptor::GetProperties(p);
    PropertyDescriptorCollection base = TypeDescriptor::GetProperties(BasePanel::StaticType());
    BasePanel b;

    // The hook decides for the base's BorderRadius; the redeclared one has a default instead.
    EXPECT_FALSE(base["BorderRadius"]->ShouldSerializeValue(b));
    b.SetBorderRadius(5);
    EXPECT_TRUE(base["BorderRadius"]->ShouldSerializeValue(b));

    // 7 equals the default, so there is nothing to save. Changed to 2, the property must be saved
    // and can be reset; after the reset it is 7 again and both questions go back to no.
    EXPECT_FALSE(derived["Thickness"]->ShouldSerializeValue(p));
    p.SetThickness(2);
    EXPECT_TRUE(derived["Thickness"]->ShouldSerializeValue(p));
    EXPECT_TRUE(derived["Thickness"]->CanResetValue(p));
    derived["Thickness"]->ResetValue(p);
    EXPECT_EQ(p.GetThickness(), 7);
    EXPECT_FALSE(derived["Thickness"]->CanResetValue(p));

    EXPECT_TRUE(derived["Margin"]->ShouldSerializeValue(p));  // no hook, no default
    EXPECT_TRUE(derived["Margin"]->CanResetValue(p));
    p.SetMargin(9);
    // No default is known, so the value can only come from ResetMargin, which sets 3 again.
    derived["Margin"]->ResetValue(p);
    EXPECT_EQ(p.GetMargin(), 3);

    // Saving a read-only property would be pointless, as it could not be written back on loading.
    EXPECT_FALSE(derived["IsDesignMode"]->ShouldSerializeValue(p));  // read-only
    EXPECT_FALSE(derived["IsDesignMode"]->CanResetValue(p));
}

// Answers with a fixed word and ignores both value and target type, so its output is easy to tell
// from that of any built-in converter.
class BasePanelConverter : public TypeConverter {
public:
    Any ConvertTo(ITypeDescriptorContext*, const Any& value, const System::Type&) const override {
        return Any(std::string("panel"));
    }
};

// Goes from the built-in converters to the plain fallback and on to one registered for a class.
TEST(TypeConverter, StandardConvertersAndLookup) {
    auto ints = TypeDescriptor::GetConverter(TypeOf<int>());
    EXPECT_EQ(AnyCast<int>(ints->ConvertFromString(" -12 ")), -12);
    EXPECT_EQ(ints->ConvertToString(Any(42)), "42");
    EXPECT_TRUE(ints->CanConvertFrom(TypeOf<std::string>()));
    // The same kind of text that makes ConvertFromString throw is here reported as false.
    EXPECT_FALSE(ints->IsValid(Any("12x")));
    try {
        ints->ConvertFromString("abc");
        FAIL();
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid value for Int32.");
    }
    auto floats = TypeDescriptor::GetConverter(TypeOf<float>());
    EXPECT_EQ(floats->ConvertToString(Any(1.5f)), "1.5");
    EXPECT_EQ(AnyCast<float>(floats->ConvertFromInvariantString("0.25")), 0.25f);

    auto bools = TypeDescriptor::GetConverter(TypeOf<bool>());
    EXPECT_EQ(AnyCast<bool>(bools->ConvertFromString("true")), true);
    // Exclusive means that no other value may be entered; for a bool the list holds its two
    // values.
    EXPECT_TRUE(bools->GetStandardValuesExclusive());
    EXPECT_EQ(bools->GetStandardValues().size(), 2u);

    // A plain converter: text through ToString, nothing from text.
    auto plain = TypeDescriptor::GetConverter(TypeOf<Unrelated>());
    // With no converter of its own, the type falls back to ToString, which here gives the
    // registered class name.
    EXPECT_EQ(plain->ConvertToString(Any(std::make_shared<Unrelated>())), "Orva.RegistryTest.Unrelated");
    EXPECT_THROW(plain->ConvertFromString("x"), System::NotSupportedException);
    EXPECT_THROW(plain->ConvertTo(Any(1), TypeOf<int>()), System::NotSupportedException);

    // A converter registered for a class serves its derived classes.
    TypeConverterRegistry::Register<BasePanel, BasePanelConverter>();
    PlainPanel p;
    // PlainPanel is two steps below BasePanel, so the search has to climb the base classes to find
    // the converter.
    EXPECT_EQ(TypeDescriptor::GetConverter(p)->ConvertToString(Any(&p)), "panel");
    // Find looks at the given class alone and does not climb; the climbing is done on the way
    // through TypeDescriptor.
    EXPECT_EQ(TypeConverterRegistry::Find(TypeOf<PlainPanel>()), nullptr);
}

// Uses the converter directly on a held object, without a descriptor or a registration in between.
TEST(TypeConverter, ExpandableObjectsShowTheirBrowsableProperties) {
    ExpandableObjectConverter c;
    auto panel = std::make_shared<DerivedPanel>();
    EXPECT_TRUE(c.GetPropertiesSupported());
    PropertyDescriptorCollection props = c.GetProperties(Any(panel));
    EXPECT_NE(props["Extra"], nullptr);
    // Only browsable properties are listed, so the hidden one is absent although the panel has it.
    EXPECT_EQ(props["IsDesignMode"], nullptr);
    // An int has no properties to expand, so the result is an empty collection and not an error.
    EXPECT_TRUE(c.GetProperties(Any(5)).IsEmpty());
}

}  // namespace

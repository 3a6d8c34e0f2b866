/*
 * Checks what happens around a write through a property descriptor: who is told, in what order,
 * and what a failure leaves behind. A test container hands out a change service that logs its
 * calls; a descriptor finds it through the component's site, calls it before and after the setter,
 * and then the component's own value-changed handlers run. Components outside a container are
 * written without the service. The last test does the same for a member of an object that the
 * component holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/Component.h"
#include "platform/componentmodel/Container.h"
#include "platform/componentmodel/IComponentChangeService.h"
#include "platform/componentmodel/NestedPropertyDescriptor.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

using namespace System::ComponentModel;
using namespace System::ComponentModel::Design;
using System::Any;
using System::AnyCast;

namespace Orva::ChangeTest {

class Gauge : public Component {
    ORVA_OBJECT(Gauge, Component, "Orva.ChangeTest.Gauge")
public:
    int GetValue() const { return value_; }
    void SetValue(int v) {
        // Thrown before the assignment, so a refused value leaves the old one in place; 100 itself
        // is accepted. By then the change service has already been told that a change is coming.
        if (v > 100) throw System::ArgumentException("Value has to be at most 100", "value");
        value_ = v;
    }
    int GetMaximum() const { return 100; }
    int GetOffset() const { return offset_; }
    void SetOffset(int v) { offset_ = v; }
    void ResetOffset() { offset_ = 0; }

private:
    int value_ = 0;
    int offset_ = 0;
};

// A plain object that a component exposes and an application may replace.
class Needle : public System::Object {
    ORVA_OBJECT(Needle, System::Object, "Orva.ChangeTest.Needle")
public:
    int GetAngle() const { return angle_; }
    void SetAngle(int v) { angle_ = v; }

private:
    int angle_ = 0;
};

class Dial : public Component {
    ORVA_OBJECT(Dial, Component, "Orva.ChangeTest.Dial")
public:
    // May be null, because SetNeedle accepts an empty pointer. The returned copy shares ownership,
    // so a needle taken here survives being replaced in the dial.
    std::shared_ptr<Needle> GetNeedle() const { return needle_; }
    // Not registered as a property's setter; the test calls it directly to swap the needle behind
    // the descriptor's back.
    void SetNeedle(std::shared_ptr<Needle> n) { needle_ = std::move(n); }

private:
    std::shared_ptr<Needle> needle_ = std::make_shared<Needle>();
};

}  // namespace Orva::ChangeTest

using Orva::ChangeTest::Dial;
using Orva::ChangeTest::Gauge;
using Orva::ChangeTest::Needle;

ORVA_REGISTER_TYPE(Orva::ChangeTest::Gauge) {
    // The default equals the field's first value. ResetValue writes it back through the setter, as
    // there is no reset hook.
    t.Property("Value", &Gauge::GetValue, &Gauge::SetValue).DefaultValue(0);
    // With a getter alone, the property is read-only.
    t.Property("Maximum", &Gauge::GetMaximum);
    // The hook takes the place of a default value: ResetValue calls ResetOffset, and the
    // descriptor still reports the change.
    t.Property("Offset", &Gauge::GetOffset, &Gauge::SetOffset).Reset(&Gauge::ResetOffset);
}

ORVA_REGISTER_TYPE(Orva::ChangeTest::Needle) {
    // The category, description and default set here are the ones the nested descriptor for the
    // dial hands on.
    t.Property("Angle", &Needle::GetAngle, &Needle::SetAngle).Category("Look").Description("The angle.").DefaultValue(0);
}

// Registered without a setter, so the needle cannot be replaced through its descriptor; the
// needle's Angle can still be written through the nested one.
ORVA_REGISTER_TYPE(Orva::ChangeTest::Dial) { t.Property("Needle", &Dial::GetNeedle); }

namespace {

// A change service that logs what it is told; it may veto a change.
class ChangeLog : public IComponentChangeService {
public:
    void OnComponentChanging(System::Object* component, const PropertyDescriptor* member) override {
        // Logged before the veto is looked at, so a refused change leaves a "changing" entry with
        // no "changed" after it.
        log.push_back("changing " + member->GetName());
        // Throwing is how a change is refused: the exception passes through the descriptor to the
        // caller before the setter is reached.
        if (veto) throw System::InvalidOperationException("vetoed");
        ComponentChangingEventArgs e(component, member);
        ComponentChanging.Raise(nullptr, e);
    }
    void OnComponentChanged(System::Object* component, const PropertyDescriptor* member, const Any& oldValue,
                            const Any& newValue) override {
        // Writes old and new value as text, for example "changed Value 0->5", so one string
        // comparison checks name, order and both values.
        log.push_back("changed " + member->GetName() + " " + oldValue.ToString() + "->" + newValue.ToString());
        ComponentChangedEventArgs e(component, member, oldValue, newValue);
        ComponentChanged.Raise(nullptr, e);
    }
    std::vector<std::string> log;
    bool veto = false;
};

// A container whose sites offer the change service.
class Surface : public Container {
public:
    ChangeLog changes;

protected:
    // Offers the log when the change service is asked for and leaves other requests to the base
    // container. The pointer is cast to the interface so the Any holds the type that was asked
    // for. The const_cast is needed because this method is const while the service's methods are
    // not. The log belongs to the surface and must not be used after it.
    Any GetService(const System::Type& serviceType) const override {
        if (serviceType == System::TypeOf<IComponentChangeService>())
            return Any(static_cast<IComponentChangeService*>(const_cast<ChangeLog*>(&changes)));
        return Container::GetService(serviceType);
    }
};

using Log = std::vector<std::string>;

TEST(PropertyDescriptorChanges, SetValueNotifiesThroughTheSiteEvenForAnUnchangedValue) {
    Surface surface;
    Gauge g;
    surface.Add(&g, "gauge1");
    PropertyDescriptor* value = TypeDescriptor::GetProperties(g)["Value"];
    int valueChanged = 0;
    // The handler belongs to this descriptor and this one object, and captures local variables by
    // reference, so it must not run after the test ends.
    value->AddValueChanged(g, [&](System::Object* sender, System::EventArgs&) {
        EXPECT_EQ(sender, &g);
        ++valueChanged;
    });

    value->SetValue(g, Any(5));
    value->SetValue(g, Any(5));  // unchanged: still one changing/changed pair
    EXPECT_EQ(surface.changes.log, (Log{"changing Value", "changed Value 0->5", "changing Value", "changed Value 5->5"}));
    // Handlers are called for the second write too; nothing compares the new value with the old
    // one to skip it.
    EXPECT_EQ(valueChanged, 2);

    // Failures before the write notify nothing and write nothing.
    surface.changes.log.clear();
    // The descriptor does not read text: "7" is a string and is refused for an int property.
    EXPECT_THROW(value->SetValue(g, Any(std::string("7"))), System::InvalidCastException);
    TypeDescriptor::GetProperties(g)["Maximum"]->SetValue(g, Any(1));  // read-only: ignored
    EXPECT_TRUE(surface.changes.log.empty());

    // A veto leaves before the setter runs; a setter's rejection leaves after Changing only.
    surface.changes.veto = true;
    EXPECT_THROW(value->SetValue(g, Any(9)), System::InvalidOperationException);
    surface.changes.veto = false;
    EXPECT_THROW(value->SetValue(g, Any(101)), System::ArgumentException);
    // Still the value from before the veto and the refused 101, so neither attempt reached the
    // field.
    EXPECT_EQ(g.GetValue(), 5);
    EXPECT_EQ(surface.changes.log, (Log{"changing Value", "changing Value"}));
    EXPECT_EQ(valueChanged, 2);
}

TEST(PropertyDescriptorChanges, ResetNotifiesAndUnsitedComponentsAreWrittenQuietly) {
    Surface surface;
    Gauge g;
    surface.Add(&g);
    PropertyDescriptorCollection props = TypeDescriptor::GetProperties(g);
    // Called on the object itself, so nothing is logged; the log below starts with the reset.
    g.SetOffset(4);
    props["Offset"]->ResetValue(g);  // through the Reset hook
    g.SetValue(3);
    props["Value"]->ResetValue(g);  // through the default
    EXPECT_EQ(surface.changes.log,
              (Log{"changing Offset", "changed Offset 4->0", "changing Value", "changed Value 3->0"}));

    // Never added to a container, so there is no site to ask for a change service. Its
    // value-changed handlers work all the same.
    Gauge loose;
    int calls = 0;
    System::Connection c = props["Value"]->AddValueChanged(loose, [&](System::Object*, System::EventArgs&) { ++calls; });
    props["Value"]->SetValue(loose, Any(8));
    EXPECT_EQ(loose.GetValue(), 8);
    props["Value"]->RemoveValueChanged(loose, c);
    props["Value"]->SetValue(loose, Any(9));
    // The write of 8 was counted; the write of 9 came after the handler was removed.
    EXPECT_EQ(calls, 1);
}

TEST(PropertyDescriptorChanges, ValueChangedSubscriptionsEndWithTheComponent) {
    // Taken from the type, without an object. The descriptor outlives both gauges, so handlers it
    // kept past their component's end would show up here.
    PropertyDescriptor* value = TypeDescriptor::GetProperties(Gauge::StaticType())["Value"];
    int calls = 0;
    {
        Gauge first;
        value->AddValueChanged(first, [&](System::Object*, System::EventArgs&) { ++calls; });
    }
    // A new component at the same address must not inherit the old handlers.
    auto second = std::make_unique<Gauge>();
    value->SetValue(*second, Any(1));
    EXPECT_EQ(calls, 0);
}

// A member of a held object, as a property of the component: written
// through the held object's descriptor, heard as a change of the component.
TEST(PropertyDescriptorChanges, NestedDescriptorWritesTheHeldObjectAsAChangeOfTheComponent) {
    Surface surface;
    Dial dial;
    surface.Add(&dial, "dial1");
    const PropertyDescriptor& outer = *TypeDescriptor::GetProperties(dial)["Needle"];
    const PropertyDescriptor& inner = *TypeDescriptor::GetProperties(Needle::StaticType())["Angle"];
    // Joins the two descriptors: outer leads from the dial to its needle, inner from the needle to
    // the angle. The pair is the key, and the result is returned by reference, so callers do not
    // own it.
    const NestedPropertyDescriptor& nested = NestedPropertyDescriptor::Get(outer, inner);
    EXPECT_EQ(&NestedPropertyDescriptor::Get(outer, inner), &nested);  // one per pair, kept
    EXPECT_EQ(nested.GetName(), "Needle.Angle");
    EXPECT_EQ(nested.GetDisplayName(), "Angle");
    EXPECT_EQ(nested.GetCategory(), "Look");
    EXPECT_EQ(nested.GetDescription(), "The angle.");
    EXPECT_EQ(nested.GetPropertyType(), System::TypeOf<int>());
    // The nested property belongs to the dial, while its value type, category and description come
    // from the needle's Angle.
    EXPECT_EQ(nested.GetComponentType(), Dial::StaticType());
    EXPECT_FALSE(nested.IsReadOnly());

    // Keeps the first needle alive after the swap below, so the test can show that it is no longer
    // written.
    std::shared_ptr<Needle> needle = dial.GetNeedle();
    nested.SetValue(dial, Any(30));
    EXPECT_EQ(needle->GetAngle(), 30);
    EXPECT_EQ(AnyCast<int>(nested.GetValue(dial)), 30);
    EXPECT_EQ(surface.changes.log, (Log{"changing Needle.Angle", "changed Needle.Angle 0->30"}));
    EXPECT_TRUE(nested.ShouldSerializeValue(dial));  // through the default of the needle's Angle

    // The held object is read at each use: a replaced needle is the one written.
    auto other = std::make_shared<Needle>();
    dial.SetNeedle(other);
    nested.SetValue(dial, Any(45));
    EXPECT_EQ(other->GetAngle(), 45);
    EXPECT_EQ(needle->GetAngle(), 30);

    // A wrong type fails before anything is told; no held object fails clearly.
    surface.changes.log.clear();
    EXPECT_THROW(nested.SetValue(dial, Any(std::string("7"))), System::InvalidCastException);
    EXPECT_TRUE(surface.changes.log.empty());
    dial.SetNeedle(nullptr);
    EXPECT_THROW(nested.GetValue(dial), System::InvalidOperationException);
    EXPECT_THROW(nested.SetValue(dial, Any(1)), System::InvalidOperationException);
    // A gauge is not a dial, so it is refused as the wrong component. The temporary lives until
    // the end of the statement, long enough for the call.
    EXPECT_THROW(nested.SetValue(*std::make_unique<Gauge>(), Any(1)), System::ArgumentException);
}

}  // namespace

/*
 * Checks the run-time type objects behind TypeOf: their names, kinds, base chain, lookup by name
 * and creation of instances. Several checks compare addresses, because one Type object stands for
 * a type however it is reached, be it by template argument, by name or from a live object. Panel,
 * RoundPanel and Shape supply a registered name and a base; Corner and Padding are plain C++
 * types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/system/Object.h"
#include "platform/system/Type.h"

using System::Object;
using System::Type;
using System::TypeOf;

namespace Orva::Test {

class Panel : public Object {
    ORVA_OBJECT(Panel, Object, "Orva.Test.Panel")
};
class RoundPanel : public Panel {
    ORVA_OBJECT(RoundPanel, Panel, "Orva.Test.RoundPanel")
};
// Abstract because of Draw, which the CreateInstance test relies on. The plus sign in the
// registered name separates an enclosing type from a nested one, and GetName returns the part
// after it.
class Shape : public Object {
    ORVA_OBJECT(Shape, Object, "Orva.Test.Designer+Shape")
public:
    virtual void Draw() = 0;
};
enum class Corner { TopLeft, TopRight };
struct Padding {
    int all = 0;
};

}  // namespace Orva::Test

// Each class declared with ORVA_OBJECT above has its entry here; Corner and Padding have none and
// are still named correctly below.
ORVA_DEFINE_TYPE(Orva::Test::Panel)
ORVA_DEFINE_TYPE(Orva::Test::RoundPanel)
ORVA_DEFINE_TYPE(Orva::Test::Shape)

namespace {

using namespace Orva::Test;

TEST(Type, NamesOfClassesAndValues) {
    struct Case {
        const Type& type;
        const char* fullName;
        const char* name;
    };
    // Built-in types go by their .NET names, so float is System.Single. For the unregistered types
    // the C++ scope turns into a dotted name: Orva::Test::Corner becomes Orva.Test.Corner.
    const Case cases[] = {
        {TypeOf<RoundPanel>(), "Orva.Test.RoundPanel", "RoundPanel"},
        {TypeOf<Shape>(), "Orva.Test.Designer+Shape", "Shape"},
        {TypeOf<Object>(), "System.Object", "Object"},
        {TypeOf<int>(), "System.Int32", "Int32"},
        {TypeOf<bool>(), "System.Boolean", "Boolean"},
        {TypeOf<float>(), "System.Single", "Single"},
        {TypeOf<double>(), "System.Double", "Double"},
        {TypeOf<std::string>(), "System.String", "String"},
        {TypeOf<Corner>(), "Orva.Test.Corner", "Corner"},
        {TypeOf<Padding>(), "Orva.Test.Padding", "Padding"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type.GetFullName(), c.fullName);
        EXPECT_EQ(c.type.GetName(), c.name);
    }
    EXPECT_EQ(TypeOf<RoundPanel>().GetNamespace(), "Orva.Test");
    EXPECT_TRUE(TypeOf<Corner>().IsEnum());
    EXPECT_TRUE(TypeOf<Padding>().IsValueType());
    EXPECT_TRUE(TypeOf<Panel>().IsClass());
}

TEST(Type, IdentityAndReferences) {
    // Const, references, raw pointers and shared_ptr are stripped before the lookup, so they share
    // the Type of what they refer to.
    EXPECT_EQ(&TypeOf<const Padding&>(), &TypeOf<Padding>());
    EXPECT_EQ(&TypeOf<std::shared_ptr<Panel>>(), &TypeOf<Panel>());
    EXPECT_EQ(&TypeOf<Panel*>(), &TypeOf<Panel>());
    EXPECT_FALSE(TypeOf<Panel>() == TypeOf<RoundPanel>());
    EXPECT_EQ(Type::GetType("Orva.Test.RoundPanel"), &TypeOf<RoundPanel>());
    EXPECT_EQ(Type::GetType("Orva.Test.NoSuchType"), nullptr);
}

TEST(Type, RunTimeTypeThroughABasePointer) {
    std::unique_ptr<Panel> p = std::make_unique<RoundPanel>();
    const Object& o = *p;
    // The static type here is Object; the answer comes from the object itself.
    EXPECT_EQ(&o.GetType(), &TypeOf<RoundPanel>());
    EXPECT_EQ(o.ToString(), "Orva.Test.RoundPanel");
}

TEST(Type, Hierarchy) {
    const Type& obj = TypeOf<Object>();
    const Type& panel = TypeOf<Panel>();
    const Type& round = TypeOf<RoundPanel>();
    EXPECT_EQ(round.BaseType(), &panel);
    EXPECT_EQ(panel.BaseType(), &obj);
    EXPECT_EQ(obj.BaseType(), nullptr);
    EXPECT_TRUE(round.IsSubclassOf(obj));
    // IsSubclassOf is strict and excludes the type itself, whereas IsAssignableFrom below includes
    // it.
    EXPECT_FALSE(panel.IsSubclassOf(panel));
    EXPECT_FALSE(panel.IsSubclassOf(round));
    EXPECT_TRUE(panel.IsAssignableFrom(round));
    EXPECT_TRUE(panel.IsAssignableFrom(panel));
    EXPECT_FALSE(round.IsAssignableFrom(panel));
    EXPECT_FALSE(TypeOf<int>().IsAssignableFrom(panel));
    RoundPanel r;
    EXPECT_TRUE(panel.IsInstanceOfType(&r));
    EXPECT_FALSE(panel.IsInstanceOfType(nullptr));
}

TEST(Type, CreateInstance) {
    std::unique_ptr<Object> o = TypeOf<RoundPanel>().CreateInstance();
    // A fatal check, since the next line dereferences the pointer.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(&o->GetType(), &TypeOf<RoundPanel>());
    // A type that cannot be created as an Object gives null instead of an exception; int is the
    // second such case.
    EXPECT_EQ(TypeOf<Shape>().CreateInstance(), nullptr);  // abstract
    EXPECT_TRUE(TypeOf<Shape>().IsAbstract());
    EXPECT_EQ(TypeOf<int>().CreateInstance(), nullptr);
}

}  // namespace

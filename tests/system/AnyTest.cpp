/*
 * Pins down how Any keeps a value together with its type and what AnyCast gives back. Values come
 * out only as the type they went in with, object references convert along the class hierarchy, and
 * an empty Any yields a null reference but no int. Image and Bitmap form one branch below Object
 * and Other an unrelated one, so that casts can succeed, fail or meet a null on either side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/system/Any.h"
#include "platform/system/Exception.h"

using System::Any;
using System::AnyCast;
using System::InvalidCastException;
using System::Object;
using System::TypeOf;

namespace {

struct Image : Object {
    ORVA_OBJECT_INLINE(Image, Object, "Test.Image")
};
struct Bitmap : Image {
    ORVA_OBJECT_INLINE(Bitmap, Image, "Test.Bitmap")
};
struct Other : Object {
    ORVA_OBJECT_INLINE(Other, Object, "Test.Other")
};
// Declares no operator==, which gives the equality table a type whose values cannot be compared.
struct NoEquality {
    int v = 0;
};
enum class Mode { A, B };

TEST(Any, WrongCastsThrowInvalidCastException) {
    struct Case {
        const char* what;
        Any value;
        std::function<void(const Any&)> cast;
    };
    // The target type is a template argument, so each row wraps its cast in a lambda. Values get
    // no numeric conversion: int as long throws too. A null reference keeps its declared type, so
    // a null Image is still refused as Other.
    const Case cases[] = {
        {"int as string", Any(5), [](const Any& a) { AnyCast<std::string>(a); }},
        {"string as int", Any("5"), [](const Any& a) { AnyCast<int>(a); }},
        {"int as long", Any(5), [](const Any& a) { AnyCast<long>(a); }},
        {"enum as int", Any(Mode::B), [](const Any& a) { AnyCast<int>(a); }},
        {"empty as int", Any(), [](const Any& a) { AnyCast<int>(a); }},
        {"image as other", Any(std::make_shared<Image>()), [](const Any& a) { AnyCast<std::shared_ptr<Other>>(a); }},
        {"image as bitmap", Any(std::make_shared<Image>()), [](const Any& a) { AnyCast<std::shared_ptr<Bitmap>>(a); }},
        {"null image as other", Any(std::shared_ptr<Image>()), [](const Any& a) { AnyCast<std::shared_ptr<Other>>(a); }},
        {"raw image as other", Any(static_cast<Image*>(nullptr)), [](const Any& a) { AnyCast<Other*>(a); }},
        {"int as pointer", Any(5), [](const Any& a) { AnyCast<Image*>(a); }},
    };
    for (const Case& c : cases) EXPECT_THROW(c.cast(c.value), InvalidCastException) << c.what;

    try {
        // The first row above already proves that this cast throws; this block looks at the
        // message, which names both types by their full names.
        AnyCast<std::string>(Any(5));
    } catch (const InvalidCastException& e) {
        EXPECT_EQ(e.Message(), "Unable to cast object of type 'System.Int32' to type 'System.String'.");
    }
}

TEST(Any, HoldsValuesWithTheirType) {
    Any i = 42, s = "text", m = Mode::B;
    EXPECT_EQ(AnyCast<int>(i), 42);
    EXPECT_EQ(AnyCast<std::string>(s), "text");  // a literal is stored as std::string
    EXPECT_EQ(AnyCast<Mode>(m), Mode::B);
    EXPECT_EQ(i.GetType().GetFullName(), "System.Int32");
    EXPECT_EQ(&s.GetType(), &TypeOf<std::string>());
    EXPECT_TRUE(m.GetType().IsEnum());
    EXPECT_TRUE(Any().IsEmpty());
    EXPECT_THROW(Any().GetType(), System::NullReferenceException);
}

TEST(Any, ObjectReferencesCastAlongTheHierarchy) {
    auto bmp = std::make_shared<Bitmap>();
    Any a = bmp;
    EXPECT_EQ(AnyCast<std::shared_ptr<Image>>(a), bmp);
    EXPECT_EQ(AnyCast<std::shared_ptr<Bitmap>>(a), bmp);
    EXPECT_EQ(AnyCast<Image*>(a), bmp.get());  // a raw view of a shared reference
    EXPECT_EQ(a.GetObject(), bmp.get());
    // The two owners are bmp and the reference inside a; the pointers returned by the casts above
    // were temporaries and are gone by now.
    EXPECT_EQ(bmp.use_count(), 2);

    Image* asImage = bmp.get();
    Any raw = asImage;
    // The Any was filled from an Image*, yet the object behind it is a Bitmap, so the run-time
    // check lets the downcast through.
    EXPECT_EQ(AnyCast<Bitmap*>(raw), bmp.get());  // checked downcast

    // Null references: a typed null converts within its hierarchy, an empty Any to any reference.
    Any nullImage = std::shared_ptr<Image>();
    EXPECT_TRUE(nullImage.IsNullReference());
    EXPECT_EQ(AnyCast<std::shared_ptr<Bitmap>>(nullImage), nullptr);
    EXPECT_EQ(AnyCast<std::shared_ptr<Other>>(Any()), nullptr);
    EXPECT_EQ(AnyCast<Other*>(Any(nullptr)), nullptr);
}

TEST(Any, Equality) {
    auto img = std::make_shared<Image>();
    struct Case {
        const char* what;
        Any a, b;
        bool equal;
    };
    // The type counts before the value: 3 and 3L are unequal. References compare by object, so a
    // shared and a raw pointer to one Image match while two separate Images do not.
    const Case cases[] = {
        {"same int", Any(3), Any(3), true},
        {"different int", Any(3), Any(4), false},
        {"int and long", Any(3), Any(3L), false},
        {"strings", Any("a"), Any(std::string("a")), true},
        {"both empty", Any(), Any(), true},
        {"empty and value", Any(), Any(0), false},
        {"same object, shared and raw", Any(img), Any(img.get()), true},
        {"different objects", Any(img), Any(std::make_shared<Image>()), false},
        {"type without ==", Any(NoEquality{}), Any(NoEquality{}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.what;
        // Swapped operands check symmetry, and operator== must agree with Equals.
        EXPECT_EQ(c.b == c.a, c.equal) << c.what;
    }
}

TEST(Any, ToStringOfValues) {
    EXPECT_EQ(Any(true).ToString(), "True");
    EXPECT_EQ(Any(12).ToString(), "12");
    EXPECT_EQ(Any("x").ToString(), "x");
    EXPECT_EQ(Any(std::make_shared<Bitmap>()).ToString(), "Test.Bitmap");
    // A typed null prints like an empty Any, while a live object falls back to its registered type
    // name.
    EXPECT_EQ(Any(std::shared_ptr<Bitmap>()).ToString(), "");
    EXPECT_EQ(Any().ToString(), "");
}

}  // namespace

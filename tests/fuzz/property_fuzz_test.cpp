// Property fuzzing: every control class of the program that the class
// predicate takes is created, and every writable property is written through
// its descriptor with extreme and random values (ints at the limits, huge
// and negative sizes, points and paddings, undefined enum values, empty,
// huge and invalid UTF-8 strings, null images), each round followed by
// layout, a form repaint, DrawToBitmap and a few synthetic inputs. A write
// may only fail with a documented argument error; nothing else may throw,
// and the sanitizers must stay quiet; sizes, enum values and value ranges
// keep their invariants.
//
// The seed is fixed. ORVA_PROPERTY_FUZZ_ROUNDS sets the rounds per class
// (default 2, a few seconds in all); ORVA_PROPERTY_FUZZ_SEED another seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/componentmodel/EnumConverter.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/PropertyDescriptorCollection.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/design/DesignerDefaults.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/forms/Application.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Padding.h"
#include "platform/system/Decimal.h"
#include "platform/system/Exception.h"
#include "platform/system/Type.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using System::Any;
using System::Type;
using System::TypeOf;
using System::ComponentModel::EnumInfo;
using System::ComponentModel::EnumRegistry;
using System::ComponentModel::PropertyDescriptor;
using System::ComponentModel::TypeDescriptor;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// The classes under test: the platform's own controls (the forms namespace)
// and the library's (its controls namespace).
bool IsFuzzedClass(const Type& type) {
    // The namespaces are compared as whole names, so a class in a nested namespace, such as one
    // below System.Windows.Forms, is not taken.
    return type.GetNamespace() == "System.Windows.Forms" || type.GetNamespace() == "Orva.Qiv.WinForms";
}

// Properties that the platform documents as refusing to be read or written
// in some states with InvalidOperationException (a list view's TopItem
// outside the Details and List views).
bool RefusesInState(const Type& type, const std::string& property) {
    return type.GetName() == "ListView" && property == "TopItem";
}

// Whether a class refuses undefined enum values at once (the platform's
// properties do); a class that stores them must still paint.
bool RefusesUndefinedEnums(const Type& type) { return type.GetNamespace() == "System.Windows.Forms"; }

// An unset or an empty variable gives the fallback. Text that does not start with a number becomes
// 0 through atoi, and 0 rounds means that no class is exercised.
int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// All draws come from one generator, so a value depends on every draw before it. Adding, removing
// or reordering a draw changes everything that follows, and a seed noted earlier then no longer
// leads to the same failure.
class Values {
public:
    explicit Values(std::uint32_t seed) : rng_(seed) {}

    // Gives 0 to n - 1; a draw of 7 with n = 3 gives 1. For n of 1 or less it returns 0 without
    // drawing, which also keeps the modulo away from zero. Plain modulo is used because the
    // standard fixes the output of mt19937 but not that of its distributions.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    bool Coin() { return Below(2) == 0; }

    // Three sources with about equal shares: any 32-bit pattern, a small number from -50 to 349
    // that a real program might use, and a listed extreme. Small values matter because they get
    // past range checks and reach the layout and paint code.
    int Int() {
        static const int extremes[] = {INT_MIN, INT_MIN + 1, -100000, -1, 0, 1, 2, 100, (1 << 24), (1 << 24) + 1,
                                       INT_MAX - 1, INT_MAX};
        if (Below(3) == 0) return static_cast<int>(rng_());
        if (Coin()) return Below(400) - 50;
        return extremes[Below(static_cast<int>(std::size(extremes)))];
    }
    // Half of the draws are ordinary values from -100.00 to 100.00 in steps of 0.01. The extremes
    // include both zeros, both infinities and NaN. 3.4e38 is just below the largest float, so it
    // stays finite when For narrows it for a float property.
    double Real() {
        static const double extremes[] = {0.0, -0.0, 1e-30, -1.0, 0.5, 1e9, -1e9, 3.4e38, -3.4e38,
                                          INFINITY, -INFINITY, NAN};
        if (Coin()) return (Below(20001) - 10000) / 100.0;
        return extremes[Below(static_cast<int>(std::size(extremes)))];
    }
    std::string Text() {
        switch (Below(8)) {
            case 0: return "";
            case 1: return std::string(Coin() ? 3000 : 20000, 'W');  // one long unbroken word
            case 2: return "\xff\xfe\xc3(\xe2\x82 bad \xf0\x9f utf-8";
            case 3: return std::string("nul\0inside", 10);
            // The length has to be given: 3 letters, the zero character and 6 more letters make
            // 10. Without it the string would end at the zero character and hold only "nul".
            case 4: return "line one\nline two\r\n\tthird &mnemonic &&";
            case 5: {
                std::string s;
                // Puts a space at index 0 and at every seventh index after it, so the text is made
                // of six-letter words, the first being "bcdefg". It can wrap, unlike the single
                // long word above.
                for (int i = 0; i < 300; ++i) s += (i % 7 == 0) ? ' ' : static_cast<char>('a' + i % 26);
                return s;
            }
            default: return "Fuzz " + std::to_string(Int());
        }
    }
    Color AnyColor() {
        if (Below(4) == 0) return Color::Transparent;
        // Alpha is random as well, so most of these colours are partly transparent and go through
        // blending.
        return Color::FromArgb(static_cast<int>(rng_() & 0xFF), static_cast<int>(rng_() & 0xFF),
                               static_cast<int>(rng_() & 0xFF), static_cast<int>(rng_() & 0xFF));
    }
    Size AnySize() {
        // The ordinary half runs from -20 to 579 wide and from -20 to 379 high, so slightly
        // negative sizes turn up often and not only among the extremes.
        if (Coin()) return Size(Below(600) - 20, Below(400) - 20);
        return Size(Int(), Int());
    }
    Point AnyPoint() {
        if (Coin()) return Point(Below(600) - 100, Below(400) - 100);
        return Point(Int(), Int());
    }

    // A value for a property of `type`, or an empty Any for a type this test
    // does not make.
    Any For(const Type& type, const Any& current) {
        if (type == TypeOf<int>()) return Int();
        if (type == TypeOf<bool>()) return Coin();
        if (type == TypeOf<float>()) return static_cast<float>(Real());
        if (type == TypeOf<double>()) return Real();
        if (type == TypeOf<std::string>()) return Text();
        if (type == TypeOf<Color>()) return AnyColor();
        if (type == TypeOf<Size>()) return AnySize();
        if (type == TypeOf<Point>()) return AnyPoint();
        if (type == TypeOf<Rectangle>()) return Rectangle(AnyPoint(), AnySize());
        if (type == TypeOf<Padding>())
            return Coin() ? Padding(Int()) : Padding(Int(), Below(50) - 10, Int(), Below(50) - 10);
        if (type == TypeOf<System::Decimal>()) {
            // Parsed from text because a floating-point literal would round the 29-digit limits.
            static const char* texts[] = {"0", "-1", "0.5", "100", "79228162514264337593543950335",
                                          "-79228162514264337593543950335", "0.0000000000000000000000000001"};
            return System::Decimal::Parse(texts[Below(static_cast<int>(std::size(texts)))]);
        }
        // Bitmap properties also get a shared_ptr to the base Image, and the null image is a typed
        // null pointer. That differs from the empty Any, which stands for "no value made" and
        // would be skipped by Round.
        if (type == TypeOf<System::Drawing::Image>() || type == TypeOf<System::Drawing::Bitmap>()) {
            using Image = System::Drawing::Image;
            switch (Below(3)) {
                case 0: return std::shared_ptr<Image>();
                case 1: return std::shared_ptr<Image>(std::make_shared<System::Drawing::Bitmap>(1, 1));
                default:
                    return std::shared_ptr<Image>(std::make_shared<System::Drawing::Bitmap>(Below(3000) + 1, Below(40) + 1));
            }
        }
        if (type == TypeOf<System::Drawing::Font>()) {
            static const float sizes[] = {0.1f, 1.0f, 9.0f, 72.0f, 1000.0f};
            return System::Drawing::Font("Segoe UI", sizes[Below(static_cast<int>(std::size(sizes)))]);
        }
        // For a property of type Any the empty Any is a real value, so Round lets it through for
        // this type alone. One draw in four writes the current value back unchanged.
        if (type == TypeOf<Any>()) {
            switch (Below(4)) {
                case 0: return Any();
                case 1: return Any(Text());
                case 2: return Any(Int());
                default: return current;
            }
        }
        if (type.IsEnum()) {
            const EnumInfo* info = EnumRegistry::Find(type);
            // An enum without registered names or without a conversion from numbers cannot be
            // built here, so its properties are skipped.
            if (!info || !info->fromNumber) return {};
            if (!info->names.empty() && Coin()) return info->fromNumber(info->names[Below(static_cast<int>(info->names.size()))].first);
            // These numbers are only likely to be undefined; an enum may well have a member of -1.
            // Whether the stored result is acceptable is left to IsDefinedEnumValue.
            static const std::int64_t undefined[] = {-1, 99, INT_MIN, INT_MAX, 0x100, 0x7FFF0000};
            return info->fromNumber(undefined[Below(static_cast<int>(std::size(undefined)))]);
        }
        return {};
    }

private:
    std::mt19937 rng_;
};

// True when `value` is a member of the enum (for flags, a combination of members).
bool IsDefinedEnumValue(const EnumInfo& info, const Any& value) {
    // Without names there is nothing to judge by, so any value passes.
    if (info.names.empty()) return true;
    const std::int64_t n = info.toNumber(value);
    if (!info.flags) {
        for (const auto& [v, name] : info.names)
            if (v == n) return true;
        return false;
    }
    // Joins the bits of all members and refuses a value with a bit outside them. With members 1, 2
    // and 4 the mask is 7: 5 passes, 8 does not, and 0 passes even if no member has that value.
    std::int64_t all = 0;
    for (const auto& [v, name] : info.names) all |= v;
    return (n & ~all) == 0;
}

class PropertyFuzz : public Orva::Test::FormsFixture {
protected:
    // Creating an instance is the last condition, so it is tried only on concrete control classes
    // that are under test. The instance is dropped at once; Round makes its own.
    static std::vector<const Type*> Classes() {
        std::vector<const Type*> out;
        for (const Type* t : Type::GetTypes())
            if (t->IsClass() && !t->IsAbstract() && Control::StaticType().IsAssignableFrom(*t) && IsFuzzedClass(*t) &&
                t->CreateInstance())  // classes without a default constructor are bases only
                out.push_back(t);
        return out;
    }

    // One round on a fresh control of `type`.
    void Round(const Type& type, Values& values, int round) {
        std::unique_ptr<System::Object> made = type.CreateInstance();
        ASSERT_TRUE(made) << type.GetFullName() << " has no default constructor";
        std::unique_ptr<Control> owned(dynamic_cast<Control*>(made.release()));
        ASSERT_TRUE(owned);
        // A form cannot be a child of the host, so it stays in keepTop and is shown by itself,
        // while any other control moves into the host. `control` points to the object in both
        // cases, and the owner lives until the round ends.
        const bool topLevel = dynamic_cast<Form*>(owned.get()) != nullptr;

        auto host = std::make_unique<Form>();
        host->SetClientSize(Size(320, 240));
        Control* control = owned.get();
        std::unique_ptr<Control> keepTop;
        if (topLevel) {
            keepTop = std::move(owned);
        } else {
            control = host->Controls().Add(std::move(owned));
        }
        host->Show();
        if (topLevel) static_cast<Form*>(control)->Show();
        Pump();

        auto props = TypeDescriptor::GetProperties(*control);
        std::vector<PropertyDescriptor*> writable;
        for (std::size_t i = 0; i < props.Count(); ++i)
            if (!props[i]->IsReadOnly()) writable.push_back(props[i]);

        // 6 to 15 writes, each to a property picked at random with repeats. One round therefore
        // leaves many properties untouched, and a pick that is skipped below still uses up a
        // write. More rounds give wider coverage.
        const int writes = 6 + values.Below(10);
        for (int w = 0; w < writes && !writable.empty(); ++w) {
            PropertyDescriptor* p = writable[values.Below(static_cast<int>(writable.size()))];
            const std::string where = type.GetName() + "." + p->GetName() + " (round " + std::to_string(round) + ")";
            if (p->GetName() == "Visible" || p->GetName() == "Parent") continue;  // keep the control in the test
            // Reading is part of the test: a getter that throws InvalidOperationException is
            // excused only for the property named in RefusesInState, and otherwise the exception
            // goes on and fails the test.
            Any current;
            try {
                current = p->GetValue(*control);
            } catch (const System::InvalidOperationException&) {
                if (RefusesInState(type, p->GetName())) continue;
                throw;
            }
            Any value = values.For(p->GetPropertyType(), current);
            // Empty means that For makes no value of this type. Writing it anyway would test the
            // descriptor's handling of a wrong type and not the control.
            if (value.IsEmpty() && p->GetPropertyType() != TypeOf<Any>()) continue;
            try {
                p->SetValue(*control, value);
            } catch (const System::ArgumentException&) {
                // A documented argument error: the value is refused, nothing changes.
            } catch (const System::InvalidOperationException& e) {
                // The value is cut to 80 characters because a text may be 20000 characters long
                // and would bury the message.
                if (!RefusesInState(type, p->GetName()))
                    ADD_FAILURE() << where << " = " << value.ToString().substr(0, 80) << " threw " << e.what();
            } catch (const std::exception& e) {
                ADD_FAILURE() << where << " = " << value.ToString().substr(0, 80) << " threw " << e.what();
            }
            // Runs after every write, refused ones included, so `where` names the write after
            // which an invariant first broke. The round then stops, since later failures would
            // mostly be consequences of that one.
            CheckInvariants(*control, type, where);
            if (::testing::Test::HasFailure()) return;
        }
        Exercise(*host, *control, values, type.GetName());
        if (topLevel) static_cast<Form*>(control)->Close();
        host->Close();
        Pump();
    }

    static void CheckInvariants(Control& c, const Type& type, const std::string& where) {
        const Rectangle b = c.GetBounds();
        EXPECT_GE(b.Width, 0) << where;
        EXPECT_GE(b.Height, 0) << where;
        // Sizes up to INT_MAX are written, so this holds only if the setters limit them to the
        // platform's largest extent.
        EXPECT_LE(b.Width, Control::GetMaxExtent()) << where;
        EXPECT_LE(b.Height, Control::GetMaxExtent()) << where;
        const Size client = c.GetClientSize();
        EXPECT_TRUE(client.Width >= 0 && client.Height >= 0 && client.Width <= b.Width && client.Height <= b.Height)
            << where << ": client " << client.ToString() << " in " << b.ToString();
        auto props = TypeDescriptor::GetProperties(c);
        if (RefusesUndefinedEnums(type)) {
            for (std::size_t i = 0; i < props.Count(); ++i) {
                const PropertyDescriptor* p = props[i];
                if (!p->GetPropertyType().IsEnum()) continue;
                const EnumInfo* info = EnumRegistry::Find(p->GetPropertyType());
                // An enum that is not registered has no numbers to compare and is passed over.
                if (info && info->toNumber) {
                    EXPECT_TRUE(IsDefinedEnumValue(*info, p->GetValue(c)))
                        << where << ": " << p->GetName() << " holds " << p->GetValue(c).ToString();
                }
            }
        }
        // Value within Minimum..Maximum, where a class has the three.
        PropertyDescriptor* value = props["Value"];
        PropertyDescriptor* minimum = props["Minimum"];
        PropertyDescriptor* maximum = props["Maximum"];
        // Writing any one of the three can break the order, for example a Minimum above the
        // present Value, so the control has to adjust the others. Only int and Decimal are
        // compared; a class whose three properties have other or mixed types is not checked.
        if (value && minimum && maximum) {
            const Any v = value->GetValue(c), lo = minimum->GetValue(c), hi = maximum->GetValue(c);
            if (v.Is<int>() && lo.Is<int>() && hi.Is<int>()) {
                EXPECT_LE(System::AnyCast<int>(lo), System::AnyCast<int>(v)) << where;
                EXPECT_LE(System::AnyCast<int>(v), System::AnyCast<int>(hi)) << where;
            } else if (v.Is<System::Decimal>() && lo.Is<System::Decimal>() && hi.Is<System::Decimal>()) {
                EXPECT_TRUE(System::AnyCast<System::Decimal>(lo) <= System::AnyCast<System::Decimal>(v)) << where;
                EXPECT_TRUE(System::AnyCast<System::Decimal>(v) <= System::AnyCast<System::Decimal>(hi)) << where;
            }
        }
    }

    // Layout, repaint, DrawToBitmap and a few inputs; none may throw.
    void Exercise(Form& host, Control& c, Values& values, const std::string& name) {
        try {
            host.PerformLayout();
            c.PerformLayout();
            host.Invalidate(true);
            c.Invalidate();
            Pump(16);
            // A control may be 0 or many thousands of pixels wide. The bitmap is held to 1..512 on
            // each side, so it is never empty and stays small however large the control is.
            System::Drawing::Bitmap bmp(std::clamp(c.GetWidth(), 1, 512), std::clamp(c.GetHeight(), 1, 512));
            c.DrawToBitmap(bmp, Rectangle(0, 0, bmp.GetWidth(), bmp.GetHeight()));
            InputDriver input(host);
            // Added in 64 bits because Left may be near INT_MAX: 2147483647 plus half of a width
            // of 200 would overflow an int, but here it is clamped to 319. The point always falls
            // within the host's 320 x 240 client area, so for a control far outside it the click
            // lands elsewhere on the host.
            const Point centre(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{c.GetLeft()} + c.GetWidth() / 2, 0, 319)),
                               static_cast<int>(std::clamp<std::int64_t>(std::int64_t{c.GetTop()} + c.GetHeight() / 2, 0, 239)));
            input.MoveTo(centre);
            input.Click();
            input.Wheel(values.Coin() ? 3 : -3);
            input.KeyDown(Keys::Down);
            input.KeyUp(Keys::Down);
            input.KeyDown(Keys::A, "a");
            input.KeyUp(Keys::A);
            input.DoubleClick(Point(values.Below(320), values.Below(240)));
            // Long enough for timers and animations started by the input to run while the try
            // block can still report what they throw.
            Pump(600);
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << ": layout, paint or input threw " << e.what();
        }
    }
};

TEST_F(PropertyFuzz, EveryWritablePropertyHoldsUnderExtremeValues) {
    // Has to come before the first value is made, because For and the invariant checks look enums
    // up in the registry and skip those they do not find.
    System::ComponentModel::Design::DesignerDefaults::Ensure();  // enum names and converters
    const std::vector<const Type*> classes = Classes();
    // Without this lower limit an empty or half-filled registry would leave the loop little to do,
    // and the test would pass having proved nothing.
    ASSERT_GE(classes.size(), 10u) << "the type registry lists too few control classes";
    std::string names;
    for (const Type* t : classes) names += (names.empty() ? "" : " ") + t->GetName();
    RecordProperty("classes", names);
    // The same generator runs through all classes and rounds, so each round gets new values. A
    // failure in a late class comes back only when the run is repeated from the start with the
    // same seed and the same classes.
    Values values(static_cast<std::uint32_t>(EnvInt("ORVA_PROPERTY_FUZZ_SEED", 20241231)));
    const int rounds = EnvInt("ORVA_PROPERTY_FUZZ_ROUNDS", 2);
    for (int round = 0; round < rounds; ++round) {
        for (const Type* type : classes) {
            SCOPED_TRACE(type->GetFullName());
            Round(*type, values, round);
            // An ASSERT inside Round leaves only Round, so the failure has to be looked up here to
            // end the whole run at the first broken class.
            if (HasFailure()) return;
        }
    }
}

}  // namespace

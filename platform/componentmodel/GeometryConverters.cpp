/*
 * Converts the small geometry values to and from comma-separated text and rebuilds them from named
 * members, with one shared algorithm driven by a shape. Each constructor near the end supplies
 * just that shape: member names, an integer or floating flag, and two lambdas that turn a value
 * into a vector of doubles and back. Text, named members and typed values all meet in that vector,
 * whose order is the order of the names. The shape is set at construction and only read by the
 * methods here.
 */
#include "platform/componentmodel/GeometryConverters.h"

#include <cmath>

#include "platform/componentmodel/ConverterText.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/SizeF.h"

namespace System::ComponentModel {

ORVA_DEFINE_TYPE(SizeConverter)
ORVA_DEFINE_TYPE(SizeFConverter)
ORVA_DEFINE_TYPE(PointConverter)
ORVA_DEFINE_TYPE(PointFConverter)
ORVA_DEFINE_TYPE(RectangleConverter)

namespace {

// A member value given to CreateInstance as any built-in number.
double NumberOf(const System::Any& v, const std::string& member) {
    // A value of none of these five types, such as a string holding digits, reaches the throw.
    if (auto* i = System::AnyCastPtr<int>(v)) return *i;
    if (auto* f = System::AnyCastPtr<float>(v)) return *f;
    if (auto* d = System::AnyCastPtr<double>(v)) return *d;
    if (auto* l = System::AnyCastPtr<long>(v)) return static_cast<double>(*l);
    if (auto* ll = System::AnyCastPtr<long long>(v)) return static_cast<double>(*ll);
    throw System::ArgumentException("The value of '" + member + "' is not a number.", "propertyValues");
}

// The cast drops the fraction and is undefined for a double outside the int range, so the value
// must be checked before. ConvertFrom passes doubles made from ints, and CreateInstance tests the
// range first.
int I(double v) { return static_cast<int>(v); }
float F(double v) { return static_cast<float>(v); }

}  // namespace

bool NumberListConverter::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return sourceType == System::TypeOf<std::string>() || TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any NumberListConverter::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    const std::string* text = System::AnyCastPtr<std::string>(value);
    if (!text) return TypeConverter::ConvertFrom(context, value);
    std::string s = detail::Trim(*text);
    if (s.empty()) return shape_.fromParts(std::vector<double>(shape_.members.size(), 0.0));
    std::vector<std::string> parts = detail::SplitList(s);
    // The fromParts lambdas index the vector without a bounds check, so the count must match here.
    // For a Size, "10, 20, 30" gives three parts against two members and throws.
    if (parts.size() != shape_.members.size()) detail::ThrowInvalidText(*text, shape_.type->GetName());
    std::vector<double> numbers;
    numbers.reserve(parts.size());
    for (const std::string& part : parts) {
        // Each part is parsed as the member's own type, not as a double, so a part that type
        // cannot hold is refused here. Widening the result to double loses nothing for a float or
        // a 32-bit int.
        if (shape_.floating) {
            float f = 0;
            if (!detail::ReadNumber(part, f)) detail::ThrowInvalidText(*text, shape_.type->GetName());
            numbers.push_back(f);
        } else {
            int n = 0;
            if (!detail::ReadNumber(part, n)) detail::ThrowInvalidText(*text, shape_.type->GetName());
            numbers.push_back(n);
        }
    }
    return shape_.fromParts(numbers);
}

System::Any NumberListConverter::ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                           const System::Type& destinationType) const {
    // The type is compared by address with the shape's, so a value of another type goes to the
    // base class instead of making toParts throw.
    if (destinationType == System::TypeOf<std::string>() && value.TryGetType() == shape_.type) {
        std::string text;
        for (double part : shape_.toParts(value)) {
            if (!text.empty()) text += ", ";
            // Narrowing restores the member's exact float. Left as a double, 0.1f would be
            // 0.10000000149011612.
            text += shape_.floating ? detail::FloatText(static_cast<float>(part)) : std::to_string(I(part));
        }
        return System::Any(text);
    }
    return TypeConverter::ConvertTo(context, value, destinationType);
}

bool NumberListConverter::GetCreateInstanceSupported(ITypeDescriptorContext*) const { return true; }

System::Any NumberListConverter::CreateInstance(
    ITypeDescriptorContext*, const std::vector<std::pair<std::string, System::Any>>& propertyValues) const {
    std::vector<double> parts(shape_.members.size(), 0.0);
    // Names match case-sensitively, and a name that is no member is ignored: "width" leaves Width
    // at 0. When a name is given twice, the later value wins.
    for (const auto& [name, v] : propertyValues)
        for (std::size_t i = 0; i < shape_.members.size(); ++i)
            if (shape_.members[i] == name) parts[i] = NumberOf(v, name);
    if (!shape_.floating)
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // The negated form also refuses NaN, for which both comparisons are false. The upper
            // bound is exclusive and the test runs before truncation, so 2147483647.9 passes and
            // becomes 2147483647, while 2147483648 throws.
            if (!(parts[i] >= -2147483648.0 && parts[i] < 2147483648.0))
                throw System::ArgumentOutOfRangeException(shape_.members[i], "The value does not fit the member.");
            parts[i] = std::trunc(parts[i]);
        }
    return shape_.fromParts(parts);
}

using System::Drawing::Point;
using System::Drawing::PointF;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::SizeF;

// The order of the names fixes the meaning of the indexes: "Width" is first, so both lambdas must
// keep the width at index 0. The double(...) casts are required because an int variable in a
// braced list of doubles is a narrowing conversion.
SizeConverter::SizeConverter()
    : NumberListConverter(NumberListShape::Make<Size>(
          {"Width", "Height"}, false, [](const Size& v) { return std::vector<double>{double(v.Width), double(v.Height)}; },
          [](const std::vector<double>& p) { return Size(I(p[0]), I(p[1])); })) {}

SizeFConverter::SizeFConverter()
    : NumberListConverter(NumberListShape::Make<SizeF>(
          {"Width", "Height"}, true, [](const SizeF& v) { return std::vector<double>{v.Width, v.Height}; },
          [](const std::vector<double>& p) { return SizeF(F(p[0]), F(p[1])); })) {}

PointConverter::PointConverter()
    : NumberListConverter(NumberListShape::Make<Point>(
          {"X", "Y"}, false, [](const Point& v) { return std::vector<double>{double(v.X), double(v.Y)}; },
          [](const std::vector<double>& p) { return Point(I(p[0]), I(p[1])); })) {}

PointFConverter::PointFConverter()
    : NumberListConverter(NumberListShape::Make<PointF>(
          {"X", "Y"}, true, [](const PointF& v) { return std::vector<double>{v.X, v.Y}; },
          [](const std::vector<double>& p) { return PointF(F(p[0]), F(p[1])); })) {}

// "1, 2, 30, 40" reads as X 1, Y 2, Width 30 and Height 40.
RectangleConverter::RectangleConverter()
    : NumberListConverter(NumberListShape::Make<Rectangle>(
          {"X", "Y", "Width", "Height"}, false,
          [](const Rectangle& v) { return std::vector<double>{double(v.X), double(v.Y), double(v.Width), double(v.Height)}; },
          [](const std::vector<double>& p) { return Rectangle(I(p[0]), I(p[1]), I(p[2]), I(p[3])); })) {}

}  // namespace System::ComponentModel

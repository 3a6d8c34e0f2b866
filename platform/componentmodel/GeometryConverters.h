#pragma once
// Converters of the small geometry values, each a list of numbers separated
// by ", " in member order:
//   Size "Width, Height", SizeF "1.5, 2", Point "X, Y", PointF, Rectangle
//   "X, Y, Width, Height" (and, in the forms layer's design support, Padding
//   "Left, Top, Right, Bottom").
// Reading accepts any spacing around the commas; a text with the wrong count
// of numbers, or with a part that is not a number of the member type, throws
// ArgumentException naming the text. An empty text reads as the empty value
// (Size::Empty, Point::Empty, ...). Each converter also rebuilds the value
// from its members (CreateInstance with "Width"/"Height", "X"/"Y", ...; a
// member that is not given is 0).
#include <functional>
#include <string>
#include <vector>

#include "platform/componentmodel/TypeConverter.h"

namespace System::ComponentModel {

// What a number-list converter needs to know of its value type.
struct NumberListShape {
    const System::Type* type = nullptr;
    // Member names in text order.
    std::vector<std::string> members;
    // Whether the members are floating-point (else integers).
    bool floating = false;
    // The members of a value of the type (InvalidCastException for another type).
    std::function<std::vector<double>(const System::Any&)> toParts;
    // A value from its members, one per name.
    std::function<System::Any(const std::vector<double>&)> fromParts;

    template <class T>
    static NumberListShape Make(std::vector<std::string> members, bool floating,
                                std::vector<double> (*toParts)(const T&), T (*fromParts)(const std::vector<double>&)) {
        NumberListShape s;
        s.type = &System::TypeOf<T>();
        s.members = std::move(members);
        s.floating = floating;
        s.toParts = [toParts](const System::Any& a) { return toParts(System::AnyCast<T>(a)); };
        s.fromParts = [fromParts](const std::vector<double>& p) { return System::Any(fromParts(p)); };
        return s;
    }
};

// The shared implementation; each value type's converter gives its shape.
class NumberListConverter : public TypeConverter {
public:
    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;
    using TypeConverter::ConvertTo;
    bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const override;
    System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const override;
    System::Any ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                          const System::Type& destinationType) const override;
    bool GetCreateInstanceSupported(ITypeDescriptorContext* context) const override;
    System::Any CreateInstance(ITypeDescriptorContext* context,
                               const std::vector<std::pair<std::string, System::Any>>& propertyValues) const override;

    const NumberListShape& GetShape() const noexcept { return shape_; }

protected:
    explicit NumberListConverter(NumberListShape shape) : shape_(std::move(shape)) {}

private:
    NumberListShape shape_;
};

class SizeConverter : public NumberListConverter {
    ORVA_OBJECT(SizeConverter, TypeConverter, "System.Drawing.SizeConverter")
public:
    SizeConverter();
};
class SizeFConverter : public NumberListConverter {
    ORVA_OBJECT(SizeFConverter, TypeConverter, "System.Drawing.SizeFConverter")
public:
    SizeFConverter();
};
class PointConverter : public NumberListConverter {
    ORVA_OBJECT(PointConverter, TypeConverter, "System.Drawing.PointConverter")
public:
    PointConverter();
};
class PointFConverter : public NumberListConverter {
    ORVA_OBJECT(PointFConverter, TypeConverter, "System.Drawing.PointFConverter")
public:
    PointFConverter();
};
class RectangleConverter : public NumberListConverter {
    ORVA_OBJECT(RectangleConverter, TypeConverter, "System.Drawing.RectangleConverter")
public:
    RectangleConverter();
};

}  // namespace System::ComponentModel

#pragma once
// The value model of an up-down control: a decimal value kept between a
// minimum and a maximum, stepped by an increment and shown with a number of
// decimal places. NumericUpDown and the library's own up-down control share
// it, so both follow the same rules:
//  - SetValue outside [Minimum, Maximum] throws ArgumentOutOfRangeException
//    and changes nothing;
//  - SetMinimum above Maximum raises Maximum to it (SetMaximum below Minimum
//    lowers Minimum), and the value is pulled into the new range;
//  - SetIncrement below 0 and SetDecimalPlaces outside 0..99 throw
//    ArgumentOutOfRangeException;
//  - Up and Down step by the increment and stop at the ends.
// Each setter reports whether the value changed, so that the control raises
// ValueChanged once.
#include <string>

#include "platform/system/Decimal.h"

namespace System::Windows::Forms::Detail {

class DecimalRange {
public:
    const System::Decimal& GetValue() const noexcept { return value_; }
    const System::Decimal& GetMinimum() const noexcept { return minimum_; }
    const System::Decimal& GetMaximum() const noexcept { return maximum_; }
    const System::Decimal& GetIncrement() const noexcept { return increment_; }
    int GetDecimalPlaces() const noexcept { return decimalPlaces_; }

    bool SetValue(const System::Decimal& value);
    bool SetMinimum(const System::Decimal& value);
    bool SetMaximum(const System::Decimal& value);
    void SetIncrement(const System::Decimal& value);
    void SetDecimalPlaces(int value);
    bool Up();
    bool Down();

    // The value clamped into the range.
    System::Decimal Constrain(const System::Decimal& value) const;
    // The value with exactly DecimalPlaces digits after the point
    // (rounded half away from zero): "12.50".
    std::string Format(const System::Decimal& value) const;
    std::string Format() const { return Format(value_); }
    // Reads a typed text: a number within the range becomes the value, a
    // number outside it the nearest end; anything else changes nothing.
    bool Parse(const std::string& text);

private:
    bool Store(const System::Decimal& value);

    System::Decimal value_{0};
    System::Decimal minimum_{0};
    System::Decimal maximum_{100};
    System::Decimal increment_{1};
    int decimalPlaces_ = 0;
};

}  // namespace System::Windows::Forms::Detail

/*
 * Keeps a decimal value inside a movable range. Each change of the value ends in Store, which
 * reports whether anything differed. The range setters, the steps and parsed text are clamped
 * through Constrain first, while SetValue throws instead of clamping. Format only reads the state.
 */
#include "platform/forms/Detail/DecimalRange.h"

#include <algorithm>

#include "platform/system/Exception.h"

namespace System::Windows::Forms::Detail {

using System::Decimal;

// Makes no range check: callers pass a value already tested or clamped.
bool DecimalRange::Store(const Decimal& value) {
    if (value == value_) return false;
    value_ = value;
    return true;
}

bool DecimalRange::SetValue(const Decimal& value) {
    if (value < minimum_ || value > maximum_)
        throw ArgumentOutOfRangeException("Value", "Value of '" + value.ToString() +
                                                       "' is not valid for 'Value'. 'Value' should be between "
                                                       "'Minimum' and 'Maximum'.");
    return Store(value);
}

bool DecimalRange::SetMinimum(const Decimal& value) {
    minimum_ = value;
    // The range is mended before the value is clamped, so Constrain never sees a minimum above the
    // maximum. With 0..100 and value 50, SetMinimum(150) gives 150..150 and value 150.
    if (minimum_ > maximum_) maximum_ = minimum_;
    return Store(Constrain(value_));
}

bool DecimalRange::SetMaximum(const Decimal& value) {
    maximum_ = value;
    if (maximum_ < minimum_) minimum_ = maximum_;
    return Store(Constrain(value_));
}

// Zero is accepted; Up and Down then leave the value alone and return false.
void DecimalRange::SetIncrement(const Decimal& value) {
    if (value < Decimal(0))
        throw ArgumentOutOfRangeException("Increment", "Value of '" + value.ToString() +
                                                           "' is not valid for 'Increment'. 'Increment' must be "
                                                           "greater than or equal to 0.");
    increment_ = value;
}

void DecimalRange::SetDecimalPlaces(int value) {
    if (value < 0 || value > 99)
        throw ArgumentOutOfRangeException("DecimalPlaces", "Value of '" + std::to_string(value) +
                                                               "' is not valid for 'DecimalPlaces'. 'DecimalPlaces' "
                                                               "should be between 0 and 99.");
    decimalPlaces_ = value;
}

Decimal DecimalRange::Constrain(const Decimal& value) const {
    if (value < minimum_) return minimum_;
    if (value > maximum_) return maximum_;
    return value;
}

bool DecimalRange::Up() {
    // Past the maximum (or an overflow of the decimal) stops at the maximum.
    Decimal next = maximum_;
    // With value 95, increment 10 and maximum 100, the sum 105 is clamped to 100; the next Up
    // returns false.
    try {
        next = value_ + increment_;
    } catch (const System::Exception&) {
    }
    return Store(Constrain(next));
}

bool DecimalRange::Down() {
    Decimal next = minimum_;
    try {
        next = value_ - increment_;
    } catch (const System::Exception&) {
    }
    return Store(Constrain(next));
}

std::string DecimalRange::Format(const Decimal& value) const {
    // Rounding goes no further than the decimal's own scale; places beyond that are filled with
    // zeros below.
    const int places = std::min(decimalPlaces_, Decimal::MaxScale);
    std::string text = Decimal::RoundAwayFromZero(value, places).ToString();
    std::size_t point = text.find('.');
    int have = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    if (have > places) {
        // A scale above the places (never after rounding, kept for safety).
        text.erase(point + 1 + static_cast<std::size_t>(places));
        have = places;
    }
    if (decimalPlaces_ > 0 && point == std::string::npos) text += '.';
    // The count cannot be negative, since have is at most places. With two places "12.5" gains one
    // zero, and "5" becomes "5." and then "5.00".
    text.append(static_cast<std::size_t>(decimalPlaces_ - have), '0');
    if (decimalPlaces_ == 0 && !text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// False means that the value did not change: the text was unreadable, or it gave the value already
// held.
bool DecimalRange::Parse(const std::string& text) {
    Decimal parsed;
    if (!Decimal::TryParse(text, parsed)) return false;
    return Store(Constrain(parsed));
}

}  // namespace System::Windows::Forms::Detail

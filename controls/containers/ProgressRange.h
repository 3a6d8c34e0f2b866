#pragma once
// The value model that the progress indicators share: Minimum, Maximum and
// Value with 0 <= Minimum <= Value <= Maximum, and what is derived from
// them (the share of the range shown, the percentage and its text).
//
// SetMaximum, SetMinimum and SetValue compare the new value with the stored
// one before any clamping: an equal value changes nothing and they return
// false; otherwise they clamp, store and return true, and the control raises
// that property's event, even when clamping left the stored value as it was.
// Moving one bound may move the other bound and the value, without their
// events. SetValueClamped is the other order (clamp, then compare), for a
// control whose repeated out-of-range values raise no event.
//
// An empty range (Maximum equal to Minimum) has no fraction: it counts as
// full exactly when Value is above 0, and never divides by zero.
#include <string>

#include "foundation/Enums/ProgressBarTextMode.h"

namespace Orva::Qiv::WinForms {

class ProgressRange {
public:
    ProgressRange() = default;
    ProgressRange(int minimum, int maximum, int value) : Minimum_(minimum), Maximum_(maximum), Value_(value) {}

    int GetMinimum() const { return Minimum_; }
    int GetMaximum() const { return Maximum_; }
    int GetValue() const { return Value_; }

    // Below 0 becomes 0; a Minimum above it and a Value above it follow.
    bool SetMaximum(int value);
    // Below 0 becomes 0; a Maximum below it and a Value below it follow.
    bool SetMinimum(int value);
    // Clamped into Minimum..Maximum.
    bool SetValue(int value);
    // Clamped into Minimum..Maximum first; true only when that changed the
    // stored value.
    bool SetValueClamped(int value);

    // Value + step (or - step) computed in 64 bits; throws
    // System::OverflowException when the result leaves the int range.
    static int CheckedSum(int value, long long step);

    // 1 - (Maximum - Value) / Maximum: Value / Maximum, Minimum taking no
    // part; 0 when Maximum is 0.
    double TotalValue() const;
    double TotalPercent() const { return TotalValue() * 100.0; }
    // "<percent>%", the percentage rounded half to even: 33 of 100 is "33%".
    std::string PercentText() const;
    // (Value - Minimum) / (Maximum - Minimum) in single precision.
    float Fraction() const;
    // length * (Value - Minimum) / (Maximum - Minimum) in single precision,
    // multiplied before it is divided.
    float Scaled(float length) const;
    // What a text mode shows: the percentage text, Value in decimal digits,
    // or the custom text.
    std::string Text(Enums::ProgressBarTextMode mode, const std::string& custom) const;

private:
    int Minimum_ = 0;
    int Maximum_ = 100;
    int Value_ = 0;
};

}  // namespace Orva::Qiv::WinForms

#pragma once
// Number formatting and rounding shared by the value types.
#include <string>

namespace System::Drawing::Detail {

// The shortest text that reads back as the same float ("1.5", "0.1", "1E+10").
std::string FloatToString(float v);
// Rounds to the nearest integer, halves to even.
int RoundHalfEven(double v);

}  // namespace System::Drawing::Detail

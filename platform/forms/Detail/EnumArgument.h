#pragma once
// The check that the forms setters make on an enumeration argument: a value
// outside the declared members throws ArgumentOutOfRangeException naming the
// parameter, with the platform's message, and changes nothing.
#include <string>

#include "platform/system/Exception.h"

namespace System::Windows::Forms::Detail {

[[noreturn]] inline void ThrowInvalidEnumArgument(int value, const char* paramName, const char* enumName) {
    throw ArgumentOutOfRangeException(paramName, std::string("The value of argument '") + paramName + "' (" +
                                                     std::to_string(value) + ") is invalid for Enum type '" +
                                                     enumName + "'.");
}

template <class Enum>
void CheckEnumArgument(Enum value, Enum first, Enum last, const char* paramName, const char* enumName) {
    const int v = static_cast<int>(value);
    if (v >= static_cast<int>(first) && v <= static_cast<int>(last)) return;
    ThrowInvalidEnumArgument(v, paramName, enumName);
}

// For a flags enumeration: any combination of the bits in `all` is defined.
template <class Enum>
void CheckFlagsArgument(Enum value, Enum all, const char* paramName, const char* enumName) {
    const int v = static_cast<int>(value);
    if ((v & ~static_cast<int>(all)) == 0) return;
    ThrowInvalidEnumArgument(v, paramName, enumName);
}

}  // namespace System::Windows::Forms::Detail

#pragma once
// The check that the forms setters make on an enumeration argument: a value
// outside the declared members throws ArgumentOutOfRangeException naming the
// parameter, with the platform's message, and changes nothing.
#include <string>

#include "platform/system/Exception.h"

namespace System::Windows::Forms::Detail {

template <class Enum>
void CheckEnumArgument(Enum value, Enum first, Enum last, const char* paramName, const char* enumName) {
    const int v = static_cast<int>(value);
    if (v >= static_cast<int>(first) && v <= static_cast<int>(last)) return;
    throw ArgumentOutOfRangeException(paramName, std::string("The value of argument '") + paramName + "' (" +
                                                     std::to_string(v) + ") is invalid for Enum type '" + enumName +
                                                     "'.");
}

}  // namespace System::Windows::Forms::Detail

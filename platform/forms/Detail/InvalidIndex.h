#pragma once
// The error the collections and the selection setters throw for an index
// outside their range, with the message naming the bad value and the
// parameter.
#include <string>

#include "platform/system/Exception.h"

namespace System::Windows::Forms::Detail {

inline System::ArgumentOutOfRangeException InvalidIndex(const std::string& name, int value) {
    return System::ArgumentOutOfRangeException(
        name, "InvalidArgument=Value of '" + std::to_string(value) + "' is not valid for '" + name + "'.");
}

}  // namespace System::Windows::Forms::Detail

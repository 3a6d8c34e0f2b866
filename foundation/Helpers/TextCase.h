#pragma once
// The case changes that a control's TextTransform asks for, on UTF-8 text:
// upper or lower case by Unicode's case mappings (so "straße" becomes
// "STRASSE"), the text unchanged for None. Invalid UTF-8 is passed through
// unchanged rather than cut.
#include <string>

#include "foundation/Enums/TextTransform.h"

namespace Orva::Qiv::WinForms::Helpers {

class TextCase {
public:
    TextCase() = delete;

    static std::string ToUpper(const std::string& text);
    static std::string ToLower(const std::string& text);
    // None gives the text as it is, UpperCase and LowerCase the changed
    // text; any other value gives nothing (no caption is drawn for it).
    static std::string Apply(const std::string& text, Enums::TextTransform transform);
};

}  // namespace Orva::Qiv::WinForms::Helpers

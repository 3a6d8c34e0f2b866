/*
 * Both case changes share one template that validates the text, lets GLib convert it and copies
 * the outcome into a std::string; Apply only chooses which of them runs.
 */
#include "foundation/Helpers/TextCase.h"

#include <glib.h>

namespace Orva::Qiv::WinForms::Helpers {

namespace {

template <class F>
std::string Convert(const std::string& text, F convert) {
    // Validation with an explicit length also rejects an embedded NUL, so such text comes back
    // whole; past this check, building the result from a C string cannot cut it short.
    if (text.empty() || !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* changed = convert(text.data(), static_cast<gssize>(text.size()));
    std::string result = changed ? std::string(changed) : text;
    // GLib allocated the buffer, so it must be released with g_free, which accepts null, and only
    // after the copy above.
    g_free(changed);
    return result;
}

}  // namespace

std::string TextCase::ToUpper(const std::string& text) { return Convert(text, g_utf8_strup); }

std::string TextCase::ToLower(const std::string& text) { return Convert(text, g_utf8_strdown); }

std::string TextCase::Apply(const std::string& text, Enums::TextTransform transform) {
    switch (transform) {
        case Enums::TextTransform::None: return text;
        case Enums::TextTransform::UpperCase: return ToUpper(text);
        case Enums::TextTransform::LowerCase: return ToLower(text);
    }
    return {};
}

}  // namespace Orva::Qiv::WinForms::Helpers

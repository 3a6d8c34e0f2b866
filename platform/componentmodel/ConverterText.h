#pragma once
// Text helpers shared by the converters (invariant culture).
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/system/Exception.h"

namespace System::ComponentModel::detail {

inline std::string Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

inline bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The parts between commas, each trimmed ("1, 2,3" -> {"1","2","3"}).
inline std::vector<std::string> SplitList(std::string_view s, char separator = ',') {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t p = s.find(separator, start);
        parts.push_back(Trim(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start)));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return parts;
}

// Reads a number of type T from a whole (trimmed) text; false when the text
// is not exactly one number of the type or the number does not fit.
template <class T>
bool ReadNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if constexpr (std::is_floating_point_v<T>) {
        if (IEquals(s, "NaN")) return out = std::numeric_limits<T>::quiet_NaN(), true;
        if (IEquals(s, "Infinity") || IEquals(s, "+Infinity")) return out = std::numeric_limits<T>::infinity(), true;
        if (IEquals(s, "-Infinity")) return out = -std::numeric_limits<T>::infinity(), true;
    }
    if (*first == '+' && ++first != last && *first == '-') return false;
    // from_chars would also take "inf" and "nan"; only digits and a point start a number here.
    const char* digit = first != last && *first == '-' ? first + 1 : first;
    if (digit == last || !((*digit >= '0' && *digit <= '9') || *digit == '.')) return false;
    if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>) {
        int wide = 0;
        auto r = std::from_chars(first, last, wide);
        if (r.ec != std::errc() || r.ptr != last) return false;
        if (wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(wide);
        return true;
    } else {
        auto r = std::from_chars(first, last, out);
        return r.ec == std::errc() && r.ptr == last;
    }
}

// The shortest text that reads back the same value.
template <class F>
std::string FloatText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The error of a text that is no value of the type: "'<text>' is not a valid value for <Type>."
[[noreturn]] inline void ThrowInvalidText(std::string_view text, std::string_view typeName) {
    throw System::ArgumentException("'" + std::string(text) + "' is not a valid value for " + std::string(typeName) + ".");
}

}  // namespace System::ComponentModel::detail

// Converters of the built-in value types: text in the invariant culture.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/componentmodel/TypeConverter.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel {

namespace {

std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool IEquals(const std::string& a, const char* b) {
    std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

[[noreturn]] void InvalidPrimitive(const std::string& text, const System::Type& type) {
    throw System::FormatException(text + " is not a valid value for " + type.GetName() + ".");
}

// Text of a floating-point value: the shortest text that reads back the same.
template <class F>
std::string FloatText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

template <class T>
class NumberConverter : public TypeConverter {
public:
    bool CanConvertFrom(ITypeDescriptorContext* c, const System::Type& source) const override {
        return source == System::TypeOf<std::string>() || TypeConverter::CanConvertFrom(c, source);
    }
    System::Any ConvertFrom(ITypeDescriptorContext* c, const System::Any& value) const override {
        const std::string* text = System::AnyCastPtr<std::string>(value);
        if (!text) return TypeConverter::ConvertFrom(c, value);
        std::string s = Trim(*text);
        T result{};
        if constexpr (std::is_floating_point_v<T>) {
            if (s == "NaN") return System::Any(std::numeric_limits<T>::quiet_NaN());
            if (s == "Infinity") return System::Any(std::numeric_limits<T>::infinity());
            if (s == "-Infinity") return System::Any(-std::numeric_limits<T>::infinity());
        }
        const char* first = s.data();
        if (!s.empty() && s[0] == '+') ++first;
        auto r = std::from_chars(first, s.data() + s.size(), result);
        if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) InvalidPrimitive(*text, System::TypeOf<T>());
        return System::Any(result);
    }
    System::Any ConvertTo(ITypeDescriptorContext* c, const System::Any& value,
                          const System::Type& destination) const override {
        if (destination == System::TypeOf<std::string>())
            if (const T* v = System::AnyCastPtr<T>(value)) {
                if constexpr (std::is_floating_point_v<T>)
                    return System::Any(FloatText(*v));
                else
                    return System::Any(std::to_string(*v));
            }
        return TypeConverter::ConvertTo(c, value, destination);
    }
};

class BooleanConverter : public TypeConverter {
public:
    bool CanConvertFrom(ITypeDescriptorContext* c, const System::Type& source) const override {
        return source == System::TypeOf<std::string>() || TypeConverter::CanConvertFrom(c, source);
    }
    System::Any ConvertFrom(ITypeDescriptorContext* c, const System::Any& value) const override {
        const std::string* text = System::AnyCastPtr<std::string>(value);
        if (!text) return TypeConverter::ConvertFrom(c, value);
        std::string s = Trim(*text);
        if (IEquals(s, "True")) return System::Any(true);
        if (IEquals(s, "False")) return System::Any(false);
        InvalidPrimitive(*text, System::TypeOf<bool>());
    }
    StandardValuesCollection GetStandardValues(ITypeDescriptorContext*) const override {
        return {System::Any(true), System::Any(false)};
    }
    bool GetStandardValuesSupported(ITypeDescriptorContext*) const override { return true; }
    bool GetStandardValuesExclusive(ITypeDescriptorContext*) const override { return true; }
};

class StringConverter : public TypeConverter {
public:
    bool CanConvertFrom(ITypeDescriptorContext* c, const System::Type& source) const override {
        return source == System::TypeOf<std::string>() || TypeConverter::CanConvertFrom(c, source);
    }
    System::Any ConvertFrom(ITypeDescriptorContext* c, const System::Any& value) const override {
        if (value.IsEmpty()) return System::Any(std::string());
        if (const std::string* text = System::AnyCastPtr<std::string>(value)) return System::Any(*text);
        return TypeConverter::ConvertFrom(c, value);
    }
};

template <class T>
void RegisterNumber() {
    TypeConverterRegistry::Register<T, NumberConverter<T>>();
}

}  // namespace

void RegisterStandardConverters() {
    RegisterNumber<signed char>();
    RegisterNumber<unsigned char>();
    RegisterNumber<short>();
    RegisterNumber<unsigned short>();
    RegisterNumber<int>();
    RegisterNumber<unsigned int>();
    RegisterNumber<long>();
    RegisterNumber<unsigned long>();
    RegisterNumber<long long>();
    RegisterNumber<unsigned long long>();
    RegisterNumber<float>();
    RegisterNumber<double>();
    TypeConverterRegistry::Register<bool, BooleanConverter>();
    TypeConverterRegistry::Register<std::string, StringConverter>();
}

}  // namespace System::ComponentModel

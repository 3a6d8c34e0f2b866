/*
 * Converts the built-in numbers, booleans, strings and decimals from text, and numbers and
 * decimals back to text. Each ConvertFrom takes a string out of the Any and parses it; a value
 * that is not a string goes on to TypeConverter, while text that cannot be parsed ends in
 * ThrowInvalidText. The number converters share one template whose bodies live here, so the
 * instantiations near its end must cover the number types the header uses. The converters keep no
 * state of their own between calls.
 */
#include "platform/componentmodel/NumberConverters.h"

#include <string>
#include <type_traits>

#include "platform/componentmodel/ConverterText.h"
#include "platform/system/Decimal.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel {

// Each converter class of the header has one line here, the twelve made by ORVA_NUMBER_CONVERTER
// included.
ORVA_DEFINE_TYPE(SByteConverter)
ORVA_DEFINE_TYPE(ByteConverter)
ORVA_DEFINE_TYPE(Int16Converter)
ORVA_DEFINE_TYPE(UInt16Converter)
ORVA_DEFINE_TYPE(Int32Converter)
ORVA_DEFINE_TYPE(UInt32Converter)
ORVA_DEFINE_TYPE(Int64Converter)
ORVA_DEFINE_TYPE(UInt64Converter)
ORVA_DEFINE_TYPE(LongConverter)
ORVA_DEFINE_TYPE(ULongConverter)
ORVA_DEFINE_TYPE(SingleConverter)
ORVA_DEFINE_TYPE(DoubleConverter)
ORVA_DEFINE_TYPE(BooleanConverter)
ORVA_DEFINE_TYPE(StringConverter)
ORVA_DEFINE_TYPE(DecimalConverter)

namespace detail {

namespace {

// Shared by the converters below; it sits in an unnamed namespace inside detail, which is why
// later code can call it as detail::IsString.
bool IsString(const System::Type& t) { return t == System::TypeOf<std::string>(); }

}  // namespace

// Text is accepted for each T; other source types are left to the base class to decide.
template <class T>
bool NumberConverterBase<T>::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return IsString(sourceType) || TypeConverter::CanConvertFrom(context, sourceType);
}

template <class T>
System::Any NumberConverterBase<T>::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    const std::string* text = System::AnyCastPtr<std::string>(value);
    // An empty Any also arrives here, since it holds no string; the base class settles its result.
    if (!text) return TypeConverter::ConvertFrom(context, value);
    T result{};
    // Surrounding blanks do not matter for parsing, but the message quotes the text as it was
    // given. For T = int, " 42 " gives 42 and "abc" throws with the type name of int.
    if (!ReadNumber(Trim(*text), result)) ThrowInvalidText(*text, System::TypeOf<T>().GetName());
    return System::Any(result);
}

template <class T>
System::Any NumberConverterBase<T>::ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                              const System::Type& destinationType) const {
    // Both tests must hold: a string target and a value holding exactly T. A long given to the int
    // converter fails the cast and falls through to the base call at the end.
    if (IsString(destinationType))
        if (const T* v = System::AnyCastPtr<T>(value)) {
            // std::to_string would print a floating-point value with six fixed decimals, turning
            // 0.0000001 into "0.000000", so these types go through FloatText.
            if constexpr (std::is_floating_point_v<T>)
                return System::Any(FloatText(*v));
            else
                return System::Any(std::to_string(*v));
        }
    return TypeConverter::ConvertTo(context, value, destinationType);
}

// The member bodies are visible only in this source file, so a number type missing from this list
// would fail at link time when a converter for it is used. long and long long are distinct types
// in C++ even where their sizes match, hence separate entries for both.
template class NumberConverterBase<signed char>;
template class NumberConverterBase<unsigned char>;
template class NumberConverterBase<short>;
template class NumberConverterBase<unsigned short>;
template class NumberConverterBase<int>;
template class NumberConverterBase<unsigned int>;
template class NumberConverterBase<long>;
template class NumberConverterBase<unsigned long>;
template class NumberConverterBase<long long>;
template class NumberConverterBase<unsigned long long>;
template class NumberConverterBase<float>;
template class NumberConverterBase<double>;

}  // namespace detail

bool BooleanConverter::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return detail::IsString(sourceType) || TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any BooleanConverter::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    const std::string* text = System::AnyCastPtr<std::string>(value);
    if (!text) return TypeConverter::ConvertFrom(context, value);
    // Trimmed and compared without case, " TRUE " reads as true. Number text such as "1" matches
    // neither word and throws.
    std::string s = detail::Trim(*text);
    if (detail::IEquals(s, "True")) return System::Any(true);
    if (detail::IEquals(s, "False")) return System::Any(false);
    detail::ThrowInvalidText(*text, "Boolean");
}

// The list holds exactly the two values a bool can have, which is why it can be declared exclusive
// below.
TypeConverter::StandardValuesCollection BooleanConverter::GetStandardValues(ITypeDescriptorContext*) const {
    return {System::Any(true), System::Any(false)};
}
bool BooleanConverter::GetStandardValuesSupported(ITypeDescriptorContext*) const { return true; }
bool BooleanConverter::GetStandardValuesExclusive(ITypeDescriptorContext*) const { return true; }

bool StringConverter::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return detail::IsString(sourceType) || TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any StringConverter::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    // This test must come before the cast: an empty Any holds no string and would otherwise go to
    // the base class.
    if (value.IsEmpty()) return System::Any(std::string());
    if (const std::string* text = System::AnyCastPtr<std::string>(value)) return System::Any(*text);
    return TypeConverter::ConvertFrom(context, value);
}

bool DecimalConverter::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return detail::IsString(sourceType) || TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any DecimalConverter::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    const std::string* text = System::AnyCastPtr<std::string>(value);
    if (!text) return TypeConverter::ConvertFrom(context, value);
    // Filled by TryParse; it is returned only after a successful parse.
    System::Decimal d;
    // TryParse also refuses a number out of the Decimal range.
    if (!System::Decimal::TryParse(*text, d)) detail::ThrowInvalidText(*text, "Decimal");
    return System::Any(d);
}

System::Any DecimalConverter::ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                        const System::Type& destinationType) const {
    // Only a held Decimal is written here; for instance, a double with a string target goes on to
    // the base class.
    if (detail::IsString(destinationType))
        if (const System::Decimal* d = System::AnyCastPtr<System::Decimal>(value)) return System::Any(d->ToString());
    return TypeConverter::ConvertTo(context, value, destinationType);
}

}  // namespace System::ComponentModel

#pragma once
// Names of enum values, and the converter of enums.
//
// C++ has no reflection of enum names, so each enum that a property exposes
// registers its names once, before the names are needed (the usual place is
// the ORVA_REGISTER_TYPE table of the class that exposes it, which runs
// before any descriptor of that class exists):
//
//     System::ComponentModel::RegisterEnum<DashStyle>({
//         {DashStyle::Solid, "Solid"}, {DashStyle::Dash, "Dash"}, ...});
//     System::ComponentModel::RegisterFlagsEnum<AnchorStyles>({
//         {AnchorStyles::None, "None"}, {AnchorStyles::Top, "Top"}, ...});
//
// Registering again replaces the names. The drawing layer's enums
// (DashStyle, LinearGradientMode, FontStyle, GraphicsUnit, SmoothingMode, ...)
// are registered by the component model itself, the forms layer's (DockStyle,
// AnchorStyles, BorderStyle, ImageLayout, ...) by the design layer
// (DesignerDefaults). An enum without names converts to and from its number
// only.
//
// Text forms: a value's name ("Solid"); a flags value lists the names of its
// set flags in ascending value order, separated by ", " ("Top, Left"), and a
// zero value gives the name of zero ("None"); a value without a name gives
// its number ("7"). Reading accepts names without regard to case, numbers,
// and for flags enums a comma-separated list. Anything else throws
// ArgumentException "'<text>' is not a valid value for <Enum>.".
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/componentmodel/TypeConverter.h"
#include "platform/system/Any.h"
#include "platform/system/Type.h"

namespace System::ComponentModel {

// What the component model knows of one enum type.
struct EnumInfo {
    const System::Type* type = nullptr;
    bool flags = false;
    // Declared names in registration order.
    std::vector<std::pair<std::int64_t, std::string>> names;
    // Between the enum and its underlying number.
    std::function<std::int64_t(const System::Any&)> toNumber;  // InvalidCastException for another type
    std::function<System::Any(std::int64_t)> fromNumber;
};

class EnumRegistry {
public:
    // Registers (or replaces) the names of an enum.
    static void Register(EnumInfo info);
    // Registers only the number conversions of an enum that has none yet
    // (the type registry does this for every enum-typed property).
    static void EnsureNumeric(EnumInfo info);
    // The registered information, or null. The pointer stays valid for the
    // life of the process (a later registration updates it in place).
    static const EnumInfo* Find(const System::Type& type);

    // The text of a value (see the file comment). Throws
    // InvalidCastException when `value` is not of the enum type.
    static std::string ToText(const EnumInfo& info, const System::Any& value);
    // Reads a text; ArgumentException naming the text when it is not valid.
    static System::Any Parse(const EnumInfo& info, std::string_view text);
};

namespace detail {
template <class E>
EnumInfo MakeEnumInfo(std::initializer_list<std::pair<E, const char*>> names, bool flags) {
    static_assert(std::is_enum_v<E>, "RegisterEnum takes an enum type");
    EnumInfo info;
    info.type = &System::TypeOf<E>();
    info.flags = flags;
    for (const auto& [value, name] : names)
        info.names.emplace_back(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)), name);
    info.toNumber = [](const System::Any& a) -> std::int64_t {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(System::AnyCast<E>(a)));
    };
    info.fromNumber = [](std::int64_t n) { return System::Any(static_cast<E>(static_cast<std::underlying_type_t<E>>(n))); };
    return info;
}
}  // namespace detail

template <class E>
void RegisterEnum(std::initializer_list<std::pair<E, const char*>> names) {
    EnumRegistry::Register(detail::MakeEnumInfo<E>(names, false));
}
template <class E>
void RegisterFlagsEnum(std::initializer_list<std::pair<E, const char*>> names) {
    EnumRegistry::Register(detail::MakeEnumInfo<E>(names, true));
}
template <class E>
void EnsureEnumNumeric() {
    EnumRegistry::EnsureNumeric(detail::MakeEnumInfo<E>({}, false));
}

// The converter of every enum type: text as in the file comment; standard
// values are the named values in registration order (exclusive for a plain
// enum, not exclusive for flags).
class EnumConverter : public TypeConverter {
    ORVA_OBJECT(EnumConverter, TypeConverter, "System.ComponentModel.EnumConverter")
public:
    // Without a type the converter serves whatever enum value it is given
    // (reading text then needs a context with a property descriptor).
    EnumConverter() = default;
    explicit EnumConverter(const System::Type& enumType) : enumType_(&enumType) {}
    const System::Type* GetEnumType() const noexcept { return enumType_; }

    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;
    using TypeConverter::ConvertTo;
    using TypeConverter::GetStandardValues;
    using TypeConverter::GetStandardValuesExclusive;
    using TypeConverter::GetStandardValuesSupported;
    bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const override;
    System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const override;
    System::Any ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                          const System::Type& destinationType) const override;
    StandardValuesCollection GetStandardValues(ITypeDescriptorContext* context) const override;
    bool GetStandardValuesSupported(ITypeDescriptorContext* context) const override;
    bool GetStandardValuesExclusive(ITypeDescriptorContext* context) const override;

private:
    const EnumInfo* Info(ITypeDescriptorContext* context, const System::Any* value) const;
    const System::Type* enumType_ = nullptr;
};

}  // namespace System::ComponentModel

#pragma once
// An ARGB colour with the platform's identity rules: a colour remembers
// whether it was made from a known colour, from a name or from ARGB values,
// and two colours are equal only when their ARGB value and that origin match.
// So Color::Red != Color::FromArgb(255, 0, 0), and Color::Empty !=
// Color::FromArgb(0). Colours are trivially copyable constants.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/drawing/KnownColor.h"

namespace System::Drawing {

class Color {
public:
    // Color::Empty.
    constexpr Color() = default;

    static Color FromArgb(int argb);
    static Color FromArgb(int red, int green, int blue);
    static Color FromArgb(int alpha, int red, int green, int blue);
    static Color FromArgb(int alpha, Color baseColor);
    static constexpr Color FromKnownColor(KnownColor color) {
        int v = static_cast<int>(color);
        if (v < Detail::KnownColorFirst || v > Detail::KnownColorLast) return FromNameNoLookup("0");
        return Color(color);
    }
    // A known colour's name (case-insensitive) gives that known colour; any
    // other name gives a named colour with ARGB 0 that is not known.
    static Color FromName(const std::string& name);

    constexpr std::uint8_t GetA() const { return static_cast<std::uint8_t>(Value() >> 24); }
    constexpr std::uint8_t GetR() const { return static_cast<std::uint8_t>(Value() >> 16); }
    constexpr std::uint8_t GetG() const { return static_cast<std::uint8_t>(Value() >> 8); }
    constexpr std::uint8_t GetB() const { return static_cast<std::uint8_t>(Value()); }
    constexpr std::uint8_t A() const { return GetA(); }
    constexpr std::uint8_t R() const { return GetR(); }
    constexpr std::uint8_t G() const { return GetG(); }
    constexpr std::uint8_t B() const { return GetB(); }
    constexpr int ToArgb() const { return static_cast<int>(Value()); }

    constexpr bool IsEmpty() const { return state_ == 0; }
    constexpr bool IsKnownColor() const { return (state_ & StateKnownColorValid) != 0; }
    constexpr bool IsNamedColor() const { return (state_ & StateNameValid) != 0 || IsKnownColor(); }
    constexpr bool IsSystemColor() const {
        return IsKnownColor() && Detail::IsSystemKnownColor(static_cast<KnownColor>(knownColor_));
    }
    // The known colour, or 0 when the colour is not known.
    constexpr KnownColor ToKnownColor() const { return static_cast<KnownColor>(knownColor_); }

    // The known or given name; for an ARGB colour its value in lower-case hex
    // without leading zeros ("ff0000ff"); "0" for Empty.
    std::string GetName() const;
    // "Color [Red]", "Color [A=255, R=1, G=2, B=3]", "Color [Empty]".
    std::string ToString() const;

    // Hue in degrees, saturation and brightness in 0..1 (HSL, as the platform).
    float GetBrightness() const;
    float GetHue() const;
    float GetSaturation() const;

    friend constexpr bool operator==(const Color& a, const Color& b) {
        if (a.value_ != b.value_ || a.state_ != b.state_ || a.knownColor_ != b.knownColor_) return false;
        if (a.name_ == b.name_) return true;
        if (a.name_ == nullptr || b.name_ == nullptr) return false;
        return std::char_traits<char>::compare(a.name_, b.name_, std::char_traits<char>::length(a.name_) + 1) == 0;
    }
    friend constexpr bool operator!=(const Color& a, const Color& b) { return !(a == b); }

    std::size_t Hash() const {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(value_) << 32) ^
                                          (static_cast<std::uint64_t>(static_cast<std::uint16_t>(knownColor_)) << 8) ^
                                          state_);
    }

    static const Color Empty;
#define ORVA_COLOR_STATIC(name, value, argb) static const Color name;
    ORVA_WEB_COLORS(ORVA_COLOR_STATIC)
#undef ORVA_COLOR_STATIC

private:
    static constexpr std::uint16_t StateKnownColorValid = 0x0001;
    static constexpr std::uint16_t StateArgbValueValid = 0x0002;
    static constexpr std::uint16_t StateNameValid = 0x0008;

    constexpr explicit Color(KnownColor kc)
        : value_(Detail::KnownColorArgb(kc)), knownColor_(static_cast<std::int16_t>(kc)), state_(StateKnownColorValid) {}
    constexpr Color(std::uint32_t value, std::uint16_t state, const char* name)
        : value_(value), knownColor_(0), state_(state), name_(name) {}
    // A named, unknown colour; name must outlive every copy (it is interned).
    static constexpr Color FromNameNoLookup(const char* interned) { return Color(0, StateNameValid, interned); }

    constexpr std::uint32_t Value() const { return value_; }

    std::uint32_t value_ = 0;
    std::int16_t knownColor_ = 0;
    std::uint16_t state_ = 0;
    const char* name_ = nullptr;  // interned; only for FromName colours that are not known
};

inline constexpr Color Color::Empty{};
#define ORVA_COLOR_DEFINE(name, value, argb) inline constexpr Color Color::name = Color::FromKnownColor(KnownColor::name);
ORVA_WEB_COLORS(ORVA_COLOR_DEFINE)
#undef ORVA_COLOR_DEFINE

}  // namespace System::Drawing

template <>
struct std::hash<System::Drawing::Color> {
    std::size_t operator()(const System::Drawing::Color& c) const noexcept { return c.Hash(); }
};

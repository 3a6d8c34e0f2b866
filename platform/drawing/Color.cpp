// Colour construction, names and HSL values.
#include "platform/drawing/Color.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/system/Exception.h"

namespace System::Drawing {

namespace {

// Runs before the channels are shifted together, since 256 << 16 would set a bit of alpha instead
// of red. FromArgb(255, 256, 0, 0) passes alpha and throws with "Value of '256' is not valid for
// 'red'.".
void CheckByte(int value, const char* name) {
    if (value < 0 || value > 255) {
        std::string v = std::to_string(value);
        throw ArgumentException("Value of '" + v + "' is not valid for '" + name + "'. '" + name +
                                "' should be greater than or equal to 0 and less than or equal to 255.");
    }
}

// Names given to FromName live as long as the process, so colours can stay
// trivially copyable.
const char* Intern(const std::string& name) {
    static std::mutex mutex;
    // Allocated with new and not deleted, so the names stay readable while other statics are
    // destroyed. The set is node-based: a rehash leaves each string, and the pointer to it, in
    // place.
    static std::unordered_set<std::string>* names = new std::unordered_set<std::string>();
    std::lock_guard lock(mutex);
    // A name already present yields the stored string, so equal names share one pointer and
    // operator== can stop at the pointer comparison.
    return names->insert(name).first->c_str();
}

bool EqualsIgnoreCase(const char* a, const std::string& b) {
    std::size_t n = std::char_traits<char>::length(a);
    if (n != b.size()) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

Color Color::FromArgb(int argb) {
    return Color(static_cast<std::uint32_t>(argb), StateArgbValueValid, nullptr);
}

Color Color::FromArgb(int red, int green, int blue) { return FromArgb(255, red, green, blue); }

Color Color::FromArgb(int alpha, int red, int green, int blue) {
    CheckByte(alpha, "alpha");
    CheckByte(red, "red");
    CheckByte(green, "green");
    CheckByte(blue, "blue");
    std::uint32_t v = (static_cast<std::uint32_t>(alpha) << 24) | (static_cast<std::uint32_t>(red) << 16) |
                      (static_cast<std::uint32_t>(green) << 8) | static_cast<std::uint32_t>(blue);
    return Color(v, StateArgbValueValid, nullptr);
}

// Only the low 24 bits of baseColor survive. Its alpha and its known or named origin are dropped,
// so FromArgb(255, Color::Red) equals FromArgb(255, 0, 0) but not Color::Red.
Color Color::FromArgb(int alpha, Color baseColor) {
    CheckByte(alpha, "alpha");
    std::uint32_t v = (static_cast<std::uint32_t>(alpha) << 24) | (baseColor.Value() & 0x00FFFFFFu);
    return Color(v, StateArgbValueValid, nullptr);
}

// Scans the known colours first and interns only on a miss. Interning keeps the case, so two
// unknown names that differ only in case make unequal colours.
Color Color::FromName(const std::string& name) {
    for (int i = Detail::KnownColorFirst; i <= Detail::KnownColorLast; ++i) {
        auto kc = static_cast<KnownColor>(i);
        if (EqualsIgnoreCase(Detail::KnownColorName(kc), name)) return FromKnownColor(kc);
    }
    return FromNameNoLookup(Intern(name));
}

std::string Color::GetName() const {
    // Known colours come first because their name_ is null; their text comes from the table.
    if (IsKnownColor()) return Detail::KnownColorName(ToKnownColor());
    if (state_ & StateNameValid) return name_ ? name_ : "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(value_));
    return buf;
}

std::string Color::ToString() const {
    if (IsNamedColor()) return "Color [" + GetName() + "]";
    if (state_ & StateArgbValueValid) {
        return "Color [A=" + std::to_string(GetA()) + ", R=" + std::to_string(GetR()) + ", G=" +
               std::to_string(GetG()) + ", B=" + std::to_string(GetB()) + "]";
    }
    return "Color [Empty]";
}

float Color::GetBrightness() const {
    float r = GetR() / 255.0f, g = GetG() / 255.0f, b = GetB() / 255.0f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    return (mx + mn) / 2.0f;
}

float Color::GetHue() const {
    // Greys have no hue, and returning here keeps delta from being 0 in the divisions below.
    if (GetR() == GetG() && GetG() == GetB()) return 0.0f;
    float r = GetR() / 255.0f, g = GetG() / 255.0f, b = GetB() / 255.0f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    float delta = mx - mn, hue = 0.0f;
    if (r == mx)
        hue = (g - b) / delta;
    else if (g == mx)
        hue = 2.0f + (b - r) / delta;
    else
        hue = 4.0f + (r - g) / delta;
    hue *= 60.0f;
    // Reds leaning to blue come out negative: (255, 0, 128) gives -0.502 * 60 = -30.1, which
    // becomes 329.9.
    if (hue < 0.0f) hue += 360.0f;
    return hue;
}

float Color::GetSaturation() const {
    float r = GetR() / 255.0f, g = GetG() / 255.0f, b = GetB() / 255.0f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    // Also covers black and white, where one of the divisors below would be 0. For (255, 128,
    // 128), l is 0.751 and the result is 0.498 / 0.498 = 1.
    if (mx == mn) return 0.0f;
    float l = (mx + mn) / 2.0f;
    return l <= 0.5f ? (mx - mn) / (mx + mn) : (mx - mn) / (2.0f - mx - mn);
}

}  // namespace System::Drawing

#pragma once
// A font family by name. Any name is accepted: fontconfig resolves every
// family, falling back to the configured default face, so a family is never
// "not found" here (the names the library's controls use map onto one fixed
// face through the shipped fontconfig configuration).
#include <cstddef>
#include <string>

#include "platform/drawing/FontStyle.h"

namespace System::Drawing {

class FontFamily {
public:
    explicit FontFamily(std::string name);

    const std::string& GetName() const { return Name_; }

    // The platform's generic families: "Microsoft Sans Serif", "Times New
    // Roman" and "Courier New".
    static FontFamily GenericSansSerif();
    static FontFamily GenericSerif();
    static FontFamily GenericMonospace();

    // Fontconfig synthesises bold and italic for faces that lack them.
    bool IsStyleAvailable(FontStyle style) const;

    // Design metrics of the resolved face, in font design units.
    int GetEmHeight(FontStyle style) const;
    int GetCellAscent(FontStyle style) const;
    int GetCellDescent(FontStyle style) const;
    int GetLineSpacing(FontStyle style) const;

    // The face fontconfig resolves this family to ("Noto Sans").
    std::string GetResolvedName() const;

    // "[FontFamily: Name=Segoe UI]"
    std::string ToString() const;

    // Names compared without regard to ASCII case, as fontconfig does.
    friend bool operator==(const FontFamily& a, const FontFamily& b);
    friend bool operator!=(const FontFamily& a, const FontFamily& b) { return !(a == b); }
    std::size_t GetHashCode() const;

private:
    std::string Name_;
};

}  // namespace System::Drawing

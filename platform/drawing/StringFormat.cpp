/*
 * Checked setters, the typographic preset and the text form of a layout format. Setters for
 * enumerated values test the underlying integer before storing it, so a rejected value leaves the
 * format unchanged. ToString reads the flags as a bit set and falls back to a number when names
 * cannot describe them fully.
 */
#include "platform/drawing/StringFormat.h"

#include "platform/system/Exception.h"

namespace System::Drawing {
namespace {

[[noreturn]] void ThrowInvalidEnum(int value, const char* enumName) {
    throw ArgumentException("The value of argument 'value' (" + std::to_string(value) +
                                ") is invalid for Enum type '" + enumName + "'.",
                            "value");
}

// Relies on the enumerators running from 0 to 2 without gaps; a value cast from 3 or -1 throws.
void CheckAlignment(StringAlignment value) {
    int v = static_cast<int>(value);
    if (v < 0 || v > 2) ThrowInvalidEnum(v, "StringAlignment");
}

}  // namespace

StringFormat StringFormat::GenericDefault() { return StringFormat(); }

// Sets typographic_ directly because it has no public setter; copies then carry it along.
StringFormat StringFormat::GenericTypographic() {
    StringFormat format(StringFormatFlags::FitBlackBox | StringFormatFlags::LineLimit | StringFormatFlags::NoClip);
    format.Trimming_ = StringTrimming::None;
    format.typographic_ = true;
    return format;
}

void StringFormat::SetAlignment(StringAlignment value) {
    CheckAlignment(value);
    Alignment_ = value;
}

void StringFormat::SetLineAlignment(StringAlignment value) {
    CheckAlignment(value);
    LineAlignment_ = value;
}

void StringFormat::SetTrimming(StringTrimming value) {
    int v = static_cast<int>(value);
    // The upper bound is EllipsisPath, so a new enumerator needs a new bound here.
    if (v < 0 || v > 5) ThrowInvalidEnum(v, "StringTrimming");
    Trimming_ = value;
}

void StringFormat::SetHotkeyPrefix(Text::HotkeyPrefix value) {
    int v = static_cast<int>(value);
    if (v < 0 || v > 2) ThrowInvalidEnum(v, "HotkeyPrefix");
    HotkeyPrefix_ = value;
}

void StringFormat::SetTabStops(float firstTabOffset, const std::vector<float>& tabStops) {
    firstTabOffset_ = firstTabOffset;
    tabStops_ = tabStops;
}

std::vector<float> StringFormat::GetTabStops(float& firstTabOffset) const {
    firstTabOffset = firstTabOffset_;
    return tabStops_;
}

std::string StringFormat::ToString() const {
    static constexpr struct {
        StringFormatFlags flag;
        const char* name;
    } kNames[] = {
        {StringFormatFlags::DirectionRightToLeft, "DirectionRightToLeft"},
        {StringFormatFlags::DirectionVertical, "DirectionVertical"},
        {StringFormatFlags::FitBlackBox, "FitBlackBox"},
        {StringFormatFlags::DisplayFormatControl, "DisplayFormatControl"},
        {StringFormatFlags::NoFontFallback, "NoFontFallback"},
        {StringFormatFlags::MeasureTrailingSpaces, "MeasureTrailingSpaces"},
        {StringFormatFlags::NoWrap, "NoWrap"},
        {StringFormatFlags::LineLimit, "LineLimit"},
        {StringFormatFlags::NoClip, "NoClip"},
    };
    std::string flags;
    // Starts with all set bits; each named flag removes its own, so what remains has no name.
    int rest = static_cast<int>(FormatFlags_);
    for (const auto& entry : kNames) {
        if (HasFlag(FormatFlags_, entry.flag)) {
            if (!flags.empty()) flags += ", ";
            flags += entry.name;
            rest &= ~static_cast<int>(entry.flag);
        }
    }
    // 0x5000 prints "NoWrap, NoClip". 0x1008 leaves bit 0x0008 unnamed, so the partial list is
    // dropped and the whole value prints as "4104". No flags print as "0".
    if (flags.empty() || rest != 0) flags = std::to_string(static_cast<int>(FormatFlags_));
    return "[StringFormat, FormatFlags=" + flags + "]";
}

}  // namespace System::Drawing

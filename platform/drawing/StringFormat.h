#pragma once
// Layout of drawn and measured text: alignment in the layout rectangle,
// wrapping, line limit, clipping, trimming and '&' handling. StringFormat is
// a value; GenericDefault and GenericTypographic return fresh copies.
//
// The generic default format pads each line by 1/6 em on the left and on the
// right (what the platform's string drawing does); a typographic format, and
// every format cloned from it, does not pad.
#include <string>
#include <vector>

#include "platform/drawing/StringAlignment.h"
#include "platform/drawing/StringFormatFlags.h"
#include "platform/drawing/StringTrimming.h"
#include "platform/drawing/Text/HotkeyPrefix.h"

namespace System::Drawing {

class StringFormat {
public:
    StringFormat() = default;
    explicit StringFormat(StringFormatFlags options) : FormatFlags_(options) {}
    StringFormat(StringFormatFlags options, int language) : FormatFlags_(options), language_(language) {}
    StringFormat(const StringFormat&) = default;
    StringFormat& operator=(const StringFormat&) = default;

    // Near, no flags, Character trimming, no hotkey processing, padded.
    static StringFormat GenericDefault();
    // LineLimit | NoClip | FitBlackBox, no trimming, no padding.
    static StringFormat GenericTypographic();

    StringFormat Clone() const { return *this; }

    // Values outside the enumeration throw ArgumentException (paramName "value").
    StringAlignment GetAlignment() const { return Alignment_; }
    void SetAlignment(StringAlignment value);
    StringAlignment GetLineAlignment() const { return LineAlignment_; }
    void SetLineAlignment(StringAlignment value);
    StringFormatFlags GetFormatFlags() const { return FormatFlags_; }
    void SetFormatFlags(StringFormatFlags value) { FormatFlags_ = value; }
    StringTrimming GetTrimming() const { return Trimming_; }
    void SetTrimming(StringTrimming value);
    Text::HotkeyPrefix GetHotkeyPrefix() const { return HotkeyPrefix_; }
    void SetHotkeyPrefix(Text::HotkeyPrefix value);

    // Kept for callers that set them; tabs expand at the layout's default
    // stops (eight spaces).
    void SetTabStops(float firstTabOffset, const std::vector<float>& tabStops);
    std::vector<float> GetTabStops(float& firstTabOffset) const;
    int GetDigitSubstitutionLanguage() const { return language_; }

    // True for GenericTypographic and its copies: lines are not padded.
    bool IsTypographic() const { return typographic_; }

    // "[StringFormat, FormatFlags=0]"
    std::string ToString() const;

    friend bool operator==(const StringFormat&, const StringFormat&) = default;

private:
    StringAlignment Alignment_ = StringAlignment::Near;
    StringAlignment LineAlignment_ = StringAlignment::Near;
    StringFormatFlags FormatFlags_ = StringFormatFlags::None;
    StringTrimming Trimming_ = StringTrimming::Character;
    Text::HotkeyPrefix HotkeyPrefix_ = Text::HotkeyPrefix::None;
    float firstTabOffset_ = 0.0f;
    std::vector<float> tabStops_;
    int language_ = 0;
    bool typographic_ = false;
};

}  // namespace System::Drawing

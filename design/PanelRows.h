#pragma once
// Rows that several smart-tag panels share, written into a list's table.
//
// The platform's inherited control properties (Font, Text, ForeColor,
// Checked) register no description; the panels give theirs (FontWords, ...). A
// control that registers its own texts for them shows those where they
// agree with the panel's.
#include <string>
#include <string_view>
#include <utility>

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer::PanelRows {

inline EntryTexts FontWords() { return {.description = "The font used to display text in the control."}; }
inline EntryTexts TextWords() { return {.description = "The control's text."}; }
inline EntryTexts ForeColorWords() {
    return {.description = "The foreground color of this control, which is used to display text."};
}
// The toggle panels' "Checked" row.
inline EntryTexts CheckedWords() {
    return {.description = "The properties that will be applied when the control is checked."};
}

// "Font" under the current category.
template <class List>
void Font(ActionTable<List>& e) {
    e.Property("Font", &List::ControlType::GetFont, FontWords());
}

// The "Appearance" rows of a rounded control's face, in the panels' order:
// BorderRadius (only with the rounded shape), BorderThickness, BorderStyle,
// BorderColor, ForeColor and FillColor.
template <bool RoundedShape, class List>
void FaceAppearance(ActionTable<List>& e) {
    using C = typename List::ControlType;
    e.Category("Appearance");
    if constexpr (RoundedShape) e.Property("BorderRadius", &C::GetBorderRadius);
    e.Property("BorderThickness", &C::GetBorderThickness);
    e.Property("BorderStyle", &C::GetBorderStyle);
    e.Property("BorderColor", &C::GetBorderColor);
    e.Property("ForeColor", &C::GetForeColor, ForeColorWords());
    e.Property("FillColor", &C::GetFillColor);
}

// The "Design" and "Behaviour" rows of a picture box panel, in the panels'
// order: Image, BorderRadius (only with the rounded shape), FillColor,
// ImageFlip, ImageRotate, SizeMode (its tool tip `sizeModeWords`), then
// UseTransparentBackground. Image and SizeMode are the platform picture
// box's, which registers no description for them.
template <bool RoundedShape, class List>
void PictureAppearance(ActionTable<List>& e, EntryTexts sizeModeWords) {
    using C = typename List::ControlType;
    e.Category("Design");
    e.Property("Image", &C::GetImage, {.description = "The control's image."});
    if constexpr (RoundedShape) e.Property("BorderRadius", &C::GetBorderRadius);
    e.Property("FillColor", &C::GetFillColor);
    e.Property("ImageFlip", &C::GetImageFlip);
    e.Property("ImageRotate", &C::GetImageRotate);
    e.Property("SizeMode", &C::GetSizeMode, std::move(sizeModeWords));
    e.Category("Behaviour");
    e.Property("UseTransparentBackground", &C::GetUseTransparentBackground);
}

// The words of a check-state row for the state object's member `member`
// (the state objects register no texts): BorderColor, BorderRadius,
// BorderThickness, FillColor, InnerColor or InnerOffset.
EntryTexts StateMemberWords(std::string_view member);

// The "Checked" and "Unchecked" groups of a toggle panel: for each, its
// header, then rows(name, prefix, stateGetter) writes the rows of the
// control's CheckedState or UncheckedState ("Checked", "CheckedState",
// &C::GetCheckedState).
template <class List, class F>
void CheckStateGroups(ActionTable<List>& e, F rows) {
    using C = typename List::ControlType;
    const std::pair<std::string, decltype(&C::GetCheckedState)> states[] = {{"Checked", &C::GetCheckedState},
                                                                            {"Unchecked", &C::GetUncheckedState}};
    for (const auto& [name, state] : states) {
        e.Header(name);
        rows(name, name + "State", state);
    }
}

}  // namespace Orva::Qiv::Designer::PanelRows

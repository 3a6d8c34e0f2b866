#pragma once
// How the list box, the tree view and the text boxes measure and draw a row
// of text: one line exactly as written (no prefix character, no padding, no
// clipping to the bounds), so that the measured width is the drawn width.
#include "platform/drawing/TextFormatFlags.h"

namespace System::Windows::Forms::Detail {

inline constexpr TextFormatFlags kTextRowFlags = TextFormatFlags::NoPadding | TextFormatFlags::SingleLine |
                                                 TextFormatFlags::NoPrefix | TextFormatFlags::NoClipping;

}  // namespace System::Windows::Forms::Detail

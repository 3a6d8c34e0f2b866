#pragma once
// The window style bits of a BorderStyle: WS_BORDER for FixedSingle,
// WS_EX_CLIENTEDGE for Fixed3D, neither for None.
#include "platform/forms/BorderStyle.h"
#include "platform/forms/CreateParams.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms::Detail {

inline void ApplyBorderStyle(CreateParams& cp, BorderStyle style) {
    cp.ExStyle &= ~System::Native::WS_EX_CLIENTEDGE;
    cp.Style &= ~System::Native::WS_BORDER;
    if (style == BorderStyle::FixedSingle)
        cp.Style |= System::Native::WS_BORDER;
    else if (style == BorderStyle::Fixed3D)
        cp.ExStyle |= System::Native::WS_EX_CLIENTEDGE;
}

}  // namespace System::Windows::Forms::Detail

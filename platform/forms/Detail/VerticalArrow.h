#pragma once
// The up and down arrow keys as a step, for the controls that take them as
// input (combo box, up-down controls).
#include "platform/forms/Keys.h"

namespace System::Windows::Forms::Detail {

// +1 for Up, -1 for Down (neither with Alt), 0 for any other key.
inline int VerticalArrowStep(Keys keyData) {
    if ((keyData & Keys::Alt) == Keys::Alt) return 0;
    const Keys code = keyData & Keys::KeyCode;
    return code == Keys::Up ? 1 : code == Keys::Down ? -1 : 0;
}

}  // namespace System::Windows::Forms::Detail

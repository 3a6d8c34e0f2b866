#pragma once
// The library's embedded bitmaps, the default images of the check boxes,
// radio buttons and image controls. They are drawn by the library itself the
// first time one is asked for; each call returns a new copy that belongs to
// the caller.
#include <memory>

#include "platform/drawing/Bitmap.h"

namespace Orva::Qiv::WinForms::Suite {

class Resources {
public:
    Resources() = delete;

    // 20 x 20: an accent-filled rounded box with a white check mark.
    static std::shared_ptr<System::Drawing::Bitmap> CheckedCheckbox_20px();
    // 20 x 20: an empty white rounded box with a grey outline.
    static std::shared_ptr<System::Drawing::Bitmap> UncheckedCheckbox_20px();
    // 20 x 20: an accent ring around an accent dot.
    static std::shared_ptr<System::Drawing::Bitmap> CheckedRadioButton_20px();
    // 20 x 20: an empty white circle with a grey outline.
    static std::shared_ptr<System::Drawing::Bitmap> UncheckedRadioButton_20px();
    // 64 x 64: a placeholder picture (a sun over two hills).
    static std::shared_ptr<System::Drawing::Bitmap> FullImage_64px();
};

}  // namespace Orva::Qiv::WinForms::Suite

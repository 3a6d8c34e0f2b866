#pragma once
// The library's default colours, all opaque. The accent is the default fill
// of the buttons and of several other controls.
#include "platform/drawing/Color.h"

namespace Orva::Qiv::WinForms::Suite {

class SuitePalette {
public:
    SuitePalette() = delete;

    static System::Drawing::Color Accent();     // 94, 148, 255
    static System::Drawing::Color Green();      // 139, 201, 77
    static System::Drawing::Color Sky();        // 77, 196, 255
    static System::Drawing::Color Slate();      // 139, 152, 166
    static System::Drawing::Color SlateDark();  // 125, 137, 149
    static System::Drawing::Color Silver();     // 193, 200, 207
    static System::Drawing::Color Cloud();      // 213, 218, 223
    static System::Drawing::Color Orange();     // 255, 136, 77
    static System::Drawing::Color Violet();     // 160, 113, 255
    static System::Drawing::Color Pink();       // 255, 77, 165
};

}  // namespace Orva::Qiv::WinForms::Suite

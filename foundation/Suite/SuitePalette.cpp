/*
 * Supplies the default colours as plain values, each kept in a function-local static. The language
 * makes such a static exactly once even when threads race for the first call, and it is ready for
 * the initialisers of other source files, whose order is not fixed.
 */
#include "foundation/Suite/SuitePalette.h"

namespace Orva::Qiv::WinForms::Suite {

using System::Drawing::Color;

// Each colour is made once, on first use.
Color SuitePalette::Accent() {
    static const Color c = Color::FromArgb(94, 148, 255);
    return c;
}
Color SuitePalette::Green() {
    static const Color c = Color::FromArgb(139, 201, 77);
    return c;
}
Color SuitePalette::Sky() {
    static const Color c = Color::FromArgb(77, 196, 255);
    return c;
}
Color SuitePalette::Slate() {
    static const Color c = Color::FromArgb(139, 152, 166);
    return c;
}
Color SuitePalette::SlateDark() {
    // Each channel comes to nine tenths of Slate's, rounded: 139 gives 125, 152 gives 137, 166
    // gives 149.
    static const Color c = Color::FromArgb(125, 137, 149);
    return c;
}
Color SuitePalette::Silver() {
    static const Color c = Color::FromArgb(193, 200, 207);
    return c;
}
Color SuitePalette::Cloud() {
    static const Color c = Color::FromArgb(213, 218, 223);
    return c;
}
Color SuitePalette::Orange() {
    static const Color c = Color::FromArgb(255, 136, 77);
    return c;
}
Color SuitePalette::Violet() {
    static const Color c = Color::FromArgb(160, 113, 255);
    return c;
}
Color SuitePalette::Pink() {
    static const Color c = Color::FromArgb(255, 77, 165);
    return c;
}

}  // namespace Orva::Qiv::WinForms::Suite

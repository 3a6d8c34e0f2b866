#pragma once
// Where text sits along a line (Alignment) or across lines (LineAlignment).

namespace System::Drawing {

enum class StringAlignment : int {
    Near = 0,
    Center = 1,
    Far = 2,
};

}  // namespace System::Drawing

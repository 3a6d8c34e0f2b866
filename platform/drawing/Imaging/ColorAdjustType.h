#pragma once
// The kind of object that a set of image attributes adjusts. Default applies
// to every kind that has no settings of its own.

namespace System::Drawing::Imaging {

enum class ColorAdjustType : int {
    Default = 0,
    Bitmap = 1,
    Brush = 2,
    Pen = 3,
    Text = 4,
    Count = 5,
    Any = 6,
};

}  // namespace System::Drawing::Imaging

#pragma once
// How text is rasterised. The text code maps these onto Cairo font options.

namespace System::Drawing::Text {

enum class TextRenderingHint : int {
    SystemDefault = 0,
    SingleBitPerPixelGridFit = 1,
    SingleBitPerPixel = 2,
    AntiAliasGridFit = 3,
    AntiAlias = 4,
    ClearTypeGridFit = 5,
};

}  // namespace System::Drawing::Text

/*
 * Builds a solid Cairo pattern, scaling 0 to 255 channels to 0.0 to 1.0; callers own it.
 */
#include "platform/drawing/SolidBrush.h"

namespace System::Drawing {

cairo_pattern_t* SolidBrush::CreateNativePattern() const {
    return cairo_pattern_create_rgba(Color_.GetR() / 255.0, Color_.GetG() / 255.0, Color_.GetB() / 255.0,
                                     Color_.GetA() / 255.0);
}

}  // namespace System::Drawing

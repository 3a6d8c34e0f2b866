#include "platform/drawing/Detail/CairoPtr.h"

namespace System::Drawing::Detail {

ContextPtr CreateScratchContext() {
    SurfaceRef s(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    return ContextPtr(cairo_create(s.get()));  // the context keeps its own reference to the surface
}

}  // namespace System::Drawing::Detail

#pragma once
// Owning handles for Cairo objects, so that everything a drawing call makes
// is released on every path out of it.
#include <cairo.h>

#include <memory>

namespace System::Drawing::Detail {

struct CairoContextDeleter {
    void operator()(cairo_t* p) const noexcept { cairo_destroy(p); }
};
struct CairoPatternDeleter {
    void operator()(cairo_pattern_t* p) const noexcept { cairo_pattern_destroy(p); }
};
struct CairoSurfaceRefDeleter {
    void operator()(cairo_surface_t* p) const noexcept { cairo_surface_destroy(p); }
};
struct CairoPathDeleter {
    void operator()(cairo_path_t* p) const noexcept { cairo_path_destroy(p); }
};

using ContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoPatternDeleter>;
using SurfaceRef = std::unique_ptr<cairo_surface_t, CairoSurfaceRefDeleter>;
using PathPtr = std::unique_ptr<cairo_path_t, CairoPathDeleter>;

// Saves a context's state and restores it on scope exit.
class CairoSaveGuard {
public:
    explicit CairoSaveGuard(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~CairoSaveGuard() { cairo_restore(cr_); }
    CairoSaveGuard(const CairoSaveGuard&) = delete;
    CairoSaveGuard& operator=(const CairoSaveGuard&) = delete;

private:
    cairo_t* cr_;
};

// A scratch context on a 1x1 surface, for geometry queries (in_fill, in_stroke).
ContextPtr CreateScratchContext();

}  // namespace System::Drawing::Detail

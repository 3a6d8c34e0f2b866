#pragma once
// Private to the drawing layer: the fontconfig configuration the library
// loads once per process, and the Pango font map and contexts each thread
// keeps (Pango font maps are not thread-safe, so every thread has its own,
// all sharing the one FcConfig).
#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <string>

namespace System::Drawing::Detail {

// Pango keeps sizes in 1/1024 px in an int, and so do its extents: fonts are
// rendered at most this large, so that a long line at that size still fits.
inline constexpr double kMaxRenderPixelSize = 16384.0;

struct FontSetupState {
    FcConfig* config = nullptr;  // never destroyed: Pango font maps of every thread use it
    bool shipped = false;        // the compiled-in configuration was parsed
    std::string cacheDir;
};

// Loads and builds the configuration on first call (thread-safe).
const FontSetupState& FontSetup();

// The calling thread's font map (created on first use).
PangoFontMap* ThreadFontMap();

// The calling thread's context for one rendering variant. Every context lays
// text out with unhinted outlines, unrounded advances and fractional glyph
// positions, so that layout does not depend on the variant: only
// antialiasing and the base direction differ.
PangoContext* ThreadContext(bool antialias, bool rightToLeft);

// Design metrics of the face a description resolves to.
struct FaceMetrics {
    std::string family;  // resolved family name
    int emHeight = 2048;
    int cellAscent = 1638;
    int cellDescent = 410;
    int lineSpacing = 2048;
};
// Looked up once per description and kept for the process (thread-safe).
FaceMetrics LookupFaceMetrics(const PangoFontDescription* description);

}  // namespace System::Drawing::Detail

#pragma once
// The library's fontconfig set-up. At first use the drawing layer loads its
// own fontconfig configuration (compiled in from resources/fonts/): the
// system's font folders and rules, plus strong aliases that map "Segoe UI",
// "Microsoft Sans Serif", "Tahoma" and a bare "sans-serif" onto "Noto Sans",
// so that text measures the same on every machine. The process environment
// is never changed; every Pango font map of the library uses this
// configuration. If Noto Sans is not installed fontconfig falls back to what
// the system has.
//
// The fontconfig cache is written to ORVA_FONTCONFIG_CACHE when that variable
// is set, else to $XDG_CACHE_HOME/orvaqiv-fontconfig or
// ~/.cache/orvaqiv-fontconfig; the folder is created when missing.
#include <string>

#include "platform/drawing/FontStyle.h"

namespace System::Drawing::Text {

class FontConfiguration {
public:
    // The family of the face that text in `family` is drawn with
    // ("Segoe UI" -> "Noto Sans").
    static std::string ResolvedFamily(const std::string& family,
                                      Drawing::FontStyle style = Drawing::FontStyle::Regular);
    // Loads the configuration and scans the font folders, writing the cache
    // for any folder that has no valid one yet. Cheap when the cache is warm.
    static void WarmCache();
    // The cache folder in use (created if it was missing).
    static std::string CacheDirectory();
    // False when the shipped configuration could not be parsed and
    // fontconfig's default configuration is used instead.
    static bool IsShippedConfigurationLoaded();
};

}  // namespace System::Drawing::Text

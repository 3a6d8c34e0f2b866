// Loading the shipped fontconfig configuration and the per-thread Pango state.
#include "platform/drawing/textengine/FontSetup.h"

#include <cairo-ft.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "orvaqiv/EmbeddedFontsConf.h"
#include "platform/drawing/Text/FontConfiguration.h"

namespace System::Drawing::Detail {
namespace {

// A set but empty HOME counts as unset, and the password entry of the real user id is tried next.
// An empty result means that no home is known.
std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// ORVA_FONTCONFIG_CACHE, else $XDG_CACHE_HOME/orvaqiv-fontconfig (only an
// absolute XDG_CACHE_HOME counts), else ~/.cache/orvaqiv-fontconfig.
std::string ChooseCacheDirectory() {
    // The override is used exactly as given, with no folder appended, so it may also be a relative
    // path.
    if (const char* dir = std::getenv("ORVA_FONTCONFIG_CACHE"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
        return std::string(xdg) + "/orvaqiv-fontconfig";
    }
    std::string home = HomeDirectory();
    // Without this check an unknown home would yield /.cache/orvaqiv-fontconfig at the file system
    // root. The empty result makes LoadFontSetup add no cache folder at all.
    if (home.empty()) return {};
    return home + "/.cache/orvaqiv-fontconfig";
}

// Copies byte by byte and replaces the five XML special characters, so /home/a&b becomes
// /home/a&amp;b. Bytes of multibyte UTF-8 characters pass unchanged. An unescaped '&' or '<' in
// the cache path would make the XML malformed.
std::string XmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

// Adds the text's settings to config, so calls accumulate in the order they are made. The
// fontconfig function takes no length and reads up to the terminating NUL.
bool ParseFromMemory(FcConfig* config, const std::string& text) {
    return FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue) == FcTrue;
}

// Each step runs only if the ones before it succeeded. The first failure skips the rest, drops the
// partly filled configuration and leaves shipped false.
FontSetupState LoadFontSetup() {
    FontSetupState state;
    state.cacheDir = ChooseCacheDirectory();
    if (!state.cacheDir.empty()) {
        // The error_code overload does not throw, so a folder that cannot be created does not stop
        // the setup.
        std::error_code ec;
        std::filesystem::create_directories(state.cacheDir, ec);
    }

    FcConfig* config = FcConfigCreate();
    bool ok = config != nullptr;
    // The cache folder goes first, so that fontconfig writes there (the
    // system's cache folders that follow are usually not writable).
    if (ok && !state.cacheDir.empty()) {
        ok = ParseFromMemory(config, "<?xml version=\"1.0\"?><fontconfig><cachedir>" + XmlEscape(state.cacheDir) +
                                         "</cachedir></fontconfig>");
    }
    if (ok) ok = ParseFromMemory(config, kEmbeddedFontsConf);
    // This scans the font directories named by the configuration, so it has to come after both
    // parses.
    if (ok) ok = FcConfigBuildFonts(config) == FcTrue;
    if (ok) {
        state.config = config;
        state.shipped = true;
        return state;
    }
    if (config) FcConfigDestroy(config);
    // Fall back to what fontconfig does by itself.
    state.config = FcInitLoadConfigAndFonts();
    return state;
}

// The font map and contexts of one thread. The contexts are indexed by [antialias][rightToLeft]
// and each is created when first asked for, so a slot may stay null.
struct ThreadPangoState {
    PangoFontMap* fontMap = nullptr;
    PangoContext* contexts[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};

    ThreadPangoState() {
        const FontSetupState& setup = FontSetup();
        // The FreeType kind is requested because only a fontconfig-based map accepts the
        // configuration, and LookupFaceMetrics can read design metrics only from a FreeType face.
        // The configuration is attached before any context exists, so no font is looked up without
        // it.
        fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        if (fontMap && PANGO_IS_FC_FONT_MAP(fontMap) && setup.config) {
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), setup.config);
        }
        if (!fontMap) fontMap = pango_cairo_font_map_new();
        // A fixed 96 dpi makes a 12 point font 16 pixels high, whatever the display reports.
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap), 96.0);
    }
    ~ThreadPangoState() {
        for (auto& row : contexts)
            for (PangoContext*& c : row)
                if (c) g_object_unref(c);
        if (fontMap) g_object_unref(fontMap);
    }
    // A copy would release the same contexts and font map a second time in its destructor.
    ThreadPangoState(const ThreadPangoState&) = delete;
    ThreadPangoState& operator=(const ThreadPangoState&) = delete;

    // Returns a borrowed pointer: the state keeps the only reference taken here, so callers must
    // not unref it. The slot is a reference into the array, so assigning to it is what stores the
    // new context.
    PangoContext* Context(bool antialias, bool rightToLeft) {
        PangoContext*& slot = contexts[antialias ? 1 : 0][rightToLeft ? 1 : 0];
        if (slot) return slot;
        slot = pango_font_map_create_context(fontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(slot, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(slot, 96.0);
        // Pango rounds glyph positions to whole pixels by default, which would undo the unhinted,
        // fractional advances set up above.
        pango_context_set_round_glyph_positions(slot, FALSE);
        // A fixed language keeps font choice and line breaking independent
        // of the user's locale.
        pango_context_set_language(slot, pango_language_from_string("en-us"));
        pango_context_set_base_dir(slot, rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        return slot;
    }
};

// Built on a thread's first call and destroyed when that thread ends, so pointers taken from it
// must not be handed to other threads.
ThreadPangoState& ThreadState() {
    thread_local ThreadPangoState state;
    return state;
}

}  // namespace

// The function-local static makes concurrent first callers wait until one of them has finished
// loading. The returned reference stays valid from then on.
const FontSetupState& FontSetup() {
    static const FontSetupState state = LoadFontSetup();
    return state;
}

PangoFontMap* ThreadFontMap() { return ThreadState().fontMap; }

PangoContext* ThreadContext(bool antialias, bool rightToLeft) { return ThreadState().Context(antialias, rightToLeft); }

// Searches the cache, loads the font on a miss, then stores the result. The key is the
// description's text, which includes size and style, so one family at two sizes takes two entries.
FaceMetrics LookupFaceMetrics(const PangoFontDescription* description) {
    static std::mutex mutex;
    static std::map<std::string, FaceMetrics> cache;
    char* keyText = pango_font_description_to_string(description);
    std::string key = keyText ? keyText : "";
    g_free(keyText);
    {
        // The lock covers only the search, so a slow font load does not hold up other threads. Two
        // threads may therefore load the same description at once.
        std::lock_guard lock(mutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }

    // If no font loads or its face is not FreeType, the default numbers stand, and family is empty
    // when nothing could be resolved.
    FaceMetrics metrics;
    PangoContext* context = ThreadContext(true, false);
    PangoFont* font = pango_font_map_load_font(ThreadFontMap(), context, description);
    if (font) {
        // Describing the loaded font gives the family that was actually chosen, which may differ
        // from the requested one.
        if (PangoFontDescription* resolved = pango_font_describe(font)) {
            if (const char* family = pango_font_description_get_family(resolved)) metrics.family = family;
            pango_font_description_free(resolved);
        }
        // The scaled font belongs to the Pango font and is not released here, so it must not be
        // used after the unref below.
        cairo_scaled_font_t* scaled = PANGO_IS_CAIRO_FONT(font) ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
        if (scaled && cairo_scaled_font_get_type(scaled) == CAIRO_FONT_TYPE_FT) {
            // The face may be used only between this lock and the matching unlock, so the numbers
            // are copied out in between.
            if (FT_Face face = cairo_ft_scaled_font_lock_face(scaled)) {
                if (face->units_per_EM > 0 && face->ascender > 0) {
                    metrics.emHeight = face->units_per_EM;
                    metrics.cellAscent = face->ascender;
                    // FreeType gives the descender as negative below the baseline, so -410 is
                    // stored as 410. A face without a line height gets ascent plus descent, for
                    // example 1638 + 410 = 2048.
                    metrics.cellDescent = face->descender < 0 ? -face->descender : face->descender;
                    metrics.lineSpacing = face->height > 0 ? face->height : metrics.cellAscent + metrics.cellDescent;
                }
                cairo_ft_scaled_font_unlock_face(scaled);
            }
        }
        g_object_unref(font);
    }
    std::lock_guard lock(mutex);
    // If another thread stored the key meanwhile, emplace keeps that entry and returns it, so both
    // callers get the same metrics.
    return cache.emplace(std::move(key), std::move(metrics)).first->second;
}

}  // namespace System::Drawing::Detail

namespace System::Drawing::Text {

// Asks LookupFaceMetrics for the family behind a name and style, so repeated calls are answered
// from its cache. The result is empty if no font could be loaded.
std::string FontConfiguration::ResolvedFamily(const std::string& family, Drawing::FontStyle style) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family.c_str());
    pango_font_description_set_weight(description,
                                      HasFlag(style, FontStyle::Bold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description,
                                     HasFlag(style, FontStyle::Italic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // The fixed size of 12 pixels gives each combination of family, weight and slant a single
    // cache entry.
    pango_font_description_set_absolute_size(description, 12.0 * PANGO_SCALE);
    std::string result = Detail::LookupFaceMetrics(description).family;
    pango_font_description_free(description);
    return result;
}

// Besides the process-wide configuration, this creates the calling thread's font map and loads a
// first font. Other threads still create their own map later.
void FontConfiguration::WarmCache() {
    (void)Detail::FontSetup();
    (void)ResolvedFamily("Segoe UI");
}

std::string FontConfiguration::CacheDirectory() { return Detail::FontSetup().cacheDir; }

// The first call loads the configuration if nothing has yet. False means that fontconfig's own
// default configuration is in use.
bool FontConfiguration::IsShippedConfigurationLoaded() { return Detail::FontSetup().shipped; }

}  // namespace System::Drawing::Text

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds only: fontconfig keeps patterns, font sets and parser
// state for the life of the process (some behind Pango's caches) and never
// frees them, so LeakSanitizer would report them at every exit of a program
// that draws text. The library itself allocates nothing through fontconfig
// but its one configuration, which lives for the process. A program that
// defines its own default suppressions must keep this entry.
extern "C" __attribute__((weak, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
// ... and without a list of used suppressions on every exit.
extern "C" __attribute__((weak, visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

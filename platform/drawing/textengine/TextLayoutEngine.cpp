/*
 * Turns a text, a font and layout options into lines placed in a box, using Pango for shaping and
 * breaking. LayoutText translates the options into a LayoutKey, takes a PangoLayout from the
 * thread's cache or has BuildLayout make one, reads the lines through CollectLines and spaces them
 * evenly. MeasureTextLayout runs the same path, piece by piece for long texts, and PaintTextLayout
 * draws the placed lines. Results and the cache share reference-counted layouts, so a layout must
 * not be changed once BuildLayout has returned it. The Pango objects come from per-thread state,
 * so a result belongs on the thread that made it.
 */
#include "platform/drawing/textengine/TextLayoutEngine.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <list>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/drawing/Font.h"
#include "platform/drawing/textengine/FontSetup.h"
#include "platform/drawing/textengine/TextLines.h"
#include "platform/system/Exception.h"

namespace System::Drawing::Detail {
namespace {

// Zero, negative, infinite and NaN sizes all mean that the box has no limit in that direction.
bool Bounded(double v) { return std::isfinite(v) && v > 0.0; }

bool IsEllipsis(TextTrim trim) {
    return trim == TextTrim::EllipsisCharacter || trim == TextTrim::EllipsisWord || trim == TextTrim::EllipsisPath;
}

// ---- text preparation ----

struct PreparedText {
    std::string text;
    std::vector<std::pair<int, int>> underlines;  // byte ranges of hotkey characters
};

// Cuts at the first NUL, repairs the UTF-8, drops line breaks if asked and then resolves hotkey
// marks. With Show, "&File && Co" becomes "File & Co" with the byte range 0 to 1 underlined.
PreparedText Prepare(const std::string& input, bool singleLine, TextHotkey hotkey) {
    std::string s = input.substr(0, input.find('\0'));
    // The repair must come before the hotkey loop, because g_utf8_next_char relies on valid lead
    // bytes to find a character's length.
    if (!g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) {
        gchar* valid = g_utf8_make_valid(s.data(), static_cast<gssize>(s.size()));
        s = valid;
        g_free(valid);
    }
    // The breaks are removed without a replacement, so "a\r\nb" becomes "ab".
    if (singleLine) std::erase_if(s, [](char c) { return c == '\r' || c == '\n'; });

    PreparedText out;
    if (hotkey == TextHotkey::None) {
        out.text = std::move(s);
        return out;
    }
    out.text.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] != '&') {
            out.text += s[i++];
            continue;
        }
        if (i + 1 >= s.size()) break;  // a lone '&' at the end shows nothing
        if (s[i + 1] == '&') {
            out.text += '&';
            i += 2;
            continue;
        }
        const char* next = s.data() + i + 1;
        std::size_t len = static_cast<std::size_t>(g_utf8_next_char(next) - next);
        len = std::min(len, s.size() - (i + 1));
        // Offsets are taken in the output text, where the '&' marks are already gone, since that
        // is the text Pango's attributes refer to. The whole character is covered, however many
        // bytes it has.
        int start = static_cast<int>(out.text.size());
        out.text.append(next, len);
        if (hotkey == TextHotkey::Show) out.underlines.emplace_back(start, static_cast<int>(out.text.size()));
        i += 1 + len;
    }
    return out;
}

// ---- per-thread layout cache ----

struct LayoutKey {
    // The text before Prepare runs, so a cache hit saves the preparation as well.
    std::string text;
    // Has to tell apart everything BuildLayout reads from the font: its description, underline and
    // strikeout.
    std::string font;
    // In Pango units, where -1 means no width limit.
    int width = -1;
    // In Pango units if positive. With ellipsizing on, -1 limits each paragraph to one line.
    int height = -1;
    int wrap = 0;
    int ellipsize = 0;
    int hotkey = 0;
    bool singleLine = false;
    bool antialias = true;
    bool rightToLeft = false;
    // Compares every field. An option that changes the layout must become a field here, or texts
    // laid out differently would share one cache entry.
    bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& k) const noexcept {
        std::size_t h = std::hash<std::string>{}(k.text);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>{}(k.font));
        // Going through unsigned turns -1 into 0xFFFFFFFF instead of a sign-extended 64-bit value.
        mix(static_cast<std::size_t>(static_cast<unsigned>(k.width)));
        mix(static_cast<std::size_t>(static_cast<unsigned>(k.height)));
        // Packs the small fields side by side: wrap from bit 0, ellipsize from bit 4, hotkey from
        // bit 8, then three flags. Wrap 2, ellipsize 3, hotkey 1 and antialias give 2 + 48 + 256 +
        // 8192 = 8498. An overlap would only cause collisions, since equality decides the match.
        mix(static_cast<std::size_t>(k.wrap | k.ellipsize << 4 | k.hotkey << 8 | k.singleLine << 12 |
                                     k.antialias << 13 | k.rightToLeft << 14));
        return h;
    }
};

// A least-recently-used cache: order_ holds the entries with the newest use first, and index_ maps
// each key to its list node. Both must always hold the same keys. It has no lock because each
// thread has its own.
class LayoutCache {
public:
    static constexpr std::size_t kCapacity = 256;

    LayoutCache() = default;
    LayoutCache(const LayoutCache&) = delete;
    LayoutCache& operator=(const LayoutCache&) = delete;
    ~LayoutCache() {
        // Only the cache's references are dropped, so a layout that a TextLayoutResult still holds
        // lives on.
        for (auto& entry : order_) g_object_unref(entry.second);
    }

    // A new reference, or nullptr.
    PangoLayout* Find(const LayoutKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        // Splicing moves the node to the front without copying it, and the iterator stored in
        // index_ stays valid.
        order_.splice(order_.begin(), order_, it->second);
        return static_cast<PangoLayout*>(g_object_ref(it->second->second));
    }

    // Keeps its own reference to layout.
    void Add(const LayoutKey& key, PangoLayout* layout) {
        // Without this check a repeated key would add a second list node that index_ does not
        // point to.
        if (index_.count(key)) return;
        order_.emplace_front(key, static_cast<PangoLayout*>(g_object_ref(layout)));
        index_.emplace(key, order_.begin());
        if (order_.size() > kCapacity) {
            auto& last = order_.back();
            // The index entry goes first, because its key is read from the list node that pop_back
            // destroys.
            index_.erase(last.first);
            g_object_unref(last.second);
            order_.pop_back();
        }
    }

private:
    std::list<std::pair<LayoutKey, PangoLayout*>> order_;
    std::unordered_map<LayoutKey, std::list<std::pair<LayoutKey, PangoLayout*>>::iterator, LayoutKeyHash> index_;
};

LayoutCache& ThreadLayoutCache() {
    thread_local LayoutCache cache;
    return cache;
}

// Returns a new reference that the caller owns. The result may depend only on text, font and key,
// since anything else would be invisible to the cache.
PangoLayout* BuildLayout(const std::string& text, const Font& font, const LayoutKey& key) {
    PreparedText prepared = Prepare(text, key.singleLine, static_cast<TextHotkey>(key.hotkey));
    PangoLayout* layout = pango_layout_new(ThreadContext(key.antialias, key.rightToLeft));
    // The base direction comes from the format, not from the first strong character.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_font_description(layout, font.GetNativeDescription());
    pango_layout_set_text(layout, prepared.text.data(), static_cast<int>(prepared.text.size()));

    PangoAttrList* attrs = pango_attr_list_new();
    // An attribute with no range set covers the whole text, unlike the hotkey underlines below.
    if (font.GetUnderline()) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.GetStrikeout()) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    for (auto [start, end] : prepared.underlines) {
        PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        a->start_index = static_cast<guint>(start);
        a->end_index = static_cast<guint>(end);
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(attrs, a);
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    pango_layout_set_width(layout, key.width);
    pango_layout_set_wrap(layout, static_cast<PangoWrapMode>(key.wrap));
    pango_layout_set_ellipsize(layout, static_cast<PangoEllipsizeMode>(key.ellipsize));
    // Pango heeds the height only when a width is set and ellipsizing is on.
    pango_layout_set_height(layout, key.height);
    return layout;
}

// Texts longer than this are laid out afresh each time: keeping a few
// hundred layouts of megabyte texts (a text box's whole text measured after
// every keystroke) would hold gigabytes.
constexpr std::size_t kMaxCachedText = 64 * 1024;

// On all three paths the caller receives one reference to release: a fresh layout, the one Find
// adds, or the one left after Add has taken its own.
PangoLayout* GetLayout(const std::string& text, const Font& font, const LayoutKey& key) {
    if (text.size() > kMaxCachedText) return BuildLayout(text, font, key);
    LayoutCache& cache = ThreadLayoutCache();
    if (PangoLayout* found = cache.Find(key)) return found;
    PangoLayout* layout = BuildLayout(text, font, key);
    cache.Add(key, layout);
    return layout;
}

bool IsTrailingSpace(char c) { return c == ' ' || c == '\t'; }

struct LineInfo {
    // Borrowed from the layout and valid only while that layout is alive.
    PangoLayoutLine* line;
    double left;   // content box in line coordinates (pixels)
    double width;
};

// Walks the layout's lines and returns each content box in pixels, relative to the line's own
// origin. Unless asked otherwise, trailing spaces and tabs are left out of the box.
std::vector<LineInfo> CollectLines(PangoLayout* layout, bool paragraphStartsOnly, bool measureTrailingSpaces) {
    std::vector<LineInfo> lines;
    const char* text = pango_layout_get_text(layout);
    // In an ellipsized layout the bytes at a line's end may be hidden behind the ellipsis, so
    // trimming by the source text would measure the wrong part.
    const bool ellipsized = pango_layout_is_ellipsized(layout);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        // In a do-while loop, continue jumps to the condition, so the iterator still advances past
        // the skipped line.
        if (paragraphStartsOnly && !line->is_paragraph_start) continue;
        PangoRectangle inLayout, local;
        pango_layout_iter_get_line_extents(iter, nullptr, &inLayout);
        pango_layout_line_get_extents(line, nullptr, &local);
        double left = local.x, width = local.width;
        if (!measureTrailingSpaces && !ellipsized && line->length > 0) {
            int start = line->start_index, end = start + line->length, trimmed = end;
            while (trimmed > start && IsTrailingSpace(text[trimmed - 1])) --trimmed;
            if (trimmed == start) {
                // A line of nothing but spaces gets no width, yet it is still returned and takes
                // up its height.
                left = 0.0;
                width = 0.0;
            } else if (trimmed != end) {
                int* ranges = nullptr;
                int count = 0;
                pango_layout_line_get_x_ranges(line, start, trimmed, &ranges, &count);
                if (count > 0) {
                    // The ranges are in layout coordinates; bring them back to the line's.
                    int offset = inLayout.x - local.x;
                    int lo = ranges[0], hi = ranges[1];
                    // Mixed left-to-right and right-to-left text can give several ranges, so the
                    // box spans from the smallest start to the largest end.
                    for (int i = 1; i < count; ++i) {
                        lo = std::min(lo, ranges[2 * i]);
                        hi = std::max(hi, ranges[2 * i + 1]);
                    }
                    // For example, an offset of 5120 and a range from 5120 to 15360 give left 0
                    // and width 10240, which is 10 pixels.
                    left = lo - offset;
                    width = hi - lo;
                }
                g_free(ranges);
            }
        }
        lines.push_back({line, left / PANGO_SCALE, width / PANGO_SCALE});
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return lines;
}

}  // namespace

// Taking the pointer out of other keeps its destructor from releasing the layout that the moved
// lines still point into.
TextLayoutResult::TextLayoutResult(TextLayoutResult&& other) noexcept
    : lines(std::move(other.lines)),
      lineHeight(other.lineHeight),
      measuredWidth(other.measuredWidth),
      measuredHeight(other.measuredHeight),
      layout(std::exchange(other.layout, nullptr)) {}

TextLayoutResult& TextLayoutResult::operator=(TextLayoutResult&& other) noexcept {
    // Without this test a self-move would release the layout and then go on using it.
    if (this != &other) {
        if (layout) g_object_unref(layout);
        lines = std::move(other.lines);
        lineHeight = other.lineHeight;
        measuredWidth = other.measuredWidth;
        measuredHeight = other.measuredHeight;
        layout = std::exchange(other.layout, nullptr);
    }
    return *this;
}

TextLayoutResult::~TextLayoutResult() {
    if (layout) g_object_unref(layout);
}

TextLayoutResult LayoutText(const std::string& text, const Font& font, const TextLayoutOptions& options) {
    TextLayoutResult result;
    // Fonts beyond the largest rendered size are laid out at that size (see Font).
    const double renderScale = std::min(1.0, kMaxRenderPixelSize / std::max(1e-30, double(font.GetSizeInPixels())));
    // The integer height applies only to a font laid out at its real size. A 32768 pixel font has
    // a renderScale of 0.5, so it gets half of its fractional height instead.
    result.lineHeight = options.integerMetrics && renderScale == 1.0 ? static_cast<double>(font.GetHeight())
                                                                  : font.GetHeight(96.0f) * renderScale;
    // The result has no lines, no layout and zero size, but its lineHeight is set, which
    // MeasureTextLayout needs for empty paragraphs.
    if (text.empty() || text[0] == '\0') return result;
    if (text.size() > static_cast<std::size_t>(INT_MAX / 2)) throw ArgumentException("Parameter is not valid.");

    const bool boundedW = Bounded(options.width);
    const bool boundedH = Bounded(options.height);
    const double boxW = boundedW ? options.width : 0.0;
    const double boxH = boundedH ? options.height : 0.0;
    // Negative when the padding is wider than the box, or when the width is unbounded and there is
    // padding. The width calculations below clamp it, while the alignment uses it as it is.
    const double avail = boxW - options.padLeft - options.padRight;
    const double lh = result.lineHeight;

    // Wrapped text in a bounded box shows only its first lines: lay out only
    // a prefix that surely holds them. A line of the box holds at most
    // avail * 4 characters (a character advances at least a quarter pixel),
    // four bytes each at most; two lines more than fit keep the signal that
    // the text goes on (ellipsis, measured height). Without this a long
    // unbroken word in a box narrower than a character is broken by Pango
    // into thousands of lines on every paint.
    std::string prefix;
    const std::string* source = &text;
    if (boundedW && boundedH && options.wrap) {
        const double lines = std::ceil(boxH / std::max(lh, 1e-3)) + 2.0;
        const double perLine = std::max(avail, 1.0) * 4.0 + 2.0;
        // A box 100 high with a pitch of 20 and 50 pixels available gives 7 lines of 202
        // characters, so 7 * 202 * 4 = 5656 bytes are kept.
        const double keep = lines * perLine * 4.0;
        if (keep < static_cast<double>(text.size())) {
            std::size_t n = static_cast<std::size_t>(keep);
            while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;  // a whole character
            prefix.assign(text, 0, n);
            source = &prefix;
        }
    }

    LayoutKey key;
    key.text = *source;
    key.font = font.GetCacheKey();
    key.wrap = PANGO_WRAP_WORD_CHAR;
    key.ellipsize = PANGO_ELLIPSIZE_NONE;
    key.hotkey = static_cast<int>(options.hotkey);
    key.singleLine = options.singleLine;
    key.antialias = options.antialias;
    key.rightToLeft = options.rightToLeft;

    const bool ellipsis = IsEllipsis(options.trim);
    // A path is shortened in the middle. The character and word ellipses are both placed at the
    // end.
    const int ellipsizeMode = options.trim == TextTrim::EllipsisPath ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_END;
    bool paragraphStartsOnly = false;
    if (boundedW) {
        // Rounded up, with a little slack, so that text measured unbounded
        // fits a box of exactly its measured width.
        double units = std::max(avail, 0.0) * PANGO_SCALE * (1.0 + 1e-6);
        // 50 pixels are 51200 units, which the slack and rounding turn into 51201. The upper limit
        // keeps the conversion to int in range, and the next line keeps at least one unit when
        // padding fills the box.
        int width = static_cast<int>(std::min(std::ceil(units), static_cast<double>(INT_MAX / 2)));
        width = std::max(width, 1);
        if (options.wrap) {
            key.width = width;
        } else if (ellipsis) {
            // Without wrapping every paragraph is one line, ellipsized to the width.
            key.width = width;
            key.ellipsize = ellipsizeMode;
        } else if (options.trim == TextTrim::Character || options.trim == TextTrim::Word) {
            // Cut at the last whole character or word: lay out wrapped and
            // keep the first line of each paragraph.
            key.width = width;
            key.wrap = options.trim == TextTrim::Character ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD;
            // CollectLines then drops the continuation lines, which hold the text that was cut
            // off.
            paragraphStartsOnly = true;
        }
    }

    PangoLayout* layout = GetLayout(*source, font, key);
    if (boundedW && options.wrap && ellipsis && boundedH) {
        // The small addition keeps a quotient such as 2.9999999 from losing a line that fits. At
        // least one line is kept, even in a box lower than the pitch.
        int fit = static_cast<int>(std::floor(boxH / lh + 1e-6));
        fit = std::max(fit, 1);
        if (pango_layout_get_line_count(layout) > fit) {
            // Keep the lines that fit and ellipsize the last of them. Pango
            // counts its own line heights, so give it the height of `fit`
            // of its lines plus half a line.
            PangoRectangle first;
            pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), nullptr, &first);
            // With 3 lines that fit and a first line of 20480 units, the height is 3.5 * 20480 =
            // 71680. The half line absorbs small differences in line height.
            double units = (fit + 0.5) * std::max(first.height, 1);
            key.height = static_cast<int>(std::min(units, static_cast<double>(INT_MAX / 2)));
            key.ellipsize = ellipsizeMode;
            // The first layout was needed only for its line count. The changed key makes the
            // second one a separate cache entry, so a repeated call can find both.
            g_object_unref(layout);
            layout = GetLayout(*source, font, key);
        }
    }
    // The result now owns the reference from GetLayout, which keeps the line pointers collected
    // below valid.
    result.layout = layout;

    std::vector<LineInfo> lines = CollectLines(layout, paragraphStartsOnly, options.measureTrailingSpaces);
    const std::size_t total = lines.size();
    std::size_t shown = total;
    if (options.lineLimit && boundedH) {
        // Only whole lines count: a box 50 high with a pitch of 20 shows 2. Unlike the ellipsis
        // case there is no minimum, so a very low box shows none.
        shown = std::min(total, static_cast<std::size_t>(std::max(0.0, std::floor(boxH / lh + 1e-6))));
    }

    double ascent = font.GetAscentInPixels() * renderScale;
    if (options.integerMetrics) ascent = std::round(ascent);
    // Right-to-left text swaps near and far, while 0.5 stays centred.
    const double hAlign = options.rightToLeft ? 1.0 - options.hAlign : options.hAlign;
    const double blockH = static_cast<double>(shown) * lh;
    // In a box of 100, a centred block of 40 starts at 30, and a block taller than the box starts
    // above it. Without a height, the box's top edge is the anchor: a centred block of 40 starts
    // at -20.
    double top = boundedH ? options.vAlign * (boxH - blockH) : -options.vAlign * blockH;
    if (options.integerMetrics) top = std::floor(top);

    double widest = 0.0;
    for (std::size_t i = 0; i < shown; ++i) {
        const LineInfo& info = lines[i];
        // The tolerance keeps 12.0000001 from becoming 13, while 12.3 still does.
        double width = options.integerMetrics ? std::ceil(info.width - 1e-6) : info.width;
        double offset = hAlign * (avail - width);
        if (options.integerMetrics) offset = std::floor(offset);
        PlacedLine placed;
        placed.line = info.line;
        placed.left = options.padLeft + offset;
        placed.width = width;
        // The content need not begin at the line's origin. If it starts 8 pixels to the right, the
        // origin is placed 8 pixels further left so that the content lands at placed.left.
        placed.originX = placed.left - info.left;
        placed.top = top + static_cast<double>(i) * lh;
        placed.baseline = placed.top + ascent;
        result.lines.push_back(placed);
        widest = std::max(widest, width);
    }

    result.measuredWidth = shown > 0 ? widest + options.padLeft + options.padRight : 0.0;
    if (boundedW) result.measuredWidth = std::min(result.measuredWidth, boxW);
    if (options.lineLimit && boundedH) {
        result.measuredHeight = blockH;
    } else {
        // Without lineLimit all lines count, and the box height then cuts the sum, possibly in the
        // middle of a line.
        result.measuredHeight = static_cast<double>(total) * lh;
        if (boundedH) result.measuredHeight = std::min(result.measuredHeight, boxH);
    }
    return result;
}

// Short or unsplittable texts take LayoutText's own numbers. Otherwise the line counts and the
// widest line are gathered over the pieces, and the box limits are applied to the totals.
TextMeasure MeasureTextLayout(const std::string& text, const Font& font, const TextLayoutOptions& options) {
    constexpr std::size_t kChunk = 16 * 1024;
    const std::string_view whole = std::string_view(text).substr(0, text.find('\0'));
    // Paragraphs are laid out independently; ellipses, hotkeys and a single
    // line tie the text together, so those go as one layout.
    const bool chunked = whole.size() > kMaxCachedText && !options.singleLine && !IsEllipsis(options.trim) &&
                         options.hotkey == TextHotkey::None;
    if (!chunked) {
        TextLayoutResult r = LayoutText(text, font, options);
        return {r.measuredWidth, r.measuredHeight};
    }
    TextLayoutOptions part = options;
    // Each piece is laid out without a height, because the height limit applies to the whole text.
    // The width stays, so lines wrap as they would in one layout.
    part.height = 0.0;
    part.lineLimit = false;
    const bool boundedW = Bounded(options.width);
    const bool boundedH = Bounded(options.height);
    double lh = 0.0;
    std::size_t total = 0, shown = 0, limit = static_cast<std::size_t>(-1);
    double widest = 0.0;
    ForEachParagraphRun(whole, 0, whole.size(), kChunk, [&](std::size_t start, std::size_t stop) {
        TextLayoutResult r = LayoutText(std::string(whole.substr(start, stop - start)), font, part);
        // The pitch depends on the font and the options, not on the text, so the first piece
        // settles it and the line limit for all of them.
        if (lh == 0.0) {
            lh = r.lineHeight;
            if (options.lineLimit && boundedH)
                limit = static_cast<std::size_t>(std::max(0.0, std::floor(options.height / lh + 1e-6)));
        }
        // An empty paragraph is one empty line.
        for (std::size_t i = 0; i < r.lines.size() && shown < limit; ++i, ++shown)
            widest = std::max(widest, r.lines[i].width);
        // LayoutText returns no lines for an empty text, so the line is counted here and again in
        // total below.
        if (r.lines.empty() && shown < limit) ++shown;
        total += std::max<std::size_t>(1, r.lines.size());
    });
    shown = std::min(shown, total);
    TextMeasure m;
    // The line widths exclude padding, so it is added once here, as in LayoutText.
    m.width = shown > 0 ? widest + options.padLeft + options.padRight : 0.0;
    if (boundedW) m.width = std::min(m.width, options.width);
    if (options.lineLimit && boundedH) {
        m.height = static_cast<double>(shown) * lh;
    } else {
        m.height = static_cast<double>(total) * lh;
        if (boundedH) m.height = std::min(m.height, options.height);
    }
    return m;
}

// Draws each line with its origin on the baseline, offset by the box position. A result without
// lines draws nothing.
void PaintTextLayout(cairo_t* cr, const TextLayoutResult& result, double x, double y) {
    for (const PlacedLine& line : result.lines) {
        cairo_move_to(cr, x + line.originX, y + line.baseline);
        pango_cairo_show_layout_line(cr, line.line);
    }
    // The moves leave a current point behind, which would otherwise become part of the caller's
    // next path.
    cairo_new_path(cr);
}

}  // namespace System::Drawing::Detail

/*
 * Keeps rendered surfaces in a most-recently-used-first list and hands out a new cairo reference
 * for each request. A lookup searches the list under the mutex; on a miss the lock is dropped, the
 * caller's callback draws the raster, and the lock is taken again to store it and trim the tail.
 * GetIfRepeated adds a first step that only remembers the key's hash, so drawing waits for the
 * second request.
 */
#include "platform/drawing/Drawing2D/GradientCache.h"

#include <algorithm>
#include <functional>
#include <list>
#include <mutex>

#include "platform/drawing/Detail/CairoPtr.h"

namespace System::Drawing::Drawing2D {

struct GradientCache::Impl {
    struct Entry {
        Key key;
        Detail::SurfaceRef surface;
        std::size_t bytes;
    };
    mutable std::mutex mutex;
    std::list<Entry> entries;  // most recently used first
    std::size_t bytes = 0;
    std::size_t hits = 0, misses = 0;
    bool enabled = true;
    std::list<std::size_t> seen;  // hashes of keys asked for once, most recent first
};

// Equal keys give equal hashes. A collision only makes GetIfRepeated render a key on its first
// request, because FindKept compares whole keys.
std::size_t GradientCache::Hash(const Key& key) {
    std::size_t h = std::hash<int>()(key.format) ^ (std::size_t(key.rect.width) << 16) ^ std::size_t(key.rect.height);
    for (double v : key.data) h = h * 1099511628211u ^ std::hash<double>()(v);
    return h;
}

GradientCache& GradientCache::Instance() {
    static GradientCache cache;
    return cache;
}

GradientCache& GradientCache::CoverageMasks() {
    static GradientCache cache;
    return cache;
}

GradientCache::GradientCache() : impl_(new Impl()) {}

cairo_surface_t* GradientCache::FindKept(Impl& m, const Key& key) {
    for (auto it = m.entries.begin(); it != m.entries.end(); ++it) {
        if (it->key == key) {
            // splice relinks the node without copying the entry, so the list order stays the order
            // of use that eviction relies on.
            m.entries.splice(m.entries.begin(), m.entries, it);
            ++m.hits;
            return cairo_surface_reference(it->surface.get());
        }
    }
    return nullptr;
}

cairo_surface_t* GradientCache::Get(const Key& key, const std::function<void(cairo_t*)>& render) {
    Impl& m = impl();
    {
        std::lock_guard lock(m.mutex);
        if (cairo_surface_t* kept = FindKept(m, key)) return kept;
        ++m.misses;
    }
    return Render(key, render);
}

cairo_surface_t* GradientCache::Render(const Key& key, const std::function<void(cairo_t*)>& render) {
    Impl& m = impl();
    // Render outside the lock: two threads may render the same raster once each.
    Detail::SurfaceRef surface(cairo_image_surface_create(key.format, key.rect.width, key.rect.height));
    // The negative offset puts device pixel (rect.x, rect.y) on raster pixel (0, 0): with rect.x =
    // 100, device x 130 lands in column 30. It is reset after drawing so that users of the raster
    // count from its own corner.
    cairo_surface_set_device_offset(surface.get(), -key.rect.x, -key.rect.y);
    {
        Detail::ContextPtr cr(cairo_create(surface.get()));
        render(cr.get());
    }
    cairo_surface_flush(surface.get());
    cairo_surface_set_device_offset(surface.get(), 0, 0);
    std::size_t bytes = std::size_t(cairo_image_surface_get_stride(surface.get())) * key.rect.height;
    std::lock_guard lock(m.mutex);
    // A raster that is too large, or made while the cache is disabled, still goes to the caller
    // but is not kept.
    if (m.enabled && bytes <= MaxBytes) {
        // The entry takes its own reference, so evicting it later leaves a surface still held by a
        // caller alive.
        m.entries.push_front({key, Detail::SurfaceRef(cairo_surface_reference(surface.get())), bytes});
        m.bytes += bytes;
        // A 65th entry pushes out the one at the back. The new raster survives, being at the front
        // and within MaxBytes by itself.
        while (m.entries.size() > MaxEntries || m.bytes > MaxBytes) {
            m.bytes -= m.entries.back().bytes;
            m.entries.pop_back();
        }
    }
    return surface.release();
}

cairo_surface_t* GradientCache::GetIfRepeated(const Key& key, const std::function<void(cairo_t*)>& render) {
    Impl& m = impl();
    {
        std::lock_guard lock(m.mutex);
        // One walk of the kept rasters: a hit (the usual case on a repaint)
        // is served here.
        if (cairo_surface_t* kept = FindKept(m, key)) return kept;
        const std::size_t h = Hash(key);
        auto it = std::find(m.seen.begin(), m.seen.end(), h);
        if (it == m.seen.end()) {
            m.seen.push_front(h);
            // At most 128 hashes are remembered; a key pushed off the end counts as new again.
            if (m.seen.size() > 2 * MaxEntries) m.seen.pop_back();
            ++m.misses;
            return nullptr;
        }
        // Once rendered, the key is forgotten here, so after an eviction it needs two requests
        // again.
        m.seen.erase(it);
        ++m.misses;
    }
    return Render(key, render);
}

cairo_surface_t* GradientCache::Find(const Key& key) {
    Impl& m = impl();
    std::lock_guard lock(m.mutex);
    return FindKept(m, key);
}

void GradientCache::Clear() {
    Impl& m = impl();
    std::lock_guard lock(m.mutex);
    m.entries.clear();
    m.seen.clear();
    m.bytes = 0;
    m.hits = m.misses = 0;
}

void GradientCache::SetEnabled(bool enabled) {
    Impl& m = impl();
    std::lock_guard lock(m.mutex);
    m.enabled = enabled;
    // Disabling drops the rasters and remembered hashes but, unlike Clear, leaves the hit and miss
    // counts.
    if (!enabled) {
        m.entries.clear();
        m.seen.clear();
        m.bytes = 0;
    }
}

bool GradientCache::IsEnabled() const {
    std::lock_guard lock(impl().mutex);
    return impl().enabled;
}
std::size_t GradientCache::Hits() const {
    std::lock_guard lock(impl().mutex);
    return impl().hits;
}
std::size_t GradientCache::Misses() const {
    std::lock_guard lock(impl().mutex);
    return impl().misses;
}
std::size_t GradientCache::Count() const {
    std::lock_guard lock(impl().mutex);
    return impl().entries.size();
}

}  // namespace System::Drawing::Drawing2D

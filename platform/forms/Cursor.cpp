/*
 * Creates a named cursor on its first request and returns that same shared instance afterwards,
 * with a lock around the cache.
 */
#include "platform/forms/Cursor.h"

#include <map>
#include <mutex>

namespace System::Windows::Forms {

std::shared_ptr<Cursor> Cursors::Get(const char* name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Cursor>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    // A new name inserts an empty pointer here, which the next line fills.
    auto& slot = cache[name];
    if (!slot) slot = std::make_shared<Cursor>(name);
    return slot;
}

}  // namespace System::Windows::Forms

#include "foundation/Helpers/DroppedException.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <set>
#include <string>

namespace Orva::Qiv::WinForms::Helpers {

void DroppedException::Report(const char* where) noexcept {
#ifdef NDEBUG
    (void)where;
#else
    try {
        static std::mutex mutex;
        static std::set<std::string> reported;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!reported.insert(where).second) return;
        }
        std::string what = "unknown exception";
        try {
            if (std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        std::fprintf(stderr, "OrvaQiv: %s dropped an exception: %s\n", where, what.c_str());
    } catch (...) {
        // Reporting must never throw out of a catch block.
    }
#endif
}

}  // namespace Orva::Qiv::WinForms::Helpers

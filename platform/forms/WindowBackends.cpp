/*
 * Keeps a process-wide table of named window back ends and settles on one shared instance at first
 * demand. Registering only stores a factory and a probe; GetCurrent tries the requested name, or
 * ORVA_BACKEND when there is none, then falls back to priority, and caches the result. One
 * non-recursive mutex is held throughout, even while factories and probes run, so these must not
 * call back into WindowBackends.
 */
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/forms/IWindowBackend.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

namespace {

struct Entry {
    WindowBackends::Factory factory;
    WindowBackends::Probe probe;
    int priority = 0;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Entry> entries;
    std::shared_ptr<IWindowBackend> current;
    std::string requested;  // from SetCurrent(name)
};

Registry& GetRegistry() {
    static Registry* r = new Registry();  // never destroyed: windows may outlive static destruction order
    return *r;
}

// The caller holds the mutex. An unregistered name gives null.
std::shared_ptr<IWindowBackend> Create(Registry& r, const std::string& name) {
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return nullptr;
    return std::shared_ptr<IWindowBackend>(it->second.factory());
}

}  // namespace

void WindowBackends::Register(const std::string& name, Factory factory, Probe probe, int autoPriority) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Registering a name again replaces its entry but leaves an instance already in use as
    // current.
    r.entries[name] = Entry{std::move(factory), std::move(probe), autoPriority};
}

std::vector<std::string> WindowBackends::GetNames() {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::vector<std::string> names;
    for (auto& [name, e] : r.entries) names.push_back(name);
    return names;
}

bool WindowBackends::IsRegistered(const std::string& name) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.entries.count(name) != 0;
}

std::shared_ptr<IWindowBackend> WindowBackends::GetCurrent() {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.current) return r.current;
    std::string name = r.requested;
    if (name.empty()) {
        // Read only when no name was requested, and not again once an instance is cached; an empty
        // value counts as unset.
        const char* env = std::getenv("ORVA_BACKEND");
        if (env && *env) name = env;
    }
    if (!name.empty()) {
        // An unknown or unavailable name falls back to automatic choice.
        auto it = r.entries.find(name);
        if (it != r.entries.end() && (!it->second.probe || it->second.probe())) r.current = Create(r, name);
    }
    if (!r.current) {
        const std::string* best = nullptr;
        int bestPriority = -1;
        for (auto& [n, e] : r.entries) {
            // A negative priority is never chosen here, as the search starts at -1. Entries come
            // in name order and a tie keeps the earlier one: with a=5, b=10, c=10 and passing
            // probes, b wins and c's probe is not run.
            if (e.priority > bestPriority && (!e.probe || e.probe())) {
                best = &n;
                bestPriority = e.priority;
            }
        }
        if (best) r.current = Create(r, *best);
    }
    // The back ends live above this layer and register themselves at
    // start-up (platform/backends); a program linked without them has none.
    if (!r.current)
        throw InvalidOperationException(
            "No window back end is registered: link the back ends (OrvaQiv::orva_backends or OrvaQiv::OrvaQiv).");
    return r.current;
}

void WindowBackends::SetCurrent(const std::string& name) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!r.entries.count(name)) throw ArgumentException("Unknown window back end '" + name + "'.", "name");
    r.requested = name;
    // The probe is not consulted for an explicit choice. Callers that still hold the previous
    // instance keep it alive through their shared_ptr.
    r.current = Create(r, name);
}

void WindowBackends::SetCurrent(std::unique_ptr<IWindowBackend> backend) {
    if (!backend) throw ArgumentNullException("backend");
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The requested name stays as it was, since GetCurrent returns this instance before looking at
    // it.
    r.current = std::shared_ptr<IWindowBackend>(std::move(backend));
}

void WindowBackends::Reset() {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.current.reset();
    // With the name cleared too, the next GetCurrent chooses afresh; the registered entries
    // remain.
    r.requested.clear();
}

}  // namespace System::Windows::Forms

#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/x11/X11BackendRegistration.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/IClipboard.h"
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
    bool builtinsDone = false;
};

Registry& GetRegistry() {
    static Registry* r = new Registry();  // never destroyed: windows may outlive static destruction order
    return *r;
}

// The back ends that ship with the library: headless, always usable, and
// x11, whose probe opens nothing unless DISPLAY is set.
void RegisterBuiltins(Registry& r) {
    if (r.builtinsDone) return;
    r.builtinsDone = true;
    r.entries["headless"] = Entry{[] { return std::make_unique<HeadlessBackend>(); }, [] { return true; }, 0};
    r.entries["x11"] = Entry{[] { return CreateX11Backend(); }, [] { return IsX11BackendAvailable(); }, 10};
}

std::shared_ptr<IWindowBackend> Create(Registry& r, const std::string& name) {
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return nullptr;
    return std::shared_ptr<IWindowBackend>(it->second.factory());
}

}  // namespace

void WindowBackends::Register(const std::string& name, Factory factory, Probe probe, int autoPriority) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    RegisterBuiltins(r);
    r.entries[name] = Entry{std::move(factory), std::move(probe), autoPriority};
}

std::vector<std::string> WindowBackends::GetNames() {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    RegisterBuiltins(r);
    std::vector<std::string> names;
    for (auto& [name, e] : r.entries) names.push_back(name);
    return names;
}

bool WindowBackends::IsRegistered(const std::string& name) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    RegisterBuiltins(r);
    return r.entries.count(name) != 0;
}

IClipboard& IWindowBackend::GetClipboard() {
    static InProcessClipboard clipboard;
    return clipboard;
}

std::shared_ptr<IWindowBackend> WindowBackends::GetCurrent() {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    RegisterBuiltins(r);
    if (r.current) return r.current;
    std::string name = r.requested;
    if (name.empty()) {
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
            if (e.priority > bestPriority && (!e.probe || e.probe())) {
                best = &n;
                bestPriority = e.priority;
            }
        }
        r.current = Create(r, best ? *best : std::string("headless"));
    }
    if (!r.current) r.current = std::make_shared<HeadlessBackend>();
    return r.current;
}

void WindowBackends::SetCurrent(const std::string& name) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    RegisterBuiltins(r);
    if (!r.entries.count(name)) throw ArgumentException("Unknown window back end '" + name + "'.", "name");
    r.requested = name;
    r.current = Create(r, name);
}

void WindowBackends::SetCurrent(std::unique_ptr<IWindowBackend> backend) {
    if (!backend) throw ArgumentNullException("backend");
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.current = std::shared_ptr<IWindowBackend>(std::move(backend));
}

void WindowBackends::Reset() {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.current.reset();
    r.requested.clear();
}

}  // namespace System::Windows::Forms

/*
 * Builds type descriptions and keeps a process-wide table of them, guarded by one mutex. The
 * constructor enters each new Type in a name map and a creation-order list, which the static
 * GetType and GetTypes read under the same lock. Subclass tests need no lock, since they only
 * follow base pointers set at construction. DefaultName supplies the full names for types that
 * TypeOf describes without a class declaration.
 */
#include "platform/system/Type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/system/Object.h"

namespace System {

namespace {

struct NameTable {
    std::mutex mutex;
    std::map<std::string, const Type*, std::less<>> byName;
    std::vector<const Type*> all;  // in creation order
};

NameTable& Names() {
    static NameTable& table = *new NameTable();  // never destroyed: types outlive static destruction
    return table;
}

// The segment after the last '.' or '+' outside template arguments.
std::string ShortName(const std::string& full) {
    // Dots inside angle brackets do not count: "System.List<System.Int32>" sets start to 7 at the
    // first dot and yields "List<System.Int32>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && (c == '.' || c == '+')) start = i + 1;
    }
    return full.substr(start);
}

std::string Demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && out ? out : mangled;
    // __cxa_demangle allocates with malloc, so the buffer is released with free, after the copy;
    // free accepts the null of a failed call.
    std::free(out);
    return result;
}

}  // namespace

Type::Type(Definition def)
    : fullName_(std::move(def.fullName)),
      name_(ShortName(fullName_)),
      base_(def.baseType),
      cppType_(def.cppType ? def.cppType : &typeid(void)),
      kind_(def.kind),
      isAbstract_(def.isAbstract),
      factory_(def.factory),
      describer_(def.describer) {
    NameTable& names = Names();
    // The mutex is not recursive; a class's base Type is already complete here, because
    // ClassDefinition obtains it before this constructor starts.
    std::lock_guard lock(names.mutex);
    names.byName.emplace(fullName_, this);  // the first type of a name keeps it
    names.all.push_back(this);
}

std::vector<const Type*> Type::GetTypes() {
    NameTable& names = Names();
    std::lock_guard lock(names.mutex);
    // Returns a copy, so a caller can iterate unlocked while further types are being created.
    return names.all;
}

std::string Type::GetNamespace() const {
    // "System.Drawing.Color" has 20 characters and "Color" 5, so cut is 15 and the first 14
    // remain, dropping the separator.
    std::size_t cut = fullName_.size() - name_.size();
    return cut == 0 ? std::string() : fullName_.substr(0, cut - 1);
}

bool Type::IsSubclassOf(const Type& c) const noexcept {
    for (const Type* t = base_; t; t = t->base_)
        if (t == &c) return true;
    return false;
}

bool Type::IsAssignableFrom(const Type& c) const noexcept { return &c == this || c.IsSubclassOf(*this); }

bool Type::IsInstanceOfType(const Object* o) const noexcept { return o && IsAssignableFrom(o->GetType()); }

std::unique_ptr<Object> Type::CreateInstance() const { return factory_ ? factory_() : nullptr; }

const Type* Type::GetType(std::string_view fullName) {
    NameTable& names = Names();
    std::lock_guard lock(names.mutex);
    auto it = names.byName.find(fullName);
    return it == names.byName.end() ? nullptr : it->second;
}

std::string Type::DefaultName(const std::type_info& info) {
    // Several C++ types share a platform name, such as char and char16_t; each still gets its own
    // Type, but lookup by name finds the one created first.
    static const std::pair<const std::type_info*, const char*> builtins[] = {
        {&typeid(void), "System.Void"},
        {&typeid(bool), "System.Boolean"},
        {&typeid(char), "System.Char"},
        {&typeid(char16_t), "System.Char"},
        {&typeid(signed char), "System.SByte"},
        {&typeid(unsigned char), "System.Byte"},
        {&typeid(short), "System.Int16"},
        {&typeid(unsigned short), "System.UInt16"},
        {&typeid(int), "System.Int32"},
        {&typeid(unsigned int), "System.UInt32"},
        {&typeid(long), sizeof(long) == 8 ? "System.Int64" : "System.Int32"},
        {&typeid(unsigned long), sizeof(long) == 8 ? "System.UInt64" : "System.UInt32"},
        {&typeid(long long), "System.Int64"},
        {&typeid(unsigned long long), "System.UInt64"},
        {&typeid(float), "System.Single"},
        {&typeid(double), "System.Double"},
        {&typeid(long double), "System.Double"},
        {&typeid(std::string), "System.String"},
    };
    for (const auto& [t, name] : builtins)
        if (*t == info) return name;
    std::string cpp = Demangle(info.name());
    std::string out;
    out.reserve(cpp.size());
    for (std::size_t i = 0; i < cpp.size(); ++i) {
        if (cpp[i] == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += cpp[i];
        }
    }
    return out;
}

}  // namespace System

/*
 * Keeps a process-wide table of enum names and converts enum values to text and back with it.
 * EnumRegistry guards the table with one mutex, and its ToText and Parse work from a given
 * EnumInfo, handling values as 64-bit numbers. EnumConverter first settles which enum type is
 * meant and looks it up, then leaves the text work to the registry. An enum must be registered
 * before a lookup can find it.
 */
#include "platform/componentmodel/EnumConverter.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>

#include "platform/componentmodel/ConverterText.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"

namespace System::ComponentModel {

ORVA_DEFINE_TYPE(EnumConverter)

namespace {

struct EnumTable {
    std::mutex mutex;
    // unique_ptr: the EnumInfo addresses handed out stay valid.
    std::map<const System::Type*, std::unique_ptr<EnumInfo>> infos;
};

EnumTable& Enums() {
    // The table is allocated once and not deleted, so it still exists while static objects are
    // destroyed at exit.
    static EnumTable& t = *new EnumTable();
    return t;
}

bool ParseNumber(std::string_view s, std::int64_t& out) {
    if (s.empty()) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars does not accept a leading plus, so it is skipped first. The number must use up
    // the whole text: "7" is read, while "7a" and a number too large for 64 bits give false.
    if (*first == '+') ++first;
    auto r = std::from_chars(first, last, out);
    return r.ec == std::errc() && r.ptr == last;
}

}  // namespace

void EnumRegistry::Register(EnumInfo info) {
    if (!info.type) throw System::ArgumentNullException("info.type");
    EnumTable& t = Enums();
    std::lock_guard lock(t.mutex);
    auto& slot = t.infos[info.type];
    // An existing entry is assigned in place, because callers may still hold the address that Find
    // gave them.
    if (slot)
        *slot = std::move(info);
    else
        slot = std::make_unique<EnumInfo>(std::move(info));
}

void EnumRegistry::EnsureNumeric(EnumInfo info) {
    if (!info.type) throw System::ArgumentNullException("info.type");
    EnumTable& t = Enums();
    std::lock_guard lock(t.mutex);
    auto& slot = t.infos[info.type];
    if (!slot) slot = std::make_unique<EnumInfo>(std::move(info));
}

const EnumInfo* EnumRegistry::Find(const System::Type& type) {
    // This runs before the lock is taken: registrations made by it go through Register, which
    // locks the same non-recursive mutex.
    TypeConverterRegistry::EnsureStandard();  // the platform's enums come with the standard converters
    EnumTable& t = Enums();
    std::lock_guard lock(t.mutex);
    auto it = t.infos.find(&type);
    return it == t.infos.end() ? nullptr : it->second.get();
}

std::string EnumRegistry::ToText(const EnumInfo& info, const System::Any& value) {
    std::int64_t n = info.toNumber(value);
    // An exact match comes first, so a named combination gives its own name and not those of its
    // flags. When two names share a number, the one registered first is used.
    for (const auto& [v, name] : info.names)
        if (v == n) return name;
    if (info.flags && n != 0) {
        // Set flags in ascending value order; a remainder no name covers gives the number.
        std::vector<std::pair<std::int64_t, std::string>> flags;
        // Only single-bit values are kept: v & (v - 1) clears the lowest set bit, so 4 & 3 is 0
        // and 4 stays, while 6 & 5 is 4 and 6 is left out.
        for (const auto& entry : info.names)
            if (entry.first != 0 && (entry.first & (entry.first - 1)) == 0) flags.push_back(entry);
        std::stable_sort(flags.begin(), flags.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // rest holds the bits not yet named. With names for 1 and 4 only, 5 lists both and ends
        // with rest 0; 13 leaves 8, so the partial text is dropped and "13" is returned. Clearing
        // bits also keeps a second name for the same flag out.
        std::int64_t rest = n;
        std::string text;
        for (const auto& [v, name] : flags)
            if ((n & v) == v && (rest & v)) {
                if (!text.empty()) text += ", ";
                text += name;
                rest &= ~v;
            }
        if (rest == 0) return text;
    }
    return std::to_string(n);
}

System::Any EnumRegistry::Parse(const EnumInfo& info, std::string_view text) {
    std::string s = detail::Trim(text);
    // Tries a number, then the exact name, then the name without case, so two names that differ
    // only in case can still be told apart.
    auto one = [&](const std::string& part, std::int64_t& out) {
        if (ParseNumber(part, out)) return true;
        for (const auto& [v, name] : info.names)
            if (name == part) return out = v, true;
        for (const auto& [v, name] : info.names)
            if (detail::IEquals(name, part)) return out = v, true;
        return false;
    };
    std::int64_t n = 0;
    if (info.flags && s.find(',') != std::string::npos) {
        for (const std::string& part : detail::SplitList(s)) {
            std::int64_t v = 0;
            if (!one(part, v)) detail::ThrowInvalidText(text, info.type->GetName());
            n |= v;
        }
    } else if (!one(s, n)) {
        detail::ThrowInvalidText(text, info.type->GetName());
    }
    // A number needs no matching name, so "7" is accepted even when no registered name has that
    // value.
    return info.fromNumber(n);
}

// Settles the enum type in a fixed order: the one given to the constructor, then the type of the
// value if it is an enum, then the property type from the context. Gives null when none applies or
// the type is not registered.
const EnumInfo* EnumConverter::Info(ITypeDescriptorContext* context, const System::Any* value) const {
    const System::Type* type = enumType_;
    if (!type && value && !value->IsEmpty() && value->GetType().IsEnum()) type = &value->GetType();
    if (!type && context && context->GetPropertyDescriptor()) type = &context->GetPropertyDescriptor()->GetPropertyType();
    return type ? EnumRegistry::Find(*type) : nullptr;
}

bool EnumConverter::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return sourceType == System::TypeOf<std::string>() || TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any EnumConverter::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    const std::string* text = System::AnyCastPtr<std::string>(value);
    if (!text) return TypeConverter::ConvertFrom(context, value);
    const EnumInfo* info = Info(context, nullptr);
    if (!info) ThrowConvertFrom(value);
    return EnumRegistry::Parse(*info, *text);
}

System::Any EnumConverter::ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                     const System::Type& destinationType) const {
    if (destinationType == System::TypeOf<std::string>() && !value.IsEmpty()) {
        if (const EnumInfo* info = Info(context, &value)) return System::Any(EnumRegistry::ToText(*info, value));
    }
    return TypeConverter::ConvertTo(context, value, destinationType);
}

TypeConverter::StandardValuesCollection EnumConverter::GetStandardValues(ITypeDescriptorContext* context) const {
    StandardValuesCollection values;
    if (const EnumInfo* info = Info(context, nullptr))
        for (const auto& entry : info->names) values.push_back(info->fromNumber(entry.first));
    return values;
}

bool EnumConverter::GetStandardValuesSupported(ITypeDescriptorContext*) const { return true; }

bool EnumConverter::GetStandardValuesExclusive(ITypeDescriptorContext* context) const {
    const EnumInfo* info = Info(context, nullptr);
    // A flags enum is not exclusive because combinations are valid without being in the list. When
    // no enum can be found the answer is true.
    return !info || !info->flags;
}

}  // namespace System::ComponentModel

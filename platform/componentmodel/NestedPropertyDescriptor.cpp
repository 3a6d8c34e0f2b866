/*
 * Presents a property of an object held by another property as a single property of the outer
 * component. Get finds or builds the descriptor for a pair, and MakeInfo copies the inner metadata
 * and replaces its hooks with ones that first fetch the held object.
 */
#include "platform/componentmodel/NestedPropertyDescriptor.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/system/Exception.h"

namespace System::ComponentModel {

namespace {

// The object that the outer property holds on `component` now, kept alive
// by `value` while it is used.
System::Object& HeldObject(const PropertyDescriptor& outer, const System::Any& value) {
    System::Object* held = value.GetObject();
    // This is reached when the outer property is unset, so a nested read or write then throws
    // instead of dereferencing null.
    if (!held) throw System::InvalidOperationException("The property '" + outer.GetName() + "' holds no object.");
    return *held;
}

std::unique_ptr<PropertyInfo> MakeInfo(const PropertyDescriptor& outer, const PropertyDescriptor& inner) {
    // The inner property's metadata, on the outer component, with every hook
    // that takes a component redirected to the held object.
    auto info = std::make_unique<PropertyInfo>(inner.GetInfo());
    // An outer "Font" and an inner "Size" give "Font.Size".
    info->name = outer.GetName() + "." + inner.GetName();
    info->displayName = inner.GetDisplayName();
    info->componentType = &outer.GetComponentType();
    // The hooks capture these raw pointers and live on in the cached descriptor, so both
    // descriptors must outlive it.
    const PropertyDescriptor* o = &outer;
    const PropertyDescriptor* i = &inner;
    info->getter = [o, i](const System::Object& component) {
        // The object is fetched anew on each call, so replacing it on the component takes effect
        // at once.
        const System::Any held = o->GetValue(component);
        return i->GetValue(HeldObject(*o, held));
    };
    if (inner.GetInfo().setter)
        info->setter = [o, i](System::Object& component, const System::Any& value) {
            const System::Any held = o->GetValue(component);
            // The write changes the held object itself; the outer property's setter is not called.
            i->SetValue(HeldObject(*o, held), value);
        };
    if (inner.GetInfo().shouldSerialize)
        info->shouldSerialize = [o, i](const System::Object& component) {
            const System::Any held = o->GetValue(component);
            return i->ShouldSerializeValue(HeldObject(*o, held));
        };
    if (inner.GetInfo().reset)
        info->reset = [o, i](System::Object& component) {
            const System::Any held = o->GetValue(component);
            i->ResetValue(HeldObject(*o, held));
        };
    return info;
}

}  // namespace

// The holder must be declared before PropertyDescriptor among the bases, because bases are
// initialised in declaration order and the second one reads nestedInfo.
NestedPropertyDescriptor::NestedPropertyDescriptor(const PropertyDescriptor& outer, const PropertyDescriptor& inner)
    : NestedPropertyInfoHolder(MakeInfo(outer, inner)), PropertyDescriptor(*nestedInfo), outer_(&outer), inner_(&inner) {}

const NestedPropertyDescriptor& NestedPropertyDescriptor::Get(const PropertyDescriptor& outer,
                                                              const PropertyDescriptor& inner) {
    struct Cache {
        std::mutex mutex;
        std::map<std::pair<const PropertyDescriptor*, const PropertyDescriptor*>,
                 std::unique_ptr<NestedPropertyDescriptor>>
            descriptors;
    };
    static Cache& cache = *new Cache();  // outlives every undo step
    std::lock_guard lock(cache.mutex);
    // A new pair first gets a null entry, which the next line fills under the same lock. Entries
    // are never erased, so the returned reference stays valid after unlocking, and the same pair
    // always yields the same descriptor.
    auto& d = cache.descriptors[{&outer, &inner}];
    if (!d) d = std::make_unique<NestedPropertyDescriptor>(outer, inner);
    return *d;
}

}  // namespace System::ComponentModel

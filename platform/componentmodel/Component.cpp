/*
 * Runs the end of a component's life and answers questions through its site. The destructor and
 * explicit calls share one Dispose chain, which disposed_ lets through once; the queries read
 * site_ and have a fallback when it is null.
 */
#include "platform/componentmodel/Component.h"

#include "platform/componentmodel/TypeRegistry.h"

namespace System::ComponentModel {

ORVA_REGISTER_TYPE(Component) {
    t.Event("Disposed");
    t.DefaultEvent("Disposed");
}

Component::~Component() {
    Dispose();
    // A component added to a container again after it was disposed must not
    // stay there once its memory is gone.
    if (site_ && site_->GetContainer()) site_->GetContainer()->Remove(this);
    ExpireWeakReferences();
}

IContainer* Component::GetContainer() const { return site_ ? site_->GetContainer() : nullptr; }

bool Component::GetDesignMode() const { return site_ && site_->GetDesignMode(); }

void Component::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    Dispose(true);
}

void Component::Dispose(bool disposing) {
    if (!disposing) return;
    // Removal comes before the event, so when the container's Remove clears the site, Disposed
    // handlers already see the component without one.
    if (IContainer* container = GetContainer()) container->Remove(this);
    if (GetCanRaiseEvents()) Disposed.Raise(this, System::EventArgs::Empty);
}

std::string Component::ToString() const {
    if (site_) {
        std::string name = site_->GetName();
        if (!name.empty()) return name + " [" + GetType().GetFullName() + "]";
    }
    return GetType().GetFullName();
}

System::Any Component::GetService(const System::Type& serviceType) const {
    return site_ ? site_->GetService(serviceType) : System::Any();
}

}  // namespace System::ComponentModel

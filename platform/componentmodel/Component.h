#pragma once
// The base implementation of IComponent.
//
// Dispose() runs once: it marks the component disposed, calls the virtual
// Dispose(true) (which removes the component from its container and raises
// Disposed), and does nothing on later calls, also when called from a
// Disposed handler. The destructor calls Dispose(); since C++ does not
// dispatch to a derived class's override from a base destructor, a derived
// class that overrides Dispose(bool) calls Dispose() at the start of its own
// destructor, and should then call ExpireWeakReferences() so that no WeakRef
// yields it while its members are torn down. Declaring Dispose(bool) hides
// Dispose() on the derived class, so such a class also writes
// `using Component::Dispose;` (or its direct base's) in its public part.
#include <string>

#include "platform/componentmodel/IComponent.h"
#include "platform/system/Object.h"

namespace System::ComponentModel {

class Component : public System::Object, public IComponent {
    ORVA_OBJECT(Component, System::Object, "System.ComponentModel.Component")
public:
    Component() = default;
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    ISite* GetSite() const override { return site_; }
    void SetSite(ISite* site) override { site_ = site; }
    // The site's container, or null.
    IContainer* GetContainer() const;
    // The site's design mode; false without a site.
    bool GetDesignMode() const;
    void Dispose() override;
    bool IsDisposed() const noexcept { return disposed_; }

    // "Name [Full.Type.Name]" when sited with a name, else the type's full name.
    std::string ToString() const override;

protected:
    // Releases resources. With disposing true (the only way this library
    // calls it) the base removes the component from its container and raises
    // Disposed; overrides release their own resources and call the base.
    virtual void Dispose(bool disposing);
    // A service from the site, or empty without a site.
    System::Any GetService(const System::Type& serviceType) const;
    template <class T>
    T* GetService() const {
        return site_ ? site_->template GetService<T>() : nullptr;
    }
    virtual bool GetCanRaiseEvents() const { return true; }

private:
    ISite* site_ = nullptr;
    bool disposed_ = false;
};

}  // namespace System::ComponentModel

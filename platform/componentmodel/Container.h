#pragma once
// A container of components. It does not own their memory (whoever created a
// component keeps it); it gives each a site with an optional unique name and
// disposes them all, last added first, when it is disposed or destroyed.
// A component disposed or destroyed on its own removes itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/IComponent.h"
#include "platform/system/Object.h"

namespace System::ComponentModel {

class Container : public System::Object, public IContainer {
    ORVA_OBJECT(Container, System::Object, "System.ComponentModel.Container")
public:
    Container() = default;
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Adds the component (moving it from another container if needed).
    // Adding a component already in this container does nothing; null is
    // ignored. A name already used by another component of this container
    // (compared without case) throws ArgumentException and adds nothing.
    void Add(IComponent* component) override;
    void Add(IComponent* component, const std::string& name) override;
    // Removes the component and its site; ignores one that is not here.
    void Remove(IComponent* component) override;
    ComponentCollection GetComponents() const override;
    void Dispose() override;

protected:
    // Makes the site for a newly added component.
    virtual std::unique_ptr<ISite> CreateSite(IComponent* component, const std::string& name);
    // Throws ArgumentException when `name` is taken by another component.
    virtual void ValidateName(IComponent* component, const std::string& name) const;
    // Services that the container's sites give: IContainer (this container)
    // by default; sites answer ISite themselves.
    virtual System::Any GetService(const System::Type& serviceType) const;
    // Removes the component without clearing its site (for containers that
    // hand the component's site over).
    void RemoveWithoutUnsiting(IComponent* component);

private:
    class Site;
    void RemoveImpl(IComponent* component, bool unsite);

    std::vector<std::unique_ptr<ISite>> sites_;
    bool disposing_ = false;
};

}  // namespace System::ComponentModel

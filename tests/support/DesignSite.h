#pragma once
// A site that answers design mode and nothing else: a component given it
// behaves as one that a forms designer hosts (its DesignMode is true),
// without a designer host and its designers.
#include <string>

#include "platform/componentmodel/ISite.h"
#include "platform/system/Any.h"

namespace Orva::Test {

class DesignSite : public System::ComponentModel::ISite {
public:
    System::ComponentModel::IComponent* GetComponent() const override { return nullptr; }
    System::ComponentModel::IContainer* GetContainer() const override { return nullptr; }
    bool GetDesignMode() const override { return true; }
    std::string GetName() const override { return {}; }
    void SetName(const std::string&) override {}
    System::Any GetService(const System::Type&) const override { return {}; }
};

}  // namespace Orva::Test

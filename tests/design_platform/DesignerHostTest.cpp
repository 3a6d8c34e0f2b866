#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DesignTestTypes.h"
#include "platform/componentmodel/LicenseManager.h"
#include "platform/design/ControlDesigner.h"
#include "platform/design/DesignerHost.h"
#include "platform/design/IDesignerHost.h"
#include "platform/system/Exception.h"
#include "platform/system/WeakRef.h"
#include "support/FormsFixture.h"

using namespace System::ComponentModel;
using namespace System::ComponentModel::Design;
using namespace Orva::DesignTest;
using System::TypeOf;

namespace {

class DesignerHostTest : public Orva::Test::FormsFixture {
protected:
    DesignerHostTest() { RegisterTestDesigners(); }
};

TEST_F(DesignerHostTest, HostsComponentsAtDesignTimeWithUniqueNames) {
    ASSERT_EQ(LicenseManager::GetUsageMode(), LicenseUsageMode::Runtime);
    System::WeakRef<Gauge> kept;
    {
        DesignerHost host;
        EXPECT_EQ(LicenseManager::GetUsageMode(), LicenseUsageMode::Designtime);
        std::vector<std::string> log;
        host.ComponentAdding += [&](ComponentEventArgs&) { log.push_back("adding"); };
        host.ComponentAdded += [&](ComponentEventArgs&) { log.push_back("added"); };

        auto* first = host.CreateComponent<Gauge>();
        auto* named = host.CreateComponent<Gauge>("Speed");
        auto* second = dynamic_cast<Gauge*>(host.CreateComponent(TypeOf<Gauge>()));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->GetSite()->GetName(), "gauge1");
        EXPECT_EQ(second->GetSite()->GetName(), "gauge2");
        EXPECT_TRUE(first->GetSite()->GetDesignMode());
        EXPECT_TRUE(first->GetDesignMode());
        EXPECT_EQ(host.GetRootComponent(), first);
        EXPECT_EQ(host.GetRootComponentClassName(), "Orva.DesignTest.Gauge");
        EXPECT_EQ(log, (std::vector<std::string>{"adding", "added", "adding", "added", "adding", "added"}));

        // The services reach every component through its site.
        EXPECT_EQ(named->GetSite()->GetService<IDesignerHost>(), static_cast<IDesignerHost*>(&host));
        EXPECT_EQ(named->GetSite()->GetService<IComponentChangeService>(), static_cast<IComponentChangeService*>(&host));
        EXPECT_EQ(named->GetSite()->GetService<UndoEngine>(), &host.GetUndoEngine());
        EXPECT_NE(named->GetSite()->GetService<System::Windows::Forms::Design::IWindowsFormsEditorService>(), nullptr);

        // Names are unique without regard to case; a clash adds nothing.
        const std::size_t before = host.GetComponents().Count();
        EXPECT_THROW(host.CreateComponent<Gauge>("speed"), System::ArgumentException);
        EXPECT_THROW(named->GetSite()->SetName("GAUGE1"), System::ArgumentException);
        EXPECT_EQ(host.GetComponents().Count(), before);
        std::string renamed;
        host.ComponentRename += [&](ComponentRenameEventArgs& e) { renamed = e.GetOldName() + "->" + e.GetNewName(); };
        named->GetSite()->SetName("Velocity");
        EXPECT_EQ(renamed, "Speed->Velocity");

        // Not components, or not creatable.
        EXPECT_THROW(host.CreateComponent(TypeOf<ItemList>()), System::ArgumentException);
        EXPECT_THROW(host.CreateComponent(TypeOf<GaugeActionList>()), System::ArgumentException);

        kept = second;
        System::WeakRef<Gauge> gone(first);
        host.DestroyComponent(first);
        EXPECT_EQ(gone.Get(), nullptr);
        EXPECT_EQ(host.GetDesigner(first), nullptr);
        EXPECT_EQ(host.GetRootComponent(), named);  // the next one takes the root's place
        Counter stranger;
        host.DestroyComponent(&stranger);  // not hosted here: ignored
        EXPECT_FALSE(stranger.IsDisposed());
    }
    EXPECT_EQ(LicenseManager::GetUsageMode(), LicenseUsageMode::Runtime);
    EXPECT_EQ(kept.Get(), nullptr);  // the host freed what it created
}

TEST_F(DesignerHostTest, ComponentsAddedByTheirOwnerStayTheirs) {
    auto counter = std::make_unique<Counter>();
    {
        DesignerHost host;
        host.Add(counter.get());
        EXPECT_EQ(counter->GetSite()->GetName(), "counter1");
        EXPECT_EQ(host.GetReference("COUNTER1"), counter.get());
        EXPECT_EQ(host.GetName(counter.get()), "counter1");
        EXPECT_EQ(host.GetReferences(TypeOf<Counter>()).size(), 1u);
        EXPECT_TRUE(host.GetReferences(TypeOf<Gauge>()).empty());
    }
    EXPECT_FALSE(counter->IsDisposed());
    EXPECT_EQ(counter->GetSite(), nullptr);
}

TEST_F(DesignerHostTest, DesignersComeFromTheInheritedAttribute) {
    DesignerHost host;
    auto* gauge = host.CreateComponent<Gauge>();
    auto* wide = host.CreateComponent<WideGauge>();
    auto* plain = host.CreateComponent<PlainControl>();
    auto* counter = host.CreateComponent<Counter>();

    auto* gaugeDesigner = dynamic_cast<GaugeDesigner*>(host.GetDesigner(gauge));
    ASSERT_NE(gaugeDesigner, nullptr);
    EXPECT_EQ(gaugeDesigner->GetComponent(), gauge);
    EXPECT_EQ(gaugeDesigner->GetControl(), gauge);
    auto* wideDesigner = dynamic_cast<GaugeDesigner*>(host.GetDesigner(wide));
    ASSERT_NE(wideDesigner, nullptr);  // from its base
    EXPECT_EQ(wideDesigner->GetControl(), wide);

    ComponentDesigner* plainDesigner = host.GetDesigner(plain);
    ASSERT_NE(plainDesigner, nullptr);
    EXPECT_EQ(&plainDesigner->GetType(), &System::Windows::Forms::Design::ControlDesigner::StaticType());
    EXPECT_TRUE(plainDesigner->GetActionLists().IsEmpty());
    EXPECT_TRUE(plainDesigner->GetVerbs().empty());
    EXPECT_EQ(&host.GetDesigner(counter)->GetType(), &ComponentDesigner::StaticType());

    // A designer that cannot be found keeps the component out of the host.
    const std::size_t before = host.GetComponents().Count();
    EXPECT_THROW(host.CreateComponent<Orphan>(), System::InvalidOperationException);
    EXPECT_EQ(host.GetComponents().Count(), before);
    System::Windows::Forms::Design::ControlDesigner controlDesigner;
    Counter notAControl;
    EXPECT_THROW(controlDesigner.Initialize(&notAControl), System::ArgumentException);
}

TEST_F(DesignerHostTest, ActionListsAreCreatedOnceAndCached) {
    DesignerHost host;
    auto* gauge = host.CreateComponent<Gauge>();
    auto* designer = dynamic_cast<GaugeDesigner*>(host.GetDesigner(gauge));
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(designer->listsCreated, 0);  // not before the first request
    DesignerActionListCollection& first = designer->GetActionLists();
    DesignerActionListCollection& again = designer->GetActionLists();
    EXPECT_EQ(&first, &again);
    ASSERT_EQ(first.Count(), 1u);
    EXPECT_EQ(first[0]->GetComponent(), gauge);
    EXPECT_FALSE(first[0]->GetAutoShow());
    EXPECT_EQ(designer->listsCreated, 1);
    EXPECT_THROW(first[1], System::ArgumentOutOfRangeException);

    // A list refers to its component without owning it.
    System::WeakRef<DesignerActionList> list(first[0]);
    host.DestroyComponent(gauge);
    EXPECT_EQ(list.Get(), nullptr);  // the designer and its lists went with the component
}

}  // namespace

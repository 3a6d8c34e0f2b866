/*
 * Exercises the life of components: their disposal, the Disposed event, their sites inside
 * containers, and the scoped usage mode of the license manager. Probe counts and can log its
 * disposals, and the container tests add, move, remove and destroy such probes. The probes live on
 * the test's stack and a container only points to them, so whichever side ends first has to cut
 * the link. Scopes and declaration order in the tests therefore decide what is being checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/Component.h"
#include "platform/componentmodel/Container.h"
#include "platform/componentmodel/LicenseManager.h"
#include "platform/system/Exception.h"
#include "platform/system/WeakRef.h"

using namespace System::ComponentModel;
using System::EventArgs;
using System::Object;

namespace {

// Records its disposal into a shared log.
class Probe : public Component {
public:
    // The log is borrowed and may be null. When given, it must outlive the probe, because the
    // destructor can still write to it.
    Probe(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    using Component::Dispose;
    // Dispose has to be called here, not left to the base destructor: by then the object is no
    // longer a Probe, and the override below would not be reached. After an earlier disposal the
    // call has no effect.
    ~Probe() override { Dispose(); }
    // Counts the times the override really ran, not the calls to Dispose, so it shows whether
    // repeated calls are held back.
    int disposeCalls = 0;

protected:
    // The name is logged before the base does its part, which is why a probe's name stands ahead
    // of anything its Disposed handlers log.
    void Dispose(bool disposing) override {
        ++disposeCalls;
        if (log_) log_->push_back(name_);
        Component::Dispose(disposing);
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

TEST(Component, DisposeRunsOnceAndRaisesDisposedOnce) {
    Probe p("p", nullptr);
    int raised = 0;
    Object* sender = nullptr;
    p.Disposed += [&](Object* s, EventArgs&) {
        ++raised;
        sender = s;
        p.Dispose();  // again, from the handler: nothing happens
    };
    p.Dispose();
    p.Dispose();
    EXPECT_TRUE(p.IsDisposed());
    EXPECT_EQ(p.disposeCalls, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sender, &p);
}

TEST(Component, DestructorDisposesAndRaisesDisposed) {
    int raised = 0;
    System::WeakRef<Probe> ref;
    {
        Probe p("p", nullptr);
        // The weak reference does not keep the probe alive. It has to turn null when the probe
        // goes out of scope, after Disposed was raised.
        ref = &p;
        p.Disposed += [&] { ++raised; };
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Container, SitesNamesAndServices) {
    // Declared first, the container is destroyed last, so the probes leave it by their own
    // destructors.
    Container c;
    Probe a("a", nullptr), b("b", nullptr);
    c.Add(&a, "first");
    c.Add(&b);
    c.Add(&a, "ignored");  // already here: nothing changes
    c.Add(nullptr);

    ASSERT_EQ(c.GetComponents().Count(), 2u);
    EXPECT_EQ(c.GetComponents()["FIRST"], &a);  // names compare without case
    EXPECT_EQ(a.GetContainer(), &c);
    EXPECT_EQ(a.GetSite()->GetName(), "first");
    EXPECT_EQ(a.GetSite()->GetComponent(), &a);
    EXPECT_FALSE(a.GetDesignMode());
    // A site answers for its container and for itself, and gives null for other types such as
    // Component.
    EXPECT_EQ(a.GetSite()->GetService<IContainer>(), &c);
    EXPECT_EQ(a.GetSite()->GetService<ISite>(), a.GetSite());
    EXPECT_EQ(a.GetSite()->GetService<Component>(), nullptr);
    EXPECT_EQ(a.ToString(), "first [System.ComponentModel.Component]");
    EXPECT_EQ(b.ToString(), "System.ComponentModel.Component");
}

TEST(Container, DuplicateNamesAreRejectedWithoutChange) {
    Container c;
    Probe a("a", nullptr), b("b", nullptr);
    c.Add(&a, "panel1");
    try {
        // The names differ only in case and so collide. The failed call must change nothing: b
        // gets no site and the count stays at 1.
        c.Add(&b, "Panel1");
        FAIL() << "duplicate accepted";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Duplicate component name 'Panel1'.  Component names must be unique and case-insensitive.");
        EXPECT_EQ(e.ParamName(), "name");
    }
    EXPECT_EQ(b.GetSite(), nullptr);
    EXPECT_EQ(c.GetComponents().Count(), 1u);

    c.Add(&b, "panel2");
    EXPECT_THROW(b.GetSite()->SetName("PANEL1"), System::ArgumentException);
    EXPECT_EQ(b.GetSite()->GetName(), "panel2");
    // The only name this one collides with is its own, so a change of case alone goes through.
    a.GetSite()->SetName("Panel1");  // renaming itself is fine
}

TEST(Container, MovingAndRemoving) {
    Container c1, c2;
    Probe a("a", nullptr);
    c1.Add(&a, "x");
    // Adding to a second container takes the component out of the first, and the same name is free
    // there because names are unique per container only.
    c2.Add(&a, "x");
    EXPECT_EQ(c1.GetComponents().Count(), 0u);
    EXPECT_EQ(a.GetContainer(), &c2);
    // Removal ends the membership but not the component, which stays undisposed.
    c2.Remove(&a);
    EXPECT_EQ(a.GetSite(), nullptr);
    c2.Remove(&a);  // not here any more: ignored
    EXPECT_FALSE(a.IsDisposed());
}

TEST(Container, DisposingTheContainerDisposesItsComponentsLastFirst) {
    std::vector<std::string> log;
    // The probes are declared outside the block, so they outlive the container and its destructor
    // is what disposes them.
    Probe a("a", &log), b("b", &log), c("c", &log);
    {
        Container container;
        container.Add(&a);
        container.Add(&b);
        container.Add(&c);
        b.Disposed += [&] { log.push_back("b raised"); };
    }
    // Disposal runs in the reverse order of adding, and b's handler is called before a's turn
    // comes.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "b raised", "a"}));
    EXPECT_TRUE(a.IsDisposed());
    EXPECT_EQ(a.GetSite(), nullptr);
}

TEST(Container, ComponentsLeaveWhenDisposedOrDestroyed) {
    Container c;
    Probe kept("kept", nullptr);
    c.Add(&kept);
    {
        Probe gone("gone", nullptr);
        c.Add(&gone, "gone");
        Probe disposed("disposed", nullptr);
        c.Add(&disposed);
        disposed.Dispose();
        EXPECT_EQ(disposed.GetSite(), nullptr);
        // Left are the kept probe and the one not yet destroyed. Disposal alone was enough to take
        // the third out.
        EXPECT_EQ(c.GetComponents().Count(), 2u);
        disposed.Dispose();
        c.Add(&disposed);  // a disposed component added again still leaves on destruction
    }
    // Both inner probes are destroyed by now, and each must have taken itself off the list.
    ASSERT_EQ(c.GetComponents().Count(), 1u);
    EXPECT_EQ(c.GetComponents()[0], &kept);
    c.Dispose();  // ASan checks that nothing destroyed is touched
    EXPECT_TRUE(kept.IsDisposed());
}

TEST(LicenseManager, UsageModeScopeRestoresThePreviousMode) {
    // The mode is shared state, so the test first makes sure that it starts from Runtime.
    ASSERT_EQ(LicenseManager::GetUsageMode(), LicenseUsageMode::Runtime);
    {
        UsageModeScope design(LicenseUsageMode::Designtime);
        EXPECT_EQ(LicenseManager::GetUsageMode(), LicenseUsageMode::Designtime);
        {
            UsageModeScope run(LicenseUsageMode::Runtime);
            EXPECT_EQ(LicenseManager::GetUsageMode(), LicenseUsageMode::Runtime);
        }
        // The inner scope puts back the mode it found, Designtime, and not a fixed default. Nested
        // scopes therefore unwind in order.
        EXPECT_EQ(LicenseManager::GetUsageMode(), LicenseUsageMode::Designtime);
    }
    EXPECT_EQ(LicenseManager::GetUsageMode(), LicenseUsageMode::Runtime);
}

}  // namespace

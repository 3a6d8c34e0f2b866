/*
 * Checks that a weak reference gives its object's address while the object lives and null once it
 * is destroyed or expired. References through a base class, a copy and an interface are covered,
 * as is a copied object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/system/Exception.h"
#include "platform/system/WeakRef.h"

using System::Object;
using System::WeakRef;

namespace {

struct Node : Object {};
struct Leaf : Node {};

// Has no tie to Object, so whether an IShape* can be watched depends on the object behind it:
// Square is accepted, PlainShape throws.
struct IShape {
    virtual ~IShape() = default;
};
struct Square : Object, IShape {};
struct PlainShape : IShape {};

TEST(WeakRef, BecomesNullWhenTheObjectIsDestroyed) {
    auto leaf = std::make_unique<Leaf>();
    WeakRef<Leaf> ref(leaf.get());
    WeakRef<Node> base = ref;  // converts to a base class
    WeakRef<Leaf> copy = ref;
    EXPECT_EQ(ref.Get(), leaf.get());
    EXPECT_EQ(base.Get(), leaf.get());
    EXPECT_TRUE(ref == copy);
    EXPECT_TRUE(ref == leaf.get());

    leaf.reset();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(base.Get(), nullptr);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(ref == nullptr);
}

TEST(WeakRef, NullWhileADerivedDestructorRunsAfterExpiring) {
    struct Watched : Object {
        const WeakRef<Watched>* ref = nullptr;
        bool* yieldedDuringDestruction = nullptr;
        ~Watched() override {
            // This body runs before Object's destructor, so the reference is expired by hand
            // before it is read.
            ExpireWeakReferences();
            *yieldedDuringDestruction = ref->Get() != nullptr;
        }
    };
    // Starts true so the test fails if the destructor never writes it.
    bool yielded = true;
    auto w = std::make_unique<Watched>();
    WeakRef<Watched> ref(w.get());
    w->ref = &ref;
    w->yieldedDuringDestruction = &yielded;
    w.reset();
    EXPECT_FALSE(yielded);
}

TEST(WeakRef, InterfacePointers) {
    auto sq = std::make_unique<Square>();
    WeakRef<IShape> ref(static_cast<IShape*>(sq.get()));
    EXPECT_EQ(ref.Get(), static_cast<IShape*>(sq.get()));
    sq.reset();
    EXPECT_EQ(ref.Get(), nullptr);

    PlainShape plain;  // not an Object: cannot be watched
    EXPECT_THROW(WeakRef<IShape>{&plain}, System::ArgumentException);
}

TEST(WeakRef, CopyOfAnObjectHasItsOwnLifetime) {
    WeakRef<Node> toCopy;
    auto original = std::make_unique<Node>();
    WeakRef<Node> ref(original.get());
    {
        // Dies at the closing brace: toCopy must turn null there while ref still yields original.
        Node copy = *original;
        toCopy = &copy;
    }
    EXPECT_EQ(toCopy.Get(), nullptr);
    EXPECT_EQ(ref.Get(), original.get());
}

}  // namespace

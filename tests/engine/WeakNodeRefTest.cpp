// Weak handles on nodes: they never keep a node alive and read nullptr once it dies.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "engine/scene/WeakNodeRef.h"

using namespace engine;

namespace {

// A node whose only reference is the test's.
Node* makeOwnedNode() {
    Node* n = Node::create();
    n->retain();
    AutoreleasePool::getInstance()->drain();
    return n;
}

TEST(WeakNodeRef, EveryHandleSeesTheNodeDie) {
    Node* n = makeOwnedNode();
    WeakNodeRef a(n), b;
    b.reset(n);
    WeakNodeRef copy = a;
    EXPECT_EQ(a.get(), n);
    EXPECT_EQ(copy.get(), n);
    EXPECT_EQ(n->getReferenceCount(), 1u);   // handles do not retain
    n->release();
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_TRUE(a.expired());
}

TEST(WeakNodeRef, UnsetIsNotExpiredAndResetRetargets) {
    WeakNodeRef h;
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_FALSE(h.expired());
    Node* first = makeOwnedNode();
    Node* second = makeOwnedNode();
    h.reset(first);
    h.reset(second);
    first->release();
    EXPECT_EQ(h.get(), second);   // the first node's death is not the handle's business
    h.reset();
    EXPECT_FALSE(h.expired());
    second->release();
    EXPECT_EQ(h.get(), nullptr);
}

TEST(WeakNodeRef, ChildDyingWithItsParentIsSeen) {
    Node* parent = makeOwnedNode();
    Node* child = makeOwnedNode();
    parent->addChild(child);
    child->release();   // the parent holds it now
    WeakNodeRef h(child);
    parent->release();
    EXPECT_TRUE(h.expired());
}

}  // namespace

/*
 * Pins down when reference-counted objects die, through manual retain and release, the shared
 * autorelease pool and RefPtr. A probe type counts its live instances, and the tests compare that
 * count before and after draining the pool or dropping a reference. The pool is shared by all
 * tests, so the fixture drains it on both sides of each one.
 */
#include <gtest/gtest.h>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

using namespace engine;

namespace {

// Counts live instances so tests can see exactly when objects die.
struct Probe : Ref {
    static int alive;
    // Not retained by the probe; its destructor passes the pointer to the pool.
    Ref* autoreleaseOnDeath = nullptr;
    Probe() { ++alive; }
    ~Probe() override {
        --alive;
        if (autoreleaseOnDeath) autoreleaseOnDeath->autorelease();
    }
    bool init(bool ok) { return ok; }
    // A false ok makes init fail, which deletes the new object and returns null before the pool
    // gets it.
    static Probe* create(bool ok) { return createAutoreleased(new Probe(), &Probe::init, ok); }
};
int Probe::alive = 0;

class RefTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drain before the reset: leftovers dying afterwards would push the count below zero.
        AutoreleasePool::getInstance()->drain();
        Probe::alive = 0;
    }
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
};

TEST_F(RefTest, DrainReleasesAutoreleasedObjects) {
    Probe* kept = Probe::create(true);
    // Only the pool holds this one, so the drain destroys it. The retained probe goes from two
    // references to one.
    Probe::create(true);
    kept->retain();
    EXPECT_EQ(Probe::alive, 2);
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RefTest, FailedInitDeletesAndReturnsNull) {
    EXPECT_EQ(Probe::create(false), nullptr);
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

TEST_F(RefTest, ObjectsAutoreleasedWhileDrainingAreDrainedToo) {
    Probe* inner = new Probe();
    Probe* outer = Probe::create(true);
    outer->autoreleaseOnDeath = inner;   // hands inner to the pool from a destructor
    // The pool grows while it is being drained, so a drain that walked only the entries present at
    // the start would leave inner alive.
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

TEST_F(RefTest, AutoreleasingTwiceReleasesTwice) {
    Probe* p = new Probe();
    p->retain();
    p->autorelease();
    // Two references, two pool entries. A pool that stored each object once would release it once
    // and leave it alive.
    p->autorelease();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(p));
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RefTest, OverReleasedObjectLeavesNoDanglingPoolEntry) {
    Probe* p = Probe::create(true);
    p->release();   // a bug in the caller: the pool still holds the reference
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(p));
    AutoreleasePool::getInstance()->drain();   // must not touch freed memory (ASan watches)
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

TEST_F(RefTest, RefPtrHoldsOneReference) {
    Probe* p = Probe::create(true);
    {
        RefPtr<Probe> a(p);
        RefPtr<Probe> b = a;            // copy
        RefPtr<Probe> c = std::move(b); // move keeps the count
        // One reference from the pool, one from a and one from c, which took over b's.
        EXPECT_EQ(p->getReferenceCount(), 3u);
        EXPECT_FALSE(b);
        a = p;                          // self-assignment must not free
        EXPECT_EQ(p->getReferenceCount(), 3u);
        // Drops the pool's reference, 3 to 2; c.reset() makes it 1, and a gives up the last at the
        // end of the block.
        AutoreleasePool::getInstance()->drain();
        EXPECT_EQ(Probe::alive, 1);
        c.reset();
        EXPECT_EQ(p->getReferenceCount(), 1u);
    }
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RefTest, RefPtrMoveAssignReleasesOldValue) {
    RefPtr<Probe> a(Probe::create(true));
    RefPtr<Probe> b(Probe::create(true));
    AutoreleasePool::getInstance()->drain();
    // After the drain each probe has a single owner, so overwriting a destroys its old probe while
    // b's moves over.
    a = std::move(b);
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_FALSE(b);
}

}  // namespace

/*
 * Checks delivery by name: which handlers a post runs, in what order, and what happens when a
 * handler changes the registrations during delivery. Handlers append a word to a shared list, and
 * most tests compare that whole list, so order and repeats count as well as presence. The centre
 * is a single shared object, so registrations are removed after each test; otherwise handlers that
 * refer to a finished test could be called by a later one.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenter* nc = NotificationCenter::getInstance();
    int a = 0, b = 0, c = 0;   // their addresses are the observer targets
    std::vector<std::string> calls;
    void TearDown() override {
        // Covers just these three targets; a test that registers any other must remove it itself.
        for (void* t : {(void*)&a, (void*)&b, (void*)&c}) nc->removeAllObservers(t);
        AutoreleasePool::getInstance()->drain();
    }
};

TEST_F(NotificationCenterTest, DeliversPayloadToObserversOfThatNameOnly) {
    String* payload = String::create("p");
    Ref* got = nullptr;
    nc->addObserver(&a, "LoadNewLevelNotify", [&](Ref* p) { got = p; calls.push_back("a"); });
    nc->addObserver(&b, "NewLevelLoadedNotify", [&](Ref*) { calls.push_back("b"); });
    nc->postNotification("LoadNewLevelNotify", payload);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(got, payload);
}

// The first post runs both handlers, since removing the current entry must not skip the one behind
// it. The second post reaches only b.
TEST_F(NotificationCenterTest, ObserverMayRemoveItselfDuringDelivery) {
    nc->addObserver(&a, "E", [&](Ref*) { calls.push_back("a"); nc->removeObserver(&a, "E"); });
    nc->addObserver(&b, "E", [&](Ref*) { calls.push_back("b"); });
    nc->postNotification("E");
    nc->postNotification("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_FALSE(nc->hasObserver(&a, "E"));
}

// Relies on delivery in order of registration: a runs first and removes b before its turn.
TEST_F(NotificationCenterTest, ObserverRemovedByAnEarlierOneGetsNothing) {
    nc->addObserver(&a, "E", [&](Ref*) { calls.push_back("a"); nc->removeAllObservers(&b); });
    nc->addObserver(&b, "E", [&](Ref*) { calls.push_back("b"); });
    nc->postNotification("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringDeliveryStartsWithNextPost) {
    nc->addObserver(&a, "E", [&](Ref*) {
        calls.push_back("a");
        // Many additions force the list to grow while the handler is still running.
        for (int i = 0; i < 64 && !nc->hasObserver(&b, "E"); ++i)
            nc->addObserver(&b, "E", [&](Ref*) { calls.push_back("b"); });
        // The list holds one entry during the first post and two during the second, so this
        // registers under "E1" and then "E2", names that are never posted.
        nc->addObserver(&c, "E" + std::to_string(calls.size()), [](Ref*) {});
    });
    nc->postNotification("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    nc->postNotification("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(NotificationCenterTest, NestedPostAndSenderFilter) {
    String* mine = String::create("mine");
    nc->addObserver(&a, "Outer", [&](Ref*) { calls.push_back("outer"); nc->postNotification("Inner", mine); });
    // The last argument is a filter: this handler runs only when the post carries that same
    // object.
    nc->addObserver(&b, "Inner", [&](Ref*) { calls.push_back("inner-mine"); }, mine);
    nc->addObserver(&c, "Inner", [&](Ref*) { calls.push_back("inner-any"); });
    nc->postNotification("Inner", String::create("other"));
    // The nested post finishes inside the outer handler, so both inner handlers run after "outer",
    // in registration order.
    nc->postNotification("Outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"inner-any", "outer", "inner-mine", "inner-any"}));
}

TEST_F(NotificationCenterTest, DuplicateRegistrationDeliversOnce) {
    nc->addObserver(&a, "E", [&](Ref*) { calls.push_back("a"); });
    // The same target and name again: the first handler is kept, not replaced, and the removal
    // below counts one registration.
    nc->addObserver(&a, "E", [&](Ref*) { calls.push_back("a2"); });
    nc->postNotification("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(nc->removeAllObservers(&a), 1);
}

}  // namespace

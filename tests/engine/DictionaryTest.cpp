/*
 * Checks the engine's containers and boxed values: key order, look-up, cloning, reference counts,
 * text conversion and saving to a file. Objects come from create() with a reference held by the
 * autorelease pool, so tests use them without releasing them, and the fixture drains the pool
 * afterwards. A test that needs an object to outlive a drain has to retain it first. The file test
 * stands in a second block at the end, as it also needs a temporary folder.
 */
#include <gtest/gtest.h>
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override { setLogLevel(LogLevel::Silent); }
    void TearDown() override {
        setLogLevel(LogLevel::Debug);
        // Frees what the test created; no pointer from create() may be used after this unless it
        // was retained.
        AutoreleasePool::getInstance()->drain();
    }
};

TEST_F(DictionaryTest, KeysKeepFirstInsertionOrderAndReplaceInPlace) {
    Dictionary* d = Dictionary::create();
    for (const char* k : {"zeta", "alpha", "mid"}) d->setObject(String::create(k), k);
    // Replacing a value must leave "alpha" in second place instead of moving it to the end.
    d->setObject(String::create("new"), "alpha");
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(d->valueForKey("alpha")->getString(), "new");
    // Removal forgets the old place: "zeta" was first, and after being set again it comes last.
    d->removeObjectForKey("zeta");
    d->setObject(String::create("back"), "zeta");
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"alpha", "mid", "zeta"}));
}

// Look-ups go through an index beside the key order: removals in the middle must move
// every later key's place in both, or look-ups find a neighbour's value.
TEST_F(DictionaryTest, LookUpsStayRightAfterRemovalsAnywhere) {
    Dictionary* text = Dictionary::create();
    Dictionary* ints = Dictionary::create();
    std::vector<std::string> expectedKeys;
    for (int i = 0; i < 50; ++i) {
        text->setObject(Integer::create(i), "k" + std::to_string(i));
        // Integer keys are multiples of 7, so a key differs from its position (entry 17 has key
        // 119) and mixing up the two gives a wrong answer.
        ints->setObject(Integer::create(i), long(i * 7));
    }
    // Takes out the first and last entries, two neighbours and one between, so later places shift
    // by different amounts.
    for (int i : {0, 17, 18, 49, 25}) {
        text->removeObjectForKey("k" + std::to_string(i));
        ints->removeObjectForKey(long(i * 7));
    }
    // Only the text dictionary gets this key back, with a new value, so 17 is treated apart in the
    // loop below.
    text->setObject(Integer::create(100), "k17");   // back at the end
    for (int i = 0; i < 50; ++i) {
        if (i == 0 || i == 18 || i == 49 || i == 25) {
            EXPECT_EQ(text->objectForKey("k" + std::to_string(i)), nullptr) << i;
            continue;
        }
        if (i != 17) expectedKeys.push_back("k" + std::to_string(i));
        auto* v = dynamic_cast<Integer*>(text->objectForKey("k" + std::to_string(i)));
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(v->getValue(), i == 17 ? 100 : i);
        // The integer dictionary never got entry 17 back, so there is nothing to compare.
        if (i == 17) continue;
        auto* w = dynamic_cast<Integer*>(ints->objectForKey(long(i * 7)));
        ASSERT_NE(w, nullptr) << i;
        EXPECT_EQ(w->getValue(), i);
    }
    // The loop left k17 out of its place because a key set again belongs at the end.
    expectedKeys.push_back("k17");
    EXPECT_EQ(text->allKeys(), expectedKeys);
    // 50 entries less the 5 removed; the text dictionary holds one more.
    EXPECT_EQ(ints->count(), 45u);
    Dictionary* copy = text->clone();
    // Removing an early key shifts the clone's later places; k2 must still be found there, and k1
    // must remain in the source.
    copy->removeObjectForKey("k1");
    EXPECT_EQ(dynamic_cast<Integer*>(copy->objectForKey("k2"))->getValue(), 2) << "a clone has its own index";
    EXPECT_EQ(dynamic_cast<Integer*>(text->objectForKey("k1"))->getValue(), 1);
}

TEST_F(DictionaryTest, ValueForKeyGivesTextOfAnyBoxedValue) {
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(12), "i");
    d->setObject(Float::create(1.25f), "f");
    d->setObject(Double::create(0.1), "d");
    d->setObject(Bool::create(true), "b");
    d->setObject(Array::create(), "arr");
    struct Case { const char* key; const char* text; } cases[] = {
        {"i", "12"}, {"f", "1.25"}, {"d", "0.1"}, {"b", "true"}, {"arr", ""}, {"missing", ""}};
    for (const Case& c : cases) {
        // The result is never null in these cases: a missing key or a value with no text form,
        // such as an array, gives an empty string, so calls can be chained on it.
        const String* s = d->valueForKey(c.key);
        ASSERT_NE(s, nullptr) << c.key;
        EXPECT_EQ(s->getString(), c.text) << c.key;
    }
}

TEST_F(DictionaryTest, KeyKindIsFixedByFirstInsertion) {
    Dictionary* d = Dictionary::create();
    // The L suffix selects the integer-key overload, and this first insertion fixes the key kind.
    d->setObject(Integer::create(1), 7L);
    d->setObject(Integer::create(2), "text");   // refused: integer-keyed
    EXPECT_EQ(d->count(), 1u);
    EXPECT_EQ(d->keyType(), Dictionary::KeyType::Int);
    // Text that looks like the key is not converted: "7" does not find 7.
    EXPECT_EQ(d->objectForKey("7"), nullptr);
    EXPECT_EQ(dynamic_cast<Integer*>(d->objectForKey(7L))->getValue(), 1);
    EXPECT_EQ(d->allIntKeys(), (std::vector<long>{7}));
}

TEST_F(DictionaryTest, NullObjectIsRefused) {
    Dictionary* d = Dictionary::create();
    d->setObject(nullptr, "x");
    // The refusal must not leave a key without a value behind.
    EXPECT_EQ(d->count(), 0u);
}

TEST_F(DictionaryTest, CloneIsDeepForContainersAndBoxedValues) {
    Dictionary* d = Dictionary::create();
    Dictionary* inner = Dictionary::create();
    inner->setObject(Float::create(3.0f), "totalTime");
    d->setObject(inner, "actionInitBoost");
    Dictionary* copy = d->clone();
    auto* copiedInner = dynamic_cast<Dictionary*>(copy->objectForKey("actionInitBoost"));
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_NE(copiedInner, inner);
    // The source's nested dictionary must keep 3 after the clone's is set to 9, which fails if
    // both share one inner object.
    copiedInner->setObject(Float::create(9.0f), "totalTime");
    EXPECT_EQ(inner->valueForKey("totalTime")->floatValue(), 3.0f);
    EXPECT_NE(copiedInner->objectForKey("totalTime"), inner->objectForKey("totalTime"));
}

TEST_F(DictionaryTest, ValuesLiveExactlyAsLongAsTheContainerHoldsThem) {
    String* s = String::create("v");
    s->retain();
    // The drain gives up the pool's reference, leaving the test's own, so the counts below start
    // from 1.
    AutoreleasePool::getInstance()->drain();
    Dictionary* d = Dictionary::create();
    d->retain();
    d->setObject(s, "k");
    EXPECT_EQ(s->getReferenceCount(), 2u);
    d->setObject(s, "k");   // same object again: still one reference from the dictionary
    EXPECT_EQ(s->getReferenceCount(), 2u);
    // This drops the test's reference only. The pool still holds the one from create(), so the
    // dictionary dies, and lets go of its value, at the drain that follows.
    d->release();
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(s->getReferenceCount(), 1u);
    s->release();
}

TEST_F(DictionaryTest, StringNumbersParseLeadingDigits) {
    // The three readings are independent: "2.5" is 2 as an integer and 2.5 as a float, while
    // "true" and "YES" are 0 as numbers but true as booleans.
    struct Case { const char* text; int i; float f; bool b; } cases[] = {
        {"120", 120, 120.f, true}, {"-3", -3, -3.f, true}, {"2.5", 2, 2.5f, true}, {"abc", 0, 0.f, false},
        {"", 0, 0.f, false},       {"true", 0, 0.f, true}, {"YES", 0, 0.f, true}, {"0", 0, 0.f, false}};
    for (const Case& c : cases) {
        String* s = String::create(c.text);
        EXPECT_EQ(s->intValue(), c.i) << c.text;
        EXPECT_EQ(s->floatValue(), c.f) << c.text;
        EXPECT_EQ(s->boolValue(), c.b) << c.text;
    }
}

TEST_F(DictionaryTest, ArrayInsertRemoveAndBounds) {
    Array* a = Array::create();
    Integer* one = Integer::create(1);
    Integer* two = Integer::create(2);
    a->addObject(two);
    a->insertObject(one, 0);
    a->insertObject(Integer::create(3), 99);   // past the end: appended
    // Null is ignored, which is why the count below is 3 and not 4.
    a->addObject(nullptr);
    ASSERT_EQ(a->count(), 3u);
    EXPECT_EQ(a->objectAtIndex(0), one);
    EXPECT_EQ(a->indexOfObject(two), 1);
    // With three items, index 3 is one past the end and gives null instead of failing.
    EXPECT_EQ(a->objectAtIndex(3), nullptr);
    a->removeObject(one);
    // The pointer can still be compared after removal because the pool keeps the object alive
    // until TearDown.
    EXPECT_EQ(a->indexOfObject(one), -1);
    // An index out of range removes nothing.
    a->removeObjectAtIndex(10);
    EXPECT_EQ(a->count(), 2u);
    Array* copy = a->clone();
    // Emptying the source must not touch the clone, which keeps its two items, 2 and then 3.
    a->removeAllObjects();
    EXPECT_EQ(copy->count(), 2u);
    EXPECT_EQ(dynamic_cast<Integer*>(copy->objectAtIndex(0))->getValue(), 2);
}

}  // namespace

#include "support/TempDir.h"

namespace {

TEST_F(DictionaryTest, FileRoundTripAndBadFiles) {
    testsupport::TempDir dir;
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("120"), "coins");
    d->setObject(String::create("3"), "saveStars");
    const std::string path = dir.file("zephyx_data.plist");
    ASSERT_TRUE(d->writeToFile(path));
    // Key order must survive the file, and a number saved as text must still read back as 120.
    Dictionary* back = Dictionary::createWithContentsOfFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"coins", "saveStars"}));
    EXPECT_EQ(back->valueForKey("coins")->intValue(), 120);

    EXPECT_EQ(Dictionary::createWithContentsOfFile(dir.file("missing.plist")), nullptr);
    // A file cut off half-way gives null, not a dictionary with the part that could be read.
    EXPECT_EQ(Dictionary::createWithContentsOfFile(dir.write("torn.plist", "<plist><dict><key>coins</key>")),
              nullptr);
    // Writing does not create the missing folder; it reports failure.
    EXPECT_FALSE(d->writeToFile(dir.file("no-such-folder/x.plist")));
}

}  // namespace

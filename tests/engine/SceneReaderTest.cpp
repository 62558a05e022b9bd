// Reading scene files: bindings, selectors, custom properties, notices, embedding and
// the errors a broken file gets.
#include <gtest/gtest.h>

#include "SceneioTestClasses.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

using namespace engine;
using namespace sceneiotest;

namespace {

// The fixture points file lookup at the scene fixtures before a test and drains the autorelease
// pool after it. The tests never release the trees they get, so the drain is what gives up the
// pool's references, and no tree pointer may be kept past the test body.
class SceneReaderTest : public ::testing::Test {
protected:
    void SetUp() override { useFixtures(); }
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }

    // Searches depth first: a child is compared before its own subtree, and that subtree before
    // the next sibling, so with duplicate names the first in that order wins. The parent itself is
    // not compared, and it must not be null. The result is nullptr when nothing matches.
    Node* child(Node* parent, const std::string& name) {
        for (Node* c : parent->getChildren()) {
            if (c->getName() == name) return c;
            if (Node* n = child(c, name)) return n;
        }
        return nullptr;
    }
};

TEST_F(SceneReaderTest, BindsMembersToRootAndOwnerAndAppendsTheExtension) {
    TestOwner owner;
    SceneReader reader(testLibrary());
    // The cast turns a failed load and a root of the wrong class into the same nullptr, which is
    // why the assertion below prints the reader's last error to tell them apart.
    auto* root = dynamic_cast<TestLayer*>(reader.readNodeGraphFromFile("bindings", &owner));
    ASSERT_NE(root, nullptr) << reader.getLastError();
    EXPECT_EQ(root->label, child(root, "digits"));
    EXPECT_EQ(owner.sprite, child(root, "pic"));
    EXPECT_TRUE(root->isTouchEnabled());
    EXPECT_TRUE(root->isKeypadEnabled());
    // A 480 by 800 parent gives 480 / 2 = 240 and 800 / 4 = 200 for the position checked below.
    EXPECT_EQ(root->getContentSize(), Size(480, 800));
    // Relative position: half the width and a quarter of the height of the parent.
    EXPECT_EQ(owner.sprite->getPosition(), Vec2(240, 200));
    EXPECT_EQ(owner.sprite->getTag(), 7);
    // This cast checks nothing at run time, so the node bound to label has to stay a LabelAtlas in
    // the fixture.
    EXPECT_EQ(static_cast<LabelAtlas*>(root->label)->getString(), "123");
}

TEST_F(SceneReaderTest, ResolvesSelectorsThroughTheTargetTheFileNames) {
    // The owner sits on the stack and its handlers capture its address, so the menu items may be
    // activated only inside this test body. The tree itself lasts until TearDown, after the owner
    // is gone.
    TestOwner owner;
    SceneReader reader(testLibrary());
    auto* root = dynamic_cast<TestLayer*>(reader.readNodeGraphFromFile("bindings.ccbi", &owner));
    ASSERT_NE(root, nullptr);
    auto* toRoot = dynamic_cast<MenuItem*>(child(root, "btnRoot"));
    auto* toOwner = dynamic_cast<MenuItem*>(child(root, "btnOwner"));
    auto* unresolved = dynamic_cast<MenuItem*>(child(root, "btnNone"));
    // Casting a null child yields null, so this one assertion covers both a missing node and one
    // that is not a MenuItem.
    ASSERT_TRUE(toRoot && toOwner && unresolved);
    EXPECT_NE(dynamic_cast<Menu*>(toRoot->getParent()), nullptr);
    // Root and owner each answer to one selector name and count on their own. One press apiece,
    // with both counts at 1, shows that each handler went to its proper target and fired once.
    toRoot->activate();
    toOwner->activate();
    unresolved->activate();   // logged at load, harmless when pressed
    EXPECT_EQ(root->rootPresses, 1);
    EXPECT_EQ(owner.presses, 1);
    EXPECT_EQ(toRoot->getSelectorName(), "onRootPressed");
    // The name from the file is kept even though nobody answered to it, so a selector name alone
    // does not mean that the item has a callback.
    EXPECT_EQ(unresolved->getSelectorName(), "onNobody");
    EXPECT_FALSE(unresolved->hasCallback());
}

TEST_F(SceneReaderTest, OwnerBindingsWithoutAnOwnerAreSkipped) {
    SceneReader reader(testLibrary());
    // This is the same file as above, but no owner is passed. Its owner bindings have nowhere to
    // go, yet the load must succeed and the root's own label must still be bound.
    auto* root = dynamic_cast<TestLayer*>(reader.readNodeGraphFromFile("bindings"));
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->label, nullptr);
}

TEST_F(SceneReaderTest, CustomPropertiesKeepTheirTypes) {
    SceneReader reader(testLibrary());
    auto* coin = dynamic_cast<TestCoin*>(reader.readNodeGraphFromFile("custom"));
    ASSERT_NE(coin, nullptr);
    // The size has to be checked before the lookups, because operator[] on a map inserts a missing
    // key with a default value and would change the count.
    ASSERT_EQ(coin->values.size(), 4u);
    EXPECT_EQ(coin->values["coinType"].getType(), PropertyValue::Type::Int);
    EXPECT_EQ(coin->values["coinType"].asInt(), 3);
    EXPECT_EQ(coin->values["speed"].getType(), PropertyValue::Type::Float);
    EXPECT_FLOAT_EQ(coin->values["speed"].asFloat(), 1.5f);
    EXPECT_EQ(coin->values["shiny"].getType(), PropertyValue::Type::Bool);
    EXPECT_TRUE(coin->values["shiny"].asBool());
    EXPECT_EQ(coin->values["label"].asString(), "gold");
}

TEST_F(SceneReaderTest, NoticesComeChildrenFirstAfterEveryBinding) {
    // The order list is static and outlives a single test, so names left by an earlier one would
    // break the exact comparison below.
    TestListener::order().clear();
    SceneReader reader(testLibrary());
    auto* top = dynamic_cast<TestListener*>(reader.readNodeGraphFromFile("notice"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TestListener::order(), (std::vector<std::string>{"leaf", "left", "right", "top"}));
    // The flag is sampled inside onNodeLoaded from whether left was set by then. It is true only
    // if the binding was made before the notice, so checking left after the load would prove less.
    EXPECT_TRUE(top->boundWhenLoaded);
    EXPECT_EQ(top->notices, 1);
}

// A listener given to the reader hears about the nodes that are not listeners themselves.
TEST_F(SceneReaderTest, ReaderListenerHearsAboutOtherNodes) {
    // The listener is a local object passed by address and declared before the reader, so it
    // outlives it.
    struct Counter : NodeLoaderListener {
        std::vector<std::string> names;
        void onNodeLoaded(Node* n, NodeLoader*) override { names.push_back(n->getName()); }
    } counter;
    TestListener::order().clear();
    SceneReader reader(testLibrary(), nullptr, nullptr, &counter);
    ASSERT_NE(reader.readNodeGraphFromFile("notice"), nullptr);
    // The fixture's TestListener nodes get the notice themselves, and their names must not turn up
    // here. An exact comparison, rather than a search for "plain", also catches a node that is
    // reported twice.
    EXPECT_EQ(counter.names, std::vector<std::string>{"plain"});
}

TEST_F(SceneReaderTest, EmbeddedFileHasItsOwnRootAndTimelines) {
    SceneReader reader(testLibrary());
    auto* outer = dynamic_cast<TestLayer*>(reader.readNodeGraphFromFile("outer"));
    ASSERT_NE(outer, nullptr) << reader.getLastError();
    // The embedded root is reached through the outer layer's "inner_" binding, so a null here may
    // mean that the binding failed, that the file was not embedded, or that its root has another
    // class.
    auto* inner = dynamic_cast<TestLayer*>(outer->inner);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getParent(), outer);
    EXPECT_EQ(inner->getPosition(), Vec2(10, 20));   // the File element places the embedded root
    EXPECT_EQ(inner->getTag(), 5);
    // Both layers accept the member name "label_". If the inner file's binding went to the
    // outermost root instead, outer->label would be set and inner->label would stay null.
    EXPECT_EQ(outer->label, nullptr);                // the inner file's "root" is its own root
    EXPECT_NE(inner->label, nullptr);
    auto* innerAm = dynamic_cast<AnimationManager*>(inner->getUserObject());
    auto* outerAm = dynamic_cast<AnimationManager*>(outer->getUserObject());
    ASSERT_TRUE(innerAm && outerAm);
    EXPECT_NE(innerAm, outerAm);
    // No frame has been played yet, so "spin" must have been started by the load itself. The outer
    // file has a manager too, though it has no sequences, and the inner name must not appear in
    // it.
    EXPECT_EQ(innerAm->getRunningSequenceName(), "spin");
    EXPECT_EQ(outerAm->getSequenceNames().size(), 0u);
}

TEST_F(SceneReaderTest, SelfEmbeddingFailsInsteadOfRecursing) {
    for (const char* file : {"self", "cycle_a"}) {
        // Each file gets a new reader, so an error text left by the first cannot satisfy the check
        // for the second.
        SceneReader reader(testLibrary());
        EXPECT_EQ(reader.readNodeGraphFromFile(file), nullptr) << file;
        EXPECT_NE(reader.getLastError().find("embeds itself"), std::string::npos) << reader.getLastError();
    }
}

TEST_F(SceneReaderTest, AFreshReaderPerLoadGivesIndependentTrees) {
    // Both readers are temporaries that are gone at the end of their statements, so the trees and
    // their user objects must not depend on the reader that built them.
    Node* first = SceneReader(testLibrary()).readNodeGraphFromFile("bindings");
    Node* second = SceneReader(testLibrary()).readNodeGraphFromFile("bindings");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(first->getUserObject(), second->getUserObject());
}

struct BadFile {
    const char* what;
    const char* xml;
    const char* reason;   // part of the error
    int line;
};

class MalformedSceneTest : public ::testing::TestWithParam<BadFile> {
protected:
    void SetUp() override { useFixtures(); }
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
};

TEST_P(MalformedSceneTest, ReturnsNoneAndNamesFileLineAndReason) {
    const BadFile& bad = GetParam();
    SceneReader reader(testLibrary());
    // The text is read from memory, and the name passed with it is the one the error message has
    // to quote.
    EXPECT_EQ(reader.readNodeGraphFromData(bad.xml, "bad.ccbi"), nullptr);
    const std::string& err = reader.getLastError();
    EXPECT_NE(err.find(bad.reason), std::string::npos) << err;
    EXPECT_NE(err.find("bad.ccbi:" + std::to_string(bad.line) + ":"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSceneTest,
    ::testing::Values(
        BadFile{"truncated", "<scene version=\"1\">\n<node class=\"Node\">\n<node", "malformed XML", 3},
        BadFile{"not a scene", "<plist/>", "not a <scene>", 1},
        BadFile{"no node", "<scene/>", "no <node>", 1},
        BadFile{"unknown class", "<scene>\n<node class=\"Node\">\n<node class=\"Nope\"/></node></scene>",
                "unknown class 'Nope'", 3},
        BadFile{"missing class", "<scene>\n<node x=\"1\"/></scene>", "missing required attribute 'class'", 2},
        BadFile{"missing picture", "<scene>\n\n<node class=\"Sprite\" frame=\"gone.png\"/></scene>",
                "missing picture 'gone.png'", 3},
        BadFile{"missing required", "<scene><node class=\"LabelAtlas\" text=\"1\"/></scene>",
                "missing required attribute 'charMap'", 1},
        BadFile{"bad number", "<scene><node class=\"Node\" x=\"12abc\"/></scene>", "bad value '12abc' for 'x'", 1},
        BadFile{"bad opacity", "<scene><node class=\"Node\" opacity=\"300\"/></scene>", "for 'opacity'", 1},
        BadFile{"duplicate id", "<scene><node class=\"Node\" id=\"a\">\n<node class=\"Node\" id=\"a\"/></node></scene>",
                "duplicate id 'a'", 2},
        BadFile{"bad custom", "<scene><node class=\"TestCoin\">\n<custom name=\"c\" type=\"int\" value=\"x\"/></node></scene>",
                "not a valid int", 2},
        BadFile{"unknown track node",
                "<scene><node class=\"Node\"/><timelines>\n<timeline name=\"t\" length=\"1\">\n"
                "<track node=\"ghost\" property=\"position\"><key t=\"0\" value=\"0,0\"/></track>"
                "</timeline></timelines></scene>",
                "unknown node 'ghost'", 3},
        BadFile{"key past the end",
                "<scene><node class=\"Node\" id=\"n\"/><timelines><timeline name=\"t\" length=\"1\">\n"
                "<track node=\"n\" property=\"scale\">\n<key t=\"2\" value=\"1\"/></track></timeline></timelines></scene>",
                "not in [0, 1", 3},
        BadFile{"bad property",
                "<scene><node class=\"Node\" id=\"n\"/><timelines><timeline name=\"t\" length=\"1\">\n"
                "<track node=\"n\" property=\"wobble\"><key t=\"0\" value=\"1\"/></track></timeline></timelines></scene>",
                "unknown timeline property 'wobble'", 2},
        BadFile{"frame on a node",
                "<scene><node class=\"Node\" id=\"n\"/><timelines><timeline name=\"t\" length=\"1\">\n"
                "<track node=\"n\" property=\"frame\"><key t=\"0\" value=\"pic.png\"/></track></timeline></timelines></scene>",
                "not a sprite", 2},
        BadFile{"unknown autoplay",
                "<scene><node class=\"Node\"/>\n<timelines autoplay=\"zz\"/></scene>", "unknown timeline 'zz'", 2},
        BadFile{"unknown chain",
                "<scene><node class=\"Node\"/>\n<timelines><timeline name=\"a\" length=\"1\" chained=\"b\"/></timelines></scene>",
                "chains to unknown 'b'", 2},
        BadFile{"missing embedded file", "<scene><node class=\"Node\">\n<node class=\"File\" file=\"nowhere\"/></node></scene>",
                "embedded file 'nowhere' not loaded", 2}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        std::string n = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so "not a scene"
        // becomes "not_a_scene". Names must also be unique within the suite, so two titles may not
        // differ in punctuation alone. The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(SceneReaderTest, MissingFileIsReportedNotFatal) {
    SceneReader reader(testLibrary());
    EXPECT_EQ(reader.readNodeGraphFromFile("does-not-exist"), nullptr);
    // The name is passed without an extension, so finding ".ccbi" in the error shows that it names
    // the file that was really looked for.
    EXPECT_NE(reader.getLastError().find("does-not-exist.ccbi"), std::string::npos);
}

TEST_F(SceneReaderTest, UnknownPropertiesAreWarningsNotErrors) {
    SceneReader reader(testLibrary());
    Node* n = reader.readNodeGraphFromData("<scene><node class=\"Node\" colour=\"red\"/></scene>", "w.ccbi");
    ASSERT_NE(n, nullptr);
    // Exactly one warning is expected, asserted first because the next line indexes element 0.
    ASSERT_EQ(reader.getWarnings().size(), 1u);
    EXPECT_NE(reader.getWarnings()[0].find("unknown property 'colour'"), std::string::npos);
}

// A failed read must not leave bindings pointing into the tree that is thrown away.
TEST_F(SceneReaderTest, FailedReadBindsNothing) {
    TestOwner owner;
    SceneReader reader(testLibrary());
    // The order of the two children is the point. The sprite with its owner binding is read before
    // the unknown class "Nope" makes the load fail, so a reader that bound members as it met them
    // would leave owner.sprite set.
    const char* xml =
        "<scene><node class=\"Node\"><node class=\"Sprite\" frame=\"pic.png\"><member name=\"sprite_\" target=\"owner\"/>"
        "</node><node class=\"Nope\"/></node></scene>";
    EXPECT_EQ(reader.readNodeGraphFromData(xml, "half.ccbi", &owner), nullptr);
    EXPECT_EQ(owner.sprite, nullptr);
}

}  // namespace

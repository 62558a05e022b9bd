/*
 * Gives the scene-file tests nodes and an owner that record what the reader does to them in public
 * fields. A test calls useFixtures() first, then passes testLibrary() to a SceneReader, which uses
 * the registered loaders to build the classes a file names. While reading, it offers members,
 * selectors and custom values through the interfaces, and those hooks accept only when the target
 * is the object itself and, where names are fixed, the name is known. State belongs to single
 * objects except for TestListener::order(), which is shared and has to be cleared by a test that
 * compares it.
 */
#pragma once
// Small game-like classes for the scene-file tests: a layer that binds members and
// resolves selectors, an owner object, a node with custom properties and a listener.
#include <map>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/CustomPropertyAssigner.h"
#include "engine/sceneio/LayerLoader.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/NodeLoaderListener.h"
#include "engine/sceneio/SelectorResolver.h"

namespace sceneiotest {
using namespace engine;

inline void useFixtures() {
    // The macro is joined to "/sceneio" by literal concatenation, so the build must define it as a
    // quoted string. Clearing the search paths removes those set by other tests through the same
    // shared FileUtils.
    FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_FIXTURES "/sceneio");
    FileUtils::getInstance()->setSearchPaths({});
}

class TestLayer : public Layer, public MemberAssigner, public SelectorResolver {
public:
    static TestLayer* create() {
        auto* l = new TestLayer();
        // Before autorelease() nobody else owns the layer, so a failed init has to delete it
        // directly.
        if (!l->init()) { delete l; return nullptr; }
        l->autorelease();
        return l;
    }
    bool onAssignMember(Ref* target, const std::string& name, Node* node) override {
        // Returning false says that this object did not take the node. For a member name it does
        // not know, the method does the same and leaves its fields alone.
        if (target != this) return false;
        if (name == "label_") { label = node; return true; }
        if (name == "inner_") { inner = node; return true; }
        return false;
    }
    MenuHandler onResolveMenuSelector(Ref* target, const std::string& name) override {
        // An empty handler means that the name is not answered here, which is how a menu item ends
        // up without a callback.
        if (target != this || name != "onRootPressed") return {};
        return [this](Ref*) { ++rootPresses; };
    }
    CallbackHandler onResolveCallFunc(Ref* target, const std::string& name) override {
        if (target != this) return {};
        // The two callbacks count separately, so a test can tell which of them ran and how often.
        if (name == "onHalf") return [this](Node*) { ++halves; };
        if (name == "onEnd") return [this](Node*) { ++ends; };
        return {};
    }
    Node* label = nullptr;
    Node* inner = nullptr;
    int rootPresses = 0, halves = 0, ends = 0;
};

// It has no create() because tests place it on the stack. It must therefore never be autoreleased,
// and has to outlive any call to a handler it gave out.
class TestOwner : public Ref, public MemberAssigner, public SelectorResolver {
public:
    bool onAssignMember(Ref* target, const std::string& name, Node* node) override {
        if (target != this || name != "sprite_") return false;
        sprite = node;
        return true;
    }
    MenuHandler onResolveMenuSelector(Ref* target, const std::string& name) override {
        if (target != this || name != "onOwnerPressed") return {};
        return [this](Ref*) { ++presses; };
    }
    Node* sprite = nullptr;
    int presses = 0;
};

class TestCoin : public Node, public CustomPropertyAssigner {
public:
    static TestCoin* create() {
        auto* n = new TestCoin();
        n->init();
        n->autorelease();
        return n;
    }
    bool onAssignCustomProperty(Ref* target, const std::string& name, const PropertyValue& value) override {
        if (target != this) return false;
        // A second value with the same name replaces the first, so the map's size counts distinct
        // names and not calls.
        values[name] = value;
        return true;
    }
    std::map<std::string, PropertyValue> values;
};

// Records the order in which nodes hear they are loaded, and what was bound by then.
class TestListener : public Node, public NodeLoaderListener, public MemberAssigner {
public:
    static TestListener* create() {
        auto* n = new TestListener();
        n->init();
        n->autorelease();
        return n;
    }
    void onNodeLoaded(Node* node, NodeLoader*) override {
        order().push_back(node->getName());
        // Records the state at the moment of the notice. With several notices the last one
        // decides, which is why the number of notices is counted as well.
        boundWhenLoaded = left != nullptr;
        ++notices;
    }
    bool onAssignMember(Ref* target, const std::string& name, Node* node) override {
        if (target != this || name != "left") return false;
        left = node;
        return true;
    }
    static std::vector<std::string>& order() {
        // A function-local static is created on first use and then lasts for the whole process, so
        // every listener in every test adds to the same list.
        static std::vector<std::string> o;
        return o;
    }
    Node* left = nullptr;
    bool boundWhenLoaded = false;
    int notices = 0;
};

class TestLayerLoader : public LayerLoaderFor<TestLayer> {
public:
    static TestLayerLoader* loader() {
        auto* l = new TestLayerLoader();
        l->autorelease();
        return l;
    }
};

// Serves any node class that needs no loader behaviour of its own, so a new test class only has to
// be registered below.
template <typename T>
class PlainLoader : public NodeLoaderFor<T> {
public:
    static PlainLoader* loader() {
        auto* l = new PlainLoader();
        l->autorelease();
        return l;
    }
};

// A fresh library with the engine's loaders and the test classes, as a game's load() builds.
inline NodeLoaderLibrary* testLibrary() {
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // The strings are what a scene file writes in its class attribute, as in <node
    // class="TestCoin">. A class left out here makes the load fail with an unknown class error.
    lib->registerNodeLoader("TestLayer", TestLayerLoader::loader());
    lib->registerNodeLoader("TestCoin", PlainLoader<TestCoin>::loader());
    lib->registerNodeLoader("TestListener", PlainLoader<TestListener>::loader());
    return lib;
}

}  // namespace sceneiotest

// The example scene file, loaded through a custom loader the way a screen is, run on the
// headless surface and photographed.
#include <gtest/gtest.h>

#include "SceneioTestClasses.h"
#include "engine/platform/Image.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ParticleSystem.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The layer receives its members and handlers from the reader through the two interfaces. It
// answers only when the target is the layer itself and the name is known; otherwise it returns
// false or an empty handler.
class ExampleLayer : public Layer, public MemberAssigner, public SelectorResolver {
public:
    static ExampleLayer* create() {
        auto* l = new ExampleLayer();
        if (!l->init()) { delete l; return nullptr; }
        l->autorelease();
        return l;
    }
    bool onAssignMember(Ref* target, const std::string& name, Node* node) override {
        if (target != this) return false;
        // A node of the wrong class still counts as assigned, since the method returns true for a
        // known name, but the pointer is left null. The test therefore has to check the three
        // pointers after loading.
        if (name == "labelCoins_") coins = dynamic_cast<LabelAtlas*>(node);
        else if (name == "labelHint_") hint = dynamic_cast<LabelTTF*>(node);
        else if (name == "btnStart_") start = dynamic_cast<MenuItemImage*>(node);
        else return false;
        return true;
    }
    MenuHandler onResolveMenuSelector(Ref* target, const std::string& name) override {
        if (target != this || name != "onStartPressed") return {};
        // The handler captures the layer's address, so it may run only while the layer is alive.
        return [this](Ref*) { ++starts; };
    }
    CallbackHandler onResolveCallFunc(Ref* target, const std::string& name) override {
        if (target != this || name != "onIntroDone") return {};
        return [this](Node*) { ++introsDone; };
    }
    LabelAtlas* coins = nullptr;
    LabelTTF* hint = nullptr;
    MenuItemImage* start = nullptr;
    int starts = 0, introsDone = 0;
};

class ExampleLayerLoader : public LayerLoaderFor<ExampleLayer> {
public:
    static ExampleLayerLoader* loader() {
        auto* l = new ExampleLayerLoader();
        l->autorelease();
        return l;
    }
    static ExampleLayer* load() {
        NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        // The loader has to be registered before the read, under the name the scene file uses as
        // the class of its root. The default library supplies the engine's loaders.
        lib->registerNodeLoader("ExampleLayer", loader());
        SceneReader reader(lib);
        return dynamic_cast<ExampleLayer*>(reader.readNodeGraphFromFile("ccb/example"));
    }
};

// Returns the first particle system found depth first, starting with the node itself, or nullptr
// when there is none. The node must not be null.
ParticleSystem* findParticles(Node* n) {
    if (auto* p = dynamic_cast<ParticleSystem*>(n)) return p;
    for (Node* c : n->getChildren())
        if (auto* p = findParticles(c)) return p;
    return nullptr;
}

TEST(SceneScreenshot, ExampleLoadsBindsResolvesAnimatesAndDraws) {
    PlatformConfig config;
    config.headless = true;
    ASSERT_TRUE(Platform::getInstance()->open(config));
    Director* d = Director::getInstance();
    d->reset();
    d->setDesignResolutionSize(480, 800);
    FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_RESOURCES);
    FileUtils::getInstance()->setSearchPaths({"iphone", "ccb", "ccb/effects", "Characters", "music", "fonts", "effects"});

    // The layer comes back autoreleased, so the scene has to take it by addChild before the pool
    // drains.
    ExampleLayer* layer = ExampleLayerLoader::load();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->coins && layer->hint && layer->start);
    EXPECT_TRUE(layer->isTouchEnabled());
    auto* am = dynamic_cast<AnimationManager*>(layer->getUserObject());
    ASSERT_NE(am, nullptr);
    // The intro is already running before the first frame, so the load itself starts it.
    EXPECT_EQ(am->getRunningSequenceName(), "intro");
    layer->start->activate();
    EXPECT_EQ(layer->starts, 1);

    Scene* scene = Scene::create();
    scene->addChild(layer);
    d->runWithScene(scene);
    // Sixty steps of 1/60 add up to one second. The intro must end within that time, call its
    // handler once and hand over to "idle", while the particle system builds up more than ten
    // particles.
    for (int i = 0; i < 60; ++i) d->drawScene(1.f / 60);
    EXPECT_EQ(layer->introsDone, 1);
    EXPECT_EQ(am->getLastCompletedSequenceName(), "intro");
    EXPECT_EQ(am->getRunningSequenceName(), "idle");
    ParticleSystem* ps = findParticles(layer);
    ASSERT_NE(ps, nullptr);
    EXPECT_GT(ps->getParticleCount(), 10u);

    testsupport::TempDir dir;
    std::string shot = dir.file("example.png");
    ASSERT_TRUE(d->saveScreenshot(shot));
    // The director is shared by the whole process, so its scene and settings are dropped here,
    // while the platform is still open.
    d->reset();
    Platform::getInstance()->close();
}

}  // namespace

// The item and obstacle classes: kinds and loader names, their own reactions and sounds
// under the sound-effects switch, the obstacles' falling-only contact and timelines, coins'
// type from the scene file, and the power-up effects on the hero's node.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/SysCfgManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/ui/ParticleSystem.h"
#include "hero/Zephyx.h"
#include "shell/AppShell.h"
#include "support/TestEnvironment.h"
#include "support/DesignScreen.h"
#include "objects/EffectMgr.h"
#include "world/items/CoinNode.h"
#include "world/items/ItemLoaders.h"
#include "world/items/ObstacleKeyboard.h"
#include "world/items/ObstacleScreen.h"
#include "world/items/ObstacleSpringbed.h"

namespace {

using testsupport::clearLog;
using testsupport::logged;

// Each test gets its own loader library and a running scene, while the director, the audio log and
// the settings are shared and therefore put into a known state in SetUp.
class ItemObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useDesignScreen();
        engine::Director* d = engine::Director::getInstance();
        engine::FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_RESOURCES);
        // The search paths are asked for by a fixed device name, so the files found do not depend
        // on the machine that runs the tests.
        engine::FileUtils::getInstance()->setSearchPaths(AppShell::searchPathsFor("iphone"));
        library_ = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        ItemLoaders::registerAll(library_.get());
        scene_ = engine::Scene::create();
        d->runWithScene(scene_.get());
        // The frame makes the scene the running one, so items added later enter it and their
        // timelines advance with frames().
        d->drawScene(0);
        // Clearing comes after the set-up steps, so that logged() finds only what the test itself
        // caused.
        clearLog();
        // The sounds depend on this setting, and a test may leave it at another value, so each
        // test begins with "on".
        setMusic("on");
    }
    void TearDown() override {
        // The fixture gives up its own reference first; the director's goes with the reset.
        scene_.reset();
        engine::Director::getInstance()->reset();
    }
    static void setMusic(const char* value) { SysCfgManager::create()->setCfgValue("music", value); }

    // An item read from its scene file, placed in the running scene.
    ItemObject* load(const std::string& file) {
        // The reader lives only for this call. The item stays alive afterwards because the scene
        // takes it as a child, so the pointer returned is borrowed. A failed load is recorded here
        // but also returned as null, and callers have to stop on it themselves.
        engine::SceneReader reader(library_.get());
        auto* item = dynamic_cast<ItemObject*>(reader.readNodeGraphFromFile("ccb/" + file));
        EXPECT_NE(item, nullptr) << file << ": " << reader.getLastError();
        if (item) scene_->addChild(item);
        return item;
    }
    // The sounds requested while fn runs.
    static std::vector<std::string> soundsOf(const std::function<void()>& fn) {
        // Emptying the log first means the result holds the requests made by fn and none from
        // loading or earlier contacts.
        engine::Audio::getInstance()->clearRequestLog();
        fn();
        return engine::Audio::getInstance()->getEffectRequests();
    }
    static void frames(int n) {
        // The step is fixed at 1/60 second, so frame counts translate into timeline time:
        // frames(60) is one second.
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->drawScene(1.0f / 60);
    }
    // One hero serves the whole test and is made at first use. Only his collision state changes
    // between calls, which is what the obstacles decide on. He is not added to the scene, so hero_
    // is what keeps him alive.
    Zephyx* heroIn(ZephyxStateType collisionState) {
        if (!hero_) hero_ = Zephyx::create();
        hero_->setCollsionState(collisionState);
        return hero_.get();
    }

    engine::RefPtr<engine::NodeLoaderLibrary> library_;
    engine::RefPtr<engine::Scene> scene_;
    engine::RefPtr<Zephyx> hero_;
};

// One row describes what an item file must give and how the item answers a falling hero. Three
// tests loop over these rows, so a new row is checked for its kind, its sound and its spent state
// at once.
struct ItemCase {
    const char* file;
    const char* loaderName;
    GameObjectType kind;
    const char* sound;      // the pick-up sound
    bool needsMusicOn;      // heard only while "music" is "on"
    bool spentAndHidden;    // the standard reaction
};

// Two files share the Coin loader and kind but differ in sound, so the sound cannot be derived
// from the kind. The rows with needsMusicOn false are heard with the switch in any of the tested
// positions. Among the obstacles, only the documents vanish on contact like a picked-up item.
const ItemCase kItems[] = {
    {"item_coin_1.ccbi", "Coin", kGameObjectCoin, "CoinPickUp.mp3", true, true},
    {"item_hongbao.ccbi", "Coin", kGameObjectCoin, "hongbao.mp3", true, true},
    {"item_goldvoltra.ccbi", "GoldVoltra", kGameObjectGoldVoltra, "goldVoltra.mp3", true, true},
    {"item_silvervoltra.ccbi", "SilverVoltra", kGameObjectSilverVoltra, "silverVoltra.mp3", true, true},
    {"item_maleboss.ccbi", "MaleBoss", kGameObjectMaleBoss, "boss.mp3", true, true},
    {"item_logo.ccbi", "VoltraLogoNode", kGameObjectVoltraLogo, "CoinPickUp.mp3", false, true},
    {"item_femaleboss.ccbi", "FemaleBoss", kGameObjectFemaleBoss, "boss.mp3", true, true},
    {"item_heartscoin.ccbi", "HeartsCoin", kGameObjectHeartsCoin, "CoinPickUp.mp3", false, true},
    {"item_yuelao.ccbi", "YueLaoNode", kGameObjectYueLao, "yuelao.mp3", true, true},
    {"item_caishen.ccbi", "CaiShenNode", kGameObjectCaiShen, "caishen.mp3", true, true},
    {"item_fuxing.ccbi", "FuXingNode", kGameObjectFuXing, "fuxing.mp3", true, true},
    {"obstacle_desk.ccbi", "ObstacleDesk", kGameObjectDesk, "desk.mp3", true, false},
    {"obstacle_screen.ccbi", "ObstacleScreen", kGameObjectScreen, "CoinPickUp.mp3", false, false},
    {"obstacle_keyboard.ccbi", "ObstacleKeyboard", kGameObjectKeyboard, "keyboard.mp3", true, false},
    {"obstacle_documents.ccbi", "ObstacleDocuments", kGameObjectDocuments, "documents.mp3", true, true},
    {"obstacle_springbed.ccbi", "ObstacleSpringbed", kGameObjectSpringbed, "springbed.mp3", true, false},
    {"item_umbrella.ccbi", "Umbrella", kGameObjectUmbrella, "umbrella.mp3", true, true},
    {"item_garbagefood.ccbi", "GarbageFoodNode", kGameObjectGarbageFood, "GarbageFood.mp3", true, true},
    {"item_redbomb.ccbi", "RedBombNode", kGameObjectRedBomb, "CoinPickUp.mp3", false, true},
};

TEST_F(ItemObjectsTest, EveryItemFileGivesItsKindWithACollisionChild) {
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.file);
        // The name is checked on its own, so an unregistered loader is reported as such and not as
        // a file that fails to load.
        ASSERT_NE(library_->getNodeLoader(c.loaderName), nullptr);
        ItemObject* item = load(c.file);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getGameObjectType(), c.kind);
        EXPECT_NE(item->getChildByTag(1), nullptr);
        // The box takes its size from the collision child, so a width of zero would mean an item
        // that cannot be hit properly.
        EXPECT_GT(item->getBoundingBox().size.width, 0);
    }
}

// A falling contact: every item reacts (the obstacles only to a hero who lands on them).
TEST_F(ItemObjectsTest, SoundsFollowTheSwitchWhereTheyShould) {
    // Only the exact text "on" switches the sounds on; "On" and the empty text count as off.
    for (const char* music : {"on", "off", "On", ""}) {
        for (const ItemCase& c : kItems) {
            SCOPED_TRACE(std::string(c.file) + " with music '" + music + "'");
            setMusic(music);
            // A fresh item is loaded for each round, since one that was already hit would be
            // silent whatever the switch says.
            ItemObject* item = load(c.file);
            ASSERT_NE(item, nullptr);
            auto sounds = soundsOf([&] { item->handleCollisionWith(heroIn(kZephyxStateFalling), nullptr); });
            // For a coin with "On", needsMusicOn is true and the text differs from "on", so no
            // sound is expected. For the logo, needsMusicOn is false and its sound is expected
            // even with the empty text.
            const bool heard = !c.needsMusicOn || std::string(music) == "on";
            // Whole lists are compared, so a doubled sound fails as well as a wrong one.
            EXPECT_EQ(sounds, heard ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        }
    }
}

TEST_F(ItemObjectsTest, SpentItemsChangeNothingOnTheNextContact) {
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.file);
        ItemObject* item = load(c.file);
        ASSERT_NE(item, nullptr);
        item->handleCollisionWith(heroIn(kZephyxStateFalling), nullptr);
        if (c.kind == kGameObjectDesk) {
            EXPECT_FALSE(item->getAlreadyCollised());   // never spent: the next contact knocks again
            continue;
        }
        EXPECT_TRUE(item->getAlreadyCollised());
        EXPECT_EQ(item->isVisible(), !c.spentAndHidden);
        // The item is shown again by hand, so that a second reaction would be noticed by its
        // hiding the item once more.
        item->setVisible(true);
        // No frame passes between the two contacts. That matters for the springbed, which becomes
        // ready again after some frames.
        EXPECT_TRUE(soundsOf([&] { item->handleCollisionWith(heroIn(kZephyxStateFalling), nullptr); }).empty());
        EXPECT_TRUE(item->isVisible());
    }
}

// A knock belongs to the start of a contact, not to each frame of it. In the sequence, frames 0, 5
// and 9 knock, because each follows a frame apart or is the first. A single frame apart, as at
// frame 4, is enough to make the next contact a new one.
TEST_F(ItemObjectsTest, TheDeskKnocksOnceWhenAContactBegins) {
    setMusic("on");
    ItemObject* desk = load("obstacle_desk.ccbi");
    ASSERT_NE(desk, nullptr);
    // Frames of contact (true) and frames apart (false), and the knocks each frame makes.
    const struct {
        bool contact;
        size_t knocks;
    } frameCases[] = {{true, 1}, {true, 0}, {true, 0}, {true, 0}, {false, 0}, {true, 1}, {true, 0},
                      {false, 0}, {false, 0}, {true, 1}};
    int n = 0;
    for (const auto& f : frameCases) {
        SCOPED_TRACE("frame " + std::to_string(n++));
        auto sounds = soundsOf([&] {
            if (f.contact) desk->handleCollisionWith(heroIn(kZephyxStateFalling), nullptr);
            // Contact may be reported twice within one frame; the repeat must add no knock, so
            // frame 0 still gives 1.
            if (f.contact) desk->handleCollisionWith(heroIn(kZephyxStateFalling), nullptr);   // a second pass
        });
        EXPECT_EQ(sounds.size(), f.knocks);
        // The frame has to advance after each row, or the desk could not tell a continuing contact
        // from a new one.
        frames(1);
    }
}

// An ignored contact must also leave the obstacle unspent, otherwise passing through it on the way
// up would use it up before the hero lands.
TEST_F(ItemObjectsTest, ObstaclesIgnoreAHeroWhoIsNotFalling) {
    for (const char* file : {"obstacle_screen.ccbi", "obstacle_keyboard.ccbi", "obstacle_springbed.ccbi"}) {
        for (ZephyxStateType state : {kZephyxStateRasing, kZephyxStateInvincible, kZephyxStateBallon, kZephyxStateBegin}) {
            SCOPED_TRACE(std::string(file) + " state " + std::to_string(state));
            ItemObject* item = load(file);
            ASSERT_NE(item, nullptr);
            auto sounds = soundsOf([&] { item->handleCollisionWith(heroIn(state), nullptr); });
            EXPECT_TRUE(sounds.empty());
            EXPECT_FALSE(item->getAlreadyCollised());
        }
    }
}

TEST_F(ItemObjectsTest, ScreenBreaksThroughItsTimelineAndAResetMendsIt) {
    for (const char* file : {"obstacle_screen.ccbi", "obstacle_keyboard.ccbi"}) {
        SCOPED_TRACE(file);
        ItemObject* item = load(file);
        ASSERT_NE(item, nullptr);
        // The scene reader leaves the timeline manager as the item's user object, which is where
        // the obstacle's timelines can be watched.
        auto* manager = dynamic_cast<engine::AnimationManager*>(item->getUserObject());
        ASSERT_NE(manager, nullptr);
        item->handleCollisionWith(heroIn(kZephyxStateFalling), nullptr);
        EXPECT_EQ(manager->getRunningSequenceName(), "disappear");
        // The obstacle itself stays visible while it breaks. What disappears is its child, hidden
        // by the timeline and not by the standard reaction.
        EXPECT_TRUE(item->isVisible());
        // One second is enough for the timeline to finish, after which the running name is empty.
        frames(60);
        EXPECT_EQ(manager->getRunningSequenceName(), "");
        EXPECT_FALSE(item->getChildByTag(1)->isVisible());
        item->reset();
        // Checking a frame after the reset also catches a timeline that would hide the child
        // again.
        frames(1);
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(item->getChildByTag(1)->isVisible());
    }
}

// The bounce ends somewhere between 10 and 40 frames, about 0.17 to 0.67 seconds. Until then the
// springbed counts as spent; afterwards it answers a landing with its sound again, without any
// reset.
TEST_F(ItemObjectsTest, SpringbedReArmsAfterItsBounce) {
    ItemObject* item = load("obstacle_springbed.ccbi");
    ASSERT_NE(item, nullptr);
    item->handleCollisionWith(heroIn(kZephyxStateFalling), nullptr);
    EXPECT_TRUE(item->getAlreadyCollised());
    frames(10);
    EXPECT_TRUE(item->getAlreadyCollised());   // still bouncing
    frames(30);
    EXPECT_FALSE(item->getAlreadyCollised());
    auto sounds = soundsOf([&] { item->handleCollisionWith(heroIn(kZephyxStateFalling), nullptr); });
    EXPECT_EQ(sounds, std::vector<std::string>{"springbed.mp3"});
}

TEST_F(ItemObjectsTest, ObstacleWithoutTimelinesLogsAndGoesOn) {
    // Created directly and not read from a scene file, the obstacle has no timeline manager. The
    // contact must still mark it as spent, and the reset must still work.
    engine::RefPtr<ObstacleScreen> screen(ObstacleScreen::create());
    screen->handleCollisionWith(heroIn(kZephyxStateFalling), nullptr);
    EXPECT_TRUE(screen->getAlreadyCollised());
    EXPECT_TRUE(logged("no timeline manager"));
    screen->reset();
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(ItemObjectsTest, CoinTypeComesFromTheFile) {
    struct Case {
        const char* file;
        int type;
        // Type 3 is the exception: it is a coin by kind, yet it is not drawn to the hero.
        bool attracted;
    } cases[] = {{"item_coin_1.ccbi", 1, true}, {"item_coin_2.ccbi", 2, true}, {"item_hongbao.ccbi", 3, false},
                 {"item_coin_4.ccbi", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto* coin = dynamic_cast<CoinNode*>(load(c.file));
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->getCoinType(), c.type);
        EXPECT_EQ(coin->isCanBeEsort(), c.attracted);
    }
    engine::RefPtr<CoinNode> bare(CoinNode::create());
    // A property is taken only when both its name and its target fit. Here the name is wrong; in
    // the next line the name is right but the target is the scene and not the coin. Both are
    // refused and the type stays 0.
    EXPECT_FALSE(bare->onAssignCustomProperty(bare.get(), "coinKind", engine::PropertyValue::fromInt(2)));
    EXPECT_FALSE(bare->onAssignCustomProperty(scene_.get(), "coinType", engine::PropertyValue::fromInt(2)));
    EXPECT_EQ(bare->getCoinType(), 0);
}

// --- effects on the hero's node -----------------------------------------------------------

TEST_F(ItemObjectsTest, EffectsArePreparedStoppedAndHidden) {
    engine::RefPtr<engine::Node> node(engine::Node::create());
    EffectMgr::instance()->addEffectToNode(node.get());
    for (int tag : {201, 202, 203}) {
        SCOPED_TRACE(tag);
        engine::Node* holder = node->getChildByTag(tag);
        ASSERT_NE(holder, nullptr);
        // A z order of -1 places the holder beneath siblings at 0.
        EXPECT_EQ(holder->getZOrder(), -1);
        ASSERT_EQ(holder->getChildrenCount(), 1u);
        auto* p = dynamic_cast<engine::ParticleSystem*>(holder->getChildren().front());
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->isVisible());
        EXPECT_FALSE(p->isActive());
        // The effect must stay in its holder after it runs out, because AddFollowEffect restarts
        // this prepared one by looking it up there.
        EXPECT_FALSE(p->isAutoRemoveOnFinish());
    }
}

// Each effect name leads to one holder tag. The call has to undo the prepared state, visible and
// active again, and set the new duration and place.
TEST_F(ItemObjectsTest, FollowEffectRestartsAtThePlace) {
    engine::RefPtr<engine::Node> node(engine::Node::create());
    EffectMgr::instance()->addEffectToNode(node.get());
    struct Case {
        const char* name;
        int tag;
    } cases[] = {{"effectVoltraLogo", 201}, {"effectInitJump", 202}, {"effectSilverVoltraBoost", 203}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectMgr::instance()->AddFollowEffect(node.get(), engine::Vec2(10, -20), c.name, 1.5f);
        auto* p = dynamic_cast<engine::ParticleSystem*>(node->getChildByTag(c.tag)->getChildren().front());
        EXPECT_TRUE(p->isVisible());
        EXPECT_TRUE(p->isActive());
        EXPECT_FLOAT_EQ(p->getDuration(), 1.5f);
        EXPECT_EQ(p->getPosition(), engine::Vec2(10, -20));
    }
}

// The three failures are told apart by their log lines: no node, an unknown name, and a known name
// on a node without holders. The last shows that addEffectToNode has to come first, since
// AddFollowEffect creates nothing on demand.
TEST_F(ItemObjectsTest, BadEffectRequestsDoNothing) {
    engine::RefPtr<engine::Node> bare(engine::Node::create());
    EffectMgr::instance()->AddFollowEffect(nullptr, engine::Vec2(), "effectInitJump", 1);
    EXPECT_TRUE(logged("node is NULL in EffectMgr::AddFollowEffect"));
    EffectMgr::instance()->AddFollowEffect(bare.get(), engine::Vec2(), "effectNoSuch", 1);
    EXPECT_TRUE(logged("unknown effect effectNoSuch"));
    EffectMgr::instance()->AddFollowEffect(bare.get(), engine::Vec2(), "effectInitJump", 1);
    EXPECT_TRUE(logged("no holder 202"));
    EXPECT_EQ(bare->getChildrenCount(), 0u);
    // Passing null only has to return without a crash; there is no result to check.
    EffectMgr::instance()->addEffectToNode(nullptr);
}

}  // namespace

// The hero's reactions to touched items in each state: the new state, the jump chosen
// (told apart by its apex time), the buffs started or removed, coin worth under the
// score buffs, and the tasks stepped.
#include "ZephyxFixture.h"

#include "config/CollectionTask.h"
#include "config/GameIds.h"
#include "world/items/CaiShenNode.h"
#include "world/items/CoinNode.h"
#include "world/items/FemaleBoss.h"
#include "world/items/FuXingNode.h"
#include "world/items/GarbageFoodNode.h"
#include "world/items/GoldVoltra.h"
#include "world/items/HeartsCoin.h"
#include "world/items/MaleBoss.h"
#include "world/items/ObstacleDesk.h"
#include "world/items/ObstacleDocuments.h"
#include "world/items/ObstacleKeyboard.h"
#include "world/items/ObstacleScreen.h"
#include "world/items/ObstacleSpringbed.h"
#include "world/items/RedBombNode.h"
#include "world/items/SilverVoltra.h"
#include "world/items/Umbrella.h"
#include "world/items/VoltraLogoNode.h"
#include "world/items/YueLaoNode.h"

using namespace herotest;

namespace {

// Every jump the reactions can choose has its own length, so its apex time names it.
const std::vector<ConfAction> kReactionConf = {
    {"actionInitBoost", {{"totalTime", "1"}, {"totalDistance", "600"}, {"particleTime", "0"}}},
    {"actionCoinJump", {{"totalTime", "2"}, {"jumpHeight", "100"}, {"totalDist", "0"}}},
    {"actionDocumentsJump", {{"totalTime", "3"}, {"jumpHeight", "100"}, {"totalDist", "0"}}},
    {"obstacleDeskJump", {{"totalTime", "4"}, {"jumpHeight", "100"}, {"totalDist", "0"}}},
    {"obstacleKeyboardJump", {{"totalTime", "5"}, {"jumpHeight", "100"}, {"totalDist", "0"}}},
    {"obstacleSpringbedJump", {{"totalTime", "6"}, {"jumpHeight", "100"}, {"totalDist", "0"}}},
    {"actionDeath", {{"deathTime", "0.5"}, {"fallDistance", "-300"}}},
    {"actionHitFall", {{"fallTime", "1"}, {"fallDistance", "-200"}}},
    {"actionVoltraBloom", {{"keepBloomTime", "1"}, {"totalDistance", "100"}, {"totalTime", "1"}}},
    {"actionSilverVoltraBoost", {{"totalTime", "1"}, {"totalDistance", "100"}, {"particleTime", "0"}}},
    {"actionLogoBoost", {{"totalTime", "1"}, {"totalDistance", "100"}, {"particleTime", "0"}}},
};

// A kind not listed here gives nullptr, and EachKindInEachState uses the result directly, so a new
// kind in its table needs a case here first.
ItemObject* makeItem(GameObjectType kind) {
    switch (kind) {
    case kGameObjectCoin: return CoinNode::create();
    case kGameObjectGoldVoltra: return GoldVoltra::create();
    case kGameObjectSilverVoltra: return SilverVoltra::create();
    case kGameObjectMaleBoss: return MaleBoss::create();
    case kGameObjectVoltraLogo: return VoltraLogoNode::create();
    case kGameObjectFemaleBoss: return FemaleBoss::create();
    case kGameObjectHeartsCoin: return HeartsCoin::create();
    case kGameObjectYueLao: return YueLaoNode::create();
    case kGameObjectCaiShen: return CaiShenNode::create();
    case kGameObjectFuXing: return FuXingNode::create();
    case kGameObjectDesk: return ObstacleDesk::create();
    case kGameObjectScreen: return ObstacleScreen::create();
    case kGameObjectKeyboard: return ObstacleKeyboard::create();
    case kGameObjectDocuments: return ObstacleDocuments::create();
    case kGameObjectSpringbed: return ObstacleSpringbed::create();
    case kGameObjectUmbrella: return Umbrella::create();
    case kGameObjectGarbageFood: return GarbageFoodNode::create();
    case kGameObjectRedBomb: return RedBombNode::create();
    default: return nullptr;
    }
}

// The type goes in as given, with no range check, so CoinWorthByTypeAndBuff can ask for types such
// as 0, 5 and -1.
CoinNode* makeCoin(int type) {
    CoinNode* coin = CoinNode::create();
    coin->setCoinType(type);
    return coin;
}

// Fixture for single contacts: a test puts a started hero into a known state, hands him an item
// through handleCollisionWith, and reads back his state, coins, buffs, tasks or jump node.
class ReactionTest : public HeroTest {
protected:
    // The configuration is handed over before startHero, so that the hero starts with these times.
    // The tasks get the ids 1, 2 and 3 that the tests look up; the last number is the target, 50
    // for the coins.
    Zephyx* hero(const std::vector<ConfAction>& conf = kReactionConf) {
        useConf(conf);
        Zephyx* z = startHero();
        TaskManager::getInstance()->addTask(new CollectionTask("CollGoldVoltra", 1, 2));
        TaskManager::getInstance()->addTask(new CollectionTask("CollSilverVoltra", 2, 5));
        TaskManager::getInstance()->addTask(new CollectionTask("CollCoins", 3, 50));
        return z;
    }
    // The hero in a state with no flight running, as if a phase had just been set.
    static void putInState(Zephyx* z, ZephyxStateType state) {
        // The old flight is stopped first. With the launch or a hop still running, flying() would
        // be true without any reaction.
        z->getJumpNode()->stopAllActions();
        z->setZephyxStateType(state);
    }
    // Gives -1 when no task has the id or it is not a CollectionTask, so a missing task cannot
    // pass for one that has counted 0.
    static int taskCount(int id) {
        auto* t = dynamic_cast<CollectionTask*>(TaskManager::getInstance()->getTaskByid(id));
        return t ? t->getCurrentNum() : -1;
    }
    // A flight is an action on the jump node. As putInState leaves that node with none, an action
    // found after a contact was started by it.
    static bool flying(Zephyx* z) {
        return z->getJumpNode()->numberOfRunningActions() > 0;
    }
};

// One contact and what must follow from it. buffBefore is an item kind, as AddItemBuff takes,
// while buffAfter and buffGone are buff ids for IsBuffExist; the two are not interchangeable. A
// negative apexSeconds means that a new flight must be running but its length is not timed.
struct ReactionCase {
    const char* what;
    GameObjectType kind;
    ZephyxStateType before;
    int buffBefore;              // a kind whose buff is on before the contact, 0 for none
    ZephyxStateType after;       // the state right after the contact
    float apexSeconds;           // > 0: a new jump whose apex comes then; 0: no new flight
    int buffAfter;               // a buff id that must be on afterwards, 0 for none
    int buffGone;                // a buff id that must be off afterwards, 0 for none
};

const ReactionCase kReactionCases[] = {
    {"coin while rising", kGameObjectCoin, kZephyxStateRasing, 0, kZephyxStateRasing, 1, 0, 0},
    {"coin with documents", kGameObjectCoin, kZephyxStateFalling, kGameObjectDocuments, kZephyxStateRasing, 1.5f,
     kDocumentsBuffId, 0},
    {"coin keeps the boost", kGameObjectCoin, kZephyxStateInvincible, 0, kZephyxStateInvincible, 0, 0, 0},
    {"silver can falling", kGameObjectSilverVoltra, kZephyxStateFalling, 0, kZephyxStateInvincible, -1, 0, 0},
    {"silver can in a balloon", kGameObjectSilverVoltra, kZephyxStateBallon, 0, kZephyxStateBallon, 0, 0, 0},
    {"gold can rising", kGameObjectGoldVoltra, kZephyxStateRasing, 0, kZephyxStateBallon, -1, 0, 0},
    {"gold can in a balloon", kGameObjectGoldVoltra, kZephyxStateBallon, 0, kZephyxStateBallon, -1, 0, 0},
    {"gold can while boosting", kGameObjectGoldVoltra, kZephyxStateInvincible, 0, kZephyxStateInvincible, 0, 0, 0},
    {"logo during the launch", kGameObjectVoltraLogo, kZephyxStateBegin, 0, kZephyxStateInvincible, -1, 0, 0},
    {"logo in a balloon", kGameObjectVoltraLogo, kZephyxStateBallon, 0, kZephyxStateInvincible, -1, 0, 0},
    {"boss hits a rising hero", kGameObjectMaleBoss, kZephyxStateRasing, 0, kZephyxStateFalling, -1, 0, 0},
    {"shielded hero passes a boss", kGameObjectFemaleBoss, kZephyxStateRasing, kGameObjectFuXing,
     kZephyxStateRasing, 0, kScoreFactorShiledBuffId, 0},
    {"boss throws a falling hero", kGameObjectFemaleBoss, kZephyxStateFalling, 0, kZephyxStateRasing, 1, 0, 0},
    {"boss ignores a boost", kGameObjectMaleBoss, kZephyxStateInvincible, 0, kZephyxStateInvincible, 0, 0, 0},
    {"desk landing", kGameObjectDesk, kZephyxStateFalling, 0, kZephyxStateRasing, 2, 0, 0},
    {"desk from below", kGameObjectDesk, kZephyxStateRasing, 0, kZephyxStateRasing, 0, 0, 0},
    {"screen landing", kGameObjectScreen, kZephyxStateFalling, 0, kZephyxStateRasing, 2, 0, 0},
    {"keyboard landing", kGameObjectKeyboard, kZephyxStateFalling, 0, kZephyxStateRasing, 2.5f, 0, 0},
    {"spring bed landing", kGameObjectSpringbed, kZephyxStateFalling, 0, kZephyxStateRasing, 3, 0, 0},
    {"spring bed from below", kGameObjectSpringbed, kZephyxStateRasing, 0, kZephyxStateRasing, 0, 0, 0},
    {"YueLao rising", kGameObjectYueLao, kZephyxStateRasing, 0, kZephyxStateRasing, 1, kEsortCoinBuffId, 0},
    {"YueLao while boosting", kGameObjectYueLao, kZephyxStateInvincible, 0, kZephyxStateInvincible, 0,
     kEsortCoinBuffId, 0},
    {"god ends documents, coin jump", kGameObjectCaiShen, kZephyxStateFalling, kGameObjectDocuments,
     kZephyxStateRasing, 1, kDoubleScoreBuffId, kDocumentsBuffId},
    {"FuXing rising", kGameObjectFuXing, kZephyxStateRasing, 0, kZephyxStateRasing, 1, kScoreFactorShiledBuffId, 0},
    {"documents rising", kGameObjectDocuments, kZephyxStateRasing, 0, kZephyxStateRasing, 1, kDocumentsBuffId, 0},
    {"documents end a balloon, no buff", kGameObjectDocuments, kZephyxStateBallon, 0, kZephyxStateRasing, 1, 0,
     kDocumentsBuffId},
    {"documents clear the umbrella", kGameObjectDocuments, kZephyxStateFalling, kGameObjectUmbrella,
     kZephyxStateRasing, 1, 0, kUmbrellaBuffId},
    {"garbage food shrinks", kGameObjectGarbageFood, kZephyxStateRasing, 0, kZephyxStateRasing, 1, kBeSmallBuffId, 0},
    {"garbage food while boosting", kGameObjectGarbageFood, kZephyxStateInvincible, 0, kZephyxStateRasing, 1, 0,
     kBeSmallBuffId},
    {"red bomb falling", kGameObjectRedBomb, kZephyxStateFalling, 0, kZephyxStateRasing, 1, kScoreReduceBuffId, 0},
    {"umbrella in a balloon", kGameObjectUmbrella, kZephyxStateBallon, 0, kZephyxStateRasing, 1, kUmbrellaBuffId, 0},
    {"umbrella clears documents", kGameObjectUmbrella, kZephyxStateRasing, kGameObjectDocuments, kZephyxStateRasing,
     1, 0, kDocumentsBuffId},
    {"hearts coin does nothing", kGameObjectHeartsCoin, kZephyxStateRasing, 0, kZephyxStateRasing, 0, 0, 0},
    {"nothing relaunches a hero at game over", kGameObjectCoin, kZephyxStateGameOver, 0, kZephyxStateGameOver, 0, 0,
     0},
    {"nor a logo at game over", kGameObjectVoltraLogo, kZephyxStateGameOver, 0, kZephyxStateGameOver, 0, 0, 0},
};

TEST_F(ReactionTest, EachKindInEachState) {
    for (const ReactionCase& c : kReactionCases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh fixture, so that no buff or task reaches the next one. Tearing
        // down before setting up keeps the calls paired: the first TearDown ends gtest's own
        // SetUp, and the last SetUp is left for gtest to tear down.
        TearDown();
        SetUp();
        Zephyx* z = hero();
        ASSERT_NE(z, nullptr);
        // AddItemBuff returns 0 when the buff was added; without it the row would prove nothing.
        // This comes before putInState, which then has the last word on the state and the jump
        // node.
        if (c.buffBefore) { ASSERT_EQ(z->AddItemBuff(c.buffBefore), 0); }
        putInState(z, c.before);
        engine::RefPtr<ItemObject> item(makeItem(c.kind));
        if (c.kind == kGameObjectCoin) static_cast<CoinNode*>(item.get())->setCoinType(1);
        z->setCollsionState(c.before);
        z->handleCollisionWith(item.get(), nullptr);
        EXPECT_EQ(z->getZephyxStateType(), c.after);
        if (c.apexSeconds == 0) { EXPECT_FALSE(flying(z)); }
        if (c.apexSeconds < 0) { EXPECT_TRUE(flying(z)); }
        if (c.buffAfter) { EXPECT_TRUE(z->IsBuffExist(c.buffAfter)); }
        if (c.buffGone) { EXPECT_FALSE(z->IsBuffExist(c.buffGone)); }
        if (c.apexSeconds > 0) {
            // Every timed row goes on from the rising state, so the change to falling marks the
            // apex. At 60 frames a second 1.5 s is 90 frames, and 88 to 92 pass; different apexes
            // lie at least 30 frames apart, so the tolerance cannot mix up two jumps.
            int n = framesUntil(kZephyxStateFalling, 600);
            EXPECT_NEAR(n / 60.0, c.apexSeconds, 2.5 / 60);
        }
    }
}

// Despite its name this item gives no coins: the contact ends in a logged error that carries the
// number of its kind.
TEST_F(ReactionTest, HeartsCoinOnlyLogs) {
    Zephyx* z = hero();
    putInState(z, kZephyxStateRasing);
    engine::RefPtr<ItemObject> item(HeartsCoin::create());
    z->handleCollisionWith(item.get(), nullptr);
    EXPECT_TRUE(logged("error: gameObject:8 invalid in Zephyx::handleCollisionWith"));
    EXPECT_EQ(z->getCoins(), 0);
}

TEST_F(ReactionTest, SpentItemIsNotProcessedAgain) {
    Zephyx* z = hero();
    putInState(z, kZephyxStateInvincible);
    engine::RefPtr<CoinNode> coin(makeCoin(4));
    z->handleCollisionWith(coin.get(), nullptr);
    // Both sides of the contact run, the hero's and then the coin's, before the hero meets the
    // same coin again. A type 4 coin is worth 10, so 20 coins or a task count of 2 would mean that
    // it was taken twice.
    coin->handleCollisionWith(z, nullptr);
    z->handleCollisionWith(coin.get(), nullptr);
    EXPECT_EQ(z->getCoins(), 10);
    EXPECT_EQ(taskCount(3), 1);
}

// Worth of every coin type under no buff, double score (CaiShen) and the red bomb.
TEST_F(ReactionTest, CoinWorthByTypeAndBuff) {
    // Only types 1 to 4 are worth anything. The bombed column matches seven tenths of the plain
    // worth, rounded to the nearest whole: 5 gives 3.5 and counts 4, while 2 gives 1.4 and counts
    // 1.
    struct Case {
        int coinType;
        int plain, doubled, bombed;
    } cases[] = {{1, 1, 2, 1}, {2, 2, 4, 1}, {3, 5, 10, 4}, {4, 10, 20, 7}, {0, 0, 0, 0}, {5, 0, 0, 0}, {-1, 0, 0, 0}};
    // One hero serves all three groups and the loop takes no buff off, so the group without a buff
    // has to come first. The red bomb follows double score and still expects 7 for a type 4 coin,
    // not 14, so a doubling must not remain in force under it.
    struct Buff {
        const char* name;
        int kind;
    } buffs[] = {{"no buff", 0}, {"double score", kGameObjectCaiShen}, {"red bomb", kGameObjectRedBomb}};
    Zephyx* z = hero();
    for (const Buff& b : buffs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b.name) + ", coin type " + std::to_string(c.coinType));
            // The buff is added anew before each coin and must not build up: the type 4 coin
            // follows the fourth CaiShen buff and is still worth 20.
            if (b.kind) z->AddItemBuff(b.kind);
            putInState(z, kZephyxStateInvincible);   // a coin adds without a new jump
            z->setCoins(100);
            engine::RefPtr<CoinNode> coin(makeCoin(c.coinType));
            z->handleCollisionWith(coin.get(), nullptr);
            const int expected = b.kind == kGameObjectCaiShen ? c.doubled : b.kind == kGameObjectRedBomb ? c.bombed : c.plain;
            EXPECT_EQ(z->getCoins() - 100, expected);
        }
    }
}

TEST_F(ReactionTest, CansStepTheirOwnTasks) {
    Zephyx* z = hero();
    for (int i = 0; i < 2; ++i) {
        putInState(z, kZephyxStateRasing);
        engine::RefPtr<ItemObject> silver(SilverVoltra::create());
        z->handleCollisionWith(silver.get(), nullptr);
    }
    putInState(z, kZephyxStateRasing);
    engine::RefPtr<ItemObject> gold(GoldVoltra::create());
    z->handleCollisionWith(gold.get(), nullptr);
    // Two silver cans and one gold give different counts, so a can that stepped the other's task
    // would show.
    EXPECT_EQ(taskCount(2), 2);   // "CollSilverVoltra"
    EXPECT_EQ(taskCount(1), 1);   // "CollGoldVoltra"
}

TEST_F(ReactionTest, FiftyCoinsCompleteTheCoinTaskOnce) {
    Zephyx* z = hero();
    for (int i = 0; i < 60; ++i) {
        putInState(z, kZephyxStateInvincible);
        engine::RefPtr<CoinNode> coin(makeCoin(1));
        z->handleCollisionWith(coin.get(), nullptr);
        // i starts at 0, so i = 49 is the fiftieth coin: the task is open at coin 49, done at coin
        // 50, and must stay done through coin 60.
        EXPECT_EQ(TaskManager::getInstance()->getTaskByid(3)->isDone(), i >= 49) << "coin " << i + 1;
    }
    EXPECT_EQ(z->getCoins(), 60);
}

TEST_F(ReactionTest, MissingTasksAreReportedAndTheCoinStillCounts) {
    // The hero is started by hand because hero() would add the tasks. The coin's task is then not
    // found, which is logged, but its worth of 2 is still added.
    useConf(kReactionConf);
    Zephyx* z = startHero();   // no tasks added
    putInState(z, kZephyxStateInvincible);
    engine::RefPtr<CoinNode> coin(makeCoin(2));
    z->handleCollisionWith(coin.get(), nullptr);
    EXPECT_EQ(z->getCoins(), 2);
    EXPECT_TRUE(logged("taskCoin miss?"));
}

TEST_F(ReactionTest, CoinKindThatIsNoCoinNodeGivesNothing) {
    Zephyx* z = hero();
    putInState(z, kZephyxStateInvincible);
    engine::RefPtr<ItemObject> fake(HeartsCoin::create());
    // The reaction goes by this type value, not by the class. Relabelled as a coin, the HeartsCoin
    // reaches the coin reaction, where the cast to CoinNode fails and is logged before anything is
    // added.
    fake->setGameObjectType(kGameObjectCoin);
    z->handleCollisionWith(fake.get(), nullptr);
    EXPECT_EQ(z->getCoins(), 0);
    EXPECT_TRUE(logged("dynamic_cast from gameObject to coin fail!"));
}

}  // namespace

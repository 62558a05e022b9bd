// The action-argument dictionary: lengthening phases at constant speed, the mended
// divisions by zero, the jet backup, the character and item-level notifications, and bad
// configuration files.
#include "ZephyxFixture.h"

#include "engine/base/Dictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Number.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"
#include "hero/ActionSuperJump.h"
#include "hero/SetItemLevelEvent.h"

using namespace herotest;
using engine::Dictionary;
using engine::RefPtr;
using engine::Vec2;

namespace {

// Builds a hero from small configuration tables and checks how his action arguments are read,
// changed and restored. The configuration has to be in place before the hero is created, because
// he loads it and adds his character's abilities at that point. Later changes come through direct
// calls or posted notifications, and tests read them back as stored text, as numbers or as the
// serialized dictionary. The table holds awkward entries on purpose: a zero time, a number written
// with a trailing f, and a jump that has no totalDistance key.
const std::vector<ConfAction> kConf = {
    {"actionVoltraBloom", {{"keepBloomTime", "4"}, {"totalDistance", "2000"}, {"totalTime", "3"}}},
    {"actionInitBoost", {{"totalTime", "2"}, {"totalDistance", "1000"}, {"particleTime", "1.5"}}},
    {"actionLogoBoost", {{"totalTime", "0"}, {"totalDistance", "900"}, {"particleTime", "0"}}},
    {"actionSilverVoltraBoost", {{"totalTime", "5.0f"}, {"totalDistance", "2000"}, {"particleTime", "1"}}},
    {"actionCoinJump", {{"totalTime", "2"}, {"jumpHeight", "300"}, {"totalDist", "0"}}},
};

class ZephyxActionArgsTest : public HeroTest {
protected:
    // Returns the stored text, so tests can check the exact spelling and not just the value. The
    // action must exist, because the dictionary is used without a null check.
    std::string text(const char* action, const char* key) {
        return hero_->getActionDict(action)->valueForKey(key)->getString();
    }
    Zephyx* makeHero() {
        // The fixture's hero_ keeps the hero alive; the returned raw pointer is good until hero_
        // is reset or given the next hero.
        hero_ = Zephyx::create();
        return hero_.get();
    }
};

TEST_F(ZephyxActionArgsTest, LengtheningKeepsTheSpeedAndWritesDecimalText) {
    useConf(kConf);
    Zephyx* z = makeHero();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->modifyActionArgs("actionVoltraBloom", 2), 0);
    EXPECT_EQ(text("actionVoltraBloom", "keepBloomTime"), "6.000000");
    EXPECT_EQ(text("actionVoltraBloom", "totalTime"), "5.000000");
    // The speed comes from keepBloomTime, not totalTime: 2000 / 4 = 500 a second, and 500 * 6 =
    // 3000. Using totalTime would give 2000 / 3 * 5, about 3333.
    EXPECT_EQ(text("actionVoltraBloom", "totalDistance"), "3000.000000");
    EXPECT_EQ(z->modifyActionArgs("actionSilverVoltraBoost", 1), 0);   // "5.0f" reads as 5
    // 2000 over 5 seconds is 400 a second, so 6 seconds give 2400. The particle time grows by the
    // same 1 second.
    EXPECT_EQ(text("actionSilverVoltraBoost", "totalDistance"), "2400.000000");
    EXPECT_EQ(text("actionSilverVoltraBoost", "particleTime"), "2.000000");
}

TEST_F(ZephyxActionArgsTest, AnActionThatCannotBeAdjustedIsOnlyLogged) {
    useConf(kConf);
    Zephyx* z = makeHero();
    const std::string before = engine::PropertyList::serialize(z->getActionArgsDict());
    // The return value is 0 even though nothing was adjusted, so a caller learns of the refusal
    // from the log alone. The serialized copies show that no key was added or rewritten.
    EXPECT_EQ(z->modifyActionArgs("actionCoinJump", 1), 0);
    EXPECT_TRUE(logged("error actionName(actionCoinJump) invalid"));
    EXPECT_EQ(engine::PropertyList::serialize(z->getActionArgsDict()), before);
    // An unknown action name also returns 0; -1 is what a hero with an empty dictionary gives.
    EXPECT_EQ(z->modifyActionArgs("actionInitBoostMissing", 1), 0);
}

TEST_F(ZephyxActionArgsTest, AZeroTimeNeverWritesInfinityOrNaN) {
    useConf(kConf);
    Zephyx* z = makeHero();
    EXPECT_EQ(z->modifyActionArgs("actionLogoBoost", 2), 0);
    EXPECT_EQ(text("actionLogoBoost", "totalTime"), "2.000000");
    // With a time of 0 the division 900 / 0 has no usable result, so the distance keeps its value
    // while the time still grows from 0 to 2.
    EXPECT_EQ(text("actionLogoBoost", "totalDistance"), "900.000000");   // no speed to keep
    const std::string all = engine::PropertyList::serialize(z->getActionArgsDict());
    // No key or action name in the table contains either text, so a match could only come from a
    // badly written number.
    EXPECT_EQ(all.find("inf"), std::string::npos);
    EXPECT_EQ(all.find("nan"), std::string::npos);
}

TEST_F(ZephyxActionArgsTest, MissingPhaseTimesBecomeASafeMinimum) {
    useConf(kConf);
    Zephyx* z = makeHero();
    // getActionTime raises a zero or absent time to the minimum, while getActionArgs below returns
    // the plain 0. Code that divides by a phase time or runs an action for it needs the first of
    // the two.
    EXPECT_FLOAT_EQ(z->getActionTime("actionLogoBoost", "totalTime"), Zephyx::kMinPhaseTime);
    EXPECT_FLOAT_EQ(z->getActionTime("actionNone", "totalTime"), Zephyx::kMinPhaseTime);
    EXPECT_FLOAT_EQ(z->getActionTime("actionInitBoost", "totalTime"), 2);
    EXPECT_FLOAT_EQ(z->getActionArgs("actionNone", "totalTime"), 0);
    EXPECT_EQ(z->getActionArgsStr("actionInitBoost", "animateName"), nullptr);
}

TEST_F(ZephyxActionArgsTest, JetBackupIsRestoredExactlyOnceAndRestoreWithoutOneIsSafe) {
    useConf(kConf);
    Zephyx* z = makeHero();
    // A restore with no backup must leave the entry alone; putting back an empty backup would
    // remove the launch action altogether.
    z->restoreInitBoostActArgsByJetBuff();   // nothing backed up yet
    ASSERT_NE(z->getActionDict("actionInitBoost"), nullptr);
    const std::string before = engine::PropertyList::serialize(z->getActionDict("actionInitBoost"));
    z->modifyInitBoostActArgsByJetBuff("jet");
    // If this call took a new backup, it would save the jet's own values, and the restore would
    // then leave the launch at 5 seconds with the jet animation.
    z->modifyInitBoostActArgsByJetBuff("jet");   // a second start keeps the first backup
    EXPECT_EQ(text("actionInitBoost", "animateName"), "jet");
    EXPECT_FLOAT_EQ(z->getActionArgs("actionInitBoost", "totalTime"), 5);
    z->restoreInitBoostActArgsByJetBuff();
    EXPECT_EQ(engine::PropertyList::serialize(z->getActionDict("actionInitBoost")), before);
    // The backup is used up by the first restore, so a second one changes nothing.
    z->restoreInitBoostActArgsByJetBuff();
    EXPECT_EQ(engine::PropertyList::serialize(z->getActionDict("actionInitBoost")), before);
}

TEST_F(ZephyxActionArgsTest, CharacterAbilitiesAreAddedAtCreationAndOnAvatarChange) {
    useConf(kConf, {{"ZephyxDriver", {{"actionInitBoost", "0.5"}}},
                    {"ZephyxVoltra", {{"actionVoltraBloom", "1"}}}});
    Zephyx* z = makeHero();
    // The driver's 0.5 is added to the 2 seconds of the launch, and the distance follows at the
    // same speed: 1000 / 2 * 2.5 = 1250.
    EXPECT_FLOAT_EQ(z->getActionArgs("actionInitBoost", "totalTime"), 2.5f);
    EXPECT_FLOAT_EQ(z->getActionArgs("actionInitBoost", "totalDistance"), 1250);
    auto* nc = engine::NotificationCenter::getInstance();
    nc->postNotification("EventChangeAvatar", engine::Integer::create(99));   // unknown: ignored
    EXPECT_EQ(z->getZephyxAvatarType(), 6);
    EXPECT_TRUE(logged("unknown character 99"));
    // A negative number is refused like one that is too large, and the hero keeps his current
    // character.
    nc->postNotification("EventChangeAvatar", engine::Integer::create(-1));
    EXPECT_EQ(z->getZephyxAvatarType(), 6);
    nc->postNotification("EventChangeAvatar", engine::Integer::create(5));
    EXPECT_EQ(z->getZephyxAvatarType(), 5);
    // Character 5 brings the bloom ability of 1 second: 4 + 1 = 5, and the distance becomes 2000 /
    // 4 * 5 = 2500.
    EXPECT_FLOAT_EQ(z->getActionArgs("actionVoltraBloom", "keepBloomTime"), 5);
    EXPECT_FLOAT_EQ(z->getActionArgs("actionVoltraBloom", "totalDistance"), 2500);
}

TEST_F(ZephyxActionArgsTest, ItemLevelEventsReplaceEarlierLevels) {
    useConf(kConf);
    Zephyx* z = makeHero();
    auto* nc = engine::NotificationCenter::getInstance();
    nc->postNotification("EventSetitemLevel", SetItemLevelEvent::create("ItemLogo", 1));
    nc->postNotification("EventSetitemLevel", SetItemLevelEvent::create("ItemLogo", 3));
    auto* level = dynamic_cast<engine::Integer*>(z->getItemLevels()->objectForKey("ItemLogo"));
    ASSERT_NE(level, nullptr);
    // The later event wins: the stored level is 3, neither the earlier 1 nor the sum 4.
    EXPECT_EQ(level->getValue(), 3);
}

TEST_F(ZephyxActionArgsTest, ADestroyedHeroHearsNoMoreNotifications) {
    useConf(kConf);
    makeHero();
    // Dropping this reference is not enough, since the pool still holds the new hero until the
    // frame below. The post has to come after both; there is no value to compare, so the test
    // passes when the post returns without touching him.
    hero_.reset();
    engine::Director::getInstance()->drawScene(0);   // drains the pool: the hero is gone
    engine::NotificationCenter::getInstance()->postNotification(
        "EventSetitemLevel", SetItemLevelEvent::create("ItemLogo", 1));
    SUCCEED();
}

TEST_F(ZephyxActionArgsTest, MissingOrCorruptConfigurationLeavesAnEmptyDictionary) {
    // The three contents are an empty file, a property list cut off in the middle and text that is
    // no XML. Creation must succeed for each, with 0 actions and not a half-read dictionary.
    for (const char* content : {"", "<plist version=\"1.0\"><dict><key>x</key>", "not xml at all"}) {
        conf_.write("conf/actionConf.plist", content);
        conf_.write("conf/abilityConf.plist", content);
        useResources(conf_.path());
        Zephyx* z = makeHero();
        ASSERT_NE(z, nullptr) << content;
        EXPECT_EQ(z->getActionArgsDict()->count(), 0u);
        EXPECT_EQ(z->modifyActionArgs("actionVoltraBloom", 2), -1);
        EXPECT_FLOAT_EQ(z->getActionTime("actionCoinJump", "totalTime"), Zephyx::kMinPhaseTime);
    }
}

TEST_F(ZephyxActionArgsTest, WritesTheDiagnosticCopyIntoTheDataFolder) {
    useConf(kConf);
    makeHero();
    // Reading the file back shows that creating the hero wrote it and that it parses as a property
    // list.
    Dictionary* copy = Dictionary::createWithContentsOfFile(data_.file("test.plist"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->objectForKey("actionVoltraBloom"), nullptr);
}

TEST_F(ZephyxActionArgsTest, ShippedConfigurationHasEveryKeyTheHeroReads) {
    // No test table is set here, so the hero reads the shipped configuration.
    Zephyx* z = makeHero();
    ASSERT_NE(z, nullptr);
    // Only the key names matter; the empty values are never compared. The list is kept by hand, so
    // a key the hero starts to read has to be added here to be covered.
    const std::vector<ConfAction> needed = {
        {"actionInitBoost", {{"totalTime", ""}, {"totalDistance", ""}, {"particleTime", ""}}},
        {"actionCoinJump", {{"totalTime", ""}, {"jumpHeight", ""}, {"totalDist", ""}}},
        {"actionDocumentsJump", {{"totalTime", ""}, {"jumpHeight", ""}, {"totalDist", ""}}},
        {"obstacleDeskJump", {{"totalTime", ""}, {"jumpHeight", ""}, {"totalDist", ""}}},
        {"obstacleKeyboardJump", {{"totalTime", ""}, {"jumpHeight", ""}, {"totalDist", ""}}},
        {"obstacleSpringbedJump", {{"totalTime", ""}, {"jumpHeight", ""}, {"totalDist", ""}}},
        {"actionDeath", {{"deathTime", ""}, {"fallDistance", ""}}},
        {"actionHitFall", {{"fallTime", ""}, {"fallDistance", ""}}},
        {"actionVoltraBloom", {{"keepBloomTime", ""}, {"totalDistance", ""}, {"totalTime", ""}}},
        {"actionSilverVoltraBoost", {{"totalTime", ""}, {"totalDistance", ""}, {"particleName", ""}}},
        {"actionLogoBoost", {{"totalTime", ""}, {"totalDistance", ""}, {"particleName", ""}}},
    };
    for (const ConfAction& a : needed) {
        Dictionary* d = z->getActionDict(a.name);
        // This stops the test at an absent action, because the loop below goes through the
        // pointer.
        ASSERT_NE(d, nullptr) << a.name;
        for (const auto& kv : a.values) EXPECT_NE(d->objectForKey(kv.first), nullptr) << a.name << "/" << kv.first;
    }
    // Jumps peak within about a second; the launch reaches well up.
    RefPtr<SuperJumpBy> jump(SuperJumpBy::create(z->getActionArgs("actionCoinJump", "totalTime"),
                                                 Vec2(0, z->getActionArgs("actionCoinJump", "totalDist")),
                                                 z->getActionArgs("actionCoinJump", "jumpHeight")));
    EXPECT_GT(jump->getMaxYTime(), 0.5);
    EXPECT_LT(jump->getMaxYTime(), 1.25);
    EXPECT_GT(z->getActionArgs("actionInitBoost", "totalDistance"), 1000);
}

}  // namespace

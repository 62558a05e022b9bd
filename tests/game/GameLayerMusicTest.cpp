// The run's music: the opening track from the start, the loop track once the opening's
// measured length has passed, and the "backMusic" setting followed at the start, at the
// switch, and when the run comes back from the pause screen.
#include "WorldFixture.h"

#include <cmath>
#include <filesystem>

#include "ResourceMirror.h"
#include "config/SysCfgManager.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "hud/ControlLayer.h"
#include "config/ZephyxDataMgr.h"
#include "hud/DeathNode.h"
#include "world/CMP3Info.h"

using namespace worldtest;
using engine::Audio;
using herotest::logged;

namespace {

// These names are compared exactly with the music path and inside logged requests such as "play
// BackGroundMusic.mp3 loop".
const char* const kOpening = "BackGroundMusic.mp3";
const char* const kLoop = "BackGroundMusicLoop.mp3";

class GameLayerMusicTest : public WorldTest {
protected:
    // The settings and the audio are shared instances, so leftovers from an earlier test are
    // dropped. The log is cleared last, which also removes whatever the stop may have logged.
    void SetUp() override {
        WorldTest::SetUp();
        SysCfgManager::destroyInstanceForTests();
        Audio::getInstance()->stopBackgroundMusic();
        Audio::getInstance()->clearRequestLog();
    }
    void TearDown() override {
        SysCfgManager::destroyInstanceForTests();
        Audio::getInstance()->stopBackgroundMusic();
        WorldTest::TearDown();
    }
    // "on", "off" or nullptr (the setting is missing).
    static void setBackMusic(const char* value) {
        // Dropped first so that no earlier value remains; with nullptr nothing is written
        // afterwards and the setting is missing.
        SysCfgManager::destroyInstanceForTests();
        if (value) SysCfgManager::create()->setCfgValue("backMusic", value);
    }
    // Frames until the loop track is asked for, at most limit. A reviving player spends a
    // save star whenever the revive prompt comes up, so no prompt is up at the switch.
    int framesUntilLoop(int limit, bool reviving = false) {
        int n = 0;
        // Looks before it steps, so it returns 0 when the loop track is already set. If the track
        // never comes it returns limit, which is why callers assert a result below the limit.
        while (n < limit && Audio::getInstance()->getMusicPath() != kLoop) {
            DeathNode* prompt = layer_->getControlLayer()->getDeathNode();
            if (reviving && prompt) {
                // A star is added before each press, so the press revives the hero; without one it
                // would open the shop and cover the run.
                ZephyxDataMgr::instance()->addSavestar(1);
                prompt->onSavePressed(nullptr);
            }
            runFrames(1);
            ++n;
        }
        return n;
    }
    static int countRequests(const std::string& request) {
        int n = 0;
        // The comparison adds 1 for each exact match and 0 otherwise.
        for (const std::string& r : Audio::getInstance()->getMusicRequests()) n += r == request;
        return n;
    }
};

TEST_F(GameLayerMusicTest, TheOpeningPlaysThenTheLoopFollowingTheSetting) {
    struct Case {
        const char* setting;
        Audio::MusicState state;
    };
    const Case cases[] = {
        {"on", Audio::MusicState::Playing},
        {"off", Audio::MusicState::Paused},
        {"yes", Audio::MusicState::Paused},   // only exactly "on" plays
        {nullptr, Audio::MusicState::Paused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(missing)");
        setBackMusic(c.setting);
        // The log is emptied for each case, so the counts below belong to this run alone.
        Audio::getInstance()->clearRequestLog();
        ASSERT_NE(startRun(), nullptr);
        const auto& requests = Audio::getInstance()->getMusicRequests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.front(), std::string("preload ") + kOpening);
        // The opening is requested as looping too, so it does not hand over by ending; the layer
        // has to switch by the measured length.
        EXPECT_EQ(countRequests(std::string("play ") + kOpening + " loop"), 1);
        EXPECT_EQ(Audio::getInstance()->getMusicPath(), kOpening);
        // With the setting off the track is still requested but held paused, which leaves
        // something to resume when the setting is turned on.
        EXPECT_EQ(Audio::getInstance()->getMusicState(), c.state);

        // 60 * 14 is 840 frames, or 14 seconds, longer than the opening. Reviving is on because a
        // death on the way would put up a prompt that pauses the music and spoils the state check.
        ASSERT_LT(framesUntilLoop(60 * 14, true), 60 * 14);
        EXPECT_TRUE(logged("GameLayer::loopBackgroundMusic"));
        EXPECT_TRUE(Audio::getInstance()->isMusicLooping());
        EXPECT_EQ(Audio::getInstance()->getMusicState(), c.state);
        EXPECT_EQ(countRequests(std::string("play ") + kLoop + " loop"), 1);
        // Two more seconds, enough for a switch that repeats every frame to show up in the count.
        runFrames(120);
        EXPECT_EQ(countRequests(std::string("play ") + kLoop + " loop"), 1) << "the switch happens once";
    }
}

TEST_F(GameLayerMusicTest, TheLoopStartsWithinOneFrameOfTheMeasuredLength) {
    setBackMusic("on");
    ASSERT_NE(startRun(), nullptr);
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(kOpening);
    // Measured here from the same file, so the layer's length is checked against a reading of its
    // own.
    CMP3Info info(path);
    // Rules out a failed measurement: with a length of 0 on both sides the next comparison would
    // pass and prove nothing.
    ASSERT_GT(info.GetLength(), 11.5f);
    EXPECT_FLOAT_EQ(layer_->getOpeningLength(), info.GetLength());
    // Only the frame count matters for these hundreds of frames, so drawing is off until the loop
    // starts and is restored before the check.
    engine::Director::getInstance()->setDrawingEnabled(false);
    const int frames = framesUntilLoop(60 * 14);
    engine::Director::getInstance()->setDrawingEnabled(true);
    // Time moves in steps of 1/60 second, so one frame of slack is needed: a length of 12 seconds
    // would accept 719 to 721 frames.
    EXPECT_LE(std::fabs(frames - info.GetLength() * 60), 1.0) << frames << " frames";
}

TEST_F(GameLayerMusicTest, WithoutTheOpeningTrackTheLoopStartsAtOnce) {
    // Declared first so that the directory stays in place while the run reads from it.
    testsupport::TempDir root;
    testsupport::mirrorResources(ZEPHYX_TEST_RESOURCES, root.path(), {"music/BackGroundMusic.mp3"});
    useResources(root.path());
    setBackMusic("on");
    ASSERT_NE(startRun(), nullptr);
    // A missing file gives length 0, which makes the switch due at the first step.
    EXPECT_EQ(layer_->getOpeningLength(), 0);
    EXPECT_LE(framesUntilLoop(5), 1);
    EXPECT_EQ(Audio::getInstance()->getMusicPath(), kLoop);
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Playing);
}

TEST_F(GameLayerMusicTest, AnOpeningTrackThatIsNotMp3StartsTheLoopAtOnce) {
    // A WAV under the MP3's name: its samples hold stray header-like bytes, no chain.
    testsupport::TempDir root;
    testsupport::mirrorResources(ZEPHYX_TEST_RESOURCES, root.path(), {"music/BackGroundMusic.mp3"});
    // Only the contents are wrong: the file is found under the expected name, so the layer must
    // judge it by its data and fall back to length 0.
    std::filesystem::copy_file(std::string(ZEPHYX_TEST_FIXTURES) + "/mp3/sine_1000hz.wav",
                               root.path() + "/music/BackGroundMusic.mp3");
    useResources(root.path());
    setBackMusic("on");
    ASSERT_NE(startRun(), nullptr);
    EXPECT_EQ(layer_->getOpeningLength(), 0);
    EXPECT_TRUE(logged("is not MP3"));
    EXPECT_LE(framesUntilLoop(5), 1);
    EXPECT_EQ(Audio::getInstance()->getMusicPath(), kLoop);
}

TEST_F(GameLayerMusicTest, TheSwitchKeepsTheMusicPausedBehindTheRevivePrompt) {
    // The hero dies before the opening ends: the loop must not start up behind "SAVE ME?".
    setBackMusic("on");
    ASSERT_NE(startRun(), nullptr);
    runFrames(60);
    // The prompt is put up by hand one second into the run, long before the opening ends; 0 means
    // that it was accepted.
    ASSERT_EQ(layer_->getControlLayer()->waitSave(DeathNode::create()), 0);
    ASSERT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Paused);
    // Called without reviving, so the prompt stays up and the switch happens behind it.
    ASSERT_LT(framesUntilLoop(60 * 14), 60 * 14);
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Paused);
    // Covers a start that comes only after the switch, in one of the following frames.
    runFrames(2);
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Paused);
    // Reviving brings the music back: the loop track, playing.
    layer_->onSave(nullptr);
    EXPECT_EQ(Audio::getInstance()->getMusicPath(), kLoop);
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Playing);
}

TEST_F(GameLayerMusicTest, TurningTheSettingOnLaterResumesTheLoop) {
    setBackMusic("off");
    ASSERT_NE(startRun(), nullptr);
    ASSERT_LT(framesUntilLoop(60 * 14), 60 * 14);
    ASSERT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Paused);
    // The instance is kept this time: the value changes during the run, as it would from a
    // settings screen.
    SysCfgManager::create()->setCfgValue("backMusic", "on");
    // The loop was requested while the setting was off, so a paused track is waiting and no new
    // play request is needed.
    Audio::getInstance()->resumeBackgroundMusic();
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Playing);
    EXPECT_EQ(Audio::getInstance()->getMusicPath(), kLoop);
}

TEST_F(GameLayerMusicTest, BackFromThePauseScreenTheMusicFollowsTheSetting) {
    struct Case {
        const char* setting;
        Audio::MusicState after;
    };
    const Case cases[] = {{"on", Audio::MusicState::Playing}, {"off", Audio::MusicState::Paused}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        setBackMusic(c.setting);
        ASSERT_NE(startRun(), nullptr);
        layer_->keyBackClicked();
        // The pause screen takes over when a frame is drawn, and the music falls silent with that
        // change.
        runFrames(2);
        EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Paused) << "silent while paused";
        engine::Director::getInstance()->popScene();
        runFrames(2);
        // With "off" this catches a plain resume on return, which would start music the player has
        // turned off.
        EXPECT_EQ(Audio::getInstance()->getMusicState(), c.after);
    }
}

}  // namespace

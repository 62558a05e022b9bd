/*
 * Drives the one shared Audio object and checks what it reports: music state, current path,
 * looping flag and the logs of requests. The fixture stops the music and clears those logs around
 * each test, so that nothing one test asked for shows up in the next. Most checks need neither a
 * device nor real sound files. The last test is the exception: it plays fixture files on SDL's
 * dummy device and reads the log for failures.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "support/TestEnvironment.h"

using namespace engine;
using State = Audio::MusicState;

namespace {

class AudioTest : public ::testing::Test {
protected:
    Audio* audio = Audio::getInstance();
    void SetUp() override {
        // Some names requested here belong to no file, so the log is silenced for the test;
        // TearDown sets Debug rather than the level found before.
        setLogLevel(LogLevel::Silent);
        // Stop first, then clear: whatever stopping may record is wiped too, and the log starts
        // empty.
        audio->stopBackgroundMusic();
        audio->clearRequestLog();
    }
    void TearDown() override {
        audio->stopBackgroundMusic();
        audio->clearRequestLog();
        setLogLevel(LogLevel::Debug);
    }
};

// The music state follows the requests, whether or not a device or the file exists.
TEST_F(AudioTest, MusicStateMachine) {
    enum Op { Play, Pause, Resume, Stop };
    struct Case { std::vector<Op> ops; State end; } cases[] = {
        {{Play}, State::Playing},
        {{Play, Pause}, State::Paused},
        {{Play, Pause, Resume}, State::Playing},
        {{Pause}, State::Stopped},                 // nothing to pause
        {{Resume}, State::Stopped},                // nothing to resume
        {{Play, Resume}, State::Playing},
        {{Play, Pause, Pause, Resume}, State::Playing},
        {{Play, Stop, Resume}, State::Stopped},
        {{Play, Pause, Play}, State::Playing},     // a new track plays at once
        {{Play, Pause, Stop}, State::Stopped},
    };
    for (const Case& c : cases) {
        // Each case must start from Stopped. Without this, the lone Pause would act on the track
        // left playing by the case before it and end in Paused.
        audio->stopBackgroundMusic();
        for (Op op : c.ops) {
            if (op == Play) audio->playBackgroundMusic("BackGroundMusic.mp3", true);
            if (op == Pause) audio->pauseBackgroundMusic();
            if (op == Resume) audio->resumeBackgroundMusic();
            if (op == Stop) audio->stopBackgroundMusic();
        }
        // The number printed on failure is the case's operation count, which several cases share,
        // so it narrows the search but does not name one case.
        EXPECT_EQ(audio->getMusicState(), c.end) << c.ops.size();
        // Paused counts as not playing, so the flag is true for Playing alone.
        EXPECT_EQ(audio->isBackgroundMusicPlaying(), c.end == State::Playing);
    }
}

TEST_F(AudioTest, RequestsAreLoggedInOrder) {
    audio->preloadBackgroundMusic("BackGroundMusic.mp3");
    audio->playBackgroundMusic("BackGroundMusicLoop.mp3", true);
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    unsigned first = audio->playEffect("CoinPickUp.mp3");
    // A sound that does not exist still gets its own id and its own log entry.
    unsigned second = audio->playEffect("no-such-sound.mp3");
    audio->stopAllEffects();
    EXPECT_NE(first, second);
    EXPECT_EQ(audio->getEffectRequests(), (std::vector<std::string>{"CoinPickUp.mp3", "no-such-sound.mp3"}));
    // Whole lists are compared, so the effect calls must leave nothing in the music log, and the
    // loop flag must show as a suffix of the play entry.
    EXPECT_EQ(audio->getMusicRequests(),
              (std::vector<std::string>{"preload BackGroundMusic.mp3", "play BackGroundMusicLoop.mp3 loop", "pause",
                                        "resume"}));
    // The path is the played track's, not the preloaded one's, and it outlasts pause and resume.
    EXPECT_EQ(audio->getMusicPath(), "BackGroundMusicLoop.mp3");
    EXPECT_TRUE(audio->isMusicLooping());
    audio->clearRequestLog();
    EXPECT_TRUE(audio->getEffectRequests().empty());
    EXPECT_TRUE(audio->getMusicRequests().empty());
}

// A long session plays a sound for every coin: the logs keep the latest requests, in
// order, and never more than their limit.
TEST_F(AudioTest, TheRequestLogsStayBoundedAndKeepTheLatest) {
    const size_t limit = Audio::kRequestLogLimit;
    // With a limit of 100 this makes 507 plays, the last being coin506.mp3, so the logs have to
    // drop old entries several times over.
    const size_t plays = limit * 5 + 7;
    for (size_t i = 0; i < plays; ++i) {
        audio->playEffect("coin" + std::to_string(i) + ".mp3");
        // Nothing is playing, so this pause changes no state, yet the request must still be
        // logged: the music log's lower bound below depends on it.
        audio->pauseBackgroundMusic();
        ASSERT_LE(audio->getEffectRequests().size(), limit) << i;
    }
    for (const std::vector<std::string>* log : {&audio->getEffectRequests(), &audio->getUncutEffects()}) {
        // Old entries may be dropped in blocks, so the size need not equal the limit; more than
        // half of it must remain.
        ASSERT_GT(log->size(), limit / 2);
        EXPECT_LE(log->size(), limit);
        EXPECT_EQ(log->back(), "coin" + std::to_string(plays - 1) + ".mp3");
        // The first entry shows that no gap arose: with 507 plays and 60 entries kept, it must be
        // coin447.mp3.
        EXPECT_EQ(log->front(), "coin" + std::to_string(plays - log->size()) + ".mp3");
    }
    EXPECT_LE(audio->getMusicRequests().size(), limit);
    EXPECT_GT(audio->getMusicRequests().size(), limit / 2);
}

// The sound library is loaded by the game itself, not linked: on SDL's dummy device (the
// test run's) it must still open the device and play an MP3 and a short sound.
TEST_F(AudioTest, TheSoundLibraryLoadedAtRunTimeOpensTheDeviceAndPlays) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // The null test comes first because strcmp needs a real string. The skip leaves the test at
    // once, so nothing below runs on a real device.
    if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL's dummy audio device";
    ASSERT_TRUE(audio->hasDevice()) << "the mixer did not load or open the dummy device";
    // SetUp silenced the log, but this test judges success by its messages, so the level goes up
    // and old lines are cleared before the first sound is played.
    setLogLevel(LogLevel::Debug);
    testsupport::clearLog();
    const std::string tone = std::string(ZEPHYX_TEST_FIXTURES) + "/mp3/tone_cbr64_44k.mp3";
    audio->playBackgroundMusic(tone, true);
    audio->playEffect(std::string(ZEPHYX_TEST_FIXTURES) + "/mp3/sine_1000hz.wav");
    // The state follows the request even when a file fails to load, so this alone proves little;
    // the log check after it is what catches a failed sound.
    EXPECT_EQ(audio->getMusicState(), State::Playing);
    EXPECT_FALSE(testsupport::logged("cannot") || testsupport::logged("not found")) << "a sound failed to load or play";
    audio->stopAllEffects();
}

}  // namespace

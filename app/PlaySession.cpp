/*
 * Runs recorded, replayed and bot-played sessions by driving the platform's frames itself.
 * prepare() must come first, as it creates the state the later steps use; it also copies a
 * replay's settings into the launch options and picks a temporary save folder. begin() then loads
 * the input player, installs the recording hook or creates the bot, and run() feeds them ahead of
 * each frame until an end condition is met. The finish methods turn the final state into the exit
 * code.
 */
#include "PlaySession.h"
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayReport.h"
#include "autoplay/ReplayFile.h"
#include "autoplay/RunState.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/testing/InputPlayer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
const char* const kDefaultSkill = "perfect";   // the bot as it always played
}

struct PlaySession::State {
    ReplayFile recording;           // --record: filled as the game goes
    ReplayFile replay;              // --replay: what is played back
    InputPlayer player;
    // Index of the first recorded reseed not yet applied; it only moves forward.
    size_t nextReseed = 0;
    std::unique_ptr<AutoplayBot> bot;
};

PlaySession::~PlaySession() {
    // Set only when prepare() made the folder itself, so a save folder named by the user is not
    // deleted here.
    if (!tempDataDir_.empty()) {
        std::error_code ec;
        fs::remove_all(tempDataDir_, ec);
    }
    delete state_;
}

bool PlaySession::wantsSession() const { return !opts_.record.empty() || !opts_.replay.empty() || opts_.autoplay > 0; }

bool PlaySession::prepare() {
    state_ = new State();
    if (!opts_.replay.empty()) {
        std::string error;
        if (!state_->replay.load(opts_.replay, &error)) {
            std::fprintf(stderr, "zephyx: replay %s: %s\n", opts_.replay.c_str(), error.c_str());
            return false;
        }
        // opts_ refers to the caller's own options, so the recorded size, seed and start level
        // replace the flags before main seeds the generator and opens the platform.
        opts_.width = state_->replay.width;
        opts_.height = state_->replay.height;
        opts_.hasSeed = state_->replay.hasSeed;
        opts_.seed = state_->replay.seed;
        opts_.startLevel = state_->replay.startLevel;
    }
    AutoplaySkill skill;
    // The lookup here serves to refuse an unknown name early; begin() looks the skill up again for
    // the bot.
    if (opts_.autoplay > 0 && !opts_.autoplaySkill.empty() && !AutoplaySkill::byName(opts_.autoplaySkill, &skill)) {
        std::fprintf(stderr, "zephyx: --autoplay-skill wants %s, got '%s'\n", AutoplaySkill::names(),
                     opts_.autoplaySkill.c_str());
        return false;
    }
    const bool needsOwnFolder = !opts_.replay.empty() || opts_.autoplay > 0;
    if (needsOwnFolder && !opts_.dataDir.empty() && !opts_.freshData) {
        // A replay must start from its own files, and the bot must never spend a player's save.
        std::fprintf(stderr, "zephyx: --replay and --autoplay need a fresh save folder: add --fresh-data or leave out --data-dir\n");
        return false;
    }
    if (needsOwnFolder && opts_.dataDir.empty()) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "zephyx-session-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the real path, and
        // storing it in opts_.dataDir makes main use that folder.
        if (!mkdtemp(&pattern[0])) {
            std::fprintf(stderr, "zephyx: cannot make a temporary save folder\n");
            return false;
        }
        tempDataDir_ = opts_.dataDir = pattern;
    }
    return true;
}

bool PlaySession::begin() {
    Director* director = Director::getInstance();
    // Sessions print their own lines; the game's debug chatter would bury them (and cost time).
    if ((!opts_.replay.empty() || opts_.autoplay > 0) && !logLevelAsked_) setLogLevel(LogLevel::Error);
    if (!opts_.replay.empty()) {
        // The recorded save files must be in place before run() launches the application, so that
        // the game starts from them.
        if (!state_->replay.writeStartFiles(FileUtils::getInstance()->getWritablePath())) return false;
        state_->player.loadText(state_->replay.inputs.toText());
        director->setDrawingEnabled(false);   // a replay checks logic; nothing is looked at
    }
    if (!opts_.record.empty()) {
        ReplayFile& rec = state_->recording;
        rec.hasSeed = opts_.hasSeed;
        rec.seed = opts_.seed;
        rec.startLevel = opts_.startLevel;
        rec.width = opts_.width;
        rec.height = opts_.height;
        rec.takeStartFiles(FileUtils::getInstance()->getWritablePath());
        Input::getInstance()->setDeliveryHook([this](const char* kind, const Vec2& point, float value) {
            RecordedInput in;
            // The same frame count that run() passes to playFrame, which is what lines recorded
            // inputs up with replayed ones.
            in.frame = Director::getInstance()->getTotalFrames();
            in.kind = kind;
            in.point = point;
            in.value = value;
            state_->recording.inputs.record(in);
        });
    }
    if (opts_.autoplay > 0) {
        AutoplaySkill skill;
        AutoplaySkill::byName(opts_.autoplaySkill.empty() ? kDefaultSkill : opts_.autoplaySkill, &skill);
        state_->bot = std::make_unique<AutoplayBot>(static_cast<int>(opts_.autoplay), opts_.hasSeed ? opts_.seed : 0, skill);
        state_->bot->setLevelLimit(opts_.autoplayLevels);
        state_->bot->onRunEnd = [](const AutoplayResult& r) { std::printf("%s\n", AutoplayReport::runLine(r).c_str()); };
        state_->bot->onReseed = [this](long seed) {
            // While recording, each reseed is kept with its frame so that run() can repeat the
            // srand48 call at that point of a replay.
            if (!opts_.record.empty()) state_->recording.reseeds.push_back({Director::getInstance()->getTotalFrames(), seed});
        };
        director->setDrawingEnabled(false);
    }
    return true;
}

int PlaySession::run(Application& app, const std::function<bool(unsigned long)>& hook) {
    Director* director = Director::getInstance();
    Platform* platform = Platform::getInstance();
    if (!app.applicationDidFinishLaunching()) {
        logError("Application: launching failed");
        return 1;
    }
    State& s = *state_;
    const bool realTime = !platform->isHeadless();
    double last = Clock::now();
    // An empty hook counts as already done, so it is not called and does not end the loop.
    bool hookDone = !hook;
    while (!director->isEnding()) {
        const unsigned long frame = director->getTotalFrames();
        if (!hookDone && !hook(frame)) {
            hookDone = true;
            // Only a plain recording ends with its script; a replay or the bot goes on to its own
            // end.
            if (opts_.autoplay <= 0 && opts_.replay.empty()) break;   // the script is over
        }
        // A negative limit means none; with 100, the loop stops once 100 frames have been counted.
        if (opts_.frames >= 0 && frame >= static_cast<unsigned long>(opts_.frames)) break;
        if (!opts_.replay.empty()) {
            // endFrame is exclusive: a recording that ended at 300 plays frames 0 to 299.
            if (frame >= s.replay.endFrame) break;
            // Reseeds that are due are applied in stored order, several in one frame if needed,
            // and ahead of that frame's inputs.
            const auto& reseeds = s.replay.reseeds;
            while (s.nextReseed < reseeds.size() && reseeds[s.nextReseed].frame <= frame) srand48(reseeds[s.nextReseed++].seed);
            s.player.playFrame(frame);
        }
        if (s.bot && !s.bot->onFrame(frame)) break;
        const double interval = director->getAnimationInterval();
        if (realTime) {
            // Sleeps off what is left of the interval: at 1/60 s with 10 ms already spent, about
            // 6.7 ms. A remainder of half a millisecond or less is not slept.
            const double wait = interval - (Clock::now() - last);
            if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            last = Clock::now();
        }
        platform->runFrame(static_cast<float>(interval));
    }
    int code = 0;
    if (!opts_.replay.empty()) code = finishReplay();
    if (opts_.autoplay > 0) code = finishAutoplay();
    // finishRecording() stands before the code test, so the recording is saved even when the
    // autoplay or replay result was a failure, and that earlier code is kept.
    if (!opts_.record.empty() && finishRecording() != 0 && code == 0) code = 1;
    // The hook captured this session, so it has to be removed before the session is destroyed.
    Input::getInstance()->setDeliveryHook(nullptr);
    director->reset();
    return code;
}

int PlaySession::finishRecording() {
    ReplayFile& rec = state_->recording;
    rec.endFrame = Director::getInstance()->getTotalFrames();
    const RunState end = RunState::capture();
    rec.hasHash = true;
    rec.hash = end.hash();
    if (!rec.save(opts_.record)) {
        std::fprintf(stderr, "zephyx: could not write the replay %s\n", opts_.record.c_str());
        return 1;
    }
    std::printf("recorded %zu inputs over %lu frames to %s; %s\n", rec.inputs.getInputs().size(), rec.endFrame,
                opts_.record.c_str(), end.describe().c_str());
    return 0;
}

int PlaySession::finishReplay() {
    const RunState end = RunState::capture();
    std::printf("replay %s: %s\n", opts_.replay.c_str(), end.describe().c_str());
    const ReplayFile& r = state_->replay;
    // An early end is reported by itself, before the hashes are compared, since a state from
    // another frame would say little.
    if (end.frames < r.endFrame) {
        std::printf("replay: the game ended at frame %lu, the recording at %lu\n", end.frames, r.endFrame);
        return 1;
    }
    // A replay file without a hash passes on the frame count alone.
    if (r.hasHash && r.hash != end.hash()) {
        std::printf("replay: the hash differs from the recorded %016" PRIx64 "\n", r.hash);
        return 1;
    }
    return 0;
}

int PlaySession::finishAutoplay() {
    const auto& runs = state_->bot->getResults();
    std::printf("%s", AutoplayReport::summary(runs).c_str());
    if (!opts_.csv.empty() && !FileUtils::getInstance()->writeFileAtomically(opts_.csv, AutoplayReport::csv(runs))) {
        std::fprintf(stderr, "zephyx: could not write %s\n", opts_.csv.c_str());
        return 1;
    }
    // Fewer results than asked means the loop stopped early, for instance at the frame limit: 3
    // results for 5 runs give exit code 1, although the summary was printed.
    if (static_cast<long>(runs.size()) < opts_.autoplay) {
        std::printf("autoplay: only %zu of %ld runs finished\n", runs.size(), opts_.autoplay);
        return 1;
    }
    return 0;
}

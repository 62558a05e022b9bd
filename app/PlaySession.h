#pragma once
// The game's own recorded and automatic sessions, on top of the ordinary frame loop:
//   --record FILE   every delivered input goes to a replay file, with the seed, the size,
//                   the save folder as it was at the start and the final state hash;
//   --replay FILE   plays such a file headless in a fresh save folder and prints the hash
//                   (exit 1 when it differs from the one recorded);
//   --autoplay N    the bot plays N whole runs headless, one line per run and a summary.
// Sessions drive frames themselves so the final state is read before the director resets.
#include <functional>
#include <string>
#include "engine/testing/LaunchOptions.h"

namespace engine { class Application; }

class PlaySession {
public:
    // logLevelAsked: the player chose a log level, which the session then keeps.
    PlaySession(engine::LaunchOptions& options, bool logLevelAsked) : opts_(options), logLevelAsked_(logLevelAsked) {}
    ~PlaySession();

    bool wantsSession() const;
    // Before the folders are prepared: reads the replay, picks a throw-away save folder.
    // False and a message on stderr when the session cannot run.
    bool prepare();
    // After the folders are ready and the platform is open, before launching.
    bool begin();
    // Runs the session to its end; `hook` (the script runner, if any) goes before each frame.
    int run(engine::Application& app, const std::function<bool(unsigned long)>& hook);

private:
    int finishRecording();
    int finishReplay();
    int finishAutoplay();

    engine::LaunchOptions& opts_;
    bool logLevelAsked_ = false;
    std::string tempDataDir_;   // made by prepare(), removed by the destructor
    struct State;
    State* state_ = nullptr;
};

#pragma once
// What the game tells its page (started, ended, a fatal error) and what the page may ask
// it: frame-time statistics, and the test queries when a test harness installed them.
namespace engine {
class FrameTimes;

class WebPage {
public:
    static void gameStarted();
    static void gameEnded();
    static void showFatal(const char* message);
    static FrameTimes& frameTimes();   // from one frame's start to the next
    static FrameTimes& workTimes();    // the game's own share of each frame
};

}  // namespace engine

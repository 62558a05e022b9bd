#pragma once
// With --test-hook, the game answers a test harness's "state" query (the browser tests ask
// it from the page): the running screen and its buttons, the screen a pending change will
// show, whether the first-start help is still to come, the run's score and coins (and the
// result screen's), the hero's state and steering, and what the save holds; and "artFor", the art set the game
// picks for given frame and display pixels.
class TestState {
public:
    static void install();
};

#pragma once
// With --test-hook, the game answers a test harness's "state" query (the browser tests ask
// it from the page): the running screen and its buttons, the run's score and coins, the
// hero's state and steering, and what the save holds.
class TestState {
public:
    static void install();
};

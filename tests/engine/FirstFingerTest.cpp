// Several fingers: the first one down steers until it lifts; the others never reach the game.
#include <gtest/gtest.h>
#include "engine/platform/FirstFinger.h"

using namespace engine;
using Phase = FirstFinger::Phase;

// One filter takes every step in order, so each expected value depends on the rows above it;
// moving or dropping a row changes what later rows test.
TEST(FirstFingerTest, OnlyTheFirstFingerDownIsPassedOn) {
    struct Step {
        Phase phase;
        long long finger;
        bool passed;
        const char* what;
    };
    // Finger 9 shows the subtle rule: it lands while 7 is held, so it stays ignored after 7 lifts,
    // and only its own lift and a fresh Down get it through.
    const Step steps[] = {
        {Phase::Move, 1, false, "a move with no finger down"},
        {Phase::Down, 7, true, "first finger"},
        {Phase::Down, 8, false, "second finger while the first is down"},
        {Phase::Move, 8, false, "second finger moves"},
        {Phase::Move, 7, true, "first finger moves"},
        {Phase::Up, 8, false, "second finger lifts"},
        {Phase::Down, 9, false, "third finger, first still down"},
        {Phase::Up, 7, true, "first finger lifts"},
        {Phase::Move, 9, false, "the third finger, down before the first lifted, stays ignored"},
        {Phase::Up, 9, false, "and its lift too"},
        {Phase::Down, 9, true, "a new touch after every finger is up"},
        {Phase::Cancel, 9, true, "cancelled"},
        {Phase::Down, 3, true, "a cancel frees the touch like a lift"},
    };
    FirstFinger f;
    // A failed row doesn't stop the loop; its text tells which step broke.
    for (const Step& s : steps) EXPECT_EQ(f.accept(s.phase, s.finger), s.passed) << s.what;
}

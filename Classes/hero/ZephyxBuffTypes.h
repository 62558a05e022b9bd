#pragma once
// The kinds of the hero's timed powers; the value is also the buff's id in his store.
using BuffType = int;
enum : int {
    kEsortCoinBuffId = 1,           // coins within reach are drawn to the hero
    kDoubleScoreBuffId = 2,         // coins worth more
    kScoreFactorShiledBuffId = 3,   // shield: the hero cannot be hurt
    KinitJetBuffId = 4,             // the launch becomes the jet launch
    kDocumentsBuffId = 5,           // documents stuck on the hero change his jumps
    kUmbrellaBuffId = 6,            // the umbrella at the apex
    kBeSmallBuffId = 7,             // shrunk sprite and collision box
    kScoreReduceBuffId = 8,         // coins worth less
};

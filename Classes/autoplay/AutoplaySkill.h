#pragma once
// How well the bot plays. A human sees an item, decides and tilts a moment later, never
// quite where he meant, and looks only so far ahead; the skills differ in how long that
// moment is, how far off the aim and the tilt are, how far up the screen he reads and how
// often he takes one item for another. "perfect" is the machine: no delay, no noise, every
// item in reach weighed every frame.
#include <string>

struct AutoplaySkill {
    std::string name;
    bool perfect = false;      // the noiseless steering, none of the fields below apply
    int reactionFrames = 0;    // from seeing to the tilt taking effect, at 60 frames a second
    int decisionFrames = 1;    // a new decision this often; the tilt is held in between
    float aimSigma = 0;        // points: where he means to meet an item, off its centre
    float tiltSigma = 0;       // relative error of each tilt
    float anticipation = 1;    // share of his own tilts still under way that he allows for
    float maxTilt = 0.8f;      // the largest tilt he makes
    float lookAhead = 450;     // points above the hero he reads while rising
    float lookBelow = 650;     // points below the hero he reads while falling
    float misjudge = 0;        // chance of taking an item for what it is not
    bool judgesSideways = true;   // knows whether he can get across to an item in time
    float lapses = 0;          // moments a second, on average, when his eyes leave the hero
                               // and his hand lets go (a quarter to half a second)

    // "novice", "average", "expert", "perfect"; false for any other name.
    static bool byName(const std::string& name, AutoplaySkill* out);
    static const char* names();   // for messages: "novice|average|expert|perfect"
};

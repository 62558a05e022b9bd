/*
 * Turns a skill name into the settings that the pilot steers by. The human skills share one
 * builder, while "perfect" is only the defaults plus a flag that sends the pilot down its
 * noiseless path.
 */
#include "autoplay/AutoplaySkill.h"

namespace {

AutoplaySkill human(const char* name, int reactionMs, int decisionFrames, float aim, float tilt, float anticipation,
                    float maxTilt, float lookAhead, float lookBelow, float misjudge, float lapses) {
    AutoplaySkill s;
    s.name = name;
    // Rounds to the nearest frame at 60 a second: 120 ms is 7.2 frames, so 7.
    s.reactionFrames = (reactionMs * 60 + 500) / 1000;
    s.decisionFrames = decisionFrames;
    s.aimSigma = aim;
    s.tiltSigma = tilt;
    s.anticipation = anticipation;
    s.maxTilt = maxTilt;
    s.lookAhead = lookAhead;
    s.lookBelow = lookBelow;
    s.misjudge = misjudge;
    s.lapses = lapses;
    return s;
}

}  // namespace

bool AutoplaySkill::byName(const std::string& name, AutoplaySkill* out) {
    //                          reaction  decide  aim  tilt   antic.  max   ahead  below  misjudge  lapses
    if (name == "novice") {
        *out = human("novice", 300, 5, 15, 0.21f, 0.65f, 0.68f, 400, 480, 0.03f, 0.09f);
        out->judgesSideways = false;
    }
    else if (name == "average") *out = human("average", 200, 4, 14, 0.2f, 0.7f, 0.7f, 400, 500, 0, 0.08f);
    else if (name == "expert") *out = human("expert", 120, 3, 10, 0.15f, 0.8f, 0.75f, 450, 620, 0, 0.05f);
    else if (name == "perfect") {
        *out = AutoplaySkill();
        // Set after the reset above, which clears the name along with any earlier settings.
        out->name = name;
        out->perfect = true;
    } else {
        // The caller's skill is left as it was.
        return false;
    }
    return true;
}

const char* AutoplaySkill::names() { return "novice|average|expert|perfect"; }

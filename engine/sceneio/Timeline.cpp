/*
 * Computes a track's value at a given time: sampleTrack finds the two keys around it, eases the
 * fraction between them and blends their values.
 */
#include "engine/sceneio/Timeline.h"

#include <algorithm>

namespace engine {

float applyEasing(TimelineEasing easing, float t) {
    switch (easing) {
        case TimelineEasing::Linear: return t;
        case TimelineEasing::In: return t * t;
        case TimelineEasing::Out: return 1 - (1 - t) * (1 - t);
        case TimelineEasing::InOut:
            // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case TimelineEasing::Instant: return 0;
    }
    return t;
}

static uint8_t lerpByte(uint8_t a, uint8_t b, float k) {
    float v = a + (b - a) * k;
    // Adding 0.5 rounds to nearest, and the clamp keeps the float within what a byte can hold: 255
    // to 0 at k = 0.25 gives 191.
    return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f));
}

TimelineValue lerpTimelineValue(const TimelineValue& a, const TimelineValue& b, float k) {
    // Starting from a copy of a keeps its visible flag and frame, which cannot be blended.
    TimelineValue v = a;
    v.vec = a.vec + (b.vec - a.vec) * k;
    v.color = Color3B(lerpByte(a.color.r, b.color.r, k), lerpByte(a.color.g, b.color.g, k),
                      lerpByte(a.color.b, b.color.b, k));
    return v;
}

static bool isStepProperty(TimelineProperty p) {
    return p == TimelineProperty::Visible || p == TimelineProperty::Frame;
}

TimelineValue sampleTrack(const TimelineTrack& track, float t) {
    const auto& keys = track.keys;
    if (keys.empty()) return TimelineValue();
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The span [keys[i], keys[i+1]) that holds t.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const TimelineKey& k) { return time < k.time; });
    // The early returns leave t strictly between the first and last key times, so next is neither
    // begin nor end.
    const TimelineKey& b = *next;
    const TimelineKey& a = *(next - 1);
    if (isStepProperty(track.property) || a.easing == TimelineEasing::Instant) return a.value;
    float span = b.time - a.time;
    // Keys at 1 and 3 with t = 1.5 give k = 0.25, which In easing turns into 0.0625.
    float k = span > 0 ? (t - a.time) / span : 1;
    return lerpTimelineValue(a.value, b.value, applyEasing(a.easing, k));
}

}  // namespace engine

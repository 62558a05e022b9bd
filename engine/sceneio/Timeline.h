#pragma once
// The data of one named timeline of a scene file, as the reader builds it: keyframed
// tracks of node properties, callback keyframes and sound keyframes.
#include <string>
#include <vector>
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/sceneio/SelectorResolver.h"

namespace engine {
class Node;

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Color, Visible, Frame };
// Easing of the span that starts at a key. Instant holds the key's value until the next.
enum class TimelineEasing { Linear, In, Out, InOut, Instant };

struct TimelineValue {
    Vec2 vec;              // position (x, y), scale (x, y); rotation and opacity use vec.x
    Color3B color;
    bool visible = true;
    RefPtr<Ref> frame;     // a SpriteFrame for frame tracks
};

struct TimelineKey {
    float time = 0;
    TimelineValue value;
    TimelineEasing easing = TimelineEasing::Linear;
};

struct TimelineTrack {
    Node* node = nullptr;          // the root is held weakly, every other node is retained
    RefPtr<Node> retainedNode;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys; // sorted by time
};

struct TimelineCallback {
    float time = 0;
    std::string target;            // "root" or "owner"
    std::string selector;
    CallbackHandler handler;       // resolved at load; may be empty
};

struct TimelineSound {
    float time = 0;
    std::string file;
};

struct Timeline {
    std::string name;
    float length = 0;
    std::string chainedName;       // runs when this one completes; "" for none
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineCallback> callbacks;   // sorted by time
    std::vector<TimelineSound> sounds;         // sorted by time
};

// Value of a track at time t (clamped to its first and last keys).
TimelineValue sampleTrack(const TimelineTrack& track, float t);
float applyEasing(TimelineEasing easing, float t);
TimelineValue lerpTimelineValue(const TimelineValue& a, const TimelineValue& b, float k);

}  // namespace engine

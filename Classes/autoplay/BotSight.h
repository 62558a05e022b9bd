#pragma once
// What the bot can see of a run: the items of the active segments, where they are on the
// screen, how wide and whether they are still there to take.
#include <vector>
#include "engine/base/Geometry.h"
#include "objects/GameObjectType.h"

class GameLayer;
class ItemObject;

struct SeenItem {
    ItemObject* item;
    GameObjectType kind;
    engine::Vec2 pos;     // world position
    float width, height;  // of its collision box
    bool spent;           // taken already, or hidden
};

class BotSight {
public:
    static std::vector<SeenItem> look(GameLayer* layer);
    // dx the short way round a screen `width` wide that wraps.
    static float wrapped(float dx, float width);
    // What an item is worth to aim at next; 0: never aim at it.
    static float worth(GameObjectType kind, bool falling);
    // Bombs and garbage food cost coins and size; a boss throws a rising hero down.
    static bool isHazard(GameObjectType kind, bool falling);
    // Documents relaunch, but lower every jump for a while: a player who knows avoids them.
    static bool isNuisance(GameObjectType kind) { return kind == kGameObjectDocuments; }
};

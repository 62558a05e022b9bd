/*
 * Flattens the node trees of the active segments into a list of items in world coordinates, and
 * rates each kind as a target or a danger. look() builds a new list on every call and keeps
 * nothing between calls; the other functions depend on their arguments alone.
 */
#include "autoplay/BotSight.h"
#include "engine/base/Array.h"
#include "objects/GameObj.h"
#include "world/GameLayer.h"

using namespace engine;

namespace {

// Depth first, and it stops at an item: whatever hangs below one is not listed.
void collectItems(Node* node, std::vector<ItemObject*>* out) {
    for (Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<ItemObject*>(child)) out->push_back(item);
        else collectItems(child, out);
    }
}

}  // namespace

std::vector<SeenItem> BotSight::look(GameLayer* layer) {
    std::vector<SeenItem> seen;
    if (!layer->getForegrounds()) return seen;
    std::vector<ItemObject*> items;
    for (Ref* r : *layer->getForegrounds()) collectItems(static_cast<Node*>(r), &items);
    seen.reserve(items.size());
    for (ItemObject* item : items) {
        // A position is relative to the parent node, so the parent converts it.
        const Vec2 p = item->getParent() ? item->getParent()->convertToWorldSpace(item->getPosition()) : item->getPosition();
        // Spent items stay in the list with the flag set, so a caller has to test it.
        const bool spent = !item->isVisible() || item->getAlreadyCollised();
        const Size box = item->getBoundingBox().size;
        seen.push_back({item, item->getGameObjectType(), p, box.width, box.height, spent});
    }
    return seen;
}

// Corrects by one width at most. With width 480, a dx of 400 becomes -80 and -300 becomes 180.
float BotSight::wrapped(float dx, float width) {
    if (dx > width / 2) dx -= width;
    if (dx < -width / 2) dx += width;
    return dx;
}

// Bosses count as targets only while falling, exactly when isHazard() stops listing them, so no
// kind is both at once.
float BotSight::worth(GameObjectType kind, bool falling) {
    switch (kind) {
        case kGameObjectGoldVoltra: case kGameObjectSilverVoltra: case kGameObjectVoltraLogo: return 5;
        case kGameObjectYueLao: case kGameObjectCaiShen: case kGameObjectFuXing: return 4;
        case kGameObjectSpringbed: case kGameObjectUmbrella: return 3;
        case kGameObjectDesk: case kGameObjectScreen: case kGameObjectKeyboard: case kGameObjectDocuments: return 2;
        case kGameObjectCoin: return 1;   // a hearts coin relaunches nobody: not worth aiming at
        case kGameObjectMaleBoss: case kGameObjectFemaleBoss: return falling ? 2 : 0;   // a stomp relaunches
        default: return 0;
    }
}

bool BotSight::isHazard(GameObjectType kind, bool falling) {
    if (kind == kGameObjectRedBomb || kind == kGameObjectGarbageFood) return true;
    return !falling && (kind == kGameObjectMaleBoss || kind == kGameObjectFemaleBoss);
}

/*
 * An item that takes the standard pick-up reaction, but with its sound played whatever the music
 * setting says.
 */
#include "world/items/RedBombNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

RedBombNode* RedBombNode::create() { return createAutoreleased(new RedBombNode(), &RedBombNode::init); }

bool RedBombNode::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectRedBomb);
    return true;
}

void RedBombNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    // The sparkle is named only to reach the sound argument after it.
    ItemPickUp::standardReaction(this, data, ItemPickUp::Sparkle::Plain, ItemPickUp::Sound::Always);
}


/*
 * A lasting obstacle that answers a contact with sound alone, told apart from a continuing contact
 * by frame numbers.
 */
#include "world/items/ObstacleDesk.h"

#include "engine/scene/Director.h"
#include "world/items/ItemPickUp.h"

using namespace engine;

ObstacleDesk* ObstacleDesk::create() { return createAutoreleased(new ObstacleDesk(), &ObstacleDesk::init); }

bool ObstacleDesk::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectDesk);
    return true;
}

void ObstacleDesk::handleCollisionWith(GameObject* other, void* data) {
    (void)other; (void)data;
    const unsigned long frame = Director::getInstance()->getTotalFrames();
    // After contacts in frames 100, 101 and 102 only 100 sounds; one in 105 sounds again, as 105 >
    // 103. touched_ keeps the initial 0 from passing for a real contact.
    const bool goesOn = touched_ && frame <= lastContactFrame_ + 1;
    touched_ = true;
    lastContactFrame_ = frame;
    if (!goesOn) ItemPickUp::playItemSound(this, ItemPickUp::Sound::IfMusicOn);
}

void ObstacleDesk::playPickUpSound() { ItemPickUp::playEffect("desk.mp3"); }

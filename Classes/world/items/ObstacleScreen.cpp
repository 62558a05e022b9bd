/*
 * An obstacle that breaks once under a falling hero with a timeline, a sparkle and a sound, until
 * reset starts its default timeline.
 */
#include "world/items/ObstacleScreen.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

ObstacleScreen* ObstacleScreen::create() { return createAutoreleased(new ObstacleScreen(), &ObstacleScreen::init); }

bool ObstacleScreen::init() {
    if (!TimelineObstacle::init()) return false;
    setGameObjectType(kGameObjectScreen);
    return true;
}

void ObstacleScreen::handleCollisionWith(GameObject* other, void* data) {
    // The flag is set only for a falling hero; other contacts change nothing.
    if (getAlreadyCollised() || !heroWasFalling(other)) return;
    setAlreadyCollised(true);
    runTimeline("disappear");   // it stays visible: the timeline breaks it
    ItemPickUp::addSparkle(this, data, ItemPickUp::Sparkle::Plain);
    // Sounds even with the music setting off, unlike the keyboard.
    ItemPickUp::playItemSound(this, ItemPickUp::Sound::Always);
}

void ObstacleScreen::reset() {
    TimelineObstacle::reset();
    runTimeline("Default Timeline");
}

void ObstacleScreen::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)node; (void)loader;
}

#include "world/items/ObstacleScreen.h"

#include "hero/Zephyx.h"
#include "world/items/ItemPickUp.h"
#include "world/items/ObstacleTimeline.h"

using namespace engine;

ObstacleScreen* ObstacleScreen::create() { return createAutoreleased(new ObstacleScreen(), &ObstacleScreen::init); }

bool ObstacleScreen::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectScreen);
    return true;
}

static bool heroWasFalling(GameObject* other) {
    Zephyx* hero = dynamic_cast<Zephyx*>(other);
    return hero && hero->getCollsionState() == kZephyxStateFalling;
}

void ObstacleScreen::handleCollisionWith(GameObject* other, void* data) {
    if (getAlreadyCollised() || !heroWasFalling(other)) return;
    setAlreadyCollised(true);
    ObstacleTimeline::run(animationManager_.get(), "disappear", this);   // it stays visible: the timeline breaks it
    ItemPickUp::addSparkle(this, data, ItemPickUp::Sparkle::Plain);
    ItemPickUp::playItemSound(this, ItemPickUp::Sound::Always);
}

void ObstacleScreen::reset() {
    ItemObject::reset();
    ObstacleTimeline::run(animationManager_.get(), "Default Timeline", this);
}

void ObstacleScreen::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)node; (void)loader;
}

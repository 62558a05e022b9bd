/*
 * Carries out an item's side of a contact: it marks the item spent, hides it, asks the segment for
 * a sparkle and lets the item play its own sound. Items either take the whole standardReaction or,
 * like the breakable obstacles, call single steps of it. The segment travels as an untyped pointer
 * from the collision pass to addSparkle.
 */
#include "world/items/ItemPickUp.h"

#include "config/SysCfgManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "world/ForeGroupLayer.h"
#include "objects/GameObj.h"

using namespace engine;

bool ItemPickUp::standardReaction(ItemObject* item, void* segment, Sparkle sparkle, Sound sound) {
    if (!item || item->getAlreadyCollised()) return false;
    item->setAlreadyCollised(true);
    // The spent flag is already set, so a contact lasting several frames gives one sparkle and one
    // sound.
    item->setVisible(false);
    addSparkle(item, segment, sparkle);
    playItemSound(item, sound);
    return true;
}

void ItemPickUp::addSparkle(ItemObject* item, void* segment, Sparkle sparkle) {
    if (!item || !segment) {
        log("ItemPickUp::addSparkle: no segment for a %s, no sparkle", item ? item->getClassName() : "null item");
        return;
    }
    // The collision pass hands the segment that holds the item as its data.
    ForeGroupLayer* layer = static_cast<ForeGroupLayer*>(segment);
    // The cast is unchecked: data must have been a ForeGroupLayer pointer when it became void*.
    if (sparkle == Sparkle::Red) layer->addRedDisappearSprite(item);
    else layer->addItemDisappearSprite(item);
}

void ItemPickUp::playItemSound(ItemObject* item, Sound sound) {
    if (!item) return;
    if (sound == Sound::IfMusicOn && !isMusicOn()) return;
    item->playPickUpSound();
}

void ItemPickUp::playEffect(const std::string& file) { Audio::getInstance()->playEffect(file); }

bool ItemPickUp::isMusicOn() { return SysCfgManager::create()->isCfgOn("music"); }

#pragma once
// What most items do when the hero touches them: become spent for this pass, vanish
// with a sparkle and play their sound. The hero's side of the contact is his own.
#include <string>

class ItemObject;

class ItemPickUp {
public:
    // The standard reaction. False (and nothing done) when the item is already spent.
    // checkMusic: the sound plays only while the "music" setting is exactly "on".
    static bool standardReaction(ItemObject* item, void* segment, bool redSparkle, bool checkMusic);
    // The pick-up sparkle where the item is, drawn by its segment; no segment, no sparkle.
    static void addSparkle(ItemObject* item, void* segment, bool red);
    // The item's pick-up sound, honouring the sound-effects switch when asked to.
    static void playItemSound(ItemObject* item, bool checkMusic);
    static void playEffect(const std::string& file);
    static bool isMusicOn();
};

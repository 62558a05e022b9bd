#pragma once
// What most items do when the hero touches them: become spent for this pass, vanish
// with a sparkle and play their sound. The hero's side of the contact is his own.
#include <string>

class ItemObject;

class ItemPickUp {
public:
    enum class Sparkle { Plain, Red };   // red: a red envelope's
    // IfMusicOn: only while the "music" setting is exactly "on"; Always: a few items'
    // sounds ignore that switch.
    enum class Sound { IfMusicOn, Always };

    // The standard reaction. False (and nothing done) when the item is already spent.
    static bool standardReaction(ItemObject* item, void* segment, Sparkle sparkle = Sparkle::Plain,
                                 Sound sound = Sound::IfMusicOn);
    // The pick-up sparkle where the item is, drawn by its segment; no segment, no sparkle.
    static void addSparkle(ItemObject* item, void* segment, Sparkle sparkle);
    // The item's pick-up sound.
    static void playItemSound(ItemObject* item, Sound sound);
    static void playEffect(const std::string& file);
    static bool isMusicOn();
};

/*
 * Carries an item name and its new level to observers as one notification object. create() returns
 * it autoreleased, so a receiver that needs it later must hold its own reference.
 */
#pragma once
// Payload of "EventSetitemLevel": the level of one item changes during a run.
#include <string>
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"

class SetItemLevelEvent : public engine::Ref {
public:
    static SetItemLevelEvent* create(const std::string& itemName, int level) {
        SetItemLevelEvent* e = new SetItemLevelEvent();
        e->itemName_ = engine::String::create(itemName);
        e->level_ = level;
        e->autorelease();
        return e;
    }
    const engine::String* getItemName() const { return itemName_.get(); }
    int getLevel() const { return level_; }

    engine::RefPtr<engine::String> itemName_;
    int level_ = 0;

private:
    SetItemLevelEvent() = default;
};

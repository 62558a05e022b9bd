#pragma once
// A run on a 480 x 800 screen with the shipped segments, and a small item class that
// records what the world does to it, for the tests of segments, scenery and traversal.
#include "ZephyxFixture.h"

#include <cstdint>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "world/ForeGroupLayer.h"
#include "world/GameLayer.h"
#include "objects/GameObj.h"
#include "world/GameScene.h"

namespace worldtest {

// An item that counts the calls the world makes on it.
class ProbeItem : public ItemObject {
public:
    static ProbeItem* create(bool withBody = true) {
        auto* p = new ProbeItem();
        p->init();
        p->setGameObjectType(kGameObjectHeartsCoin);   // a kind the hero only logs
        if (withBody) {
            engine::Node* body = engine::Node::create();
            body->setContentSize(engine::Size(40, 40));
            body->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            p->addChild(body, 0, kCollisionChildTag);
        }
        p->autorelease();
        return p;
    }
    void handleCollisionWith(GameObject* other, void* data) override {
        (void)other;
        lastSegment = data;
        ++hits;
    }
    void handleEsort(GameObject* other, void* data) override {
        (void)other;
        (void)data;
        ++esorts;
    }
    int hits = 0, esorts = 0;
    void* lastSegment = nullptr;
};

class WorldTest : public herotest::HeroTest {
protected:
    GameLayer* startRun(int playerLevel = 1) {
        if (playerLevel != 1) ZephyxDataMgr::instance()->setPlayerLevel(playerLevel);
        srand48(7);
        layer_ = startGameScene();
        return layer_;
    }
    ForeGroupLayer* active(size_t i) const {
        return dynamic_cast<ForeGroupLayer*>(layer_->getForegrounds()->objectAtIndex(i));
    }
    size_t activeCount() const { return layer_->getForegrounds()->count(); }
    // The cache index of an active segment, -1 when it is not of the current level.
    int indexOf(const ForeGroupLayer* s) const {
        for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i)
            if (layer_->getCachedForeground(layer_->getCurLevel(), i) == s) return i;
        return -1;
    }
    // Takes an active segment out of the world, as the removal of far segments does.
    void deactivate(ForeGroupLayer* s) {
        engine::RefPtr<ForeGroupLayer> keep = s;
        layer_->getForegrounds()->removeObject(s);
        layer_->removeChild(s, false);
    }
    static float itemWorldY(const engine::Node* item) {
        return item->getParent()->convertToWorldSpace(item->getPosition()).y;
    }
    static void items(engine::Node* n, std::vector<ItemObject*>* out) {
        for (engine::Node* c : n->getChildren()) {
            if (auto* i = dynamic_cast<ItemObject*>(c)) out->push_back(i);
            else items(c, out);
        }
    }
    static float lowestItemY(engine::Node* s) {
        std::vector<ItemObject*> all;
        items(s, &all);
        float y = 1e9f;
        for (auto* i : all) y = std::min(y, itemWorldY(i));
        return y;
    }
    static float highestItemY(engine::Node* s) {
        std::vector<ItemObject*> all;
        items(s, &all);
        float y = -1e9f;
        for (auto* i : all) y = std::max(y, itemWorldY(i));
        return y;
    }
    static int userIndex(const engine::Node* n) {
        return static_cast<int>(reinterpret_cast<intptr_t>(n->getUserData()));
    }

    GameLayer* layer_ = nullptr;
};

}  // namespace worldtest

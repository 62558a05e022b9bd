/*
 * Fills one offer row and passes its buy press on to the shop. The reader first binds the button,
 * the picture holder and the price label by name, and onNodeLoaded then gives the button its
 * action. The setters write into those bound nodes, so they belong after loading, and they can run
 * again for each new offer the row has to show.
 */
#include "store/BuySavestarItem.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "store/BuySavestarItemCallBack.h"
#include "store/StoreMembers.h"

using namespace engine;

namespace {
const char* kClass = "BuySavestarItem";
}

BuySavestarItem* BuySavestarItem::create() {
    return createAutoreleased(new BuySavestarItem(), &BuySavestarItem::init);
}

bool BuySavestarItem::init() { return Layer::init(); }

bool BuySavestarItem::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    if (memberName == "btnBySavestar") return StoreMembers::bindItem(kClass, memberName, node, &btnBySavestar_);
    if (memberName == "goodsPic") return StoreMembers::bindNode(kClass, memberName, node, &goodsPic_);
    if (memberName == "goodsPrice") return StoreMembers::bindLabel(kClass, memberName, node, &labelGoodsPrice_);
    return false;
}

MenuHandler BuySavestarItem::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    (void)target;
    (void)selectorName;
    return {};   // the buy button gets its action in code
}

void BuySavestarItem::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)node;
    (void)loader;
    StoreMembers::reportMissing(
        kClass, {{"btnBySavestar", btnBySavestar_}, {"goodsPic", goodsPic_}, {"goodsPrice", labelGoodsPrice_}});
    if (!btnBySavestar_) return;
    btnBySavestar_->setCallback([this](Ref* sender) { onBuySavestar(sender); });
    btnBySavestar_->setSelectorName("onBuySavestar");
}

void BuySavestarItem::setGoodsAndPrice(int num, float price) {
    goodsNum_ = num;
    goodsPrice_ = price;
    char text[32];
    // No decimals are shown: a price of 12000 reads "12000". snprintf cuts the text at 31
    // characters, so the buffer cannot overflow.
    std::snprintf(text, sizeof text, "%0.0f", price);
    StoreMembers::setText(labelGoodsPrice_, text);
}

void BuySavestarItem::setGoodsPic(const std::string& picName) {
    if (!goodsPic_) return;   // reported when the file was read
    // The old picture goes before the new frame is looked up, so the early returns below leave an
    // empty holder and an empty picName_ instead of the previous offer's.
    goodsPic_->removeChildByTag(kPictureTag);
    picName_.clear();
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(picName);
    if (!frame) {
        ENGINE_ASSERT(false, "can not find the picName for sprite");
        logError("BuySavestarItem: no sprite frame %s, the offer shows no picture", picName.c_str());
        return;
    }
    Sprite* picture = Sprite::createWithSpriteFrame(frame);
    if (!picture) return;
    goodsPic_->addChild(picture, 0, kPictureTag);
    // Set only once the picture is in place, so a name here means that picture is attached.
    picName_ = picName;
}

void BuySavestarItem::onBuySavestar(Ref* sender) {
    (void)sender;
    log("BuySavestarItem::onBuySavestar");
    if (callback_) callback_->onBuySavestar(this);
}

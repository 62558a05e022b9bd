/*
 * Binds a row's picture well and two labels from the scene file, then fills them from an entry.
 * Rows are reused while the list scrolls, so setEntry() must replace whatever the previous entry
 * left.
 */
#include "shell/HelpRow.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "shell/HelpEntry.h"
#include "store/StoreMembers.h"

using namespace engine;

namespace {
const char* kClass = "HelpRow";
}

HelpRow* HelpRow::create() { return createAutoreleased(new HelpRow(), &HelpRow::init); }

bool HelpRow::init() { return Layer::init(); }

bool HelpRow::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    if (memberName == "rowPic") return StoreMembers::bindNode(kClass, memberName, node, &rowPic_);
    if (memberName == "rowTitle") return StoreMembers::bindLabel(kClass, memberName, node, &rowTitle_);
    if (memberName == "rowText") return StoreMembers::bindLabel(kClass, memberName, node, &rowText_);
    return false;
}

void HelpRow::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)node;
    (void)loader;
    StoreMembers::reportMissing(kClass, {{"rowPic", rowPic_}, {"rowTitle", rowTitle_}, {"rowText", rowText_}});
}

void HelpRow::setEntry(const HelpEntry& entry) {
    StoreMembers::setText(rowTitle_, entry.title);
    StoreMembers::setText(rowText_, entry.text);
    // The same picture again keeps its sprite, which spares a reload.
    if (!rowPic_ || entry.picture == picture_) return;
    rowPic_->removeChildByTag(kPictureTag);
    // Stored before loading, so a missing picture is not tried and logged again while the path
    // stays the same.
    picture_ = entry.picture;
    Sprite* picture = Sprite::create(entry.picture);
    if (!picture) {
        logWarning("HelpRow: no picture %s, its row shows none", entry.picture.c_str());
        return;
    }
    const Size s = picture->getContentSize();
    // The smaller ratio makes both sides fit: 128 x 32 gives 0.5 and 2, so 0.5 and a 64 x 16
    // picture. The max() prevents a division by zero.
    const float scale = std::min(kPictureBox / std::max(1.f, s.width), kPictureBox / std::max(1.f, s.height));
    // Small pictures are never enlarged: 32 x 32 gives 2, capped to 1.
    picture->setScale(std::min(1.f, scale));
    rowPic_->addChild(picture, 0, kPictureTag);
}

/*
 * Keeps up to three image nodes as children and shows the one that fits the item's state. The
 * setters swap a child through replaceImage(), and each change of image or state ends in
 * updateImagesVisibility(), which reads the flags held by MenuItem.
 */
#include "engine/ui/MenuItemSprite.h"

namespace engine {

namespace {
constexpr int kNormalTag = 0x1ee1, kSelectedTag = 0x1ee2, kDisabledTag = 0x1ee3;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Handler handler) {
    auto* item = new MenuItemSprite();
    if (item->initWithImages(normal, selected, disabled, std::move(handler))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Handler handler) {
    if (!normal || !initWithCallback(std::move(handler))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is taken by reference, so one routine serves all three members. The old child is
// removed before the slot is overwritten, since the slot is the pointer used to find it. A null
// image just empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (!image) return;
    image->setAnchorPoint(Vec2(0, 0));
    image->setPosition(Vec2(0, 0));
    addChild(image, 0, tag);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    // Clearing the normal image leaves the last size in place.
    if (normal_) setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledTag);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    // The base class goes first because the visibility update reads isEnabled().
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
    Redraw::request();
}

void MenuItemSprite::updateImagesVisibility() {
    // Exactly one image shows; a missing variant falls back to the normal image.
    Node* shown = normal_;
    // Disabled outranks selected: a pressed item that is disabled shows its disabled image, or the
    // normal one if it has none.
    if (!isEnabled()) {
        if (disabled_) shown = disabled_;
    } else if (isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setVisible(n == shown);
}

}  // namespace engine

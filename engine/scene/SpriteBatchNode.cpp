/*
 * Builds a node that holds a reference to one texture. The file variant fetches it through
 * TextureCache and hands over to createWithTexture; the destructor gives the reference back.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        logError("SpriteBatchNode: cannot use %s", file.c_str());
        return nullptr;
    }
    return createWithTexture(t, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    (void)capacity;   // children are drawn one by one; nothing to reserve
    if (!texture) {
        logError("SpriteBatchNode: no texture");
        return nullptr;
    }
    auto* b = new SpriteBatchNode();
    if (!b->init()) {
        delete b;
        return nullptr;
    }
    // Retained only after init succeeds: the failure path above deletes a node whose texture_ is
    // still null, so its destructor releases nothing.
    texture->retain();
    b->texture_ = texture;
    b->autorelease();
    return b;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
}

}  // namespace engine

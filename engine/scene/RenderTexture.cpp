/*
 * Offscreen drawing works as a bracket: begin() pushes the texture as the renderer's target,
 * visitNode() draws into it, and end() pops it again. The active_ flag ties these together, so
 * drawing outside the bracket does nothing and a second begin() is refused. clear() and
 * saveToFile() open and close a bracket of their own.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    if (!rt->initWithSize(width, height)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

// An open bracket is closed first, so the renderer's target is popped before this node gives up
// its reference to the texture. The sprite is left to the child list.
RenderTexture::~RenderTexture() {
    if (active_) end();
    if (texture_) texture_->release();
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init()) return false;
    texture_ = Texture2D::createRenderTarget(Director::getInstance()->getRenderer(), width, height);
    if (!texture_) {
        logError("RenderTexture: cannot make a %d x %d texture", width, height);
        return false;
    }
    texture_->retain();
    sprite_ = Sprite::createWithTexture(texture_);
    if (!sprite_) return false;
    addChild(sprite_);
    clear(0, 0, 0, 0);
    return true;
}

// active_ records whether the push succeeded, so end() never pops a target that this object did
// not push.
bool RenderTexture::begin() {
    Renderer* r = Director::getInstance()->getRenderer();
    if (!r || active_) return false;
    active_ = r->pushRenderTarget(texture_);
    return active_;
}

// Channels are expected in 0..1 and truncate to bytes: 0.5 gives 127.
bool RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (!begin()) return false;
    Director::getInstance()->getRenderer()->clear(
        Color4B(static_cast<uint8_t>(r * 255), static_cast<uint8_t>(g * 255), static_cast<uint8_t>(b * 255),
                static_cast<uint8_t>(a * 255)));
    return true;
}

void RenderTexture::visitNode(Node* node) {
    Renderer* r = Director::getInstance()->getRenderer();
    if (!node || !r || !active_) return;
    AffineTransform parent;
    // visit() applies the node's own transform, so only its parent's is passed in.
    if (node->getParent()) parent = node->getParent()->nodeToWorldTransform();
    node->visit(*r, parent, 255);
}

void RenderTexture::end() {
    if (!active_) return;
    Redraw::request();   // what was drawn into it shows wherever it is drawn
    // The renderer reads what was drawn back only if it is replaced (keepDrawnTargets).
    Director::getInstance()->getRenderer()->popRenderTarget();
    active_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (beginWithClear(r, g, b, a)) end();
}

bool RenderTexture::saveToFile(const std::string& pngPath) {
    // Fails inside an open begin()/end() pair too, because begin() refuses to nest.
    if (!begin()) {
        logError("RenderTexture: cannot read back for %s", pngPath.c_str());
        return false;
    }
    bool ok = Director::getInstance()->getRenderer()->saveScreenshot(pngPath);
    end();
    return ok;
}

}  // namespace engine

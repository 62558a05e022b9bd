// The run's scenery: the column of background pictures and the column of decoration
// layers behind the segments, their slow scrolling, their recycling from the bottom to
// the top, and the level-up rule read off the pictures.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config/RunStartLevel.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "layout/RunView.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "world/ForeGroupLayer.h"
#include "world/GameLayer.h"

using namespace engine;

namespace {
constexpr int kPictureCount = 30;
constexpr float kPictureWidth = 480, kPictureHeight = 1024;
constexpr float kPictureOverlap = 224;    // consecutive pictures share this many rows
constexpr float kDecoHeight = 2000;
constexpr float kDecoGap = 460;
constexpr float kScrollSpan = 64000;      // over this climb a picture moves 800, a deco layer 2000
constexpr float kPictureTravel = 800, kDecoTravel = 2000;

const char* const kDecoFiles[8][4] = {
    {"deco/deco_1telegrap_pole.png", "deco/deco_1telegraph_pole_flip.png", "deco/deco_1-4branchd.png",
     "deco/deco_2-1branchd.png"},
    {"deco/deco_2-1branchd.png", "deco/deco_2-2branchd.png", "deco/deco_2-3branchd.png", "deco/deco_2scaffold.png"},
    {"deco/deco_3-2fog.png", "deco/deco_4-2lightcurtain.png", "deco/deco_3balloon.png",
     "deco/deco_4-2lightcurtain.png"},
    {"deco/deco_4-2lightcurtain.png", "deco/deco_4-2lightcurtain.png", "deco/deco_4window.png",
     "deco/deco_4window.png"},
    {"deco/deco_5cloud_b.png", "deco/deco_5cloud_b.png", "deco/deco_5cloud_b_flip.png",
     "deco/deco_5cloud_b_flip.png"},
    {"deco/deco_6branch.png", "deco/deco_6branch.png", "deco/deco_6branch_flip.png", "deco/deco_6branch_flip.png"},
    {"deco/deco_6branch.png", "deco/deco_6branch.png", "deco/deco_6branch_flip.png", "deco/deco_6branch_flip.png"},
    {"deco/deco_8chuanglian.png", "deco/deco_8chuanglian.png", "deco/deco_8chuanglian_flip.png",
     "deco/deco_8chuanglian_flip.png"},
};

bool isLightBlended(const char* file) {
    return std::strcmp(file, "deco/deco_3-2fog.png") == 0 || std::strcmp(file, "deco/deco_4-2lightcurtain.png") == 0;
}

int indexOf(const Node* node) { return static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())); }

Node* nodeAt(Array* list, size_t i) { return static_cast<Node*>(list->objectAtIndex(i)); }

std::string pictureFile(int index) {
    char file[64];
    std::snprintf(file, sizeof file, "backgrounds/background_%d_%d.jpg", index + 1, index + 1);
    return file;
}

// The next picture of the column and its decorations are read on the picture decoder's
// thread while this one scrolls, so the frame that recycles the column reads no file.
void prefetchScenery(int index) {
    TextureCache* cache = TextureCache::getInstance();
    for (const std::string& file : GameLayer::sceneryFiles(index + 1)) cache->prefetch(file);
}

}  // namespace

std::vector<std::string> GameLayer::sceneryFiles(int index) {
    index = ((index % kPictureCount) + kPictureCount) % kPictureCount;
    std::vector<std::string> files{pictureFile(index)};
    const int row = index <= 7 ? index : 0;
    for (const char* deco : kDecoFiles[row]) files.push_back(deco);
    return files;
}

// The scenery read ahead for the picture above the top one is not asked for once the run
// is over: decoded, it waited among the pictures read ahead until newer ones pushed it out,
// and moved the resident size after a run by up to 9 MB.
void GameLayer::cancelSceneryReadAhead() {
    if (!backgrounds_ || backgrounds_->count() == 0) return;
    const auto* top = static_cast<Node*>(backgrounds_->lastObject());
    const int index = static_cast<int>(reinterpret_cast<intptr_t>(top->getUserData()));
    if ((index + 1) % kPictureCount < 3) return;   // the next run starts with it
    for (const std::string& file : sceneryFiles(index + 1)) TextureCache::getInstance()->cancelPrefetch(file);
}

namespace {
// Picture i (0..29) as a sprite anchored at its bottom centre, scaled to the visible width.
Sprite* createPicture(int index) {
    const std::string name = pictureFile(index);
    const char* file = name.c_str();
    Sprite* picture = Sprite::create(file, Rect(0, 0, kPictureWidth, kPictureHeight));
    if (!picture) {
        logError("GameLayer: background %s is missing, an empty picture takes its place", file);
        picture = Sprite::create();
        picture->setContentSize(Size(kPictureWidth, kPictureHeight));
    }
    picture->setAnchorPoint(Vec2(0.5f, 0));
    const float width = picture->getContentSize().width;
    if (width > 0) picture->setScale(RunView::frameSize().width / width);
    picture->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    prefetchScenery(index);
    return picture;
}

// The picture that follows top in the column.
float pictureAbove(const Node* top) {
    return top->getPositionY() + (top->getContentSize().height - kPictureOverlap) * top->getScaleY();
}
}  // namespace

// Fills a decoration layer with the sprites of the picture's row, 460 points apart.
void fillDecorations(Layer* layer, int index) {
    const int row = index <= 7 ? index : 0;
    float y = row == 0 ? kDecoGap : 0;
    while (y + kDecoGap < kDecoHeight) {
        const char* file = kDecoFiles[row][lrand48() % 4];
        Sprite* sprite = Sprite::create(file);
        if (!sprite) {
            logError("GameLayer: decoration %s is missing", file);
            y += kDecoGap;
            continue;
        }
        sprite->setAnchorPoint(Vec2(0, 0));
        layer->addChild(sprite);
        sprite->setPositionY(y);
        y += kDecoGap + sprite->getContentSize().height;
        if (isLightBlended(file)) sprite->setBlendMode(BlendMode::Multiply);
    }
}

namespace {
Layer* createDecoLayer(int index) {
    Layer* layer = Layer::create();
    layer->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    fillDecorations(layer, index);
    // The row's files read ahead that the random fill did not pick are not kept waiting.
    for (const std::string& file : GameLayer::sceneryFiles(index)) TextureCache::getInstance()->cancelPrefetch(file);
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setContentSize(Size(Director::getInstance()->getWinSize().width, kDecoHeight));
    return layer;
}
}  // namespace

void GameLayer::backgroupLoad() {
    backgrounds_ = Array::createWithCapacity(20);
    decoLayers_ = Array::createWithCapacity(20);
    foregrounds_ = Array::createWithCapacity(20);
    curLevel_ = clampLevel(curLevel_);
    loadLevelForegrounds(curLevel_);

    // A run started at a chosen level shows the scenery of the moment a climbing run reaches
    // it: the last picture of the level below fills the screen, the level's own comes next.
    const int first = RunStartLevel::get() > 1 && curLevel_ == RunStartLevel::get() ? 3 * curLevel_ - 4 : 0;
    const float designWidth = Director::getInstance()->getWinSize().width;
    for (int n = 0; n < 3; ++n) {
        Sprite* picture = createPicture(first + n);
        if (n == 0) {
            picture->setPosition(designWidth / 2, -kPictureOverlap * picture->getScaleY());
        } else {
            picture->setPosition(designWidth / 2, pictureAbove(nodeAt(backgrounds_, n - 1)));
        }
        backgrounds_->addObject(picture);
        addChild(picture, -n);

        Layer* deco = createDecoLayer(first + n);
        if (n == 0) {
            deco->setPosition(0, 0);
        } else {
            Node* below = nodeAt(decoLayers_, n - 1);
            deco->setPosition(0, below->getPositionY() + below->getContentSize().height);
        }
        decoLayers_->addObject(deco);
        addChild(deco, 1 - n);

        if (n < 2) {
            ForeGroupLayer* segment = getCachedForeground(curLevel_, n);
            if (!segment) {
                ENGINE_ASSERT(false, "foreground2add can not be null!");
                continue;
            }
            traversalSubItems(segment, &GameLayer::initSubItems, segment);
            segment->setAnchorPoint(Vec2(0.5f, 0));
            addForeground(segment, 2 - n);
        }
    }
    placeStartForegrounds();
}

void GameLayer::backgroupMove(float dy) {
    ++scrollFrames_;
    scrolledDistance_ += dy;
    previewForeground();
    moveBackGroundLayers(dy);
    checkLevelUp();
    hideInvalidCoins();
    hideInvalidForeground();
    checkAddForeground();
    checkRecycleBackground();
}

void GameLayer::moveBackGroundLayers(float dy) {
    const float pictureStep = dy / kScrollSpan * kPictureTravel;
    const float decoStep = dy / kScrollSpan * kDecoTravel;
    for (Ref* r : *backgrounds_) {
        auto* n = static_cast<Node*>(r);
        n->setPositionY(n->getPositionY() - pictureStep);
    }
    for (Ref* r : *decoLayers_) {
        auto* n = static_cast<Node*>(r);
        n->setPositionY(n->getPositionY() - decoStep);
    }
    for (Ref* r : *foregrounds_) {
        auto* n = static_cast<Node*>(r);
        n->setPositionY(n->getPositionY() - dy);
    }
}

void GameLayer::checkLevelUp() {
    const float top = Director::getInstance()->getWinSize().height;
    for (Ref* r : *backgrounds_) {
        auto* picture = static_cast<Node*>(r);
        const float y = picture->getPositionY();
        if (!(y < top && y + picture->getContentSize().height > top)) continue;
        const int level = indexOf(picture) / 3 + 1;
        if (curLevel_ < level) {
            log("bLevelUp true in GameLayer::backgroupMove");
            curLevel_ = level;
            onLevelFinish(level);
        }
        return;   // only the first picture across the top edge counts
    }
}

void GameLayer::checkRecycleBackground() {
    if (!backgrounds_ || backgrounds_->count() == 0) return;
    Node* lowest = nodeAt(backgrounds_, 0);
    const float y = lowest->getPositionY();
    const float winHeight = Director::getInstance()->getWinSize().height;
    if (y < 0 && -y >= winHeight / 2 + lowest->getContentSize().height) loadNextBackground();
}

void GameLayer::loadNextBackground() {
    if (backgrounds_->count() < 2 || decoLayers_->count() < 2) {
        logError("GameLayer::loadNextBackground: the scenery columns are too short (%zu, %zu)",
                 backgrounds_->count(), decoLayers_->count());
        return;
    }
    RefPtr<Node> oldPicture = nodeAt(backgrounds_, 0);
    backgrounds_->removeObjectAtIndex(0);
    oldPicture->removeFromParent(true);
    RefPtr<Node> oldDeco = nodeAt(decoLayers_, 0);
    decoLayers_->removeObjectAtIndex(0);
    oldDeco->removeFromParent(true);

    Node* topPicture = static_cast<Node*>(backgrounds_->lastObject());
    int index = indexOf(topPicture) + 1;
    if (index == kPictureCount) index = 0;
    Sprite* picture = createPicture(index);
    picture->setPosition(Director::getInstance()->getWinSize().width / 2, pictureAbove(topPicture));

    Node* topDeco = static_cast<Node*>(decoLayers_->lastObject());
    Layer* deco = createDecoLayer(index);
    deco->setPosition(0, topDeco->getContentSize().height + topDeco->getPositionY());
    deco->setScale(RunView::frameSize().width / deco->getContentSize().width);

    backgrounds_->addObject(picture);
    addChild(picture);
    decoLayers_->addObject(deco);
    addChild(deco);
    int i = 0;
    for (Ref* r : *backgrounds_) static_cast<Node*>(r)->setZOrder(-(i++));
    i = 0;
    for (Ref* r : *decoLayers_) static_cast<Node*>(r)->setZOrder(1 - (i++));
}

/*
 * Decides which menu button has the keyboard focus, moves it, presses it and draws a ring around
 * it. No list of buttons is kept: each call to getFocused walks the running scene, or the modal
 * layer, collects the buttons that qualify, and finds the focused one among them or picks a
 * substitute. navigate, activate and draw all go through getFocused, which also refreshes
 * lastRect_, the rectangle that draw uses. shown_ gates them, so the first key press only brings
 * the ring up. Scopes and buttons are remembered through WeakNodeRef, and a result only counts if
 * it matches a button just collected.
 */
#include "engine/ui/FocusNavigator.h"
#include "engine/scene/Redraw.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableView.h"

namespace engine {
namespace {

constexpr float kRingMargin = 7;           // design units around the button
constexpr float kFrameThickness = 5;       // the drawn frame when there is no ring picture
constexpr float kSideWeight = 2.5f;        // sideways distance counts this much more

// What the whole walk shares: the caller's two output vectors and the visible area in world units.
struct Walk {
    std::vector<FocusNavigator::Candidate>* items;
    std::vector<TableView*>* lists;
    Rect screen;
};

bool onScreen(const Rect& r, const Rect& screen) { return r.size.width > 0 && r.intersectsRect(screen); }

void addItems(Menu* menu, TableView* list, const Walk& w) {
    if (!menu->isEnabled() || !menu->isRunning()) return;
    // The item rects are in the menu's space, so the menu's transform, computed once, serves all
    // its items.
    const AffineTransform toWorld = menu->nodeToWorldTransform();
    for (Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled() || !item->hasCallback()) continue;
        Rect r = toWorld.applyToRect(item->rect());
        // A button in a list must touch the list's view as well as the screen. Rows scrolled out
        // of view drop out, while partly visible ones stay.
        if (!onScreen(r, w.screen) || (list && !r.intersectsRect(list->getViewRectInWorld()))) continue;
        w.items->push_back({item, r, list});
    }
}

// focusOn and list are passed by value, so what a layer sets holds for its subtree and not for its
// siblings. A mode other than On or Off keeps what came from above. A hidden node cuts off
// everything below it.
void walk(Node* n, bool focusOn, TableView* list, const Walk& w) {
    if (!n->isVisible()) return;
    if (Layer* layer = n->asLayer()) {
        if (layer->getFocusMode() == Layer::FocusMode::On) focusOn = true;
        if (layer->getFocusMode() == Layer::FocusMode::Off) focusOn = false;
        if (auto* table = dynamic_cast<TableView*>(layer)) {
            // Set even while the focus is off, since a layer further down may turn it on again and
            // its buttons are still clipped by this table. With nested tables the innermost one
            // counts.
            list = table;
            if (focusOn) w.lists->push_back(table);
        }
        if (auto* menu = dynamic_cast<Menu*>(layer)) {
            if (focusOn) addItems(menu, list, w);
        }
    }
    for (Node* child : n->getChildren()) walk(child, focusOn, list, w);
}

// The scope is the topmost modal layer (a dialog) when one is shown, else the whole scene.
Node* scopeOf(Scene* running) {
    Layer* modal = Director::getInstance()->getModalLayer();
    return modal ? static_cast<Node*>(modal) : running;
}

void collectScope(Scene* running, std::vector<FocusNavigator::Candidate>* items, std::vector<TableView*>* lists) {
    // Without a running scene the output vectors stay as they were.
    if (!running) return;
    Director* d = Director::getInstance();
    Walk w{items, lists, Rect(d->getVisibleOrigin(), d->getVisibleSize())};
    Node* scope = scopeOf(running);
    // The walk starts with the focus on, so layers take part unless one of them turns it off.
    walk(scope, true, nullptr, w);
    // Reading order, top row first: a stable order for the default and for ties.
    std::stable_sort(items->begin(), items->end(), [](const auto& a, const auto& b) {
        const float ay = a.worldRect.getMidY(), by = b.worldRect.getMidY();
        if (std::fabs(ay - by) > 8) return ay > by;
        return a.worldRect.getMidX() < b.worldRect.getMidX();
    });
}

Vec2 centre(const Rect& r) { return Vec2(r.getMidX(), r.getMidY()); }

// The four strips lie inside r, so r is the outer edge of the frame.
void drawFrame(Renderer& renderer, const Rect& r, Color4B color) {
    const float t = kFrameThickness;
    const Rect sides[] = {Rect(r.getMinX(), r.getMinY(), r.size.width, t), Rect(r.getMinX(), r.getMaxY() - t, r.size.width, t),
                          Rect(r.getMinX(), r.getMinY(), t, r.size.height), Rect(r.getMaxX() - t, r.getMinY(), t, r.size.height)};
    for (const Rect& s : sides) {
        const Vec2 corners[4] = {Vec2(s.getMinX(), s.getMinY()), Vec2(s.getMaxX(), s.getMinY()),
                                 Vec2(s.getMaxX(), s.getMaxY()), Vec2(s.getMinX(), s.getMaxY())};
        renderer.drawSolidQuad(corners, color, BlendMode::Normal);
    }
}

}  // namespace

FocusNavigator* FocusNavigator::getInstance() {
    static FocusNavigator* instance = new FocusNavigator();   // lives until the process ends
    return instance;
}

std::vector<FocusNavigator::Candidate> FocusNavigator::collect(Scene* running) {
    std::vector<Candidate> items;
    std::vector<TableView*> lists;
    collectScope(running, &items, &lists);
    return items;
}

// Depends on the reading order made by collectScope: of several buttons marked as default the
// first one wins, and -1 is returned only for an empty list.
int FocusNavigator::defaultIndex(const std::vector<Candidate>& all) {
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].item->isFocusDefault()) return static_cast<int>(i);
    return all.empty() ? -1 : 0;
}

// Compares centres and returns the button with the lowest score. A from outside the list gives -1,
// so the result of indexOf can be passed in unchecked.
int FocusNavigator::nearestInDirection(const std::vector<Candidate>& all, int from, FocusDirection direction) {
    if (from < 0 || from >= static_cast<int>(all.size())) return -1;
    const Vec2 c = centre(all[from].worldRect);
    int best = -1;
    float bestScore = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const Vec2 p = centre(all[i].worldRect);
        float ahead = 0, side = 0;
        // World y grows upwards, so Up looks for a larger y. ahead is positive in the pressed
        // direction; the sign of side does not matter.
        switch (direction) {
        case FocusDirection::Up: ahead = p.y - c.y, side = p.x - c.x; break;
        case FocusDirection::Down: ahead = c.y - p.y, side = p.x - c.x; break;
        case FocusDirection::Left: ahead = c.x - p.x, side = p.y - c.y; break;
        case FocusDirection::Right: ahead = p.x - c.x, side = p.y - c.y; break;
        }
        if (ahead < 1) continue;   // not that way (a button level with us is not "below")
        // A button 100 ahead and 40 to the side scores 100 + 2.5 * 40 = 200 and loses to one
        // straight ahead at 150.
        const float score = ahead + kSideWeight * std::fabs(side);
        // Strictly less, so on equal scores the button earlier in the list stays.
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

int FocusNavigator::indexOf(const std::vector<Candidate>& all) const {
    Node* focused = focused_.get();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].item == focused) return static_cast<int>(i);
    return -1;
}

// More than a getter: it may move the focus, and it updates lastRect_ and the memory on each
// successful call. When the focused button is gone, the same scope takes the nearest button, while
// a new scope takes its remembered button or else its default.
MenuItem* FocusNavigator::getFocused(Scene* running) {
    std::vector<Candidate> all = collect(running);
    int i = indexOf(all);
    if (i < 0) {
        Node* scope = running ? scopeOf(running) : nullptr;
        // The old rectangle only says something about the scope it was recorded in, hence the
        // comparison with scope_.
        if (scope && scope == scope_.get() && hasLastRect_) {
            // Same screen, the button went away (a switch swapped for its twin): the one now
            // nearest to where the focus was takes it.
            float bestDistance = 0;
            for (size_t k = 0; k < all.size(); ++k) {
                const float d = centre(all[k].worldRect).distance(centre(lastRect_));
                // i is still -1 at the first candidate, which is therefore taken whatever its
                // distance.
                if (i < 0 || d < bestDistance) {
                    i = static_cast<int>(k);
                    bestDistance = d;
                }
            }
        } else {
            i = remembered(scope, all);
            if (i < 0) i = defaultIndex(all);
        }
        // Must come before the call to focus below, which files the button in memory_ under
        // scope_.
        scope_.reset(scope);
    }
    if (i < 0) {
        focused_.reset();
        return nullptr;
    }
    focus(all[i]);
    return all[i].item;
}

void FocusNavigator::focus(const Candidate& c) {
    focused_.reset(c.item);
    // Updated even when the button is the same, so the ring follows one that moves or scrolls.
    lastRect_ = c.worldRect;
    hasLastRect_ = true;
    remember(scope_.get(), c.item);
}

void FocusNavigator::remember(Node* scope, MenuItem* item) {
    if (!scope) return;
    // Removes the scope's previous entry along with those whose scope is gone, so there is one
    // entry per scope and closed screens do not pile up.
    memory_.erase(std::remove_if(memory_.begin(), memory_.end(),
                                 [scope](const auto& m) { return !m.first.get() || m.first.get() == scope; }),
                  memory_.end());
    memory_.emplace_back(WeakNodeRef(scope), WeakNodeRef(item));
}

// A remembered button that is now hidden, disabled or off screen is not in the list; the result is
// then -1 and the caller falls back to the default.
int FocusNavigator::remembered(Node* scope, const std::vector<Candidate>& all) const {
    for (const auto& m : memory_) {
        if (!scope || m.first.get() != scope) continue;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].item == m.second.get()) return static_cast<int>(i);
    }
    return -1;
}

void FocusNavigator::navigate(Scene* running, FocusDirection direction) {
    // Read before shown_ is set, as it tells the first key from later ones.
    const bool wasShown = shown_;
    shown_ = true;
    MenuItem* current = getFocused(running);
    // On a screen without buttons the first key goes on, so it can already scroll a list.
    if (!wasShown && current) return;   // the first key only shows where the focus is
    std::vector<Candidate> all;
    std::vector<TableView*> lists;
    collectScope(running, &all, &lists);
    // With nothing focused indexOf gives -1, the search gives -1 too, and the key goes to the
    // lists.
    const int next = nearestInDirection(all, indexOf(all), direction);
    if (next >= 0) {
        focus(all[next]);
        // focus has stored the place before scrolling; the next getFocused replaces it with the
        // new one.
        if (all[next].list) all[next].list->scrollToShow(all[next].worldRect);
        return;
    }
    // Nothing that way: the screen's list scrolls (a help text, a long offer list).
    const bool vertical = direction == FocusDirection::Up || direction == FocusDirection::Down;
    const bool toStart = direction == FocusDirection::Up || direction == FocusDirection::Left;
    for (TableView* list : lists) {
        // Only lists that run along the pressed axis are asked, in the order the walk met them,
        // until one scrollBy returns true.
        if ((list->getDirection() == TableView::Direction::Vertical) != vertical) continue;
        if (list->scrollBy(toStart ? TableView::kWheelStep : -TableView::kWheelStep)) return;
    }
}

void FocusNavigator::activate(Scene* running) {
    const bool wasShown = shown_;
    shown_ = true;
    MenuItem* item = getFocused(running);
    if (!wasShown || !item) return;   // first show the player what Enter would press
    // The action may take the button out of the scene, so this reference keeps it alive until
    // activate returns.
    RefPtr<MenuItem> keep(item);
    item->activate();
}

void FocusNavigator::setRingImage(const std::string& file) {
    ringFile_ = file;
    // Dropped first, so an empty name, a missing file or a failed create all leave ring_ null and
    // draw falls back to the frame.
    ring_.reset();
    if (file.empty()) return;
    if (!FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->fullPathForFilename(file))) {
        logWarning("FocusNavigator: no focus picture %s, drawing a plain frame", file.c_str());
        return;
    }
    // The corners keep their size; the straight middle stretches around any button.
    if (Scale9Sprite* ring = Scale9Sprite::create(file)) {
        // With the anchor in the lower left corner, draw can use the origin of the rectangle as
        // the position.
        ring->setAnchorPoint(Vec2(0, 0));
        ring_ = RefPtr<Scale9Sprite>(ring);
    }
}

void FocusNavigator::draw(Renderer& renderer, Scene* running) {
    if (!shown_ || !running) return;
    // Has to run before lastRect_ is read below, since it brings that up to date for this frame.
    MenuItem* item = getFocused(running);
    if (!item) return;
    // The margin is added on both sides: a 100 x 40 button gets a 114 x 54 ring.
    const Rect r(lastRect_.getMinX() - kRingMargin, lastRect_.getMinY() - kRingMargin,
                 lastRect_.size.width + 2 * kRingMargin, lastRect_.size.height + 2 * kRingMargin);
    // A slow pulse, on the frame clock so screenshots of a frame always look the same; it
    // moves, so the next frame is drawn too.
    Redraw::request();
    const double t = Director::getInstance()->getTotalFrames() * Director::getInstance()->getAnimationInterval();
    // Swings between 145 and 255, so the cast to a byte cannot overflow.
    const uint8_t alpha = static_cast<uint8_t>(200 + 55 * std::sin(t * 5.0));
    if (ring_) {
        ring_->setPosition(r.origin);
        ring_->setContentSize(r.size);
        ring_->setOpacity(alpha);
        // The ring hangs in no scene and its position is already in world units, hence the
        // identity transform.
        ring_->visit(renderer, AffineTransform(), 255);
    } else {
        drawFrame(renderer, r, Color4B(255, 204, 0, alpha));
    }
}

// The ring picture stays. With scope and memory cleared, the next getFocused starts from the
// default button.
void FocusNavigator::reset() {
    focused_.reset();
    scope_.reset();
    memory_.clear();
    hasLastRect_ = false;
    shown_ = false;
}

}  // namespace engine

#pragma once
// The keyboard and gamepad focus: which button of the running screen (or of its dialog)
// the arrows and Enter act on, drawn as a ring over it. The focus shows once a menu key is
// used and hides on the next touch or click; while shown, every new screen or dialog
// starts on its default button (the one marked focusDefault, else the first in reading
// order). Arrows move to the nearest button that way; with none there, a list in the
// screen scrolls instead. Buttons count when they are shown, enabled, have an action, lie
// on screen (inside their list's view) and no layer above them turned the focus off.
//
//   Director::getInstance()->setFocusHandler(FocusNavigator::getInstance());
//   FocusNavigator::getInstance()->setRingImage("ui/focus_ring.png");   // else a drawn frame
#include <string>
#include <utility>
#include <vector>
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/FocusHandler.h"
#include "engine/scene/WeakNodeRef.h"

namespace engine {
class MenuItem;
class Node;
class Scale9Sprite;
class TableView;

class FocusNavigator : public FocusHandler {
public:
    static FocusNavigator* getInstance();

    void navigate(Scene* running, FocusDirection direction) override;
    void activate(Scene* running) override;
    void pointerUsed() override { shown_ = false; }
    void draw(Renderer& renderer, Scene* running) override;

    // A nine-slice picture stretched around the focused button; a missing file is logged
    // once and the focus is drawn as a plain frame.
    void setRingImage(const std::string& file);

    bool isShown() const { return shown_; }
    // The focused button after bringing the focus up to date with the screen, or nullptr.
    MenuItem* getFocused(Scene* running);

    // One button the focus can visit, with where it is drawn.
    struct Candidate {
        MenuItem* item;
        Rect worldRect;
        TableView* list;   // the list that clips it, if any
    };
    static std::vector<Candidate> collect(Scene* running);
    // The candidate the focus moves to from `from` (an index) going `direction`, or -1.
    static int nearestInDirection(const std::vector<Candidate>& all, int from, FocusDirection direction);
    static int defaultIndex(const std::vector<Candidate>& all);

    void reset();   // hidden, nothing focused (tests)

private:
    FocusNavigator() = default;
    int indexOf(const std::vector<Candidate>& all) const;
    void focus(const Candidate& c);
    // The last focused button of each screen or dialog, so closing a dialog or a screen
    // pushed on top brings the focus back to where it was.
    void remember(Node* scope, MenuItem* item);
    int remembered(Node* scope, const std::vector<Candidate>& all) const;

    WeakNodeRef focused_;
    WeakNodeRef scope_;                 // the screen or dialog the focus is in
    Rect lastRect_;                     // where the focused button was drawn
    bool hasLastRect_ = false;
    std::vector<std::pair<WeakNodeRef, WeakNodeRef>> memory_;
    bool shown_ = false;
    RefPtr<Scale9Sprite> ring_;
    std::string ringFile_;
};

}  // namespace engine

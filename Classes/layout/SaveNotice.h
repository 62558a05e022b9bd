#pragma once
// A banner at the top of the screen that tells the player when progress cannot be saved
// ("Progress can't be saved: the disk is full or read-only", or the reason the system
// gave) and, once a later write gets through, that it is saved again. It watches
// ZephyxDataMgr itself: put one on each screen where the game saves, and it shows when a
// write fails there, when the screen opens while writes are failing, and when asked after
// a purchase that could not be kept. It places itself in screen space every frame, so the
// layout's adaptation and size changes never move it off the visible area; touches pass
// through it. The parent owns it like any child.
//
//   SaveNotice::attachTo(this);                         // in the screen layer's onEnter
//   if (rc == StorePurchase::kNotSaved) SaveNotice::find(this)->showFailure();
#include <string>
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
}

class SaveNotice : public engine::Node {
public:
    static constexpr const char* kName = "saveNotice";
    static constexpr int kZOrder = 10000;               // above the screen and its dialogs
    static constexpr float kFailureSeconds = 6.0f;
    static constexpr float kSavedAgainSeconds = 3.0f;
    static constexpr const char* kSavedAgainText = "Progress saved again";

    static SaveNotice* create();
    // The screen's notice, added on the first call; nullptr for no parent.
    static SaveNotice* attachTo(engine::Node* screen);
    static SaveNotice* find(engine::Node* screen);   // nullptr when none is attached
    // The two lines shown for a failed write with this errno.
    static std::string failureTitle() { return "Progress can't be saved:"; }
    static std::string failureReason(int error);

    bool init() override;
    const char* getClassName() const override { return "SaveNotice"; }

    void showFailure();     // the current failure (again), with a nudge
    bool isShown() const { return shownFor_ > 0; }
    std::string getText() const;   // both lines, as the player reads them

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    SaveNotice() = default;
    void show(const std::string& title, const std::string& reason, bool failure, float seconds);
    void placeOnScreen();
    void fitLine(engine::LabelTTF* line, float width);

    engine::RefPtr<engine::Scale9Sprite> backing_;
    engine::RefPtr<engine::Scale9Sprite> plate_;
    engine::RefPtr<engine::LabelTTF> title_;
    engine::RefPtr<engine::LabelTTF> reason_;
    int lastError_ = 0;      // the save error seen at the last frame
    float shownFor_ = 0;     // seconds left on screen
    float slide_ = 0;        // 0 above the screen's top edge .. 1 fully in
    float nudge_ = 0;        // seconds left of the bounce that marks a repeated failure
};

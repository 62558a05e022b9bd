#pragma once
// The heads-up display of a run, loaded from "ui-game": score, run coins and save stars in
// digit labels, the icon of the active buff, the pause and save-star shop buttons, and the
// holder (tag 100) of the revive prompt. It keeps no game state: the run pushes every value.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "layout/NodeAdaptatorListener.h"

namespace engine {
class LabelAtlas;
}
class NoTouchLayer;
class LabelCoins;
class LabelScore;
class DeathNode;

class ControlLayer : public engine::Layer,
                     public engine::SelectorResolver,
                     public engine::MemberAssigner,
                     public NodeAdaptatorListener {
public:
    static ControlLayer* create();
    bool init() override;
    const char* getClassName() const override { return "ControlLayer"; }

    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onEnter() override;

    // --- values pushed by the run (0 .. 1000000000; anything else is ignored) --------
    void updateScore(int score);
    void updateCoins(int coins);
    void updateSaves(int saves);

    // --- buff icons (children of the tag-2002 node under the tag-1000 node) ----------
    engine::Node* getBuffIconNode();
    int hideAllBuffIcon();
    int updateBuffIcon(int iconTag, bool visible);   // -1 when no icon carries the tag

    // --- revive prompt ---------------------------------------------------------------
    void addNoTouchLayer();
    void removeNoTouchLayer();
    // Shows the prompt under the tag-100 holder with the touch blocker over the run.
    // 0 shown; -1 no prompt, -2 no holder: then nothing blocks touches and the caller
    // must end the run itself.
    int waitSave(DeathNode* prompt);
    DeathNode* getDeathNode() const;   // the prompt shown now, or nullptr
    NoTouchLayer* getNoTouchLayer() const { return noTouchLayer_; }

    void onPausePressed(engine::Ref* sender);
    void onSavePressed(engine::Ref* sender);

    LabelCoins* getLabelCoins() const { return labelCoins_.get(); }
    LabelScore* getLabelScore() const { return labelScore_.get(); }
    LabelCoins* getLabelSaves() const { return labelSaves_.get(); }

    static constexpr int kMaxShownValue = 1000000000;
    static constexpr int kPromptHolderTag = 100;
    static constexpr int kTopNodeTag = 1000;
    static constexpr int kBuffIconNodeTag = 2002;

protected:
    ControlLayer() = default;

private:
    engine::Node* getPromptHolder();
    static void showValue(engine::Node* label, int value);
    // Caps the label at the width its counter's plate leaves it, so long numbers shrink.
    static void fitToPlate(engine::LabelAtlas* label);

    NoTouchLayer* noTouchLayer_ = nullptr;   // a child while present
    engine::RefPtr<LabelCoins> labelCoins_;
    engine::RefPtr<LabelScore> labelScore_;
    engine::RefPtr<LabelCoins> labelSaves_;
};

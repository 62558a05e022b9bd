#pragma once
// The result screen of a finished run, loaded from "ccb/ui-end.ccbi": the run's score and
// gained coins, the coin balance, the save stars and the best score (stored when beaten).
// Ok starts a new run at once, home goes back to the home screen; share does nothing.
#include <cstdint>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "layout/NodeAdaptatorListener.h"

namespace engine {
class MenuItem;
}

class GameOverLayer : public engine::Layer,
                      public engine::SelectorResolver,
                      public engine::MemberAssigner,
                      public NodeAdaptatorListener {
public:
    static GameOverLayer* create();
    bool init() override;
    void keyBackClicked() override;
    const char* getClassName() const override { return "GameOverLayer"; }

    virtual int getScore() const { return score_; }
    virtual void setScore(int score) { score_ = score; }
    virtual int getGainCoins() const { return gainCoins_; }
    virtual void setGainCoins(int coins) { gainCoins_ = coins; }

    // The buttons get their actions in code, so no selector of the file is resolved.
    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;

    void updateCoins();
    void updateScore();
    void updateHighScore();   // stores the run's score when it beats the best

    void onOkPressed(engine::Ref* sender);
    void onHomePressed(engine::Ref* sender);

    engine::Node* getLabel(const std::string& memberName) const;   // tests and scripts
    engine::MenuItem* getButton(const std::string& memberName) const;

    // Played when the run set a new best, if the file has it.
    static constexpr const char* kNewBestTimeline = "newbest";

protected:
    GameOverLayer() = default;

private:
    static void showNumber(engine::Node* label, int value);
    engine::RefPtr<engine::Node>* labelField(const std::string& memberName);
    engine::RefPtr<engine::MenuItem>* buttonField(const std::string& memberName);

    int32_t score_ = 0;
    int32_t gainCoins_ = 0;
    engine::RefPtr<engine::Node> label_gainCoins;   // label nodes (LabelProtocol)
    engine::RefPtr<engine::Node> label_highScore;
    engine::RefPtr<engine::Node> label_totalCoins;
    engine::RefPtr<engine::Node> label_totalSavestar;
    engine::RefPtr<engine::Node> label_scores;
    engine::RefPtr<engine::MenuItem> btn_home;
    engine::RefPtr<engine::MenuItem> btn_share;
    engine::RefPtr<engine::MenuItem> btn_ok;
};

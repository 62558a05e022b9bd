#pragma once
// The hub between runs: shows the best score and offers start, store, settings and the
// save-star shop. The back key quits.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "layout/NodeAdaptatorListener.h"

class HomeLayer : public engine::Layer,
                  public engine::SelectorResolver,
                  public NodeAdaptatorListener,
                  public engine::MemberAssigner {
public:
    static HomeLayer* create();
    bool init() override;
    const char* getClassName() const override { return "HomeLayer"; }

    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void onStartPressed(engine::Ref* sender);
    void OnStorePressed(engine::Ref* sender);
    void onSysSetPressed(engine::Ref* sender);
    void OnBuySavestar(engine::Ref* sender);

    void onEnter() override;
    void keyBackClicked() override;              // asks "Quit?"
    void onQuitAnswer(engine::Node* button);     // the quit dialog's answer
    void onEnterTransitionDidFinish() override;  // the first start shows "How to play"

    engine::Node* getHighScoreLabel() const { return label_highScore; }

protected:
    HomeLayer() = default;

private:
    void showHighScore();

    engine::RefPtr<engine::Node> label_highScore;   // a label node (LabelProtocol)
};

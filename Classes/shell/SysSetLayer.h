#pragma once
// The settings screen: switches for background music ("backMusic") and sound effects
// ("music"). Changes live in memory for the rest of the process; nothing is written back.
// Not adapted to the screen.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "engine/ui/MenuItem.h"
#include "layout/NodeAdaptatorListener.h"

class SysSetLayer : public engine::Layer,
                    public engine::SelectorResolver,
                    public NodeAdaptatorListener,
                    public engine::MemberAssigner {
public:
    static SysSetLayer* create();
    bool init() override;
    void keyBackClicked() override;   // closes, like the close button
    const char* getClassName() const override { return "SysSetLayer"; }

    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void onClosePressed(engine::Ref* sender);
    void onHelpPressed(engine::Ref* sender);
    void onVoicePressed(engine::Ref* sender);   // background music switch
    void onMusicPressed(engine::Ref* sender);   // sound-effect switch

    void onEnter() override;

    engine::MenuItem* getBackMusicOn() const { return btn_backMusicOn; }
    engine::MenuItem* getBackMusicOff() const { return btn_backMusicOff; }
    engine::MenuItem* getMusicOn() const { return btn_musicOn; }
    engine::MenuItem* getMusicOff() const { return btn_musicOff; }

protected:
    SysSetLayer() = default;

private:
    static bool isSettingOn(const std::string& name);
    static void changeSetting(const std::string& name, const std::string& value);
    static bool wirePair(engine::MenuItem* on, const char* onName, engine::MenuItem* off,
                         const char* offName);
    static void showPair(engine::MenuItem* shown, engine::MenuItem* hidden);

    engine::RefPtr<engine::MenuItem> btn_backMusicOn;
    engine::RefPtr<engine::MenuItem> btn_backMusicOff;
    engine::RefPtr<engine::MenuItem> btn_musicOn;
    engine::RefPtr<engine::MenuItem> btn_musicOff;
};

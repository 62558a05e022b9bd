#pragma once
// Shared set-up of the HUD and run-end tests: a run on the director with the shipped
// resources (or a copy missing chosen files), frame stepping, and the way to a death.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "ZephyxFixture.h"
#include "engine/platform/Input.h"
#include "engine/sceneio/AnimationManager.h"
#include "hud/ControlLayer.h"
#include "hud/DeathNode.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

namespace hudtest {

class HudTest : public herotest::HeroTest {
protected:
    GameLayer* startRun() {
        layer_ = startGameScene();
        return layer_;
    }
    static void runSeconds(float s) { runFrames(static_cast<int>(s * 60 + 0.5f)); }
    static void tap(const engine::Vec2& p) {
        engine::Input::getInstance()->injectTouchBegan(p);
        engine::Input::getInstance()->injectTouchEnded(p);
        runFrames(1);
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    ControlLayer* hud() const { return layer_ ? layer_->getControlLayer() : nullptr; }
    DeathNode* prompt() const { return hud() ? hud()->getDeathNode() : nullptr; }

    // Kills the hero and runs until his death animation is over and the prompt is up
    // (or the run has left the screen).
    void dieAndWait() {
        ASSERT_NE(layer_, nullptr);
        layer_->getZephyx()->stateNormalToDeath();
        for (int i = 0; i < 600 && !prompt() && running() == scene_(); ++i) runFrames(1);
    }
    float countdownLength() const {
        auto* manager = prompt() ? dynamic_cast<engine::AnimationManager*>(prompt()->getUserObject()) : nullptr;
        return manager ? manager->getSequenceDuration(DeathNode::kCountdownTimeline) : 0;
    }
    engine::Scene* scene_() const { return layer_ ? dynamic_cast<engine::Scene*>(layer_->getParent()) : nullptr; }

    // The shipped resources without the named files (paths below Resources/).
    void useResourcesWithout(const std::set<std::string>& missing) {
        linkTree(ZEPHYX_TEST_RESOURCES, trimmed_.path(), "", missing);
        useResources(trimmed_.path());
    }

    GameLayer* layer_ = nullptr;   // the scene owns it
    testsupport::TempDir trimmed_;

private:
    static bool isDir(const std::string& p) {
        struct stat st;
        return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    // Mirrors from into to with symbolic links, descending only where something is missing.
    static void linkTree(const std::string& from, const std::string& to, const std::string& rel,
                         const std::set<std::string>& missing) {
        DIR* dir = opendir(from.c_str());
        if (!dir) return;
        mkdir(to.c_str(), 0755);
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            const std::string path = rel.empty() ? name : rel + "/" + name;
            if (missing.count(path)) continue;
            bool below = false;
            for (const std::string& m : missing) below = below || m.rfind(path + "/", 0) == 0;
            if (below && isDir(from + "/" + name)) {
                linkTree(from + "/" + name, to + "/" + name, path, missing);
            } else if (symlink((from + "/" + name).c_str(), (to + "/" + name).c_str()) != 0) {
                ADD_FAILURE() << "cannot link " << path;
            }
        }
        closedir(dir);
    }
};

}  // namespace hudtest

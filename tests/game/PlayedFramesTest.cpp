// The whole game played headless by the bot, drawn as a player would see it: frames kept
// because nothing changed show what a fresh drawing would, the renderer's kept copies draw
// the shipped screens as SDL draws them, and the bot spends its save stars on revives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include "autoplay/AutoplayBot.h"
#include "config/ZephyxDataMgr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/Zephyx.h"
#include "shell/AppShell.h"
#include "support/CaseName.h"
#include "support/TestEnvironment.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace engine;

namespace {

AutoplaySkill skillNamed(const char* name) {
    AutoplaySkill s;
    AutoplaySkill::byName(name, &s);
    return s;
}

class PlayedGame {
public:
    PlayedGame(int width, int height, bool drawing, int saveStars, const char* skill = "perfect")
        : bot_(1, 3, skillNamed(skill)) {
        PlatformConfig config;
        config.headless = true;
        config.width = width;
        config.height = height;
        opened_ = Platform::getInstance()->open(config);
        FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_RESOURCES);
        if (saveStars > 0) ZephyxDataMgr::instance()->addSavestar(saveStars);
        Director::getInstance()->setDrawingEnabled(drawing);
        srand48(3);
        launched_ = opened_ && shell_.applicationDidFinishLaunching();
    }
    ~PlayedGame() {
        Director::getInstance()->reset();
        Director::getInstance()->setDrawingEnabled(true);
        Platform::getInstance()->close();
    }
    bool ready() const { return launched_; }

    // One frame, the bot playing when asked; false once its run is over.
    bool frame(bool botPlays = true) {
        if (botPlays && !bot_.onFrame(Director::getInstance()->getTotalFrames())) return false;
        Platform::getInstance()->runFrame(1.0f / 60);
        return true;
    }
    Zephyx* hero() const {
        auto* game = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
        return game && game->getGameLayer() ? game->getGameLayer()->getZephyx() : nullptr;
    }
    const char* sceneName() const {
        Scene* s = Director::getInstance()->getRunningScene();
        return s ? s->getClassName() : "";
    }
    const AutoplayBot& bot() const { return bot_; }

    static std::vector<uint8_t> screen() {
        std::vector<uint8_t> px;
        EXPECT_TRUE(Director::getInstance()->getRenderer()->readPixels(&px, nullptr, nullptr));
        return px;
    }
    // Pixels of b that no pixel of a within two pixels of the same place matches to within
    // `tolerance` in every channel: a sample taken a pixel or two over (a scaled picture's
    // edge) is forgiven, a picture misplaced, missing or tinted wrong is not.
    static constexpr int kReach = 2;
    static std::vector<bool> unmatchedMask(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width,
                                           int tolerance) {
        const int height = static_cast<int>(a.size() / 4 / width);
        auto close = [&](size_t i, size_t j) {
            for (int c = 0; c < 3; ++c)
                if (std::abs(a[i + c] - b[j + c]) > tolerance) return false;
            return true;
        };
        std::vector<bool> mask(static_cast<size_t>(width) * height, false);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t j = (static_cast<size_t>(y) * width + x) * 4;
                bool found = false;
                for (int dy = -kReach; dy <= kReach && !found; ++dy)
                    for (int dx = -kReach; dx <= kReach && !found; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        found = close((static_cast<size_t>(ny) * width + nx) * 4, j);
                    }
                mask[static_cast<size_t>(y) * width + x] = !found;
            }
        }
        return mask;
    }
    // Unmatched pixels in a clump (at least four of their eight neighbours unmatched too): a
    // missing, misplaced or mistinted picture is a patch of them, while the two ways of
    // smoothing a glyph's or an outline's edge differ in scattered pixels and thin lines,
    // some hundred of them on a busy screen, more or fewer with the digits and items shown.
    static size_t clumped(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int tolerance) {
        if (a.size() != b.size() || width <= 0) return a.size() + b.size();
        const std::vector<bool> mask = unmatchedMask(a, b, width, tolerance);
        const int height = static_cast<int>(mask.size() / width);
        size_t n = 0;
        for (int y = 1; y + 1 < height; ++y) {
            for (int x = 1; x + 1 < width; ++x) {
                if (!mask[static_cast<size_t>(y) * width + x]) continue;
                int around = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) around += (dx || dy) && mask[static_cast<size_t>(y + dy) * width + x + dx];
                n += around >= 4;
            }
        }
        return n;
    }
    // Pixels whose colour differs by more than `tolerance` in some channel.
    static size_t differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int tolerance) {
        if (a.size() != b.size()) return a.size() + b.size();
        size_t n = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(a[i + c] - b[i + c]) > tolerance) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }

private:
    AppShell shell_;
    AutoplayBot bot_;
    bool opened_ = false;
    bool launched_ = false;
};

// Frames in which nothing changed are not drawn; whenever that happens, the picture kept
// on the surface must be the one a fresh drawing gives (a missed change shows up here).
// Still moments: the end of the welcome screen, the home screen, the pause screen.
TEST(PlayedFrames, AKeptFrameShowsWhatAFreshDrawingWould) {
    PlayedGame game(240, 400, true, 0);
    ASSERT_TRUE(game.ready());
    int kept = 0, run = 0, paused = 0;
    for (int f = 0; f < 1100; ++f) {
        const std::string scene = game.sceneName();
        if (scene == "GameScene" && ++run == 200) Input::getInstance()->injectBackKey();
        if (scene == "PauseScene") ++paused;
        // The bot waits on the home screen for a while, and on the pause screen.
        const bool botPlays = f > 320 && (scene != "PauseScene" || paused > 60);
        const unsigned long drawn = Director::getInstance()->getDrawnFrames();
        if (!game.frame(botPlays)) break;
        if (Director::getInstance()->getDrawnFrames() != drawn) continue;
        ++kept;
        const std::vector<uint8_t> shown = PlayedGame::screen();
        Director::getInstance()->redraw();
        // A first tinted draw goes straight to SDL, a later one through a kept copy: both
        // round a little differently, never by more than a few steps.
        ASSERT_EQ(PlayedGame::differing(shown, PlayedGame::screen(), 3), 0u)
            << "frame " << f << " on " << game.sceneName() << " was kept but is out of date";
    }
    EXPECT_GT(kept, 100);
}

struct ShapeCase {
    int width, height;
};

class PlayedShapes : public ::testing::TestWithParam<ShapeCase> {};

// At moments of a played game, the screen drawn through kept copies against the same screen
// drawn straight through SDL: either may sample a pixel over at the edge of a scaled or
// turned picture (SDL samples a trimmed picture's part afresh) and smooth a glyph's edge a
// little differently, neither may misplace, miss or mistint one (a clump of pixels).
TEST_P(PlayedShapes, KeptCopiesDrawTheScreensAsSDLDoes) {
    PlayedGame game(GetParam().width, GetParam().height, false, 0);
    ASSERT_TRUE(game.ready());
    Renderer* renderer = Director::getInstance()->getRenderer();
    int run = 0, checked = 0;
    const int moments[] = {150, 300, 420, 700, 1300, 1900};   // welcome, home, run frames
    for (int f = 0; f < 2000; ++f) {
        if (!game.frame(f > 320)) break;
        if (std::string(game.sceneName()) == "GameScene") ++run;
        const int at = f <= 320 ? f : 320 + run;
        if (std::find(std::begin(moments), std::end(moments), at) == std::end(moments)) continue;
        SCOPED_TRACE(std::string(game.sceneName()) + " at frame " + std::to_string(f));
        renderer->setKeepsCopies(false);
        Director::getInstance()->redraw();
        const std::vector<uint8_t> straight = PlayedGame::screen();
        renderer->setKeepsCopies(true);
        Director::getInstance()->redraw();   // tints and turns are kept the second time
        Director::getInstance()->redraw();
        const std::vector<uint8_t> kept = PlayedGame::screen();
        const size_t pixels = straight.size() / 4;
        EXPECT_LT(PlayedGame::clumped(straight, kept, GetParam().width, 8), pixels / 2000);
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayedShapes, ::testing::Values(ShapeCase{480, 800}, ShapeCase{1080, 2400}),
                         testsupport::namedBy([](const ShapeCase& c) {
                             return std::to_string(c.width) + "x" + std::to_string(c.height);
                         }));

// The revive prompt's own button spends a save star (the HUD's shop button beside it has
// the same selector); with none left the run ends as before. A novice plays, since the
// perfect player may climb for minutes before his first fall; even a novice may climb
// level 1 whole, so his run is given up to its first fall (some 17 minutes at most).
TEST(PlayedFrames, TheBotRevivesWithTheSaveStarItHas) {
    PlayedGame game(480, 800, false, 1, "novice");
    ASSERT_TRUE(game.ready());
    bool died = false, revived = false;
    for (int f = 0; f < 60000 && !revived && game.frame(); ++f) {
        ASSERT_STRNE(game.sceneName(), "BuySavestarScene") << "the bot went to the shop instead of reviving";
        Zephyx* hero = game.hero();
        if (!hero) continue;
        const int state = hero->getZephyxStateType();
        if (state == kZephyxStateDeath) died = true;
        revived = died && state != kZephyxStateDeath && state != kZephyxStateGameOver;
    }
    ASSERT_TRUE(revived);
    EXPECT_EQ(ZephyxDataMgr::instance()->getSavestarNum(), 0);
}

}  // namespace

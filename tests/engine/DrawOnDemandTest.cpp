// Headless frames drawn on demand: with frame drawing off, a script's screenshot still
// shows the scene as it stands, the same picture as when every frame is drawn.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Image.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/ScriptRunner.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class DrawOnDemandTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformConfig config;
        config.headless = true;
        ASSERT_TRUE(Platform::getInstance()->open(config));
        Director* d = Director::getInstance();
        d->reset();
        d->setDesignResolutionSize(480, 800);
        Scene* scene = Scene::create();
        // The left half red, moved in to its place only by the script's second frame.
        left = ColorLayer::create(Color4B(255, 0, 0, 255), 240, 800);
        left->setPosition(Vec2(-1000, 0));
        scene->addChild(left);
        d->runWithScene(scene);
    }
    void TearDown() override {
        Director* d = Director::getInstance();
        d->setDrawingEnabled(true);
        d->reset();
        Platform::getInstance()->close();
        AutoreleasePool::getInstance()->drain();
    }
    // Runs the script frame by frame; the layer arrives at frame 2.
    void run(const std::string& outDir) {
        ScriptRunner r;
        r.setOutputDir(outDir);
        r.loadText("frames 3\nscreenshot shot\n", "test.zs");
        Director* d = Director::getInstance();
        while (r.onFrame(d->getTotalFrames())) {
            if (d->getTotalFrames() == 2) left->setPosition(Vec2(0, 0));
            d->drawScene(1.0f / 60);
        }
        ASSERT_EQ(r.getExitCode(), 0);
    }
    static std::vector<uint8_t> pixels(const std::string& png, int* width) {
        Image im;
        EXPECT_TRUE(im.initWithImageFile(png)) << png;
        *width = im.getWidth();
        return im.getData();
    }
    ColorLayer* left = nullptr;
};

TEST_F(DrawOnDemandTest, ScreenshotShowsTheCurrentSceneAndMatchesEveryFrameDrawn) {
    testsupport::TempDir dir;
    Director::getInstance()->setDrawingEnabled(false);
    run(dir.file("lazy"));
    int w = 0;
    std::vector<uint8_t> lazy = pixels(dir.file("lazy/shot.png"), &w);
    ASSERT_EQ(w, 480);
    const size_t mid = (400 * 480) * 4;   // a row half-way down
    EXPECT_EQ(lazy[mid + 100 * 4], 255);           // left half: red, where the layer now is
    EXPECT_EQ(lazy[mid + 100 * 4 + 1], 0);
    EXPECT_EQ(lazy[mid + 400 * 4], 0);             // right half: the cleared black
    EXPECT_EQ(Director::getInstance()->isDrawingEnabled(), false);   // the shot leaves it off

    TearDown();
    SetUp();
    run(dir.file("drawn"));
    std::vector<uint8_t> drawn = pixels(dir.file("drawn/shot.png"), &w);
    EXPECT_EQ(lazy, drawn);
}

}  // namespace

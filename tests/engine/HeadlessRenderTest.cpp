// Drawing on the headless surface, checked by probing pixels of a screenshot.
#include <gtest/gtest.h>

#include <vector>
#include "engine/platform/Image.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
constexpr uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff, kWhite = 0xffffffff,
                   kYellow = 0xffff00ff;

// A w x h texture of one colour per quarter: left-top, right-top, left-bottom, right-bottom.
Texture2D* quarters(int w, int h, uint32_t lt, uint32_t rt, uint32_t lb, uint32_t rb) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t c = y < h / 2 ? (x < w / 2 ? lt : rt) : (x < w / 2 ? lb : rb);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c >> 24;
            p[1] = c >> 16;
            p[2] = c >> 8;
            p[3] = c;
        }
    }
    return Texture2D::createFromSurfacePixels(w, h, px.data());
}

class HeadlessRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformConfig config;
        config.headless = true;
        config.width = 480;
        config.height = 800;
        ASSERT_TRUE(Platform::getInstance()->open(config));
        Director::getInstance()->reset();
        Director::getInstance()->setDesignResolutionSize(480, 800);
    }
    void TearDown() override {
        Director::getInstance()->reset();
        Platform::getInstance()->close();
        Director::getInstance()->setFrameSize(Size(480, 800));
    }
    // Runs a frame and returns the screenshot, read back from disk.
    Image shoot() {
        Director::getInstance()->drawScene(1.0f / 60);
        std::string path = dir.file("shot.png");
        EXPECT_TRUE(Director::getInstance()->saveScreenshot(path));
        Image image;
        EXPECT_TRUE(image.initWithImageFile(path));
        return image;
    }
    testsupport::TempDir dir;
};

TEST_F(HeadlessRenderTest, ColourLayerAndSpriteLandWhereTheyAreDesigned) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(255, 0, 0, 255)));
    ColorLayer* corner = ColorLayer::create(Color4B(0, 0, 255, 255), 100, 100);
    scene->addChild(corner);   // bottom-left corner of the design area
    Sprite* sprite = Sprite::createWithTexture(quarters(40, 40, kGreen, kGreen, kGreen, kGreen));
    sprite->setPosition(Vec2(300, 600));
    scene->addChild(sprite);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    ASSERT_EQ(shot.getWidth(), 480);
    ASSERT_EQ(shot.getHeight(), 800);
    struct Probe {
        int x, y;   // image pixels, top-left origin
        uint32_t rgba;
    } probes[] = {
        {240, 400, kRed},  {5, 795, kBlue},  {95, 705, kBlue}, {105, 705, kRed},
        {300, 200, kGreen}, {318, 182, kGreen}, {325, 200, kRed}, {300, 225, kRed},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(shot.pixelAt(p.x, p.y), p.rgba) << "at " << p.x << "," << p.y;
    }
}

TEST_F(HeadlessRenderTest, FlipAndOpacity) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
    Sprite* plain = Sprite::createWithTexture(quarters(40, 40, kRed, kGreen, kBlue, kWhite));
    plain->setPosition(Vec2(100, 400));
    Sprite* flipped = Sprite::createWithTexture(quarters(40, 40, kRed, kGreen, kBlue, kWhite));
    flipped->setPosition(Vec2(200, 400));
    flipped->setFlipX(true);
    Sprite* faded = Sprite::createWithTexture(quarters(40, 40, kWhite, kWhite, kWhite, kWhite));
    faded->setPosition(Vec2(300, 400));
    faded->setOpacity(128);
    scene->addChild(plain);
    scene->addChild(flipped);
    scene->addChild(faded);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    EXPECT_EQ(shot.pixelAt(90, 390), kRed);     // top-left quarter stays top-left
    EXPECT_EQ(shot.pixelAt(110, 410), kWhite);  // bottom-right
    EXPECT_EQ(shot.pixelAt(190, 390), kGreen);  // flipped: top-right moves left
    EXPECT_EQ(shot.pixelAt(210, 410), kBlue);
    uint32_t half = shot.pixelAt(300, 400);
    int r = half >> 24;
    EXPECT_NEAR(r, 128, 3);
}

TEST_F(HeadlessRenderTest, WideScreenCropsTopAndBottom) {
    Platform::getInstance()->close();
    PlatformConfig config;
    config.headless = true;
    config.width = 800;
    config.height = 480;
    ASSERT_TRUE(Platform::getInstance()->open(config));
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(255, 0, 0, 255)));
    ColorLayer* band = ColorLayer::create(Color4B(0, 0, 255, 255), 480, 10);
    band->setPosition(Vec2(0, 395));   // the middle band of the design area
    scene->addChild(band);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    ASSERT_EQ(shot.getWidth(), 800);
    EXPECT_EQ(shot.pixelAt(400, 240), kBlue);   // the design centre is the screen centre
    EXPECT_EQ(shot.pixelAt(400, 220), kRed);
    EXPECT_EQ(shot.pixelAt(2, 2), kRed);        // the visible area is covered to the corners
    EXPECT_EQ(shot.pixelAt(797, 477), kRed);
}

TEST_F(HeadlessRenderTest, NineSliceKeepsCornersAndStretchesTheCentre) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
    // 30 x 30: a 10-pixel yellow frame around a green centre.
    std::vector<uint8_t> px(30 * 30 * 4);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            bool centre = x >= 10 && x < 20 && y >= 10 && y < 20;
            uint8_t* p = &px[(y * 30 + x) * 4];
            p[0] = centre ? 0 : 255;
            p[1] = 255;
            p[2] = 0;
            p[3] = 255;
        }
    }
    Texture2D* tex = Texture2D::createFromSurfacePixels(30, 30, px.data());
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(tex, Rect(0, 0, 30, 30)),
                                                              Rect(10, 10, 10, 10));
    ASSERT_NE(panel, nullptr);
    panel->setPreferredSize(Size(200, 100));
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(Vec2(100, 300));
    scene->addChild(panel);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    // Screen y = 800 - design y.
    EXPECT_EQ(shot.pixelAt(105, 495), kYellow);   // bottom-left corner
    EXPECT_EQ(shot.pixelAt(295, 405), kYellow);   // top-right corner
    EXPECT_EQ(shot.pixelAt(200, 450), kGreen);    // stretched centre
    EXPECT_EQ(shot.pixelAt(115, 450), kGreen);    // the border stays 10 wide
    EXPECT_EQ(shot.pixelAt(305, 450), 0x000000ffu);
}

TEST_F(HeadlessRenderTest, RenderTextureSnapshotShowsUpright) {
    Scene* source = Scene::create();
    source->addChild(ColorLayer::create(Color4B(255, 0, 0, 255)));
    ColorLayer* top = ColorLayer::create(Color4B(0, 0, 255, 255), 480, 100);
    top->setPosition(Vec2(0, 700));
    source->addChild(top);
    source->retain();
    source->onEnter();
    RenderTexture* rt = RenderTexture::create(480, 800);
    ASSERT_NE(rt, nullptr);
    ASSERT_TRUE(rt->beginWithClear(0, 0, 0, 1));
    rt->visitNode(source);
    rt->end();
    source->onExit();
    source->release();

    Scene* scene = Scene::create();
    rt->setPosition(Vec2(240, 400));
    scene->addChild(rt);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    EXPECT_EQ(shot.pixelAt(240, 50), kBlue);
    EXPECT_EQ(shot.pixelAt(240, 400), kRed);
    EXPECT_EQ(shot.pixelAt(240, 750), kRed);
}

TEST(TextureLoading, MissingOrCorruptFileGivesNull) {
    testsupport::TempDir dir;
    EXPECT_EQ(Texture2D::createWithImageFile(dir.file("nothing.png")), nullptr);
    EXPECT_EQ(Texture2D::createWithImageFile(dir.write("bad.png", "not a picture at all")), nullptr);
    EXPECT_EQ(Sprite::create(dir.file("nothing.png")), nullptr);
}

}  // namespace

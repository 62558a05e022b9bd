// Drawing on the headless surface, checked by probing pixels of a screenshot.
#include <gtest/gtest.h>

#include <vector>
#include "engine/base/RefPtr.h"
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
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"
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

// A w x h picture: a yellow frame around a green centre, the centre spanning x in
// [cx0, cx1) and y in [cy0, cy1) (pixels, top-left origin).
std::vector<uint8_t> framedPicture(int w, int h, int cx0, int cy0, int cx1, int cy1) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool centre = x >= cx0 && x < cx1 && y >= cy0 && y < cy1;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = centre ? 0 : 255;
            p[1] = 255;
            p[2] = 0;
            p[3] = 255;
        }
    }
    return px;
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
    // Reads a scene file held in memory with the engine's own loaders.
    Node* load(const std::string& xml) {
        RefPtr<SceneReader> reader(new SceneReader(NodeLoaderLibrary::newDefaultNodeLoaderLibrary()));
        reader->release();
        Node* root = reader->readNodeGraphFromData(xml, "drawn.ccbi");
        EXPECT_NE(root, nullptr) << reader->getLastError();
        return root;
    }
    // A red screen with a 100 x 50 render target cleared to blue at its centre, drawn once.
    RenderTexture* showBlueTargetOnRed() {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(255, 0, 0, 255)));
        RenderTexture* rt = RenderTexture::create(100, 50);
        if (!rt || !rt->beginWithClear(0, 0, 1, 1)) return nullptr;
        rt->end();
        rt->setPosition(Vec2(240, 400));
        scene->addChild(rt);
        Director::getInstance()->runWithScene(scene);
        shoot();
        return rt;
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
    config.width = 600;    // 3:4, the widest phone shape: covered, no bars
    config.height = 800;
    ASSERT_TRUE(Platform::getInstance()->open(config));
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(255, 0, 0, 255)));
    ColorLayer* band = ColorLayer::create(Color4B(0, 0, 255, 255), 480, 10);
    band->setPosition(Vec2(0, 395));   // the middle band of the design area
    scene->addChild(band);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    ASSERT_EQ(shot.getWidth(), 600);
    EXPECT_EQ(shot.pixelAt(300, 400), kBlue);   // the design centre is the screen centre
    EXPECT_EQ(shot.pixelAt(300, 380), kRed);
    EXPECT_EQ(shot.pixelAt(2, 2), kRed);        // the visible area is covered to the corners
    EXPECT_EQ(shot.pixelAt(597, 797), kRed);
}

TEST_F(HeadlessRenderTest, LandscapeScreenShowsAPortraitViewportBetweenBars) {
    Platform::getInstance()->close();
    PlatformConfig config;
    config.headless = true;
    config.width = 800;
    config.height = 480;
    ASSERT_TRUE(Platform::getInstance()->open(config));
    Director::getInstance()->setBarColor(Color4B(0, 255, 0, 255));
    Scene* scene = Scene::create();
    // Far larger than the design area: whatever overflows must stay out of the bars.
    ColorLayer* big = ColorLayer::create(Color4B(255, 0, 0, 255), 3000, 3000);
    big->setPosition(Vec2(-1200, -1100));
    scene->addChild(big);
    ColorLayer* band = ColorLayer::create(Color4B(0, 0, 255, 255), 480, 10);
    band->setPosition(Vec2(0, 395));
    scene->addChild(band);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    Director::getInstance()->setBarColor(Color4B(0, 0, 0, 255));
    ASSERT_EQ(shot.getWidth(), 800);
    // A 3:4 viewport, 360 x 480, in the middle: x 220..579.
    EXPECT_EQ(shot.pixelAt(400, 240), kBlue);   // the design centre is the screen centre
    EXPECT_EQ(shot.pixelAt(400, 225), kRed);
    EXPECT_EQ(shot.pixelAt(221, 1), kRed);      // the viewport is covered to its corners
    EXPECT_EQ(shot.pixelAt(578, 478), kRed);
    for (auto p : {Vec2(2, 2), Vec2(219, 240), Vec2(580, 240), Vec2(797, 477)})
        EXPECT_EQ(shot.pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), kGreen) << p.x << "," << p.y;
}

TEST_F(HeadlessRenderTest, AResizedSurfaceKeepsPicturesAndDrawnTargets) {
    // A render target drawn before the resize (like the level-finish still picture).
    RenderTexture* rt = showBlueTargetOnRed();
    ASSERT_NE(rt, nullptr);
    ASSERT_TRUE(Platform::getInstance()->resizeSurface(1080, 1920));
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(1080, 1920));
    Image shot = shoot();
    ASSERT_EQ(shot.getWidth(), 1080);
    EXPECT_EQ(shot.pixelAt(540, 960), kBlue);   // the target, drawn again on the new renderer
    EXPECT_EQ(shot.pixelAt(540, 1500), kRed);
    // Sizes a surface cannot have are refused and the surface stays.
    EXPECT_FALSE(Platform::getInstance()->resizeSurface(0, 800));
    EXPECT_FALSE(Platform::getInstance()->resizeSurface(480, 16384));
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(1080, 1920));
    ASSERT_TRUE(Platform::getInstance()->resizeSurface(1, 1));   // tiny, but drawn
    EXPECT_EQ(shoot().getWidth(), 1);
}

TEST_F(HeadlessRenderTest, ATargetDrawnAgainOnANewSurfaceShowsItsNewPictureOnTheNext) {
    // The picture is read back only when a surface goes: what was drawn last must come back.
    RenderTexture* rt = showBlueTargetOnRed();
    ASSERT_NE(rt, nullptr);
    ASSERT_TRUE(Platform::getInstance()->resizeSurface(1080, 1920));
    ASSERT_TRUE(rt->beginWithClear(0, 1, 0, 1));   // green now, drawn on the new surface
    rt->end();
    ASSERT_TRUE(Platform::getInstance()->resizeSurface(720, 1280));
    Image shot = shoot();
    ASSERT_EQ(shot.getWidth(), 720);
    EXPECT_EQ(shot.pixelAt(360, 640), kGreen);
    EXPECT_EQ(shot.pixelAt(360, 1000), kRed);
}

TEST_F(HeadlessRenderTest, NineSliceKeepsCornersAndStretchesTheCentre) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
    // 30 x 30: a 10-pixel yellow frame around a green centre.
    std::vector<uint8_t> px = framedPicture(30, 30, 10, 10, 20, 20);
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

// Colour layers from a scene file: size, position, colour and opacity reach the screen;
// without a colour a layer is opaque black.
TEST_F(HeadlessRenderTest, ColourLayersLoadedFromASceneFileDraw) {
    Node* root = load(R"(<scene version="1"><node class="Node">
        <node class="ColorLayer" id="green" x="10" y="20" width="100" height="50" color="#00ff00"/>
        <node class="ColorLayer" id="plain" x="300" y="600" width="50" height="50"/>
        <node class="ColorLayer" id="veil" x="200" y="300" width="40" height="40" color="#ffffff" opacity="128"/>
      </node></scene>)");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 3u);
    auto* green = dynamic_cast<ColorLayer*>(root->getChildren()[0]);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->getContentSize(), Size(100, 50));
    EXPECT_EQ(green->getColor(), Color3B(0, 255, 0));
    auto* plain = dynamic_cast<ColorLayer*>(root->getChildren()[1]);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_EQ(root->getChildren()[2]->getOpacity(), 128);

    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(255, 0, 0, 255)));
    scene->addChild(root);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    // Screen y = 800 - design y.
    EXPECT_EQ(shot.pixelAt(12, 778), kGreen);    // just inside the bottom-left corner
    EXPECT_EQ(shot.pixelAt(108, 732), kGreen);   // just inside the top-right corner
    EXPECT_EQ(shot.pixelAt(112, 760), kRed);
    EXPECT_EQ(shot.pixelAt(12, 727), kRed);
    EXPECT_EQ(shot.pixelAt(325, 175), 0x000000ffu);
    uint32_t veil = shot.pixelAt(220, 480);
    EXPECT_NEAR(static_cast<int>(veil >> 24), 255, 3);   // half white over red
    EXPECT_NEAR(static_cast<int>((veil >> 16) & 0xff), 128, 3);
}

// A nine-slice from a scene file with uneven insets: left 5, top 10, right 15 and
// bottom 20 pixels of the 40 x 40 picture keep their size; only the centre stretches.
TEST_F(HeadlessRenderTest, NineSliceFromASceneFileKeepsUnevenInsets) {
    Image picture;
    ASSERT_TRUE(picture.initWithRawData(40, 40, framedPicture(40, 40, 5, 10, 25, 20).data()));
    const std::string file = dir.file("framed.png");
    ASSERT_TRUE(picture.saveToPNG(file));
    Node* root = load(R"(<scene version="1"><node class="Node">
        <node class="Scale9Sprite" file=")" + file + R"(" insets="5,10,20,10"
              anchor="0,0" x="100" y="300" width="200" height="120"/>
      </node></scene>)");
    ASSERT_NE(root, nullptr);
    auto* panel = dynamic_cast<Scale9Sprite*>(root->getChildren()[0]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCapInsets(), Rect(5, 10, 20, 10));
    EXPECT_EQ(panel->getOriginalSize(), Size(40, 40));
    EXPECT_EQ(panel->getContentSize(), Size(200, 120));

    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
    scene->addChild(root);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    // The panel covers design x 100..300, y 300..420; screen y = 800 - design y.
    struct Probe {
        const char* where;
        int x, y;   // design units
        uint32_t rgba;
    } probes[] = {
        {"left border, 5 wide", 102, 360, kYellow},  {"right border, 15 wide", 292, 360, kYellow},
        {"bottom border, 20 high", 200, 315, kYellow}, {"top border, 10 high", 200, 415, kYellow},
        {"bottom-left corner", 102, 305, kYellow},   {"top-right corner", 292, 415, kYellow},
        {"centre", 200, 360, kGreen},                {"centre near the right", 270, 360, kGreen},
        {"centre near the top", 200, 400, kGreen},    {"centre near the bottom", 200, 330, kGreen},
        {"outside", 305, 360, 0x000000ffu},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(shot.pixelAt(p.x, 800 - p.y), p.rgba) << p.where;
    }
}

// The captured picture itself, read back from the saved file: the node lands where it sits
// in the world (one pixel per design unit, top row = highest y), and begin() without a
// clear draws over what is already there.
TEST_F(HeadlessRenderTest, RenderTextureCapturesNodesWhereTheySit) {
    RenderTexture* rt = RenderTexture::create(100, 50);
    ASSERT_NE(rt, nullptr);
    RefPtr<ColorLayer> box(ColorLayer::create(Color4B(0, 0, 255, 255), 30, 20));
    box->setPosition(Vec2(20, 10));   // world x 20..50, y 10..30
    RefPtr<ColorLayer> dot(ColorLayer::create(Color4B(255, 0, 0, 255), 10, 10));
    dot->setPosition(Vec2(80, 35));   // world x 80..90, y 35..45
    ASSERT_TRUE(rt->beginWithClear(0, 1, 0, 1));
    rt->visitNode(box);
    rt->end();
    ASSERT_TRUE(rt->begin());
    rt->visitNode(dot);
    rt->end();
    const std::string file = dir.file("capture.png");
    ASSERT_TRUE(rt->saveToFile(file));
    Image shot;
    ASSERT_TRUE(shot.initWithImageFile(file));
    ASSERT_EQ(shot.getWidth(), 100);
    ASSERT_EQ(shot.getHeight(), 50);
    struct Probe {
        const char* where;
        int x, y;   // picture pixels, top-left origin: y = 50 - world y
        uint32_t rgba;
    } probes[] = {
        {"box middle", 35, 30, kBlue},        {"box bottom-left", 21, 39, kBlue},
        {"box top-right", 48, 21, kBlue},     {"left of the box", 15, 30, kGreen},
        {"above the box", 35, 15, kGreen},    {"below the box", 35, 45, kGreen},
        {"second pass", 85, 10, kRed},        {"cleared corner", 2, 2, kGreen},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(shot.pixelAt(p.x, p.y), p.rgba) << p.where;
    }
}

TEST(TextureLoading, MissingOrCorruptFileGivesNull) {
    testsupport::TempDir dir;
    EXPECT_EQ(Texture2D::createWithImageFile(dir.file("nothing.png")), nullptr);
    EXPECT_EQ(Texture2D::createWithImageFile(dir.write("bad.png", "not a picture at all")), nullptr);
    EXPECT_EQ(Sprite::create(dir.file("nothing.png")), nullptr);
}

}  // namespace

namespace {

// A scene seen through a view: its world shrinks about the centre, a node that ignores the
// view keeps the screen's layout; the drawn boxes and touch conversion agree with the picture.
TEST_F(HeadlessRenderTest, ASceneViewShrinksTheWorldButNotWhatIgnoresIt) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255), 3000, 3000));
    scene->getChildren().back()->setPosition(Vec2(-1000, -1000));
    ColorLayer* world = ColorLayer::create(Color4B(255, 0, 0, 255), 480, 800);
    scene->addChild(world);
    ColorLayer* hud = ColorLayer::create(Color4B(0, 0, 255, 255), 100, 100);
    hud->setIgnoresSceneView(true);
    scene->addChild(hud);
    AffineTransform half;
    half.a = half.d = 0.5f;
    half.tx = 120;
    half.ty = 200;
    scene->setViewTransform(half);
    Director::getInstance()->runWithScene(scene);
    Image shot = shoot();
    // The world's 480 x 800 now covers x 120..360 and y 200..600 (screen rows 200..600).
    EXPECT_EQ(shot.pixelAt(240, 400), kRed);
    EXPECT_EQ(shot.pixelAt(125, 205), kRed);
    EXPECT_EQ(shot.pixelAt(115, 400), 0x000000ffu);
    EXPECT_EQ(shot.pixelAt(240, 195), 0x000000ffu);
    // The HUD stays in the bottom-left corner at its full size.
    EXPECT_EQ(shot.pixelAt(5, 795), kBlue);
    EXPECT_EQ(shot.pixelAt(95, 705), kBlue);

    const Rect drawn = world->nodeToScreenTransform().applyToRect(Rect(0, 0, 480, 800));
    EXPECT_EQ(drawn, Rect(120, 200, 240, 400));
    EXPECT_EQ(hud->nodeToScreenTransform().applyToRect(Rect(0, 0, 100, 100)), Rect(0, 0, 100, 100));
    // World positions never see the view; a touch comes back through it.
    EXPECT_EQ(world->convertToWorldSpace(Vec2(480, 800)), Vec2(480, 800));
    EXPECT_EQ(scene->convertScreenToScene(Vec2(360, 600)), Vec2(480, 800));
    EXPECT_EQ(Scene::sceneOf(hud), scene);
    scene->clearViewTransform();
    EXPECT_EQ(shoot().pixelAt(5, 5), kRed);
}

}  // namespace

// Pictures larger than the screen, as backgrounds are on a tall phone where the design area
// is scaled and cropped: every visible pixel must show the part of the picture that lies
// there, whatever the quad's shape (upright, flipped, turned, skewed) and its tint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>
#include "engine/base/RefPtr.h"
#include "engine/platform/Image.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
constexpr int kPicW = 600, kPicH = 900, kCell = 50;
constexpr int kScreenW = 1080, kScreenH = 2400;
// 480 x 800 design units filling 1080 x 2400: scale 3, 180 pixels cut off each side.
constexpr float kScale = 3;
const Vec2 kOffset(-180, 0);

struct Rgb {
    int r, g, b;
};

// Each 50-texel cell of the picture has its own colour.
Rgb cellColour(int cx, int cy) { return Rgb{10 + 20 * cx, 10 + 12 * cy, 128}; }

Texture2D* makePicture() {
    std::vector<uint8_t> px(static_cast<size_t>(kPicW) * kPicH * 4);
    for (int y = 0; y < kPicH; ++y) {
        for (int x = 0; x < kPicW; ++x) {
            Rgb c = cellColour(x / kCell, y / kCell);
            uint8_t* p = &px[(static_cast<size_t>(y) * kPicW + x) * 4];
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
            p[3] = 255;
        }
    }
    return Texture2D::createFromSurfacePixels(kPicW, kPicH, px.data());
}

// Design units -> target pixels, as the renderer maps them.
struct Mapping {
    float scale;
    Vec2 offset;
    int width, height;
    Vec2 toDesign(float px, float py) const {
        return Vec2((px - offset.x) / scale, (static_cast<float>(height) - py - offset.y) / scale);
    }
};

// Where the picture's corners land: bottom-left, bottom-right, top-right, top-left.
struct Quad {
    Vec2 c[4];
};

Quad upright(Vec2 centre, float w, float h) {
    return Quad{{centre + Vec2(-w / 2, -h / 2), centre + Vec2(w / 2, -h / 2), centre + Vec2(w / 2, h / 2),
                 centre + Vec2(-w / 2, h / 2)}};
}

Quad turned(Vec2 centre, float w, float h, float degrees) {
    Quad q = upright(Vec2(0, 0), w, h);
    const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    for (Vec2& p : q.c) p = centre + Vec2(p.x * cs - p.y * sn, p.x * sn + p.y * cs);
    return q;
}

// Compares every probed pixel with the picture texel the quad puts there (tinted, over a
// black background); probes near a cell border or the quad's edge are skipped, since
// filtering may blend there. Returns how many probes were checked.
int checkPicture(const std::vector<uint8_t>& shot, const Mapping& m, const Quad& q, Color4B tint, int step) {
    const Vec2 origin = q.c[3], across = q.c[2] - q.c[3], down = q.c[0] - q.c[3];
    const float det = across.x * down.y - across.y * down.x;
    int checked = 0;
    for (int py = step / 2; py < m.height; py += step) {
        for (int px = step / 3; px < m.width; px += step) {
            const Vec2 d = m.toDesign(px + 0.5f, py + 0.5f) - origin;
            const float s = (d.x * down.y - d.y * down.x) / det;
            const float t = (across.x * d.y - across.y * d.x) / det;
            const float tx = s * kPicW, ty = t * kPicH;
            const float margin = 2;   // texels
            const bool inside = tx > margin && ty > margin && tx < kPicW - margin && ty < kPicH - margin;
            const bool outside = tx < -margin || ty < -margin || tx > kPicW + margin || ty > kPicH + margin;
            Rgb want{0, 0, 0};
            if (inside) {
                const float fx = std::fmod(tx, kCell), fy = std::fmod(ty, kCell);
                if (fx < margin || fy < margin || fx > kCell - margin || fy > kCell - margin) continue;
                Rgb c = cellColour(static_cast<int>(tx) / kCell, static_cast<int>(ty) / kCell);
                const float k = tint.a / 255.0f;
                want = Rgb{static_cast<int>(c.r * tint.r / 255.0f * k), static_cast<int>(c.g * tint.g / 255.0f * k),
                           static_cast<int>(c.b * tint.b / 255.0f * k)};
            } else if (!outside) {
                continue;
            }
            const uint8_t* p = &shot[(static_cast<size_t>(py) * m.width + px) * 4];
            const bool ok = std::abs(p[0] - want.r) <= 3 && std::abs(p[1] - want.g) <= 3 && std::abs(p[2] - want.b) <= 3;
            EXPECT_TRUE(ok) << "pixel " << px << "," << py << " is " << int(p[0]) << "," << int(p[1]) << ","
                            << int(p[2]) << ", want " << want.r << "," << want.g << "," << want.b << " (texel "
                            << tx << "," << ty << ")";
            if (!ok) return checked;   // one message per case is enough
            ++checked;
        }
    }
    return checked;
}

class OffscreenQuadTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformConfig config;
        config.headless = true;
        config.width = kScreenW;
        config.height = kScreenH;
        ASSERT_TRUE(Platform::getInstance()->open(config));
        Director::getInstance()->reset();
        Director::getInstance()->setDesignResolutionSize(480, 800);
        renderer = Director::getInstance()->getRenderer();
        ASSERT_NE(renderer, nullptr);
        picture = makePicture();
        ASSERT_NE(picture.get(), nullptr);
    }
    void TearDown() override {
        picture = nullptr;
        Director::getInstance()->reset();
        Platform::getInstance()->close();
        Director::getInstance()->setFrameSize(Size(480, 800));
    }
    Mapping screen() const { return Mapping{kScale, kOffset, kScreenW, kScreenH}; }
    Renderer* renderer = nullptr;
    RefPtr<Texture2D> picture;
    testsupport::TempDir dir;
};

// Through the whole engine: a scene with a picture bigger than the screen, a screenshot on disk.
TEST_F(OffscreenQuadTest, BackgroundSpriteFillsATallScreenWithTheRightPixels) {
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(picture.get());
    background->setPosition(Vec2(240, 400));   // 600 x 900 over the 480 x 800 design area
    scene->addChild(background);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->drawScene(1.0f / 60);
    ASSERT_FLOAT_EQ(renderer->getDesignScale(), kScale);
    const std::string path = dir.file("tall.png");
    ASSERT_TRUE(Director::getInstance()->saveScreenshot(path));
    Image shot;
    ASSERT_TRUE(shot.initWithImageFile(path));
    ASSERT_EQ(shot.getWidth(), kScreenW);
    ASSERT_EQ(shot.getHeight(), kScreenH);
    std::vector<uint8_t> rgba(static_cast<size_t>(kScreenW) * kScreenH * 4);
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            uint32_t c = shot.pixelAt(x, y);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kScreenW + x) * 4];
            p[0] = c >> 24;
            p[1] = c >> 16;
            p[2] = c >> 8;
            p[3] = c;
        }
    }
    // The screen's corners and edges show the picture, not a shifted or cut copy.
    EXPECT_GT(checkPicture(rgba, screen(), upright(Vec2(240, 400), kPicW, kPicH), Color4B(255, 255, 255, 255), 41),
              1000);
}

struct ShapeCase {
    const char* name;
    Quad quad;
    Color4B tint;
};

Quad flippedX(Quad q) { return Quad{{q.c[1], q.c[0], q.c[3], q.c[2]}}; }
Quad flippedY(Quad q) { return Quad{{q.c[3], q.c[2], q.c[1], q.c[0]}}; }
Quad skewed(Quad q, float shift) { return Quad{{q.c[0], q.c[1], q.c[2] + Vec2(shift, 0), q.c[3] + Vec2(shift, 0)}}; }

TEST_F(OffscreenQuadTest, EveryShapeOfQuadShowsThePictureWhereItLies) {
    const Vec2 mid(240, 400);
    const Color4B white(255, 255, 255, 255);
    const ShapeCase cases[] = {
        {"upright", upright(mid, kPicW, kPicH), white},
        {"upright, off centre", upright(Vec2(100, 650), kPicW, kPicH), white},
        {"stretched", upright(mid, 700, 1000), white},
        {"flipped across", flippedX(upright(mid, kPicW, kPicH)), white},
        {"flipped upside down", flippedY(upright(mid, kPicW, kPicH)), white},
        {"flipped both ways", flippedY(flippedX(upright(mid, kPicW, kPicH))), white},
        {"tinted and half opaque", upright(mid, kPicW, kPicH), Color4B(255, 128, 64, 128)},
        {"turned a quarter", turned(mid, kPicW, kPicH, 90), white},
        {"turned 30 degrees", turned(mid, kPicW, kPicH, 30), white},
        {"turned and mirrored", flippedX(turned(mid, kPicW, kPicH, -20)), white},
        {"turned and tinted", turned(mid, kPicW, kPicH, 150), Color4B(128, 255, 255, 200)},
        {"skewed", skewed(upright(mid, kPicW, kPicH), 150), white},
        {"skewed and tinted", skewed(upright(mid, kPicW, kPicH), -120), Color4B(255, 255, 128, 160)},
    };
    // Straight to SDL, then through the renderer's own copies: a turn or tint is painted
    // once the first time and kept the second, a plain scale or flip kept at once.
    const struct {
        const char* path;
        bool keepsCopies;
        int draws;
    } paths[] = {{"straight to SDL", false, 1}, {"painted copies", true, 2}};
    for (const auto& path : paths) {
        renderer->setKeepsCopies(path.keepsCopies);
        for (const ShapeCase& c : cases) {
            for (int draw = 0; draw < path.draws; ++draw) {
                SCOPED_TRACE(std::string(path.path) + ", " + c.name + (draw ? ", again" : ""));
                renderer->setDesignMapping(kScale, kOffset);
                renderer->clear(Color4B(0, 0, 0, 255));
                renderer->drawTexturedQuad(picture.get(), Rect(0, 0, kPicW, kPicH), c.quad.c, c.tint, BlendMode::Normal);
                std::vector<uint8_t> shot;
                int w = 0, h = 0;
                ASSERT_TRUE(renderer->readPixels(&shot, &w, &h));
                ASSERT_EQ(w, kScreenW);
                ASSERT_EQ(h, kScreenH);
                EXPECT_GT(checkPicture(shot, screen(), c.quad, c.tint, 53), 400);
            }
        }
    }
    renderer->setKeepsCopies(true);
}

// Sprites that are neither turned nor skewed give the renderer only two corners: the frame
// must be the one the four-corner quad draws, to the byte, for every flip, scale, tint,
// part of the picture and position, straight to SDL or through kept copies.
TEST_F(OffscreenQuadTest, UprightQuadsByTwoCornersDrawWhatTheFourCornerQuadDraws) {
    const Color4B white(255, 255, 255, 255);
    const struct {
        const char* name;
        Quad quad;
        Rect part;
        Color4B tint;
    } cases[] = {
        {"whole picture", upright(Vec2(240, 400), kPicW, kPicH), Rect(0, 0, kPicW, kPicH), white},
        {"between pixels", upright(Vec2(100.37f, 650.81f), 61.3f, 47.9f), Rect(0, 0, kPicW, kPicH), white},
        {"part of the picture", upright(Vec2(300, 200), 120, 80), Rect(50, 100, 120, 80), white},
        {"flipped across", flippedX(upright(Vec2(200, 300), 150, 90)), Rect(0, 0, 300, 180), white},
        {"flipped both ways", flippedY(flippedX(upright(Vec2(200, 300), 150, 90))), Rect(10, 20, 150, 90), white},
        {"tinted", upright(Vec2(240, 400), 200, 200), Rect(0, 0, 200, 200), Color4B(255, 128, 64, 128)},
        {"past the left edge", upright(Vec2(-20, 400), 200, 100), Rect(0, 0, 200, 100), white},
        {"off the target", upright(Vec2(-500, 400), 200, 100), Rect(0, 0, 200, 100), white},
        {"flat as a line", upright(Vec2(240, 400), 0, 100), Rect(0, 0, 10, 100), white},
    };
    auto frame = [&](const Quad& q, const Rect& part, Color4B tint, bool byTwoCorners) {
        renderer->setDesignMapping(kScale, kOffset);
        renderer->clear(Color4B(0, 0, 0, 255));
        if (byTwoCorners) {
            renderer->drawUprightTexturedQuad(picture.get(), part, q.c[0], q.c[2], tint, BlendMode::Normal);
        } else {
            renderer->drawTexturedQuad(picture.get(), part, q.c, tint, BlendMode::Normal);
        }
        std::vector<uint8_t> shot;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->readPixels(&shot, &w, &h));
        return shot;
    };
    for (bool keeps : {false, true}) {
        renderer->setKeepsCopies(keeps);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(keeps ? "painted copies, " : "straight to SDL, ") + c.name);
            // Drawn a second time, as in a running game: a tint seen once is not kept yet.
            frame(c.quad, c.part, c.tint, false);
            const std::vector<uint8_t> four = frame(c.quad, c.part, c.tint, false);
            EXPECT_TRUE(frame(c.quad, c.part, c.tint, true) == four);
        }
    }
    renderer->setKeepsCopies(true);
}

// Additive pictures add onto what is there, off-screen corners or not.
TEST_F(OffscreenQuadTest, AdditiveBlendAddsOntoTheBackground) {
    renderer->setDesignMapping(kScale, kOffset);
    renderer->clear(Color4B(0, 0, 0, 255));
    const Vec2 box[4] = {{-100, -100}, {600, -100}, {600, 900}, {-100, 900}};
    renderer->drawSolidQuad(box, Color4B(40, 0, 0, 255), BlendMode::Normal);
    const Quad q = upright(Vec2(240, 400), kPicW, kPicH);
    renderer->drawTexturedQuad(picture.get(), Rect(0, 0, kPicW, kPicH), q.c, Color4B(255, 255, 255, 255),
                               BlendMode::Additive);
    std::vector<uint8_t> shot;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readPixels(&shot, &w, &h));
    // Screen (540, 1200) is design (240, 400): texel (300, 450), cell (6, 9).
    const uint8_t* p = &shot[(static_cast<size_t>(1200) * w + 540) * 4];
    Rgb c = cellColour(6, 9);
    EXPECT_NEAR(p[0], c.r + 40, 3);
    EXPECT_NEAR(p[1], c.g, 3);
    EXPECT_NEAR(p[2], c.b, 3);
}

// Solid quads past every edge still cover exactly their part of the screen.
TEST_F(OffscreenQuadTest, SolidQuadsPastTheEdgesCoverTheirArea) {
    renderer->setDesignMapping(kScale, kOffset);
    renderer->clear(Color4B(0, 0, 0, 255));
    const Vec2 wide[4] = {{-200, 100}, {700, 100}, {700, 900}, {-200, 900}};   // past left, right, top
    renderer->drawSolidQuad(wide, Color4B(0, 200, 0, 255), BlendMode::Normal);
    const Vec2 centre(240, 0);
    const float halfW = 450, halfH = 100, degrees = 20;   // a slanted band past the bottom and sides
    const Quad band = turned(centre, 2 * halfW, 2 * halfH, degrees);
    renderer->drawSolidQuad(band.c, Color4B(0, 0, 200, 255), BlendMode::Normal);
    std::vector<uint8_t> shot;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readPixels(&shot, &w, &h));
    const Mapping m = screen();
    const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    const float slack = 1;   // design units, a few pixels
    int checked = 0;
    for (int py = 5; py < h; py += 29) {
        for (int px = 3; px < w; px += 31) {
            const Vec2 d = m.toDesign(px + 0.5f, py + 0.5f);
            const Vec2 r = d - centre;
            const float u = r.x * cs + r.y * sn, v = -r.x * sn + r.y * cs;   // in the band's frame
            const bool inBand = std::fabs(u) < halfW - slack && std::fabs(v) < halfH - slack;
            const bool offBand = std::fabs(u) > halfW + slack || std::fabs(v) > halfH + slack;
            const bool inGreen = d.y > 100 + slack, offGreen = d.y < 100 - slack;
            int wantG = -1, wantB = -1;
            if (inBand) wantG = 0, wantB = 200;
            else if (offBand && inGreen) wantG = 200, wantB = 0;
            else if (offBand && offGreen) wantG = 0, wantB = 0;
            if (wantG < 0) continue;
            const uint8_t* p = &shot[(static_cast<size_t>(py) * w + px) * 4];
            ASSERT_EQ(p[1], wantG) << "pixel " << px << "," << py;
            ASSERT_EQ(p[2], wantB) << "pixel " << px << "," << py;
            ++checked;
        }
    }
    EXPECT_GT(checked, 2000);
}

// Into a render texture: one pixel per design unit, the picture hanging over all sides.
TEST_F(OffscreenQuadTest, RenderTargetShowsThePictureItWasGiven) {
    RefPtr<Texture2D> target(Texture2D::createRenderTarget(renderer, 200, 120));
    ASSERT_NE(target.get(), nullptr);
    ASSERT_TRUE(renderer->pushRenderTarget(target.get()));
    renderer->clear(Color4B(0, 0, 0, 255));
    const Quad q = turned(Vec2(100, 60), kPicW, kPicH, 10);
    renderer->drawTexturedQuad(picture.get(), Rect(0, 0, kPicW, kPicH), q.c, Color4B(255, 255, 255, 255),
                               BlendMode::Normal);
    std::vector<uint8_t> shot;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readPixels(&shot, &w, &h));
    renderer->popRenderTarget();
    ASSERT_EQ(w, 200);
    ASSERT_EQ(h, 120);
    EXPECT_GT(checkPicture(shot, Mapping{1, Vec2(0, 0), 200, 120}, q, Color4B(255, 255, 255, 255), 7), 200);
}

}  // namespace

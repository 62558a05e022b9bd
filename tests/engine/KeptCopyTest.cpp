// The software renderer's kept copies: pictures keep only what shows, copies are painted
// the way SDL scales, a bounded cache keeps what is drawn every frame, and a changed or
// dropped picture never shows an old copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/CopyCache.h"
#include "engine/platform/CopyPainter.h"
#include "engine/platform/Image.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
// A w x h picture: a transparent margin of `margin` pixels around a patterned inside whose
// alpha is `alpha`, except a transparent hole at the centre when asked.
std::vector<uint8_t> framedPicture(int w, int h, int margin, uint8_t alpha, bool hole) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = margin; y < h - margin; ++y) {
        for (int x = margin; x < w - margin; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 9), p[1] = static_cast<uint8_t>(y * 5), p[2] = 77, p[3] = alpha;
        }
    }
    if (hole) px[(static_cast<size_t>(h / 2) * w + w / 2) * 4 + 3] = 0;
    return px;
}

class KeptCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformConfig config;
        config.headless = true;
        config.width = 480;
        config.height = 800;
        ASSERT_TRUE(Platform::getInstance()->open(config));
        renderer = Platform::getInstance()->getRenderer();
    }
    void TearDown() override { Platform::getInstance()->close(); }

    Texture2D* picture(int w, int h, int margin, uint8_t alpha, bool hole) {
        std::vector<uint8_t> px = framedPicture(w, h, margin, alpha, hole);
        return Texture2D::createFromSurfacePixels(w, h, px.data());
    }

    Renderer* renderer = nullptr;
    testsupport::TempDir dir;
};

TEST_F(KeptCopyTest, PicturesKeepOnlyWhatShowsAndKnowWhetherTheyNeedBlending) {
    const struct {
        const char* name;
        int margin;
        uint8_t alpha;
        bool hole;
        PixelBox shown;
        bool translucent;
    } cases[] = {
        {"opaque to the edges", 0, 255, false, {0, 0, 40, 30}, false},
        {"opaque inside a clear margin", 6, 255, false, {6, 6, 28, 18}, false},
        {"a hole in the middle", 6, 255, true, {6, 6, 28, 18}, true},
        {"soft all over", 3, 128, false, {3, 3, 34, 24}, true},
        {"nothing shows", 15, 255, false, {0, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Texture2D> t(picture(40, 30, c.margin, c.alpha, c.hole));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->getShownBox(), c.shown);
        EXPECT_EQ(t->hasTranslucentPixels(), c.translucent);
        EXPECT_EQ(t->getPixelsWide(), 40);   // the picture keeps its size for layout
        EXPECT_EQ(t->getShownPixels().size(), static_cast<size_t>(c.shown.width) * c.shown.height * 4);
    }
}

TEST_F(KeptCopyTest, APictureFromAFileGivesUpItsPixelsToTheRendererAndReadsThemAgain) {
    const std::vector<uint8_t> px = framedPicture(64, 48, 5, 255, true);
    Image image;
    ASSERT_TRUE(image.initWithRawData(64, 48, px.data()));
    const std::string file = dir.file("framed.png");
    ASSERT_TRUE(image.saveToPNG(file));
    RefPtr<Texture2D> t(Texture2D::createWithImageFile(file));
    ASSERT_TRUE(t);
    const std::vector<uint8_t> before = t->getShownPixels();
    const size_t inMemory = t->getMemoryBytes();
    ASSERT_NE(t->getSDLTexture(renderer), nullptr);
    EXPECT_EQ(t->getMemoryBytes(), inMemory);   // the renderer's copy only, not both
    EXPECT_EQ(t->getShownPixels(), before);     // read from the file again when asked
}

// Kept copies are painted by sampling where SDL's own scaled copy does: an upright opaque
// picture drawn at any size shows the very pixels it shows straight through SDL.
TEST_F(KeptCopyTest, UprightCopiesShowWhatSDLShows) {
    RefPtr<Texture2D> t(picture(37, 23, 0, 255, false));
    const struct {
        float w, h;
        bool flip;
    } sizes[] = {{37, 23, false}, {74, 46, false}, {111, 69, true}, {50, 31, false},
                 {20, 13, false}, {83, 23, true}, {9, 61, false}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + (s.flip ? " flipped" : ""));
        const float x0 = 100, y0 = 300, x1 = x0 + s.w, y1 = y0 + s.h;
        Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        if (s.flip) std::swap(corners[0], corners[1]), std::swap(corners[2], corners[3]);
        std::vector<uint8_t> shots[2];
        for (int kept = 0; kept < 2; ++kept) {
            renderer->setKeepsCopies(kept == 1);
            renderer->clear(Color4B(0, 0, 0, 255));
            renderer->drawTexturedQuad(t.get(), Rect(0, 0, 37, 23), corners, Color4B(255, 255, 255, 255), BlendMode::Normal);
            int w = 0, h = 0;
            ASSERT_TRUE(renderer->readPixels(&shots[kept], &w, &h));
        }
        EXPECT_TRUE(shots[0] == shots[1]);
    }
    renderer->setKeepsCopies(true);
}

// Light and fog are added onto the screen without SDL's blitter, to the same bit: over a
// backdrop bright enough to clamp, at their own size and scaled, flipped, half off the
// screen and inside a clip, in either of the two modes the software renderer adds with.
TEST_F(KeptCopyTest, AddedPicturesShowWhatSDLShows) {
    std::vector<uint8_t> light(64 * 48 * 4), back(120 * 90 * 4);
    for (int i = 0; i < 64 * 48; ++i) {
        uint8_t* p = &light[static_cast<size_t>(i) * 4];
        p[0] = static_cast<uint8_t>(i * 13), p[1] = static_cast<uint8_t>(i * 7 + 90), p[2] = 200;
        p[3] = static_cast<uint8_t>(i % 64 * 4 + (i / 64) % 4);   // 0 to 255 along each row
    }
    for (int i = 0; i < 120 * 90; ++i) {
        uint8_t* p = &back[static_cast<size_t>(i) * 4];
        p[0] = static_cast<uint8_t>(i * 3), p[1] = static_cast<uint8_t>(250 - i % 40), p[2] = static_cast<uint8_t>(i / 90), p[3] = 255;
    }
    RefPtr<Texture2D> added(Texture2D::createFromSurfacePixels(64, 48, light.data()));
    RefPtr<Texture2D> backdrop(Texture2D::createFromSurfacePixels(120, 90, back.data()));
    const struct {
        const char* name;
        float x, y, w, h;
        bool flip, clip;
        BlendMode mode;
    } cases[] = {
        {"own size", 40, 300, 64, 48, false, false, BlendMode::Additive},
        {"own size, multiply", 40, 300, 64, 48, false, false, BlendMode::Multiply},
        {"scaled", 10, 290, 150, 110, false, false, BlendMode::Additive},
        {"flipped", 40, 300, 64, 48, true, false, BlendMode::Multiply},
        {"half off the screen", -30, 770, 64, 48, false, false, BlendMode::Additive},
        {"clipped", 40, 300, 64, 48, false, true, BlendMode::Additive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 corners[4] = {{c.x, c.y}, {c.x + c.w, c.y}, {c.x + c.w, c.y + c.h}, {c.x, c.y + c.h}};
        if (c.flip) std::swap(corners[0], corners[1]), std::swap(corners[2], corners[3]);
        const Vec2 under[4] = {{0, 280}, {480, 280}, {480, 800}, {0, 800}};
        std::vector<uint8_t> shots[2];
        for (int kept = 0; kept < 2; ++kept) {
            renderer->setKeepsCopies(kept == 1);
            renderer->clear(Color4B(0, 0, 0, 255));
            renderer->drawTexturedQuad(backdrop.get(), Rect(0, 0, 120, 90), under, Color4B(255, 255, 255, 255), BlendMode::Normal);
            if (c.clip) renderer->pushClipRect(Rect(60, 310, 30, 25));
            for (int twice = 0; twice < 2; ++twice)   // onto what the first one added
                renderer->drawTexturedQuad(added.get(), Rect(0, 0, 64, 48), corners, Color4B(255, 255, 255, 255), c.mode);
            if (c.clip) renderer->popClipRect();
            int w = 0, h = 0;
            ASSERT_TRUE(renderer->readPixels(&shots[kept], &w, &h));
        }
        size_t differing = 0;
        for (size_t i = 0; i < shots[0].size(); ++i) differing += shots[0][i] != shots[1][i];
        EXPECT_EQ(differing, 0u);
    }
    renderer->setKeepsCopies(true);
}

TEST_F(KeptCopyTest, CopiesAreCutToWhatShowsAndTintedAsSDLTintsThem) {
    const std::vector<uint8_t> px = framedPicture(30, 20, 4, 255, false);
    CopyRequest rq;
    std::vector<uint8_t> shown;   // the shown box only, as a texture holds it
    for (int y = 4; y < 16; ++y) shown.insert(shown.end(), &px[(y * 30 + 4) * 4], &px[(y * 30 + 26) * 4]);
    rq.pixels = shown.data();
    rq.shown = PixelBox{4, 4, 22, 12};
    rq.part = PixelBox{0, 0, 30, 20};
    rq.dstWidth = 60;
    rq.dstHeight = 40;
    rq.tint[0] = 200, rq.tint[1] = 100, rq.tint[2] = 255, rq.tint[3] = 128;
    const PaintedCopy copy = CopyPainter::paint(rq);
    EXPECT_EQ(copy.offsetX, 8);
    EXPECT_EQ(copy.offsetY, 8);
    EXPECT_EQ(copy.width, 44);
    EXPECT_EQ(copy.height, 24);
    EXPECT_TRUE(copy.translucent);
    // The first shown pixel, x = 4 and y = 4 of the picture, multiplied as SDL does.
    const uint8_t* p = &copy.rgba[0];
    EXPECT_EQ(p[0], 36 * 200 / 255);
    EXPECT_EQ(p[1], 20 * 100 / 255);
    EXPECT_EQ(p[2], 77);
    EXPECT_EQ(p[3], 255 * 128 / 255);
}

TEST_F(KeptCopyTest, TheCacheKeepsWhatIsDrawnMostRecentlyWithinItsBudget) {
    const std::vector<uint8_t> px = framedPicture(20, 20, 0, 255, false);
    CopyCache cache(renderer->getSDLRenderer(), 3 * (40 * 40 * 4) + 2048);
    CopyRequest rq;
    rq.pixels = px.data();
    rq.shown = rq.part = PixelBox{0, 0, 20, 20};
    auto keyOf = [](int n) {
        CopyKey k;
        k.texture = 1000 + n;
        k.width = k.height = 40;
        k.part = PixelBox{0, 0, 20, 20};
        return k;
    };
    rq.dstWidth = rq.dstHeight = 40;
    for (int n = 0; n < 3; ++n) ASSERT_NE(cache.make(keyOf(n), rq, renderer->getTextureFormat()), nullptr);
    ASSERT_NE(cache.find(keyOf(0)), nullptr);   // drawn again: now the most recent
    ASSERT_NE(cache.make(keyOf(3), rq, renderer->getTextureFormat()), nullptr);
    EXPECT_NE(cache.find(keyOf(0)), nullptr);
    EXPECT_EQ(cache.find(keyOf(1)), nullptr);   // the least recently drawn went
    EXPECT_NE(cache.find(keyOf(3)), nullptr);
    EXPECT_LE(cache.getBytes(), cache.getBudget());
    cache.forgetTexture(1000 + 3);
    EXPECT_EQ(cache.find(keyOf(3)), nullptr);
}

TEST_F(KeptCopyTest, ATurnOrTintIsKeptOnlyWhenAskedForAgain) {
    CopyCache cache(renderer->getSDLRenderer(), 1 << 20);
    CopyKey scaled;
    scaled.texture = 1;
    scaled.width = 10;
    EXPECT_TRUE(cache.worthMaking(scaled));
    CopyKey faded = scaled;
    faded.tint = 0xffffff80u;
    CopyKey turned = scaled;
    turned.angle = 1500;
    EXPECT_FALSE(cache.worthMaking(faded));
    EXPECT_FALSE(cache.worthMaking(turned));
    EXPECT_TRUE(cache.worthMaking(faded));
    EXPECT_TRUE(cache.worthMaking(turned));
}

// A label's picture changes from frame to frame: what shows is always its latest picture,
// never a copy kept of the one before.
TEST_F(KeptCopyTest, AChangedPictureNeverShowsAnOldCopy) {
    std::vector<uint8_t> red(16 * 16 * 4), blue(16 * 16 * 4);
    for (size_t i = 0; i < red.size(); i += 4) {
        red[i] = 255, red[i + 3] = 255;
        blue[i + 2] = 255, blue[i + 3] = 255;
    }
    RefPtr<Texture2D> t(Texture2D::createFromSurfacePixels(16, 16, red.data()));
    const Vec2 corners[4] = {{100, 100}, {148, 100}, {148, 148}, {100, 148}};   // scaled 3x
    auto centre = [&] {
        renderer->clear(Color4B(0, 0, 0, 255));
        renderer->drawTexturedQuad(t.get(), Rect(0, 0, 16, 16), corners, Color4B(255, 255, 255, 255), BlendMode::Normal);
        std::vector<uint8_t> shot;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->readPixels(&shot, &w, &h));
        const uint8_t* p = &shot[(static_cast<size_t>(h - 124) * w + 124) * 4];
        return (static_cast<uint32_t>(p[0]) << 16) | (p[1] << 8) | p[2];
    };
    EXPECT_EQ(centre(), 0xff0000u);
    EXPECT_GT(renderer->getCopyBytes(), 0u);
    t->updatePixels(16, 16, blue.data());
    EXPECT_EQ(centre(), 0x0000ffu);
    const size_t kept = renderer->getCopyBytes();
    t.reset();   // the texture goes: so do its copies
    AutoreleasePool::getInstance()->drain();
    EXPECT_LT(renderer->getCopyBytes(), kept);
}

}  // namespace

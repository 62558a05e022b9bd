// The start of a run on a phone taller than 3:5 shows more of the world below the street
// than the design screen does. That strip must look like ground, never like the sky and
// clouds of the world's top, which the background column wraps round to.
#include "HudFixture.h"

#include <vector>
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/testing/NodeQuery.h"
#include "support/CaseName.h"

using namespace engine;
using namespace hudtest;

namespace {

class RunStartGroundTest : public HudTest {
protected:
    void TearDown() override {
        HudTest::TearDown();
        Platform::getInstance()->close();
        Director::getInstance()->setFrameSize(Size(480, 800));
    }
    void startRunOn(const Size& pixels) {
        PlatformConfig config;
        config.headless = true;
        config.width = static_cast<int>(pixels.width);
        config.height = static_cast<int>(pixels.height);
        ASSERT_TRUE(Platform::getInstance()->open(config));
        Director::getInstance()->setFrameSize(pixels);
        ASSERT_NE(startRun(), nullptr);
    }
    // The window row (from the top) that shows the world's height y: the street's road
    // ends at height 0, the first picture's bottom lying 224 units below it.
    int rowOfWorldHeight(float y) const {
        auto* first = static_cast<Node*>(layer_->getBackgrounds()->objectAtIndex(0));
        const Rect box = NodeQuery::drawnBox(first);
        const float scale = box.size.width / first->getContentSize().width;
        const float designY = box.origin.y + (y - first->getPositionY()) * scale;
        return static_cast<int>(Director::getInstance()->convertToWindow(Vec2(240, designY)).y);
    }
};

// Sky and clouds are blue or blue-white; the road is a grey, pavement and earth are warm.
bool looksLikeSky(const uint8_t* p) {
    const int r = p[0], g = p[1], b = p[2];
    return b > r + 30 || (r > 235 && g > 235 && b > 235 && b >= r);
}

struct GroundCase {
    Size pixels;
    int minRows;   // how many rows below the street the shape shows at least
};

class RunStartGroundShapes : public RunStartGroundTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(RunStartGroundShapes, TheStripBelowTheStreetIsGround) {
    startRunOn(GetParam().pixels);
    Director::getInstance()->drawScene(0);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(Director::getInstance()->getRenderer()->readPixels(&rgba, &w, &h));
    auto pixel = [&](int x, int y) { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; };
    const int top = rowOfWorldHeight(-4) + 1;   // clear of the road's lower kerb
    ASSERT_GE(h - top, GetParam().minRows);
    int sky = 0, all = 0;
    for (int y = top; y < h; ++y)
        for (int x = 0; x < w; ++x, ++all) sky += looksLikeSky(pixel(x, y));
    EXPECT_LT(sky, all / 50) << sky << " of " << all << " pixels below the street look like sky";
    // The road just above is not taken for sky either.
    const int roadRow = rowOfWorldHeight(30);
    int road = 0;
    for (int x = 0; x < w; ++x) road += looksLikeSky(pixel(x, roadRow));
    EXPECT_EQ(road, 0);
}

// 9:16, 9:20 and 9:21, the tallest shape still covered edge to edge.
INSTANTIATE_TEST_SUITE_P(Phones, RunStartGroundShapes,
                         ::testing::Values(GroundCase{Size(1080, 1920), 50}, GroundCase{Size(1080, 2400), 250},
                                           GroundCase{Size(1080, 2520), 300}),
                         testsupport::namedBy([](const GroundCase& c) {
                             return testsupport::num(c.pixels.width) + " x " + testsupport::num(c.pixels.height);
                         }));

}  // namespace

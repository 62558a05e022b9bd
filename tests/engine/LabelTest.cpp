// The three label kinds: sizes from their fonts, rebuilding only on change, bad fonts.
#include <gtest/gtest.h>

#include "SceneioTestClasses.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelTTF.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { sceneiotest::useFixtures(); }
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
};

TEST_F(LabelTest, AtlasLabelIsOneCellPerCharacter) {
    LabelAtlas* l = LabelAtlas::create("2048", "digits.png", 4, 6, '0');
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize(), Size(16, 6));
    l->setString("7");
    EXPECT_EQ(l->getString(), "7");
    EXPECT_EQ(l->getContentSize(), Size(4, 6));
    EXPECT_EQ(l->getDumpText(), "7");
}

// The label is drawn from a picture of its own text, made again only when a changed text is
// next drawn: each cell holds the atlas cell of its character, one outside the atlas is clear.
TEST_F(LabelTest, AtlasLabelPicturesItsTextOnlyWhenTheTextChanges) {
    LabelAtlas* l = LabelAtlas::create("2048", "digits.png", 4, 6, '0');
    ASSERT_NE(l, nullptr);
    Texture2D* picture = l->getTextTexture();
    ASSERT_NE(picture, nullptr);
    const unsigned version = picture->getVersion();
    l->setString("2048");
    EXPECT_EQ(l->getTextTexture(), picture);
    EXPECT_EQ(picture->getVersion(), version);
    l->setString("7 1");
    EXPECT_EQ(picture->getVersion(), version);   // not before it is drawn or asked for
    EXPECT_EQ(l->getTextTexture(), picture);
    EXPECT_NE(picture->getVersion(), version);
    ASSERT_EQ(picture->getPixelsWide(), 12);
    Texture2D* atlas = TextureCache::getInstance()->addImage("digits.png");
    ASSERT_NE(atlas, nullptr);
    // RGBA of a pixel of a picture in whole-picture coordinates, clear outside what shows.
    auto at = [](Texture2D* t, int x, int y) {
        const PixelBox& b = t->getShownBox();
        if (x < b.x || y < b.y || x >= b.x + b.width || y >= b.y + b.height) return 0u;
        const uint8_t* p = &t->getShownPixels()[(static_cast<size_t>(y - b.y) * b.width + (x - b.x)) * 4];
        return static_cast<unsigned>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    const int columns = atlas->getPixelsWide() / 4;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(at(picture, x, y), at(atlas, (7 % columns) * 4 + x, (7 / columns) * 6 + y));
            EXPECT_EQ(at(picture, 4 + x, y), 0u);   // ' ' comes before '0': no cell
            EXPECT_EQ(at(picture, 8 + x, y), at(atlas, (1 % columns) * 4 + x, (1 / columns) * 6 + y));
        }
    }
    l->setString("");
    EXPECT_EQ(l->getTextTexture(), nullptr);
}

TEST_F(LabelTest, AtlasLabelRefusesBadCellsOrPicture) {
    EXPECT_EQ(LabelAtlas::create("1", "digits.png", 0, 6, '0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("1", "gone.png", 4, 6, '0'), nullptr);
}

struct BMText {
    const char* text;
    float width, height;
};

class BMFontLayoutTest : public LabelTest, public ::testing::WithParamInterface<BMText> {};

// font.fnt: 'A' advances 10 (8 wide), 'B' advances 12 (10 wide, offset 1), A-B kerning -2,
// lines 20 high. Unknown characters take no room.
TEST_P(BMFontLayoutTest, ContentSizeFollowsTheFont) {
    LabelBMFont* l = LabelBMFont::create(GetParam().text, "font.fnt");
    ASSERT_NE(l, nullptr);
    EXPECT_FLOAT_EQ(l->getContentSize().width, GetParam().width);
    EXPECT_FLOAT_EQ(l->getContentSize().height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Texts, BMFontLayoutTest,
                         ::testing::Values(BMText{"", 0, 0}, BMText{"A", 10, 20}, BMText{"AA", 20, 20},
                                           BMText{"AB", 20, 20}, BMText{"BA", 22, 20}, BMText{"A?A", 20, 20},
                                           BMText{"A\nAA", 20, 40}),
                         testsupport::namedBy([](const BMText& c) {
                             return *c.text ? std::string("text ") + c.text : std::string("no text");
                         }));

TEST_F(LabelTest, BMFontRefusesMissingPagesAndJunk) {
    EXPECT_EQ(LabelBMFont::create("A", "nopage.fnt"), nullptr);
    EXPECT_EQ(LabelBMFont::create("A", "broken.fnt"), nullptr);
    EXPECT_EQ(LabelBMFont::create("A", "nowhere.fnt"), nullptr);
}

TEST_F(LabelTest, TextLabelRendersAndGrowsWithItsText) {
    FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_RESOURCES);
    FileUtils::getInstance()->setSearchPaths({"fonts"});
    LabelTTF* l = LabelTTF::create("Hi", "DejaVuSans-Bold.ttf", 24);
    ASSERT_NE(l, nullptr);
    Size small = l->getContentSize();
    EXPECT_GT(small.width, 10);
    EXPECT_GT(small.height, 20);
    l->setString("Hi there");
    EXPECT_GT(l->getContentSize().width, small.width);
    l->setString("");
    EXPECT_EQ(l->getContentSize().width, 0);
    LabelTTF* boxed = LabelTTF::create("a b c d e f g h i j k", "DejaVuSans-Bold", 24, Size(60, 0),
                                       TextHAlignment::Center);
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->getContentSize().width, 60);
    EXPECT_GT(boxed->getContentSize().height, small.height * 2);   // wrapped onto several lines
}

TEST_F(LabelTest, TextLabelFallsBackToTheDefaultFont) {
    FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_RESOURCES);
    FileUtils::getInstance()->setSearchPaths({"fonts"});
    LabelTTF* l = LabelTTF::create("Hi", "NoSuchFont.ttf", 24);
    ASSERT_NE(l, nullptr);
    EXPECT_GT(l->getContentSize().width, 0);
}

// Text labels are laid out in design units at their font size and get their pixels at the
// scale they are drawn at: sharp on a large screen, the same size and line breaks on all.
struct SharpCase {
    Size frame;
    float parentScale;   // as a layout adaptation shrinks a screen
    float pixelScale;    // output pixels per unit of the label
};

class TextLabelScaleTest : public LabelTest, public ::testing::WithParamInterface<SharpCase> {
protected:
    void TearDown() override {
        Director::getInstance()->reset();
        Platform::getInstance()->close();
        Director::getInstance()->setFrameSize(Size(480, 800));
        LabelTest::TearDown();
    }
    static void openSurface(const Size& frame) {
        Platform::getInstance()->close();
        PlatformConfig config;
        config.headless = true;
        config.width = static_cast<int>(frame.width);
        config.height = static_cast<int>(frame.height);
        ASSERT_TRUE(Platform::getInstance()->open(config));
        Director::getInstance()->setFrameSize(frame);
    }
    static void expectPixelsAt(LabelTTF* label, float scale) {
        ASSERT_NE(label->getTexture(), nullptr);
        EXPECT_NEAR(label->getPixelScale(), scale, 0.01);
        const Size units = label->getContentSize();
        EXPECT_NEAR(label->getTexture()->getPixelsWide(), units.width * scale, units.width * scale * 0.03 + 2);
        EXPECT_NEAR(label->getTexture()->getPixelsHigh(), units.height * scale, 2);
    }
};

TEST_P(TextLabelScaleTest, PixelsFollowTheDrawnScaleAndTheSizeStays) {
    FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_RESOURCES);
    FileUtils::getInstance()->setSearchPaths({"fonts"});
    const SharpCase& c = GetParam();
    Director* d = Director::getInstance();
    d->reset();
    openSurface(Size(480, 800));
    Scene* scene = Scene::create();
    Node* layout = Node::create();
    layout->setScale(c.parentScale);
    scene->addChild(layout);
    LabelTTF* line = LabelTTF::create("Progress saved", "DejaVuSans-Bold.ttf", 24);
    LabelTTF* wrapped = LabelTTF::create("a b c d e f g h i j k", "DejaVuSans-Bold", 24, Size(60, 0),
                                         TextHAlignment::Center);
    ASSERT_TRUE(line && wrapped);
    layout->addChild(line);
    layout->addChild(wrapped);
    d->runWithScene(scene);
    d->drawScene(0);
    const Size lineUnits = line->getContentSize(), wrappedUnits = wrapped->getContentSize();
    expectPixelsAt(line, c.parentScale);

    openSurface(c.frame);   // a new window size: drawn again at its scale
    d->drawScene(0);
    for (LabelTTF* label : {line, wrapped}) expectPixelsAt(label, c.pixelScale);
    EXPECT_EQ(line->getContentSize(), lineUnits);
    EXPECT_EQ(wrapped->getContentSize(), wrappedUnits);   // the same line breaks

    line->setString("Progress can't be saved");   // new text: at the scale it is drawn at
    d->drawScene(0);
    expectPixelsAt(line, c.pixelScale);

    openSurface(Size(480, 800));   // and back
    d->drawScene(0);
    expectPixelsAt(line, c.parentScale);
    EXPECT_EQ(line->getContentSize(), LabelTTF::create("Progress can't be saved", "DejaVuSans-Bold.ttf", 24)->getContentSize());
}

INSTANTIATE_TEST_SUITE_P(Screens, TextLabelScaleTest,
                         ::testing::Values(SharpCase{Size(480, 800), 1, 1}, SharpCase{Size(1080, 2400), 1, 3},
                                           SharpCase{Size(1080, 2400), 0.75f, 2.25f},
                                           SharpCase{Size(1080, 1920), 1, 2.4f}, SharpCase{Size(1280, 720), 1, 1.125f}),
                         testsupport::namedBy([](const SharpCase& c) {
                             return testsupport::num(c.frame.width) + " x " + testsupport::num(c.frame.height) +
                                    " scaled " + testsupport::num(c.parentScale);
                         }));

}  // namespace

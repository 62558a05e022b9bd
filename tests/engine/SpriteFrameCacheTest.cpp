// Sprite sheets: frames by name with their rectangles, bad frames skipped, missing
// sheets and pictures reported as failures.
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Builds one entry of a sheet's frames dictionary. The body is inserted as raw XML, so a test can
// leave out keys to make a broken frame.
std::string frameXml(const char* name, const char* body) {
    return std::string("<key>") + name + "</key><dict>" + body + "</dict>";
}

// Gives each test a temporary resource folder with a real 64 by 32 picture in it, since loading a
// sheet also loads the picture it names.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<uint8_t> px(64 * 32 * 4, 255);
        Image img;
        ASSERT_TRUE(img.initWithRawData(64, 32, px.data()));
        ASSERT_TRUE(img.saveToPNG(dir.file("sheet.png")));
        // Sheets and pictures are named by bare file name in the tests, so the lookup root has to
        // point at the temporary folder before anything is loaded.
        FileUtils::getInstance()->setResourceRoot(dir.path());
        FileUtils::getInstance()->setSearchPaths({});
        // The caches are shared by the whole process. Frames left from another test could make a
        // lookup succeed without the sheet under test.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setResourceRoot("");
    }
    // Wraps the frames in a complete plist that names its picture under the "texture" key.
    std::string sheet(const std::string& texture, const std::string& frames) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>texture</key><string>" + texture +
               "</string><key>frames</key><dict>" + frames + "</dict></dict></plist>";
    }
    testsupport::TempDir dir;
};

// One bad frame must not cost the sheet its good ones. On the 64 by 32 picture, b.png ends at 32 +
// 16 = 48 across and 8 + 24 = 32 down, which just fits. outside.png would end at 60 + 32 = 92,
// past the right edge, and nosize.png has no width or height; both are skipped while the load
// still succeeds.
TEST_F(SpriteFrameCacheTest, LoadsFramesAndSkipsBrokenOnes) {
    std::string frames =
        frameXml("a.png", "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                          "<key>w</key><integer>32</integer><key>h</key><integer>32</integer>") +
        frameXml("b.png", "<key>x</key><integer>32</integer><key>y</key><integer>8</integer>"
                          "<key>w</key><integer>16</integer><key>h</key><integer>24</integer>"
                          "<key>offsetX</key><integer>2</integer>") +
        frameXml("outside.png", "<key>x</key><integer>60</integer><key>y</key><integer>0</integer>"
                                "<key>w</key><integer>32</integer><key>h</key><integer>32</integer>") +
        frameXml("nosize.png", "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>");
    dir.write("sheet.plist", sheet("sheet.png", frames));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* b = cache->spriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRect(), Rect(32, 8, 16, 24));
    // The sheet gives only offsetX for this frame; the missing offsetY reads as 0.
    EXPECT_EQ(b->getOffset(), Vec2(2, 0));
    EXPECT_TRUE(cache->hasSpriteFrame("a.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("outside.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("nosize.png"));
    EXPECT_EQ(cache->spriteFrameByName("missing.png"), nullptr);

    Sprite* s = Sprite::createWithSpriteFrameName("b.png");
    ASSERT_NE(s, nullptr);
    // The sprite takes its size from the frame's rectangle, not from the whole picture.
    EXPECT_EQ(s->getContentSize(), Size(16, 24));
    EXPECT_TRUE(s->isFrameDisplayed(b));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
}

// Unlike a bad frame, a problem with the sheet itself makes the load return false: no file,
// unreadable XML, or a picture that can't be found.
TEST_F(SpriteFrameCacheTest, UnusableSheetsFail) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache->addSpriteFramesWithFile("absent.plist"));
    // The first 40 characters end inside the opening plist tag, so the XML can't be parsed.
    dir.write("truncated.plist", sheet("sheet.png", "").substr(0, 40));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("truncated.plist"));
    // This plist is well formed, but gone.png was never written to the folder.
    dir.write("nopicture.plist", sheet("gone.png", frameXml("a.png", "<key>x</key><integer>0</integer>")));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("nopicture.plist"));
}

}  // namespace

// Where the desktop window opens: the largest 3:5 window the display holds with its title
// bar, or the one remembered from the last run if it still lies on a display.
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WindowPlacement.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

struct DisplayCase {
    Rect usable;          // the display's usable area (panels taken off)
    int width, height;    // the window's client area
};

class WindowFitsTheDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(WindowFitsTheDisplay, AtTheLargest3To5SizeWithItsTitleBarOnScreen) {
    const DisplayCase& c = GetParam();
    const WindowFrame frame{32, 1, 1, 1};
    const WindowPlacement p = WindowPlacement::fitDisplay(c.usable, frame);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.width * 5, p.height * 3);
    EXPECT_FALSE(p.fullscreen);
    // Title bar and bottom edge inside the usable area, and centred on it.
    EXPECT_GE(p.y - frame.top, c.usable.getMinY());
    EXPECT_LE(p.y + p.height + frame.bottom, c.usable.getMaxY());
    EXPECT_GE(p.x - frame.left, c.usable.getMinX());
    EXPECT_LE(p.x + p.width + frame.right, c.usable.getMaxX());
    EXPECT_TRUE(p.isOnDisplay(c.usable, frame));
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFitsTheDisplay,
    ::testing::Values(DisplayCase{Rect(0, 0, 1366, 728), 417, 695},      // a 1366 x 768 laptop, panel below
                      DisplayCase{Rect(0, 27, 1920, 1053), 612, 1020},   // full HD, panel above
                      DisplayCase{Rect(1920, 0, 2560, 1400), 819, 1365},  // a second display, on the right
                      DisplayCase{Rect(0, 0, 1080, 1880), 1077, 1795}),   // a portrait display
    testsupport::namedBy([](const DisplayCase& c) {
        return testsupport::num(c.usable.size.width) + "x" + testsupport::num(c.usable.size.height) + " at " +
               testsupport::num(c.usable.origin.x) + " " + testsupport::num(c.usable.origin.y);
    }));

TEST(WindowPlacement, ATinyDisplayGetsTheMinimumSize) {
    const WindowPlacement p = WindowPlacement::fitDisplay(Rect(0, 0, 320, 240), WindowFrame{30, 0, 0, 0});
    EXPECT_EQ(p.width, WindowPlacement::kMinWidth);
    EXPECT_EQ(p.height, WindowPlacement::kMinHeight);
}

TEST(WindowPlacement, AWindowLeftOnADisplayThatIsGoneIsNotTrusted) {
    const Rect usable(0, 0, 1920, 1040);
    const WindowFrame frame{32, 0, 0, 0};
    WindowPlacement p;
    p.width = 600;
    p.height = 1000;
    for (auto at : {Vec2(3000, 100), Vec2(100, -200), Vec2(-580, 100), Vec2(100, 1060)}) {
        p.x = static_cast<int>(at.x);
        p.y = static_cast<int>(at.y);
        EXPECT_FALSE(p.isOnDisplay(usable, frame)) << at.x << "," << at.y;
    }
    p.x = 1500;   // partly off the right edge, title bar reachable
    p.y = 40;
    EXPECT_TRUE(p.isOnDisplay(usable, frame));
}

TEST(WindowPlacement, IsRememberedInTheWritableFolderAndBadValuesAreRefused) {
    testsupport::TempDir dir;
    FileUtils::getInstance()->setWritablePath(dir.path() + "/");
    UserDefault::getInstance()->reset();
    WindowPlacement none;
    EXPECT_FALSE(WindowPlacement::load(&none));   // nothing kept yet
    WindowPlacement last;
    last.x = 100;
    last.y = 60;
    last.width = 540;
    last.height = 900;
    last.fullscreen = true;
    last.save();
    UserDefault::getInstance()->reset();   // as a new start reads the file again
    WindowPlacement read;
    ASSERT_TRUE(WindowPlacement::load(&read));
    EXPECT_EQ(read.x, 100);
    EXPECT_EQ(read.y, 60);
    EXPECT_EQ(read.width, 540);
    EXPECT_EQ(read.height, 900);
    EXPECT_TRUE(read.fullscreen);
    for (int bad : {0, -5, 99999}) {
        UserDefault::getInstance()->setIntegerForKey("windowWidth", bad);
        EXPECT_FALSE(WindowPlacement::load(&read)) << bad;
    }
    UserDefault::getInstance()->reset();
}

}  // namespace

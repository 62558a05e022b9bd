// The "can't be saved" notice: what it says for each reason a write fails, that it comes up
// when a write fails on its screen or the screen opens while writes fail, goes after a
// while, and says so when a later write (the periodic retry) gets through.
#include <gtest/gtest.h>
#include <cerrno>
#include <string>
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "layout/SaveNotice.h"
#include "shell/AppShell.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"
#include "support/DesignScreen.h"

using namespace engine;
using testsupport::FaultyFileSystem;
using Op = FaultyFileSystem::Op;

namespace {

// Drives the notice through real saves: a FaultyFileSystem makes a chosen file operation fail,
// addMoney sets off a write, and drawn frames let the notice react and the periodic retry run.
// Faults last as long as the FaultyFileSystem object, so leaving its scope lets the next retry
// succeed. Time passes only through frames() and seconds(), so the waits are counted in frames and
// not in real time. The data manager is a singleton, which is why it is destroyed and created anew
// around each test.
class SaveNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogLevel(LogLevel::Silent);
        testsupport::useDesignScreen();
        FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_RESOURCES);
        FileUtils::getInstance()->setSearchPaths(AppShell::searchPathsFor("iphone"));
        // The folder must be set before the manager is created below, since creating it reads the
        // save from there.
        FileUtils::getInstance()->setWritablePath(dir_.path());
        ZephyxDataMgr::destroyInstanceForTests();
        ZephyxDataMgr::instance();
    }
    void TearDown() override {
        Director::getInstance()->reset();
        ZephyxDataMgr::destroyInstanceForTests();
        FileUtils::getInstance()->setWritablePath("");
        setLogLevel(LogLevel::Debug);
    }
    // A screen with its notice, running.
    SaveNotice* openScreen() {
        Scene* scene = Scene::create();
        Layer* screen = Layer::create();
        scene->addChild(screen);
        SaveNotice* notice = SaveNotice::attachTo(screen);
        Director::getInstance()->runWithScene(scene);
        frames(1);
        return notice;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->drawScene(1.0f / 60);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 5.5 seconds give 330 frames.
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    static ZephyxDataMgr* data() { return ZephyxDataMgr::instance(); }
    testsupport::TempDir dir_;
};

// Three error codes share the text about the disk, whichever operation failed; the others carry
// their own description. One notice serves all the cases, so each must end with the save written
// and the notice gone before the next begins.
TEST_F(SaveNoticeTest, SaysWhyInThePlayersWords) {
    const std::string full = "Progress can't be saved: the disk is full or read-only";
    struct Case {
        Op op;
        int error;
        std::string text;
    } cases[] = {
        {Op::Write, ENOSPC, full},
        {Op::CreateTemporary, EROFS, full},
        {Op::Rename, EDQUOT, full},
        {Op::SyncFile, EIO, "Progress can't be saved: input/output error"},
        {Op::SyncFolder, EIO, "Progress can't be saved: input/output error"},   // a folder that cannot be synced
        {Op::OpenDirectory, EACCES, "Progress can't be saved: permission denied"},
    };
    SaveNotice* notice = openScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " from errno " + std::to_string(c.error));
        {
            // Closed before the wait below, so that the retry meets a working file system.
            FaultyFileSystem fs;
            fs.fail(c.op, c.error);
            // The write is tried within this call: the error is read back before a frame is drawn.
            data()->addMoney(1);
            EXPECT_EQ(data()->getSaveError(), c.error);
            EXPECT_TRUE(data()->isDataChanged()) << "kept pending for the retry";
            frames(2);
            EXPECT_TRUE(notice->isShown());
            EXPECT_EQ(notice->getText(), c.text);
        }
        seconds(5.5f);   // the periodic check writes it now
        EXPECT_EQ(data()->getSaveError(), 0);
        EXPECT_FALSE(data()->isDataChanged());
        EXPECT_EQ(notice->getText(), SaveNotice::kSavedAgainText);
        // The extra second leaves room for the notice to disappear after its time is up.
        seconds(SaveNotice::kSavedAgainSeconds + 1);
        EXPECT_FALSE(notice->isVisible());
    }
}

TEST_F(SaveNoticeTest, ComesUpWhenAScreenOpensWhileWritesFailAndKeepsRetrying) {
    FaultyFileSystem fs;
    // The fault stays for the whole test, so no retry can succeed and replace the text with the
    // saved-again one.
    fs.fail(Op::Write, ENOSPC);
    data()->addMoney(35);   // the run's coins, banked just before the result screen opens
    SaveNotice* notice = openScreen();
    frames(30);
    EXPECT_TRUE(notice->isShown());
    EXPECT_TRUE(notice->isVisible());
    seconds(SaveNotice::kFailureSeconds + 1);
    EXPECT_FALSE(notice->isVisible()) << "it makes way for the screen after a while";
    // Steps are counted from after the notice has gone, so an increase can only come from a later
    // attempt to save.
    const int stepsBefore = fs.steps();
    seconds(10.5f);
    EXPECT_GT(fs.steps(), stepsBefore) << "still retrying";
    EXPECT_FALSE(notice->isVisible()) << "a retry that fails again does not bring it back on its own";
    notice->showFailure();   // what a store does when a purchase is undone
    frames(30);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->getText(), "Progress can't be saved: the disk is full or read-only");
}

TEST_F(SaveNoticeTest, StaysInsideWhatTheScreenShowsAtEveryShape) {
    FaultyFileSystem fs;
    fs.fail(Op::Write, EROFS);
    // One failed write is enough for the whole loop: the error is still pending when each screen
    // opens, which brings its notice up.
    data()->addMoney(1);
    for (Size frame : {Size(480, 800), Size(1080, 2400), Size(1280, 720), Size(768, 1024)}) {
        SCOPED_TRACE(std::to_string(int(frame.width)) + "x" + std::to_string(int(frame.height)));
        testsupport::useDesignScreen(frame);
        SaveNotice* notice = openScreen();
        notice->getParent()->setScale(0.8f);   // as a layout's adaptation may shrink its screen
        frames(30);
        // The plate is found by its place among the notice's children, so adding or reordering
        // children there means changing this index.
        Node* plate = notice->getChildren().at(1);
        // Applying the whole chain of transforms to the plate's own size takes the parent's 0.8
        // scale into account. Without compensation in the notice, a plate 74 units high would come
        // out at 59.2 and miss the height check below.
        const Rect box = plate->nodeToScreenTransform().applyToRect(Rect(Vec2(), plate->getContentSize()));
        // Bounds are taken from the visible area, because a tall frame shows less than the
        // design's 480 units of width.
        const Vec2 origin = Director::getInstance()->getVisibleOrigin();
        const Size visible = Director::getInstance()->getVisibleSize();
        EXPECT_GE(box.getMinX(), origin.x);
        EXPECT_LE(box.getMaxX(), origin.x + visible.width);
        EXPECT_LE(box.getMaxY(), origin.y + visible.height);
        // With a height of 74, a lower edge less than 100 below the top leaves a gap of under 26
        // units above the plate.
        EXPECT_GT(box.getMinY(), origin.y + visible.height - 100) << "at the top of the screen";
        EXPECT_NEAR(box.size.height, 74, 0.5) << "one design unit per unit, whatever the parent's scale";
    }
}

}  // namespace

/*
 * Checks how game settings are read from comma-separated text into a single shared manager, looked
 * up by name and changed in memory. The tests feed text straight to the parser, or put a settings
 * file under a resource root and load it from there. Since the manager and the file paths are
 * shared by the whole process, the fixture destroys the one and restores the other around each
 * test. A further test captures error lines to see that an unusable file is named in the log.
 */
#include <gtest/gtest.h>

#include "config/SysCfg.h"
#include "config/SysCfgManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

namespace {

class SysCfgManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SysCfgManager::destroyInstanceForTests(); }
    void TearDown() override {
        SysCfgManager::destroyInstanceForTests();
        engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }
    // create() hands out the same object until it is destroyed, so repeated mgr() calls in one
    // test share their settings.
    SysCfgManager* mgr() { return SysCfgManager::create(); }
    // Turns an absent setting into a visible marker, so a case table can expect absence as plain
    // text and no null pointer is read.
    std::string value(const char* name) {
        SysCfg* cfg = mgr()->getCfg(name);
        return cfg ? cfg->getValue() : "<missing>";
    }
    // Member initialisers run before SetUp and the test body, so these hold the paths as they were
    // before the test changed them.
    std::string savedRoot_ = engine::FileUtils::getInstance()->getResourceRoot();
    std::vector<std::string> savedPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
};

TEST_F(SysCfgManagerTest, CreateIsASingletonThatStartsEmpty) {
    EXPECT_EQ(SysCfgManager::create(), SysCfgManager::create());
    EXPECT_EQ(mgr()->getCfgCount(), 0u);
    EXPECT_EQ(mgr()->getCfg("music"), nullptr);
}

struct LoadCase {
    const char* label;
    const char* text;
    int result;
    const char* music;       // expected value, "<missing>" when absent
    const char* backMusic;
};

// The first line is skipped whatever it says. Rows before a bad one are kept and those after it
// are not read. A blank line or a single column gives -1, while a stray carriage return or a last
// row without a line end stops the reading with 0.
TEST_F(SysCfgManagerTest, LoadsRowsUntilTheFirstBadOne) {
    const LoadCase cases[] = {
        {"both rows", "name,value\nmusic,on\nbackMusic,off\n", 0, "on", "off"},
        {"crlf rows", "name,value\r\nmusic,off\r\nbackMusic,on\r\n", 0, "off", "on"},
        {"header only", "name,value\n", 0, "<missing>", "<missing>"},
        {"empty file", "", 0, "<missing>", "<missing>"},
        {"first duplicate wins", "h\nmusic,on\nmusic,off\n", 0, "on", "<missing>"},
        {"last row without line end", "h\nmusic,on\nbackMusic,on", 0, "on", "<missing>"},
        {"blank line stops with -1", "h\nmusic,on\n\nbackMusic,on\n", -1, "on", "<missing>"},
        {"one column stops with -1", "h\nmusic\nbackMusic,on\n", -1, "<missing>", "<missing>"},
        {"malformed line stops quietly", "h\nmusic,on\nback\rMusic,on\n", 0, "on", "<missing>"},
        {"extra columns ignored", "h\nmusic,on,ignored\n", 0, "on", "<missing>"},
    };
    for (const LoadCase& c : cases) {
        // Without a new manager, settings from the previous case would remain and win over the new
        // ones, as the first duplicate does.
        SysCfgManager::destroyInstanceForTests();
        EXPECT_EQ(mgr()->loadFromText(c.text), c.result) << c.label;
        EXPECT_EQ(value("music"), c.music) << c.label;
        EXPECT_EQ(value("backMusic"), c.backMusic) << c.label;
    }
}

// The comparison is exact: neither "On" nor " on" with its leading space counts, and an unknown
// name reads as off.
TEST_F(SysCfgManagerTest, OnlyExactOnCountsAsOnAndMissingReadsOff) {
    mgr()->loadFromText("h\nmusic,On\nbackMusic,on\nvibrate, on\n");
    EXPECT_FALSE(mgr()->isCfgOn("music"));
    EXPECT_TRUE(mgr()->isCfgOn("backMusic"));
    EXPECT_FALSE(mgr()->isCfgOn("vibrate"));
    EXPECT_FALSE(mgr()->isCfgOn("nonexistent"));
}

TEST_F(SysCfgManagerTest, SetValueChangesMemoryAndAddsMissingSettings) {
    mgr()->loadFromText("h\nmusic,on\n");
    mgr()->setCfgValue("music", "off");
    mgr()->setCfgValue("backMusic", "on");
    EXPECT_EQ(value("music"), "off");
    EXPECT_TRUE(mgr()->isCfgOn("backMusic"));
}

TEST_F(SysCfgManagerTest, LoadConfigureReadsTheShippedFileAndSurvivesAMissingOne) {
    auto* fu = engine::FileUtils::getInstance();
    fu->setResourceRoot(ZEPHYX_TEST_RESOURCES);
    // With no search paths, the file is looked for directly under the resource root.
    fu->setSearchPaths({});
    EXPECT_EQ(mgr()->loadConfigure(), 0);
    EXPECT_TRUE(mgr()->isCfgOn("music"));
    EXPECT_TRUE(mgr()->isCfgOn("backMusic"));

    SysCfgManager::destroyInstanceForTests();
    testsupport::TempDir empty;
    fu->setResourceRoot(empty.path());
    EXPECT_EQ(mgr()->loadConfigure(), -1);
    EXPECT_EQ(mgr()->getCfgCount(), 0u);
    EXPECT_FALSE(mgr()->isCfgOn("music"));
}

// The log sink is a plain function and can't carry state, so the captured lines live in a
// function-local static that each case must clear.
std::vector<std::string>& errorLines() {
    static std::vector<std::string> lines;
    return lines;
}
void captureErrors(engine::LogLevel level, const char* line) {
    if (level == engine::LogLevel::Error) errorLines().push_back(line);
}

TEST_F(SysCfgManagerTest, EveryUnusableSettingsFileGetsAnErrorLineNamingIt) {
    struct Case {
        const char* label;
        std::string text;   // "<none>": no file at all
        const char* said;   // part of an error line
    } cases[] = {
        {"no file", "<none>", "cannot read conf/syscfg.csv"},
        {"empty file", "", "holds no settings after its header line"},
        {"only the header", "name,value\n", "holds no settings after its header line"},
        {"garbage without a line end", std::string("\x89PNG\x1a\x00\xff", 7), "holds no settings after its header line"},
        {"garbage lines", "name,value\nab\"cd\"ef,x\nmusic,on\n", "line 2 of conf/syscfg.csv is not comma-separated"},
        {"one column", "name,value\nmusic\n", "line 2 of conf/syscfg.csv has fewer than two columns"},
        {"last row without a line end", "name,value\nmusic,on\nbackMusic,on", "line 3 of conf/syscfg.csv has no line end"},
        {"a setting the game reads is missing", "name,value\nmusic,on\n", "no \"backMusic\" setting"},
    };
    auto* fu = engine::FileUtils::getInstance();
    fu->setSearchPaths({});
    engine::setLogSink(&captureErrors);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::TempDir resources;
        if (c.text != "<none>") resources.write("conf/syscfg.csv", c.text);
        fu->setResourceRoot(resources.path());
        SysCfgManager::destroyInstanceForTests();
        errorLines().clear();
        mgr()->loadConfigure();
        bool said = false;
        // One match among the captured lines is enough, as a bad file may cause several.
        for (const std::string& line : errorLines()) said = said || line.find(c.said) != std::string::npos;
        EXPECT_TRUE(said) << (errorLines().empty() ? "no error line at all" : errorLines()[0]);
    }
    // The shipped file is sound: no error line.
    fu->setResourceRoot(ZEPHYX_TEST_RESOURCES);
    SysCfgManager::destroyInstanceForTests();
    errorLines().clear();
    EXPECT_EQ(mgr()->loadConfigure(), 0);
    // The streamed text is evaluated only when the check fails, so errorLines()[0] isn't touched
    // while the list is empty.
    EXPECT_TRUE(errorLines().empty()) << errorLines()[0];
    // The sink is shared by the whole process, so later tests would otherwise go on filling the
    // list.
    engine::setLogSink(nullptr);
}

TEST(SysCfgTest, LoadNeedsTwoColumns) {
    EXPECT_EQ(SysCfg::load({}), nullptr);
    EXPECT_EQ(SysCfg::load({"music"}), nullptr);
    // The caller owns what load() returns, hence the unique_ptr. Columns after the second are
    // ignored.
    std::unique_ptr<SysCfg> cfg(SysCfg::load({"music", "on", "x"}));
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->getName(), "music");
    EXPECT_EQ(cfg->getValue(), "on");
    EXPECT_TRUE(cfg->setValue("off"));
    EXPECT_EQ(cfg->getValue(), "off");
}
}  // namespace

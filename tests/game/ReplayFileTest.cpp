// Replay files: what is written reads back the same, start files stay inside the save
// folder, and damaged files are refused with a reason instead of half played.
#include <gtest/gtest.h>
#include <string>
#include "autoplay/ReplayFile.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace {

// Checks that a replay survives toText and parse, that parse refuses damaged text with a message,
// and that start files pass through a folder unchanged. sample() supplies the common replay: the
// round-trip tests work on their own copy, while the damage test edits its text, so the literals
// there must match what sample() writes. The start file holds a newline, a 0x01 and a 0xff byte,
// so storing it as plain text would not do, and the inputs run in frame order 12, 13, 20, 30.
ReplayFile sample() {
    ReplayFile r;
    r.hasSeed = true;
    r.seed = -42;
    r.width = 768;
    r.height = 1024;
    r.startFiles["zephyx_data.plist"] = std::string("<plist>\n\x01\xff</plist>", 18);
    r.reseeds.push_back({159, 700021});
    r.endFrame = 5400;
    r.hasHash = true;
    r.hash = 0x0123456789abcdefull;
    r.inputs.record({12, "began", engine::Vec2(240.125f, 399.5f), 0});
    r.inputs.record({13, "ended", engine::Vec2(240.125f, 399.5f), 0});
    r.inputs.record({20, "tilt", engine::Vec2(), 0.111111112f});
    r.inputs.record({30, "background", engine::Vec2(), 0});
    return r;
}

TEST(ReplayFile, WrittenTextReadsBackToTheSameReplay) {
    const ReplayFile r = sample();
    ReplayFile back;
    std::string error;
    ASSERT_TRUE(back.parse(r.toText(), &error)) << error;
    // Comparing the texts covers the fields toText writes, such as size and reseeds, without a
    // check for each; a field that toText left out would go unnoticed here.
    EXPECT_EQ(back.toText(), r.toText());
    EXPECT_EQ(back.seed, -42);
    EXPECT_EQ(back.startFiles.at("zephyx_data.plist"), r.startFiles.at("zephyx_data.plist"));
    // Asserted, because the checks below index entries 0 and 2.
    ASSERT_EQ(back.inputs.getInputs().size(), 4u);
    // Floats survive the text exactly: a replay must inject the very values recorded.
    EXPECT_EQ(back.inputs.getInputs()[2].value, 0.111111112f);
    EXPECT_EQ(back.inputs.getInputs()[0].point.x, 240.125f);
}

// A run started at a chosen level replays from that level; other files carry no such line.
TEST(ReplayFile, TheStartLevelIsKeptOnlyWhenOneWasChosen) {
    ReplayFile r = sample();
    EXPECT_EQ(r.toText().find("start-level"), std::string::npos);
    r.startLevel = 4;
    ReplayFile back;
    std::string error;
    ASSERT_TRUE(back.parse(r.toText(), &error)) << error;
    EXPECT_EQ(back.startLevel, 4);
    EXPECT_EQ(back.toText(), r.toText());
}

TEST(ReplayFile, UnseededRecordingStaysUnseeded) {
    ReplayFile r = sample();
    // Only the flag is cleared; seed still holds -42, so the flag alone must decide.
    r.hasSeed = false;
    ReplayFile back;
    std::string error;
    ASSERT_TRUE(back.parse(r.toText(), &error)) << error;
    EXPECT_FALSE(back.hasSeed);
}

TEST(ReplayFile, DamagedFilesAreRefusedWithAReason) {
    // Quiet for the broken inputs, but later tests read log lines: restore on the way out.
    struct QuietLog {
        // This initialiser runs before the constructor body, so it holds the level in force before
        // Silent is set.
        engine::LogLevel before = engine::getLogLevel();
        QuietLog() { engine::setLogLevel(engine::LogLevel::Silent); }
        ~QuietLog() { engine::setLogLevel(before); }
    } quiet;
    const std::string good = sample().toText();
    // Edits a fresh copy of the good text. If the wanted text is absent, find gives npos and
    // replace throws std::out_of_range, so a changed format stops the test instead of leaving a
    // case undamaged.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // Apart from the first, each text is the good one with a single edit. Cutting 3c to 3 leaves
    // 35 hex digits for 18 bytes, and 3 background comes after the input of frame 20.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no header", "12 began 1 2\n"},
        {"no end line", replaced("# end 5400\n", "")},
        {"other version", replaced("# zephyx replay 1", "# zephyx replay 9")},
        {"file outside the folder", replaced("# file zephyx_data.plist", "# file ../zephyx_data.plist")},
        {"odd hex", replaced("# file zephyx_data.plist 3c", "# file zephyx_data.plist 3")},
        {"bad size", replaced("# size 768x1024", "# size 0x1024")},
        {"start level beyond the scenery", replaced("# size 768x1024\n", "# size 768x1024\n# start-level 11\n")},
        {"start level not a number", replaced("# size 768x1024\n", "# size 768x1024\n# start-level x\n")},
        {"reseed back in time", replaced("# reseed 159 700021\n", "# reseed 159 1\n# reseed 100 2\n")},
        {"truncated input line", replaced("20 tilt 0.111111112", "20 tilt")},
        {"inputs out of order", replaced("30 background", "3 background")},
    };
    for (const auto& c : cases) {
        ReplayFile r;
        std::string error;
        EXPECT_FALSE(r.parse(c.text, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(ReplayFile, StartFilesRoundTripThroughTheSaveFolderWithoutLeftovers) {
    testsupport::TempDir from, to;
    from.write("zephyx_data.plist", "save");
    from.write("UserDefault.plist", "prefs");
    from.write("zephyx_data.plist.tmp-AbC123", "half a write");
    ReplayFile r;
    r.takeStartFiles(from.path());
    // Two of the three files are taken; the unfinished temporary one stays behind.
    EXPECT_EQ(r.startFiles.size(), 2u);
    EXPECT_EQ(r.startFiles.count("zephyx_data.plist.tmp-AbC123"), 0u);
    ASSERT_TRUE(r.writeStartFiles(to.path()));
    EXPECT_EQ(to.read("zephyx_data.plist"), "save");
    EXPECT_EQ(to.read("UserDefault.plist"), "prefs");
}

}  // namespace

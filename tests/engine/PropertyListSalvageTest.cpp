// Reading what a damaged document still holds: values that read whole are kept where they
// stand, a value cut off or unreadable is left out and reported, nothing is guessed.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

const std::string kWhole =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "\t<key>items</key>\n\t<dict>\n"
    "\t\t<key>a</key>\n\t\t<dict>\n\t\t\t<key>level</key>\n\t\t\t<string>3</string>\n\t\t</dict>\n"
    "\t\t<key>b</key>\n\t\t<dict>\n\t\t\t<key>level</key>\n\t\t\t<string>12</string>\n\t\t</dict>\n"
    "\t</dict>\n"
    "\t<key>coins</key>\n\t<string>500</string>\n"
    "\t<key>level</key>\n\t<string>1</string>\n"
    "</dict>\n</plist>\n";

// "items.a.level=3 items.b.level=12 coins=500 level=1" for the whole document.
void flattenInto(const Dictionary* d, const std::string& prefix, std::string* out) {
    // One out string passes through the whole recursion, so its emptiness tells whether a space is
    // due even inside a nested dictionary.
    for (const std::string& k : d->allKeys()) {
        // A nested dictionary adds only its prefix, so an empty one leaves no trace: once items.b
        // loses its sole value, the text goes from items.a.level=3 straight to coins=500.
        if (auto* inner = dynamic_cast<const Dictionary*>(d->objectForKey(k))) {
            flattenInto(inner, prefix + k + ".", out);
            continue;
        }
        *out += (out->empty() ? "" : " ") + prefix + k + "=" + d->valueForKey(k)->getString();
    }
}
std::string flatten(const Dictionary* d) {
    std::string out;
    flattenInto(d, "", &out);
    return out;
}

std::string cutAfter(const std::string& marker, size_t extra) {
    const size_t at = kWhole.find(marker);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in a void
    // function.
    EXPECT_NE(at, std::string::npos) << marker;
    return kWhole.substr(0, at + marker.size() + extra);
}

std::string replaced(const std::string& from, const std::string& to) {
    std::string s = kWhole;
    // Only the first match changes. The text must contain from: otherwise find gives npos and
    // replace throws std::out_of_range.
    s.replace(s.find(from), from.size(), to);
    return s;
}

// Two kinds of damage differ in reach. Where the XML itself breaks, values complete before that
// point stay and the rest is lost, so </dixt> after the first item leaves only items.a.level=3.
// Where the XML is sound and one value is bad, just that value goes and reading continues, so
// coins and level survive <integer>twelve</integer>.
TEST(PropertyListSalvageTest, KeepsEveryValueThatStillReadsWhole) {
    setLogLevel(LogLevel::Silent);
    struct Case {
        const char* name;
        std::string text;
        // A text cut at <string>50 must not yield coins=50, since the value may have been longer.
        // A cut after </string> keeps items.b.level=12 though its dictionary never closes.
        const char* kept;      // flattened, "" for nothing
        const char* lossPart;  // part of the first loss reported
    } cases[] = {
        {"missing last line", kWhole.substr(0, kWhole.size() - 9),
         "items.a.level=3 items.b.level=12 coins=500 level=1", "XML error at line"},
        {"cut inside the last value", kWhole.substr(0, kWhole.rfind("<string>1") + 9),
         "items.a.level=3 items.b.level=12 coins=500", "XML error"},
        {"cut inside a number that could be longer", cutAfter("<string>50", 0), "items.a.level=3 items.b.level=12",
         "XML error"},
        {"cut inside the second item", cutAfter("<string>12</string>", 2), "items.a.level=3 items.b.level=12",
         "XML error"},
        {"cut inside the second item's value", kWhole.substr(0, kWhole.find("<string>12") + 9),
         "items.a.level=3", "XML error"},
        {"cut inside a tag", cutAfter("<key>co", 0), "items.a.level=3 items.b.level=12", "XML error"},
        {"broken tag in the middle", replaced("</dict>\n\t\t<key>b</key>", "</dixt>\n\t\t<key>b</key>"),
         "items.a.level=3", "mismatch"},
        {"stray byte in the middle", replaced("<key>coins</key>", "<key>co\xFFins</key>"),
         "items.a.level=3 items.b.level=12", "invalid UTF-8 at line 17"},
        {"unreadable value, sound XML", replaced("<string>12</string>", "<integer>twelve</integer>"),
         "items.a.level=3 coins=500 level=1", "bad <integer>"},
        {"value of an unknown kind", replaced("<string>500</string>", "<date>2020</date>"),
         "items.a.level=3 items.b.level=12 level=1", "<date>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> losses;
        Dictionary* d = PropertyList::salvageDictionary(c.text.data(), c.text.size(), &losses);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(flatten(d), c.kept);
        ASSERT_FALSE(losses.empty());
        EXPECT_NE(losses[0].find(c.lossPart), std::string::npos) << losses[0];
        // Comes after the last use of d, which the test never releases itself.
        AutoreleasePool::getInstance()->drain();
    }
    setLogLevel(LogLevel::Debug);
}

TEST(PropertyListSalvageTest, ASoundDocumentLosesNothingAndNoRootLosesAll) {
    setLogLevel(LogLevel::Silent);
    std::vector<std::string> losses;
    Dictionary* d = PropertyList::salvageDictionary(kWhole.data(), kWhole.size(), &losses);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(losses.empty());
    EXPECT_EQ(flatten(d), "items.a.level=3 items.b.level=12 coins=500 level=1");
    // None of these has a readable <dict> root: the 50-byte cut ends inside the <plist> tag, and
    // the last text is sound XML around an <array>.
    for (const std::string& text : {std::string("garbage"), std::string(""), kWhole.substr(0, 50),
                                   std::string("<plist><array><string>x</string></array></plist>")}) {
        EXPECT_EQ(PropertyList::salvageDictionary(text.data(), text.size(), &losses), nullptr) << text;
        EXPECT_FALSE(losses.empty()) << text;
    }
    AutoreleasePool::getInstance()->drain();
    setLogLevel(LogLevel::Debug);
}

}  // namespace

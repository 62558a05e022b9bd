/*
 * Checks that dictionaries survive the trip to plist text and back, and that bad input or
 * unsupported values fail with a message that says why. The round trip builds a dictionary of
 * mixed values, serializes it, parses the text and compares both sides by key order, by
 * description and by typed value. The failure tests look for a fragment of the error text, so
 * wording such as "expected <key>" or a dotted key path is part of what they hold fixed. The
 * fixture silences the global log for each test and drains the shared autorelease pool afterwards,
 * so objects made in a test stay usable until its end.
 */
#include <gtest/gtest.h>
#include <string>
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

class PropertyListTest : public ::testing::Test {
protected:
    void SetUp() override { setLogLevel(LogLevel::Silent); }
    void TearDown() override {
        setLogLevel(LogLevel::Debug);
        AutoreleasePool::getInstance()->drain();
    }
    static Dictionary* parse(const std::string& text, std::string* error = nullptr) {
        return PropertyList::parseDictionary(text.data(), text.size(), error);
    }
    // The body lands directly under <plist>, so passing two elements makes a document with two
    // roots.
    static std::string wrap(const std::string& body) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
    }
};

// Keys go in out of alphabetical order, zname before a_int, so a writer or reader that sorted them
// would fail the key order check.
Dictionary* sample() {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("Zephyx"), "zname");
    d->setObject(Integer::create(-42), "a_int");
    // 0.1 has no exact binary form, so the text needs enough digits to read back as the very same
    // float.
    d->setObject(Float::create(0.1f), "m_real");
    d->setObject(Bool::create(true), "yes");
    d->setObject(Bool::create(false), "no");
    // The key needs escaping as much as the value does, and the value mixes two-byte and
    // three-byte UTF-8 sequences.
    d->setObject(String::create("caf\xC3\xA9 \xE7\xA6\x8F <&> \"q\" 'a'"), "unicode & <escapes>");
    d->setObject(String::create("  padded \t\n"), "spaces");
    // Whitespace alone is easily taken for layout between tags and dropped.
    d->setObject(String::create(" "), "blank");
    // XML readers turn a literal CR LF into a single LF, so the carriage return survives only if
    // it is written another way, such as a character reference.
    d->setObject(String::create("line1\r\nline2"), "crlf");
    d->setObject(String::create(""), "empty");
    Array* arr = Array::create();
    arr->addObject(Integer::create(1));
    arr->addObject(String::create("two"));
    Dictionary* inner = Dictionary::create();
    inner->setObject(Float::create(2.5f), "x");
    arr->addObject(inner);
    arr->addObject(Array::create());
    d->setObject(arr, "list");
    d->setObject(Dictionary::create(), "nothing");
    return d;
}

TEST_F(PropertyListTest, RoundTripKeepsEveryTypeValueAndKeyOrder) {
    Dictionary* original = sample();
    std::string text = PropertyList::serialize(original);
    std::string error;
    Dictionary* back = parse(text, &error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->allKeys(), original->allKeys());
    // allKeys covers just the top level; the descriptions also compare the values and what is
    // nested in them.
    EXPECT_EQ(PropertyList::describe(back), PropertyList::describe(original));
    // A second trip produces the same text: nothing drifts.
    EXPECT_EQ(PropertyList::serialize(back), text);

    // The cast pins the type as well as the value: a number that came back as a String would cast
    // to null.
    EXPECT_EQ(dynamic_cast<Integer*>(back->objectForKey("a_int"))->getValue(), -42);
    EXPECT_EQ(dynamic_cast<Float*>(back->objectForKey("m_real"))->getValue(), 0.1f);
    EXPECT_TRUE(dynamic_cast<Bool*>(back->objectForKey("yes"))->getValue());
    EXPECT_EQ(back->valueForKey("unicode & <escapes>")->getString(), "caf\xC3\xA9 \xE7\xA6\x8F <&> \"q\" 'a'");
    EXPECT_EQ(back->valueForKey("spaces")->getString(), "  padded \t\n");
    EXPECT_EQ(back->valueForKey("blank")->getString(), " ");
    EXPECT_EQ(back->valueForKey("crlf")->getString(), "line1\r\nline2");
    auto* list = dynamic_cast<Array*>(back->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4u);
    auto* inner = dynamic_cast<Dictionary*>(list->objectAtIndex(2));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->valueForKey("x")->floatValue(), 2.5f);
}

TEST_F(PropertyListTest, ReadsTheUsualAppleHeaderCommentsAndCdata) {
    // The comment and the line breaks between elements must not count as keys or values. CDATA
    // keeps its < unescaped, and <integer> accepts spaces around the 7, unlike a <string>, whose
    // spaces belong to the value.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n  <!-- a comment -->\n  <key>coins</key>\n  <string>120</string>\n"
        "  <key>raw</key><string><![CDATA[a<b]]></string>\n"
        "  <key>n</key><integer> 7 </integer>\n</dict>\n</plist>\n";
    std::string error;
    Dictionary* d = parse(text, &error);
    ASSERT_NE(d, nullptr) << error;
    EXPECT_EQ(d->valueForKey("coins")->intValue(), 120);
    EXPECT_EQ(d->valueForKey("raw")->getString(), "a<b");
    EXPECT_EQ(d->valueForKey("n")->intValue(), 7);
}

TEST_F(PropertyListTest, IntegerKeyedDictionaryWritesDecimalKeys) {
    Dictionary* d = Dictionary::create();
    // 20 goes in before 3 and must come out first, so the keys are not put in numeric order. They
    // come back as strings.
    d->setObject(String::create("b"), 20);
    d->setObject(String::create("a"), 3);
    Dictionary* back = parse(PropertyList::serialize(d));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"20", "3"}));
}

TEST_F(PropertyListTest, MalformedInputIsRejectedWithAReason) {
    // One fault anywhere makes the whole parse return null. The huge integer is one above
    // 9223372036854775807, the largest signed 64-bit value, so it must be reported and not wrapped
    // or clamped. The nested case expects the path to the bad value, its keys joined by dots: n
    // inside outer gives outer.n.
    struct Case { const char* name; std::string text; const char* reason; } cases[] = {
        {"empty", "", "empty"},
        {"not xml", "hello", "XML error"},
        {"truncated", wrap("<dict><key>a</key><string>x</str"), "XML error"},
        {"unclosed", "<plist><dict><key>a</key>", "XML error"},
        {"root is array", wrap("<array/>"), "not a <dict>"},
        {"two roots", wrap("<dict/><dict/>"), "exactly one"},
        {"key without value", wrap("<dict><key>lonely</key></dict>"), "lonely"},
        {"value without key", wrap("<dict><string>x</string></dict>"), "expected <key>"},
        {"bad integer", wrap("<dict><key>n</key><integer>12abc</integer></dict>"), "bad <integer>"},
        {"empty integer", wrap("<dict><key>n</key><integer/></dict>"), "bad <integer>"},
        {"huge integer", wrap("<dict><key>n</key><integer>9223372036854775808</integer></dict>"), "out of range"},
        {"bad real", wrap("<dict><key>r</key><real>1.5.2</real></dict>"), "bad <real>"},
        {"unknown element", wrap("<dict><key>d</key><date>2020</date></dict>"), "<date>"},
        {"text in dict", wrap("<dict>stray<key>a</key><true/></dict>"), "unexpected text"},
        {"true with content", wrap("<dict><key>a</key><true>1</true></dict>"), "must be empty"},
        {"nested error names key", wrap("<dict><key>outer</key><dict><key>n</key><integer>x</integer></dict></dict>"),
         "at 'outer.n'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(parse(c.text, &error), nullptr) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(PropertyListTest, VeryDeepNestingFailsInsteadOfOverflowing) {
    std::string body = "<dict><key>k</key>";
    // The tags balance, so the XML is well formed and depth alone is the reason to refuse it.
    // Reading by recursion without a limit could exhaust the stack here.
    for (int i = 0; i < 5000; ++i) body += "<array>";
    for (int i = 0; i < 5000; ++i) body += "</array>";
    body += "</dict>";
    std::string error;
    EXPECT_EQ(parse(wrap(body), &error), nullptr);
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;
}

TEST_F(PropertyListTest, ValuesAPlistCannotHoldFailTheWrite) {
    struct Opaque : Ref {};
    Dictionary* d = Dictionary::create();
    Dictionary* inner = Dictionary::create();
    auto* o = new Opaque();
    inner->setObject(o, "node");
    // Gives up the reference that came with new, which leaves the dictionary as the owner.
    o->release();
    d->setObject(inner, "outer");
    std::string out, error;
    EXPECT_FALSE(PropertyList::serialize(d, &out, &error));
    EXPECT_NE(error.find("outer.node"), std::string::npos) << error;
}

TEST_F(PropertyListTest, DescribeShowsNestedValues) {
    std::string text = PropertyList::describe(sample());
    EXPECT_NE(text.find("\"a_int\" = -42"), std::string::npos) << text;
    // x sits in a dictionary inside the array under list, so finding it shows that describe
    // descends through both kinds of container.
    EXPECT_NE(text.find("\"x\" = 2.5"), std::string::npos) << text;
}

}  // namespace

// The XML property-list format at its edges: whitespace in mixed content, encodings,
// characters XML excludes, 64-bit integers, entities. One minimal document per case.
#include <gtest/gtest.h>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"
#include "engine/base/XmlText.h"

using namespace engine;

namespace {

// Feeds small hand-made documents to the property-list reader and checks either the entry that
// comes out or the error text. Accepted documents are also written back and read a second time, so
// reader and writer are tested against each other. Most tests walk a table of cases, with the case
// name traced into failures. The fixture silences the global log level before each test and
// afterwards sets it to Debug and drains the pool that the raw object pointers rely on.
class PropertyListFormatTest : public ::testing::Test {
protected:
    void SetUp() override { setLogLevel(LogLevel::Silent); }
    void TearDown() override {
        setLogLevel(LogLevel::Debug);
        AutoreleasePool::getInstance()->drain();
    }
    // The length is passed along with the data, so the zero bytes in UTF-16 text do not end the
    // document early.
    static Dictionary* parse(const std::string& text, std::string* error = nullptr) {
        return PropertyList::parseDictionary(text.data(), text.size(), error);
    }
    static std::string doc(const std::string& dictBody, const std::string& decl = "<?xml version=\"1.0\"?>") {
        return decl + "\n<plist version=\"1.0\">\n<dict>" + dictBody + "</dict>\n</plist>\n";
    }
    // The only key of a one-entry dictionary and its value as text.
    static void onlyEntry(Dictionary* d, std::string* key, std::string* value) {
        // A failed ASSERT leaves only this helper, not the calling test. The outputs then stay
        // empty and the caller's own comparisons fail too. ASSERT also needs a void function,
        // hence the output pointers.
        ASSERT_EQ(d->count(), 1u);
        *key = d->allKeys()[0];
        *value = d->valueForKey(*key)->getString();
    }
    // Looks at characters only, not at whether tags match; reading the text again covers that.
    static bool isWellFormedXmlText(const std::string& s) {
        return XmlText::findBadCharacter(s.data(), s.size()) == XmlText::kNone;
    }
};

// Expected keys and values are UTF-8 whatever the document's encoding: the ISO-8859-1 byte E9 must
// come out as C3 A9. Integers are compared through their text form, so one table serves strings
// and numbers.
TEST_F(PropertyListFormatTest, DocumentsThatReadAndWhatTheyHold) {
    struct Case {
        const char* name;
        std::string text;
        std::string key, value;
    } cases[] = {
        {"space before CDATA", doc("<key>s</key><string> <![CDATA[x]]></string>"), "s", " x"},
        {"space after CDATA", doc("<key>s</key><string><![CDATA[x]]>\t</string>"), "s", "x\t"},
        {"spaces round a comment in a key", doc("<key> <!--c--> </key><string>v</string>"), "  ", "v"},
        {"comment splits a string", doc("<key>s</key><string>a <!--c-->b</string>"), "s", "a b"},
        {"blank between elements skipped", doc("\n\t<key>k</key>\n\t<string>v</string>\n"), "k", "v"},
        {"only blank string", doc("<key>k</key><string>  </string>"), "k", "  "},
        {"ISO-8859-1 declared", doc("<key>caf\xE9</key><string>\xA9\xFF</string>",
                                    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"),
         "caf\xC3\xA9", "\xC2\xA9\xC3\xBF"},
        {"UTF-8 declared in lower case", doc("<key>k</key><string>\xE7\xA6\x8F</string>",
                                             "<?xml version='1.0' encoding='utf-8'?>"), "k", "\xE7\xA6\x8F"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + doc("<key>k</key><string>v</string>"), "k", "v"},
        {"reference to the last plane", doc("<key>k</key><string>&#x10FFFD;</string>"), "k", "\xF4\x8F\xBF\xBD"},
        {"allowed noncharacter U+FDD0", doc("<key>k</key><string>&#xFDD0;</string>"), "k", "\xEF\xB7\x90"},
        {"integer past 32 bits", doc("<key>n</key><integer>2147483648</integer>"), "n", "2147483648"},
        {"largest 64-bit integer", doc("<key>n</key><integer>9223372036854775807</integer>"), "n",
         "9223372036854775807"},
        {"smallest 64-bit integer", doc("<key>n</key><integer>-9223372036854775808</integer>"), "n",
         "-9223372036854775808"},
        {"hexadecimal integer", doc("<key>n</key><integer>0x7fffffffffffffff</integer>"), "n", "9223372036854775807"},
        {"unknown entity stays literal", doc("<key>k</key><string>&unknown; &amp;</string>"), "k", "&unknown; &"},
        {"external entity never read",
         "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
         "<plist version=\"1.0\"><dict><key>k</key><string>&ext;</string></dict></plist>",
         "k", "&ext;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error, key, value;
        Dictionary* d = parse(c.text, &error);
        // ASSERT ends the whole test, so the cases after a refused document do not run; d is used
        // right below and must not be null.
        ASSERT_NE(d, nullptr) << error;
        onlyEntry(d, &key, &value);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(value, c.value);
        // Written back, it is UTF-8 under a UTF-8 header and reads to the same entry.
        const std::string out = PropertyList::serialize(d);
        EXPECT_NE(out.find("encoding=\"UTF-8\""), std::string::npos);
        EXPECT_TRUE(isWellFormedXmlText(out));
        Dictionary* again = parse(out, &error);
        ASSERT_NE(again, nullptr) << error;
        std::string key2, value2;
        onlyEntry(again, &key2, &value2);
        // Compared with the table and not with the first reading, so the second pass is held to
        // the same fixed answer.
        EXPECT_EQ(key2, c.key);
        EXPECT_EQ(value2, c.value);
    }
}

// A refusal means a null dictionary together with an error text that says why. The bad characters
// come both raw and as numeric references, since a reference such as &#xD800; is plain ASCII and
// passes a check of the bytes alone.
TEST_F(PropertyListFormatTest, DocumentsAConformingReaderRefusesAreRefusedWithTheLine) {
    struct Case {
        const char* name;
        std::string text;
        // Searched for as a part of the error text, so the wording around it may change but its
        // letter case may not: the encoding name is expected in lower case.
        const char* reason;
        bool namesLine = true;
    } cases[] = {
        {"reference to a surrogate", doc("\n<key>k</key><string>&#xD800;</string>"), "U+D800"},
        {"reference beyond U+10FFFF", doc("\n<key>k</key><string>&#x110000;</string>"), "beyond U+10FFFF"},
        {"reference to U+FFFF", doc("\n<key>k</key><string>&#xFFFF;</string>"), "U+FFFF"},
        {"reference to U+FFFE in a key", doc("\n<key>&#xFFFE;</key><string>v</string>"), "U+FFFE"},
        {"raw byte that is not UTF-8", doc("\n<key>k</key><string>\xFF</string>"), "invalid UTF-8"},
        {"overlong UTF-8", doc("\n<key>k</key><string>\xC0\xAF</string>"), "invalid UTF-8"},
        {"UTF-8 of a surrogate", doc("\n<key>k</key><string>\xED\xA0\x80</string>"), "U+D800"},
        {"truncated UTF-8", doc("\n<key>k</key><string>\xE7\xA6</string>"), "invalid UTF-8"},
        {"unsupported encoding", doc("<key>k</key><string>v</string>", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"),
         "unsupported encoding 'shift_jis'", false},
        {"UTF-16 declared without a mark", doc("<key>k</key>", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"),
         "UTF-16", false},
        {"integer past 64 bits", doc("\n<key>n</key><integer>-9223372036854775809</integer>"), "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(parse(c.text, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        if (c.namesLine) {
            EXPECT_NE(error.find("line 4"), std::string::npos) << error;
        }
    }
}

TEST_F(PropertyListFormatTest, UTF16WithAByteOrderMarkReads) {
    // Little-endian units by hand: ASCII markup around the string's own units.
    auto utf16le = [](const std::vector<uint32_t>& units) {
        // The byte-order mark FF FE announces low byte first, the order in which unit() appends.
        std::string le = "\xFF\xFE";
        // Takes one 16-bit unit, not a code point: 0x798F becomes the bytes 8F 79. Characters
        // above U+FFFF must be passed as two surrogates.
        auto unit = [&le](uint32_t u) {
            le += static_cast<char>(u & 0xFF);
            le += static_cast<char>(u >> 8);
        };
        for (char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><plist><dict><key>k</key><string>"))
            unit(static_cast<unsigned char>(c));
        for (uint32_t u : units) unit(u);
        for (char c : std::string("</string></dict></plist>")) unit(static_cast<unsigned char>(c));
        return le;
    };
    std::string error;
    // For U+1F600, subtracting 0x10000 leaves 0xF600. Its upper ten bits, 0x3D, give D83D and its
    // lower ten, 0x200, give DE00.
    const std::string good = utf16le({0x798F, 0xD83D, 0xDE00});   // U+798F, U+1F600 as a pair
    Dictionary* d = parse(good, &error);
    ASSERT_NE(d, nullptr) << error;
    // The surrogate pair must be joined into one four-byte UTF-8 sequence, not encoded as two
    // three-byte ones.
    EXPECT_EQ(d->valueForKey("k")->getString(), "\xE7\xA6\x8F\xF0\x9F\x98\x80");
    // A high surrogate must be followed by a low one; here the letter A follows.
    const std::string unpaired = utf16le({0xD83D, 0x41});
    EXPECT_EQ(parse(unpaired, &error), nullptr);
    EXPECT_NE(error.find("unpaired surrogate"), std::string::npos) << error;
}

// Bytes that are not UTF-8 and characters XML excludes become U+FFFD (EF BF BD), while forbidden
// control characters are dropped. An overlong C0 AF gives two replacements and a cut E7 A6 also
// two, but the complete sequence of a surrogate, ED A0 80, gives one. A carriage return must
// survive although XML readers turn a raw CR LF into LF.
TEST_F(PropertyListFormatTest, TheWriterNeverWritesWhatXmlCannotCarry) {
    struct Case {
        const char* name;
        std::string value;
        std::string readBack;
    } cases[] = {
        {"stray byte", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD"},
        {"U+FFFF", "x\xEF\xBF\xBF", "x\xEF\xBF\xBD"},
        {"cut sequence at the end", "ok\xE7\xA6", "ok\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"control characters", std::string("t\x01\x1F\t\n", 5), "t\t\n"},
        {"carriage return kept", "a\r\nb", "a\r\nb"},
        {"markup characters", "<&>]]>", "<&>]]>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(c.value), "v");
        // Added second, so that the repaired key is found at index 1 below. No case has the value
        // "v", which would clash with the first key.
        d->setObject(String::create("k"), c.value);   // keys go through the same rule
        const std::string out = PropertyList::serialize(d);
        EXPECT_TRUE(isWellFormedXmlText(out)) << out;
        std::string error;
        Dictionary* back = parse(out, &error);
        ASSERT_NE(back, nullptr) << error;
        EXPECT_EQ(back->valueForKey("v")->getString(), c.readBack);
        EXPECT_EQ(back->allKeys()[1], c.readBack);
    }
}

// The value 2147483648 is one more than a 32-bit int can hold, so it must be kept in full but
// refused by intValue.
TEST_F(PropertyListFormatTest, SixtyFourBitIntegersKeepTheirValueAndRefuseToNarrow) {
    std::string error;
    Dictionary* d = parse(doc("<key>big</key><integer>2147483648</integer><key>small</key><integer>-7</integer>"),
                          &error);
    ASSERT_NE(d, nullptr) << error;
    // The cast also checks the kind: both numbers must arrive as Integer objects, whatever their
    // size.
    auto* big = dynamic_cast<Integer*>(d->objectForKey("big"));
    auto* small = dynamic_cast<Integer*>(d->objectForKey("small"));
    ASSERT_TRUE(big && small);
    EXPECT_EQ(big->getValue(), INT64_C(2147483648));
    // A starting value that neither number has, so a write during the refused call would show.
    int narrow = 99;
    EXPECT_FALSE(big->intValue(&narrow));
    EXPECT_EQ(narrow, 99) << "a refused narrowing leaves the target alone";
    EXPECT_TRUE(small->intValue(&narrow));
    EXPECT_EQ(narrow, -7);
    EXPECT_NE(PropertyList::serialize(d).find("<integer>2147483648</integer>"), std::string::npos);
}

}  // namespace

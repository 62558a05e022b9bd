/*
 * Checks what CsvParser::readLine returns, stores and moves past, on texts held in memory. A
 * positive result is the number of raw bytes used, line end included; 0 means that no terminated
 * line is left, and -1 that the line is refused. One table feeds single lines through quoting,
 * line-end and length cases, and another checks the status that the constructor leaves and that
 * readLine then repeats. The remaining tests cover a retry after a failure, several lines in a
 * row, and a buffer handed over to the parser.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>
#include "config/CsvParser.h"

namespace {
using Fields = std::vector<std::string>;

struct LineCase {
    const char* label;
    std::string text;   // parsed with no header skip
    int result;         // of the first readLine
    Fields fields;      // expected when result > 0
};

// n must not be negative: the cast would turn it into a huge length.
std::string repeat(char c, int n) { return std::string(static_cast<size_t>(n), c); }

class CsvParserLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvParserLineTest, ReadsFirstLine) {
    const LineCase& c = GetParam();
    CsvParser parser(c.text.data(), static_cast<int32_t>(c.text.size()), false, 0);
    Fields fields;
    EXPECT_EQ(parser.readLine(fields), c.result);
    if (c.result > 0) {
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(parser.getOffset(), c.result);
    } else {
        EXPECT_EQ(parser.getOffset(), 0) << "a failed read must not move the position";
    }
}

// Results count raw bytes, fields hold the decoded text: a,"x,y",z and its line end are 10 bytes,
// though the quotes are dropped from the field. The length limit applies to the decoded field, so
// 1022 characters pass quoted or not (1022 + 2 quotes + 1 line end = 1025), and 1023 are refused.
const LineCase kLineCases[] = {
    {"plain", "music,on\n", 9, {"music", "on"}},
    {"crlf", "music,on\r\n", 10, {"music", "on"}},
    {"quoted comma", "a,\"x,y\",z\n", 10, {"a", "x,y", "z"}},
    {"doubled quote", "\"say \"\"hi\"\"\",b\n", 15, {"say \"hi\"", "b"}},
    {"quoted line end", "\"a\nb\",c\n", 8, {"a\nb", "c"}},
    {"bytes after closing quote", "\"ab\"cd,e\n", 9, {"abcd", "e"}},
    {"empty quoted", "\"\",x\n", 5, {"", "x"}},
    {"trailing comma", "a,\n", 3, {"a", ""}},
    {"only comma", ",\n", 2, {"", ""}},
    {"empty fields", "a,,b\n", 5, {"a", "", "b"}},
    {"empty line", "\n", 1, {}},
    {"extra columns", "n,v,w,x\n", 8, {"n", "v", "w", "x"}},
    {"field at limit", repeat('a', 1022) + "\n", 1023, {repeat('a', 1022)}},
    {"quoted field at limit", "\"" + repeat('q', 1022) + "\"\n", 1025, {repeat('q', 1022)}},
    {"field over limit", repeat('a', 1023) + "\n", -1, {}},
    {"quoted field over limit", "\"" + repeat('q', 1023) + "\"\n", -1, {}},
    {"far over limit", repeat('z', 5000) + ",b\n", -1, {}},
    {"quote inside field", "ab\"c\",d\n", -1, {}},
    {"lone carriage return", "a\rb\n", -1, {}},
    {"carriage return at end", "a,b\r", -1, {}},
    {"no final line end", "music,on", 0, {}},
    {"unclosed quote", "\"abc\n", 0, {}},
};
INSTANTIATE_TEST_SUITE_P(Lines, CsvParserLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) {
                             std::string n = info.param.label;
                             // Test names may hold only letters, digits and underscores. The cast
                             // is needed because isalnum is undefined for negative char values.
                             for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(CsvParserTest, MalformedLineFailsAgainOnRetry) {
    const std::string text = "a\rb\nc,d\n";
    CsvParser parser(text.data(), static_cast<int32_t>(text.size()), false, 0);
    Fields fields;
    EXPECT_EQ(parser.readLine(fields), -1);
    // The position is still 0, so the same line is met again and "c,d" is not reached. A reading
    // loop has to stop on -1.
    EXPECT_EQ(parser.readLine(fields), -1);
}

TEST(CsvParserTest, ReadsLinesInTurnAndNeverTheUnterminatedLast) {
    const std::string text = "h1,h2\r\na,1\nb,2\r\nc,3";
    CsvParser parser(text.data(), static_cast<int32_t>(text.size()), false, 1);
    ASSERT_EQ(parser.getStatus(), 0);
    Fields fields;
    // The skipped header's 7 bytes are not part of this count: "a,1" and its line end make 4.
    EXPECT_EQ(parser.readLine(fields), 4);
    EXPECT_EQ(fields, (Fields{"a", "1"}));
    EXPECT_EQ(parser.readLine(fields), 5);
    EXPECT_EQ(fields, (Fields{"b", "2"}));
    EXPECT_EQ(parser.readLine(fields), 0);
    // The 3 bytes of "c,3" are still unread, so a loop waiting for isEnd() alone would not finish
    // here; it must stop on 0.
    EXPECT_FALSE(parser.isEnd());
}

struct StatusCase {
    const char* label;
    const char* text;   // nullptr: no buffer
    int size;
    int skip;
    int status;
};

TEST(CsvParserTest, StatusAfterConstruction) {
    const StatusCase cases[] = {
        {"no buffer", nullptr, 10, 1, -1},
        {"empty", "", 0, 1, -1},
        {"negative size", "a,b\n", -3, 0, -1},
        {"header only", "name,value\n", 11, 1, -1},
        {"header without line end", "name,value", 10, 1, -1},
        {"header and a row", "name,value\nm,on\n", 16, 1, 0},
        {"no skip", "m,on\n", 5, 0, 0},
    };
    for (const StatusCase& c : cases) {
        CsvParser parser(c.text, c.size, false, c.skip);
        EXPECT_EQ(parser.getStatus(), c.status) << c.label;
        // Filled beforehand so that a write to the output by a failing read would show.
        Fields fields{"untouched"};
        if (c.status != 0) {
            EXPECT_EQ(parser.readLine(fields), c.status) << c.label;
            EXPECT_EQ(fields, Fields{"untouched"}) << c.label;
        }
    }
}

TEST(CsvParserTest, OwnedBufferIsReleased) {
    // Run under the sanitizers: a leak or a double free shows up there.
    char* owned = new char[6];
    // The sixth byte stays unset: the parser has to go by the size 5 and not look for a
    // terminating zero.
    std::memcpy(owned, "a,b\nc", 5);
    CsvParser parser(owned, 5, true, 0);
    Fields fields;
    EXPECT_EQ(parser.readLine(fields), 4);
}
}  // namespace

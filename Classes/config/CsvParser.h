#pragma once
// Reads comma-separated text held in memory, one line at a time.
// A field is at most kMaxFieldLength bytes; quoted sections may hold commas and line ends.
// A last line without a line end is never delivered.
#include <cstdint>
#include <string>
#include <vector>

class CsvParser {
public:
    static constexpr int kMaxFieldLength = 1022;
    static constexpr int kFieldBufferSize = 1024;

    // Skips `skipLines` lines (the header) at once; status() is -1 when there is no data
    // or nothing is left after them.
    CsvParser(const char* buffer, int32_t size, bool ownsBuffer, int skipLines);
    ~CsvParser();
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    bool isEnd() const;
    void skip(int n);
    // Bytes consumed (line end included), 0 when no complete line is left, -1 when the
    // line is malformed (the position stays, so a retry fails again), or the status when
    // the parser is unusable.
    int readLine(std::vector<std::string>& fields);

    int32_t getStatus() const { return status_; }
    int32_t getOffset() const { return offset_; }

private:
    const char* buffer_;
    int32_t size_;
    bool ownsBuffer_;
    int32_t offset_;
    int32_t status_;
};

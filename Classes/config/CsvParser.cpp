#include "config/CsvParser.h"

CsvParser::CsvParser(const char* buffer, int32_t size, bool ownsBuffer, int skipLines)
    : buffer_(buffer), size_(size), ownsBuffer_(ownsBuffer), offset_(0), status_(-1) {
    if (buffer_ == nullptr || size_ <= 0) return;
    skip(skipLines);
    status_ = isEnd() ? -1 : 0;
}

CsvParser::~CsvParser() {
    if (ownsBuffer_) delete[] buffer_;
}

bool CsvParser::isEnd() const { return offset_ >= size_; }

void CsvParser::skip(int n) {
    int passed = 0;
    while (passed < n && !isEnd()) {
        if (buffer_[offset_] == '\n') ++passed;
        ++offset_;
    }
}

namespace {
// The field being collected; refuses to grow past the limit so it never overruns.
struct FieldBuffer {
    char bytes[CsvParser::kFieldBufferSize];
    int length = 0;
    bool append(char c) {
        if (length >= CsvParser::kMaxFieldLength) return false;
        bytes[length++] = c;
        return true;
    }
    std::string take() {
        std::string s(bytes, static_cast<size_t>(length));
        length = 0;
        return s;
    }
};
}  // namespace

int CsvParser::readLine(std::vector<std::string>& fields) {
    if (status_ != 0) return status_;
    fields.clear();
    FieldBuffer field;
    int32_t pos = offset_;
    while (pos < size_) {
        const char c = buffer_[pos];
        if (c == ',') {
            fields.push_back(field.take());
            ++pos;
        } else if (c == '"') {
            if (field.length > 0) return -1;
            ++pos;
            // Quoted section: copied as is up to a lone quote; a doubled quote is one quote.
            while (pos < size_) {
                if (buffer_[pos] == '"') {
                    if (pos + 1 < size_ && buffer_[pos + 1] == '"') {
                        if (!field.append('"')) return -1;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                if (!field.append(buffer_[pos])) return -1;
                ++pos;
            }
        } else if (c == '\r') {
            if (pos + 1 >= size_ || buffer_[pos + 1] != '\n') return -1;
            ++pos;   // the line feed that follows ends the line
        } else if (c == '\n') {
            if (!fields.empty() || field.length > 0) fields.push_back(field.take());
            const int consumed = pos + 1 - offset_;
            offset_ = pos + 1;
            return consumed;
        } else {
            if (!field.append(c)) return -1;
            ++pos;
        }
    }
    return 0;   // no line end before the end of the data
}

/*
 * Converts documents to UTF-8, finds the first sequence XML will not take, and escapes text for
 * output. toUtf8() goes by the byte-order mark first and reads the declaration only when there is
 * no mark. Its UTF-8 branches copy the bytes unchecked, so findBadCharacter() has to run on the
 * result before it can be relied on. That scan and appendEscaped() share decode() and
 * isExcluded(), so reading and writing agree on which multi-byte sequences are acceptable.
 */
#include "engine/base/XmlText.h"
#include <cctype>
#include <cstring>

namespace engine {
namespace XmlText {

namespace {

// Length of the well-formed UTF-8 sequence at s (1 to 4) with its code point, or 0.
size_t decode(const unsigned char* s, size_t n, uint32_t* cp) {
    // Read without a length check: n must be at least 1, which both callers ensure by looping
    // while i < n.
    const unsigned char b = s[0];
    if (b < 0x80) return *cp = b, 1;
    size_t len;
    // Smallest code point that needs this length. The bytes C0 AF yield 0x2F, below 0x80, and are
    // refused as overlong.
    uint32_t min;
    if ((b & 0xE0) == 0xC0) len = 2, min = 0x80, *cp = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) len = 3, min = 0x800, *cp = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) len = 4, min = 0x10000, *cp = b & 0x07;
    else return 0;
    if (len > n) return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        *cp = (*cp << 6) | (s[i] & 0x3F);
    }
    if (*cp < min || *cp > 0x10FFFF) return 0;   // overlong, or beyond Unicode
    return len;
}

// decode() lets these through because their bit pattern is well formed, so its callers must make
// this test as well.
bool isExcluded(uint32_t cp) { return (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF; }

// Expects cp to be at most 0x10FFFF. U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(uint32_t cp, std::string* out) {
    if (cp < 0x80) {
        *out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out += static_cast<char>(0xC0 | (cp >> 6));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out += static_cast<char>(0xE0 | (cp >> 12));
        *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (cp >> 18));
        *out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The encoding named by an XML declaration at the very start, lower-cased; "" when none.
std::string declaredEncoding(const char* data, size_t size) {
    const size_t limit = size < 512 ? size : 512;
    const std::string head(data, limit);
    if (head.compare(0, 5, "<?xml") != 0) return "";
    const size_t end = head.find("?>");
    const size_t at = head.find("encoding");
    // A match after the closing mark belongs to the document's content, not to the declaration.
    if (at == std::string::npos || (end != std::string::npos && at > end)) return "";
    size_t q = head.find_first_of("\"'", at);
    if (q == std::string::npos) return "";
    // The value ends at the same kind of quote that opened it.
    const size_t close = head.find(head[q], q + 1);
    if (close == std::string::npos) return "";
    std::string name = head.substr(q + 1, close - q - 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool fromUtf16(const unsigned char* p, size_t n, bool bigEndian, std::string* out, std::string* error) {
    if (n % 2 != 0) return *error = "UTF-16 document with an odd number of bytes", false;
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (uint32_t(p[i]) << 8) | p[i + 1] : (uint32_t(p[i + 1]) << 8) | p[i];
    };
    for (size_t i = 0; i < n; i += 2) {
        uint32_t cp = unit(i);
        // i + 3 < n makes sure both bytes of the second unit exist; a high surrogate at the very
        // end falls through to the unpaired test below.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < n) {
            const uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // A joined pair is at least 0x10000 by now, so only a lone half can match.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            return *error = "UTF-16 document with an unpaired surrogate at byte " + std::to_string(i), false;
        appendUtf8(cp, out);
    }
    return true;
}

}  // namespace

bool toUtf8(const char* data, size_t size, std::string* out, std::string* error) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    out->clear();
    // Must come before the UTF-16 test: the little-endian UTF-32 mark FF FE 00 00 begins with the
    // UTF-16 mark FF FE.
    if (size >= 4 && ((p[0] == 0 && p[1] == 0 && p[2] == 0xFE && p[3] == 0xFF) ||
                      (p[0] == 0xFF && p[1] == 0xFE && p[2] == 0 && p[3] == 0)))
        return *error = "UTF-32 documents are not read", false;
    if (size >= 2 && ((p[0] == 0xFE && p[1] == 0xFF) || (p[0] == 0xFF && p[1] == 0xFE)))
        return fromUtf16(p + 2, size - 2, p[0] == 0xFE, out, error);
    // The mark overrules any declared encoding and is dropped, so later offsets count from the
    // byte after it.
    if (size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        out->assign(data + 3, size - 3);
        return true;
    }
    const std::string enc = declaredEncoding(data, size);
    if (enc.empty() || enc == "utf-8" || enc == "utf8") {
        out->assign(data, size);
        return true;
    }
    if (enc == "us-ascii" || enc == "ascii") {
        for (size_t i = 0; i < size; ++i)
            if (p[i] >= 0x80)
                return *error = "byte at line " + std::to_string(lineOf(data, size, i)) + " is not US-ASCII", false;
        out->assign(data, size);
        return true;
    }
    if (enc == "iso-8859-1" || enc == "iso8859-1" || enc == "iso_8859-1" || enc == "latin1" ||
        enc == "latin-1" || enc == "l1") {
        out->reserve(size + size / 8);
        // ISO-8859-1 byte values are the code points themselves: E9 becomes C3 A9. Bytes from 0x80
        // up grow to two, hence the spare room reserved above.
        for (size_t i = 0; i < size; ++i) appendUtf8(p[i], out);
        return true;
    }
    // The declaration was legible one byte per character, which real UTF-16 would not allow.
    if (enc == "utf-16" || enc == "utf16")
        return *error = "declares UTF-16 but is not (no byte-order mark)", false;
    return *error = "unsupported encoding '" + enc + "' (UTF-8, UTF-16, US-ASCII and ISO-8859-1 are read)", false;
}

size_t findBadCharacter(const char* s, size_t n, uint32_t* codePoint) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    for (size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        uint32_t cp = 0;
        const size_t len = decode(p + i, n - i, &cp);
        if (len == 0 || isExcluded(cp)) {
            if (codePoint) *codePoint = len == 0 ? 0 : cp;
            return i;
        }
        i += len;
    }
    return kNone;
}

void appendEscaped(const std::string& s, std::string* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            switch (c) {
                case '&': *out += "&amp;"; break;
                case '<': *out += "&lt;"; break;
                // XML forbids a bare > in text only after ]], and escaping every one saves looking
                // for that sequence.
                case '>': *out += "&gt;"; break;
                case '\r': *out += "&#13;"; break;
                default:
                    // Not representable in XML 1.0; dropped rather than writing an unreadable file.
                    if (c >= 0x20 || c == '\t' || c == '\n') *out += static_cast<char>(c);
            }
            continue;
        }
        uint32_t cp = 0;
        const size_t len = decode(p + i, n - i, &cp);
        if (len == 0 || isExcluded(cp)) {
            *out += "\xEF\xBF\xBD";   // U+FFFD in place of what XML cannot carry
            // Malformed input advances by a single byte so that decoding can resume at the next
            // one: a truncated E2 82 gives two replacements. An excluded character is well formed,
            // so it is skipped whole and gives one.
            i += len == 0 ? 1 : len;
            continue;
        }
        out->append(s, i, len);
        i += len;
    }
}

size_t lineOf(const char* data, size_t size, size_t offset) {
    size_t line = 1;
    // An offset past the end, kNone included, counts the whole text. A newline exactly at the
    // offset still belongs to the line it ends.
    const size_t end = offset < size ? offset : size;
    for (size_t i = 0; i < end; ++i)
        if (data[i] == '\n') ++line;
    return line;
}

}  // namespace XmlText
}  // namespace engine

#pragma once
// Character-level rules of XML 1.0 for the property-list reader and writer: documents come
// in as UTF-8 whatever encoding they declare, only characters XML allows are accepted, and
// nothing the writer produces can be refused by a conforming reader.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
namespace XmlText {

constexpr size_t kNone = static_cast<size_t>(-1);

// The document's bytes as UTF-8, decoded from what its byte-order mark or its declaration
// names (UTF-8, US-ASCII, ISO-8859-1, UTF-16 with a mark). False and *error for any other
// encoding or bytes that are not of the declared one.
bool toUtf8(const char* data, size_t size, std::string* out, std::string* error);

// Offset of the first sequence that is not well-formed UTF-8 (overlong, truncated, beyond
// U+10FFFF) or that encodes a character XML excludes (surrogates, U+FFFE, U+FFFF); kNone
// when there is none. *codePoint gets the excluded character, or 0 for malformed bytes.
// Control characters are left to the caller.
size_t findBadCharacter(const char* s, size_t n, uint32_t* codePoint = nullptr);

// Appends s as element text: &, < and > escaped, CR as a reference (a raw CR would read
// back as LF), control characters XML cannot carry dropped, and any sequence that is not
// UTF-8 or not an XML character replaced by U+FFFD.
void appendEscaped(const std::string& s, std::string* out);

// 1-based line of a byte offset.
size_t lineOf(const char* data, size_t size, size_t offset);

}  // namespace XmlText
}  // namespace engine

#pragma once
// The numbered file of the kill test: a header, a body derived from the number, a trailer.
// Any torn, truncated or mixed file fails parsePayload().
#include <cstdio>
#include <string>

namespace savekill {

constexpr const char* kFileName = "kill_payload.bin";
constexpr size_t kBodySize = 256 * 1024;

inline std::string makePayload(long gen) {
    char head[64];
    std::snprintf(head, sizeof head, "gen %ld\n", gen);
    std::string out = head;
    out.reserve(kBodySize + 64);
    for (size_t i = 0; i < kBodySize; ++i) out += static_cast<char>('a' + (gen * 7 + i) % 26);
    std::snprintf(head, sizeof head, "\nend %ld\n", gen);
    return out + head;
}

// True and *gen when text is exactly the payload of some number.
inline bool parsePayload(const std::string& text, long* gen) {
    long g = 0;
    if (std::sscanf(text.c_str(), "gen %ld", &g) != 1 || g < 0) return false;
    if (text != makePayload(g)) return false;
    *gen = g;
    return true;
}

}  // namespace savekill

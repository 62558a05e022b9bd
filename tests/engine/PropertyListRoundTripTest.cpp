// Generated documents (random nesting, Unicode text, numbers at the 64-bit limits) written
// and read again: every value comes back the same, and a second write gives the same text.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"
#include "engine/base/XmlText.h"

using namespace engine;

namespace {

// Builds random property lists from a seed and checks that they survive writing and reading. In
// Generator, dict() and value() call each other with a shrinking depth, which ends the nesting.
// The test serializes each document, parses the text, compares the two trees with difference() and
// serializes the result again. All random choices draw on one engine, so adding or reordering a
// draw changes the rest of that seed's document.
class Generator {
public:
    // A seed repeats its document within one build. Other standard libraries may map the draws
    // differently, and the order in which call arguments are evaluated is left to the compiler.
    explicit Generator(uint32_t seed) : random_(seed) {}

    Dictionary* dict(int depth) {
        Dictionary* d = Dictionary::create();
        const int n = pick(0, depth > 0 ? 8 : 3);
        // Keys may be empty, since a length of 0 is allowed.
        for (int i = 0; i < n; ++i) d->setObject(value(depth - 1), text(pick(0, 6)));
        return d;
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    Ref* value(int depth) {
        // With no depth left only cases 0 to 4 can come up, and these hold no children, so the
        // recursion ends. Otherwise 5 is an array, and both 6 and 7 reach default, making
        // dictionaries twice as likely as arrays.
        switch (pick(0, depth > 0 ? 7 : 4)) {
            case 0: return String::create(text(pick(0, 12)));
            case 1: return Integer::create(integer());
            case 2: return Float::create(real());
            case 3: return Bool::create(pick(0, 1) == 1);
            // Strings of nothing but blanks, which a reader must keep here although it skips the
            // same characters between elements.
            case 4: return String::create(std::string(static_cast<size_t>(pick(1, 3)), pick(0, 1) ? ' ' : '\n'));
            case 5: {
                Array* a = Array::create();
                // The count is drawn once, before the loop, and then runs down to zero.
                for (int i = pick(0, 5); i > 0; --i) a->addObject(value(depth - 1));
                return a;
            }
            default: return dict(depth);
        }
    }

    int64_t integer() {
        // Nine values at the 64-bit and 32-bit limits and around zero. The pick(0, 8) below must
        // be adjusted with the length of this list.
        static const int64_t edges[] = {INT64_MIN, INT64_MIN + 1, INT64_MAX, INT64_MAX - 1, 0, -1,
                                        INT64_C(2147483647), INT64_C(2147483648), INT64_C(-2147483649)};
        if (pick(0, 1)) return edges[pick(0, 8)];
        // Drawn unsigned to cover all 64-bit patterns, then reinterpreted as signed, so negative
        // numbers are as likely as the rest.
        return static_cast<int64_t>(std::uniform_int_distribution<uint64_t>()(random_));
    }

    // Draws raw bit patterns, so tiny denormals and negative zero can occur as well. Infinities
    // and NaN are drawn again; NaN would never compare equal to itself.
    float real() {
        for (;;) {
            uint32_t bits = std::uniform_int_distribution<uint32_t>()(random_);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            if (std::isfinite(f)) return f;
        }
    }

    // Characters from every width of UTF-8, XML's markup and whitespace among them.
    std::string text(int length) {
        static const uint32_t pool[] = {'a', 'Z', '0', ' ', '\t', '\n', '\r', '<', '>', '&', '"', '\'', ']',
                                        0xE9, 0xFF, 0x3A9, 0x798F, 0xD7FF, 0xE000, 0xFDD0, 0xFFFD,
                                        0x10000, 0x1F600, 0x10FFFD};
        std::string s;
        for (int i = 0; i < length; ++i) {
            uint32_t cp = pool[pick(0, sizeof pool / sizeof pool[0] - 1)];
            // One character in four comes from this wider range, which begins above the control
            // characters and ends just below the surrogates, so XML can carry nearly all of it
            // unchanged.
            if (pick(0, 3) == 0) cp = static_cast<uint32_t>(pick(0x20, 0xD7FF));
            append(cp, &s);
        }
        return s;
    }

    // Encodes one code point as UTF-8: 0x798F takes the three-byte branch and gives E7 A6 8F.
    // Surrogates are not checked for, so callers must not pass them.
    static void append(uint32_t cp, std::string* s) {
        if (cp < 0x80) {
            *s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            *s += static_cast<char>(0xC0 | (cp >> 6));
            *s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *s += static_cast<char>(0xE0 | (cp >> 12));
            *s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *s += static_cast<char>(0xF0 | (cp >> 18));
            *s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::mt19937 random_;
};

// Same kinds, same values, same keys in the same order; "" when equal, else where not.
std::string difference(const Ref* a, const Ref* b, const std::string& at) {
    // The kind of a chooses the branch; b cast to that kind is null if it is of another, which
    // counts as a difference.
    if (auto* x = dynamic_cast<const String*>(a)) {
        auto* y = dynamic_cast<const String*>(b);
        return y && y->getString() == x->getString() ? "" : at + ": string";
    }
    if (auto* x = dynamic_cast<const Integer*>(a)) {
        auto* y = dynamic_cast<const Integer*>(b);
        return y && y->getValue() == x->getValue() ? "" : at + ": integer " + std::to_string(x->getValue());
    }
    if (auto* x = dynamic_cast<const Float*>(a)) {
        auto* y = dynamic_cast<const Float*>(b);
        // Negative zero equals zero in a comparison, so the sign is checked separately.
        return y && y->getValue() == x->getValue() && std::signbit(y->getValue()) == std::signbit(x->getValue())
                   ? "" : at + ": real";
    }
    if (auto* x = dynamic_cast<const Bool*>(a)) {
        auto* y = dynamic_cast<const Bool*>(b);
        return y && y->getValue() == x->getValue() ? "" : at + ": boolean";
    }
    if (auto* x = dynamic_cast<const Array*>(a)) {
        auto* y = dynamic_cast<const Array*>(b);
        if (!y || y->count() != x->count()) return at + ": array length";
        for (size_t i = 0; i < x->count(); ++i) {
            // The path grows with each level, for example root.k[2], so a failure names the exact
            // element.
            std::string d = difference(x->objectAtIndex(i), y->objectAtIndex(i), at + "[" + std::to_string(i) + "]");
            if (!d.empty()) return d;
        }
        return "";
    }
    auto* x = dynamic_cast<const Dictionary*>(a);
    auto* y = dynamic_cast<const Dictionary*>(b);
    // This also catches an object of none of the kinds above. The key lists are compared in order,
    // so a reordered dictionary differs even with equal values.
    if (!x || !y || x->allKeys() != y->allKeys()) return at + ": keys";
    for (const std::string& k : x->allKeys()) {
        std::string d = difference(x->objectForKey(k), y->objectForKey(k), at + "." + k);
        if (!d.empty()) return d;
    }
    return "";
}

TEST(PropertyListRoundTripTest, GeneratedDocumentsReadBackToTheSameValues) {
    setLogLevel(LogLevel::Silent);
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generator generate(seed);
        Dictionary* original = generate.dict(5);
        const std::string text = PropertyList::serialize(original);
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(XmlText::findBadCharacter(text.data(), text.size()), XmlText::kNone);
        std::string error;
        Dictionary* back = PropertyList::parseDictionary(text.data(), text.size(), &error);
        ASSERT_NE(back, nullptr) << error;
        ASSERT_EQ(difference(original, back, "root"), "");
        // Equal text on the second write shows that number formatting and escaping are stable,
        // which equal values alone would not.
        ASSERT_EQ(PropertyList::serialize(back), text);
        // Emptied for each seed, so 400 documents do not pile up. It must come after the last use
        // of original and back, which are raw pointers.
        AutoreleasePool::getInstance()->drain();
    }
    setLogLevel(LogLevel::Debug);
}

}  // namespace

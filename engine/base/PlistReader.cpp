/*
 * Builds retained property-list objects from a parsed XML tree by recursive descent.
 * readDocument() finds the root dictionary, dict() and array() hand each child to value(), and
 * value() picks the reader for the element's name or goes back into a container. Faults inside the
 * tree go through fail(), which uses path_, pushed and popped around each child, to say where they
 * are. salvage() has to be called before reading, and since the error and the losses are not
 * cleared, a reader serves one document.
 */
#include "engine/base/PlistReader.h"
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Number.h"
#include "engine/base/String.h"
#include "engine/base/XmlText.h"

namespace engine {

namespace {

// Deeper nesting than any real file has; a limit keeps hostile input off the stack.
constexpr int kMaxDepth = 200;

bool isBlank(const char* c) {
    for (; *c; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') return false;
    return true;
}

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

// Always returns false, so a caller can record a fault and leave in one statement. Strict reading
// keeps just the first message; salvage collects each one in losses_.
bool PlistReader::fail(const pugi::xml_node& at, const std::string& why) {
    std::string message = why;
    const ptrdiff_t offset = at.offset_debug();
    if (offset >= 0) message += " at line " + std::to_string(XmlText::lineOf(text_, size_, size_t(offset)));
    if (!path_.empty()) {
        std::string where;
        // Indices join without a dot: levels, [2] and name become levels[2].name.
        for (const std::string& p : path_) where += (where.empty() || p[0] == '[') ? p : "." + p;
        message += " (at '" + where + "')";
    }
    if (salvage_) losses_.push_back(message);
    else if (error_.empty()) error_ = message;
    return false;
}

bool PlistReader::isCutOff(const pugi::xml_node& n) const {
    // Elements are matched by node address, so the set must come from the same parsed tree;
    // without salvage() it is null and nothing counts as cut off.
    return cutOff_ && cutOff_->count(n.internal_object()) != 0;
}

// Element children only; text between elements must be blank (salvage skips it).
bool PlistReader::elements(const pugi::xml_node& parent, std::vector<pugi::xml_node>* out) {
    for (pugi::xml_node c : parent.children()) {
        if (c.type() == pugi::node_element) out->push_back(c);
        else if (c.type() == pugi::node_pcdata && !isBlank(c.value()) && !salvage_)
            return fail(c, std::string("unexpected text inside <") + parent.name() + ">");
    }
    return true;
}

// Text and CDATA children joined, whitespace beside comments included. Control characters
// XML cannot carry are dropped as the writer drops them, so two keys never merge on the next
// save; a reference to a character XML excludes fails (the raw bytes were checked before).
bool PlistReader::text(const pugi::xml_node& n, std::string* out) {
    out->clear();
    for (pugi::xml_node c : n.children()) {
        if (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata) continue;
        for (const char* p = c.value(); *p; ++p) {
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed
            // and be dropped as control characters.
            const unsigned char ch = static_cast<unsigned char>(*p);
            if (ch >= 0x20 || ch == '\t' || ch == '\n' || ch == '\r') *out += *p;
        }
    }
    uint32_t cp = 0;
    if (XmlText::findBadCharacter(out->data(), out->size(), &cp) == XmlText::kNone) return true;
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    return fail(n, cp ? std::string("character reference to ") + name + " is not allowed in XML"
                      : "character reference beyond U+10FFFF");
}

Ref* PlistReader::integer(const pugi::xml_node& n) {
    std::string raw;
    if (!text(n, &raw)) return nullptr;
    const std::string t = trimmed(raw);
    // Only a 0x prefix selects base 16: 0x1F is 31, 010 is ten rather than octal, and a bare 0x
    // stops at the x and is refused.
    const bool hex = t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // fail a good number.
    errno = 0;
    const long long v = std::strtoll(t.c_str(), &end, hex ? 16 : 10);
    // Empty text also leaves *end at the terminator, hence the separate test.
    if (t.empty() || *end != '\0') return fail(n, "bad <integer> '" + t + "'"), nullptr;
    if (errno == ERANGE) return fail(n, "<integer> out of range '" + t + "' (more than 64 bits)"), nullptr;
    return new Integer(static_cast<int64_t>(v));
}

Ref* PlistReader::real(const pugi::xml_node& n) {
    std::string raw;
    if (!text(n, &raw)) return nullptr;
    const std::string t = trimmed(raw);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (t.empty() || *end != '\0') return fail(n, "bad <real> '" + t + "'"), nullptr;
    return new Float(static_cast<float>(v));
}

Ref* PlistReader::boolean(const pugi::xml_node& n, const std::string& name) {
    for (pugi::xml_node c : n.children())
        if (c.type() != pugi::node_pcdata || !isBlank(c.value()))
            return fail(n, "<" + name + "/> must be empty"), nullptr;
    return new Bool(name == "true");
}

// A new object (+1) or nullptr with the fault recorded.
Ref* PlistReader::value(const pugi::xml_node& n, int depth) {
    // The root dictionary is depth 0, so depth 200 still reads and 201 is refused.
    if (depth > kMaxDepth) return fail(n, "nesting deeper than " + std::to_string(kMaxDepth)), nullptr;
    const std::string name = n.name();
    const bool leaf = name != "dict" && name != "array";
    // A leaf that lost its end may look valid, as 1234 cut to 12 would, so it is refused; a
    // cut-off container is still entered to keep its whole children.
    if (leaf && isCutOff(n)) return fail(n, "<" + name + "> cut off"), nullptr;
    if (name == "string") {
        std::string s;
        return text(n, &s) ? new String(std::move(s)) : nullptr;
    }
    if (name == "integer") return integer(n);
    if (name == "real") return real(n);
    if (name == "true" || name == "false") return boolean(n, name);
    if (name == "dict") return dict(n, depth);
    if (name == "array") return array(n, depth);
    return fail(n, "unsupported element <" + name + ">"), nullptr;
}

Ref* PlistReader::array(const pugi::xml_node& n, int depth) {
    std::vector<pugi::xml_node> items;
    if (!elements(n, &items)) return nullptr;
    Array* a = Array::createWithCapacity(items.size());
    a->retain();
    for (const pugi::xml_node& item : items) {
        // The index is the one the item will get in the result: if item 1 is lost in salvage, the
        // next item is also reported as [1].
        path_.push_back("[" + std::to_string(a->count()) + "]");
        Ref* v = value(item, depth + 1);
        path_.pop_back();
        if (!v) {
            if (salvage_) continue;
            a->release();
            return nullptr;
        }
        a->addObject(v);
        v->release();
    }
    return a;
}

Ref* PlistReader::dict(const pugi::xml_node& n, int depth) {
    std::vector<pugi::xml_node> items;
    if (!elements(n, &items)) return nullptr;
    Dictionary* d = Dictionary::create();
    d->retain();
    auto abandon = [d]() -> Ref* {
        d->release();
        return nullptr;
    };
    for (size_t i = 0; i < items.size(); i += 2) {
        if (std::string(items[i].name()) != "key") {
            fail(items[i], std::string("expected <key> in <dict>, found <") + items[i].name() + ">");
            if (!salvage_) return abandon();
            // At i = 0 this wraps round, which is well defined for size_t, and the loop's += 2
            // brings it to 1.
            --i;   // step one element on and look for the next key
            continue;
        }
        if (isCutOff(items[i])) {
            fail(items[i], "<key> cut off");
            // cutOff_ is set only for salvage, so stopping here keeps the pairs already stored.
            break;
        }
        std::string key;
        if (!text(items[i], &key)) {
            if (!salvage_) return abandon();
            continue;   // an unreadable key takes its value with it
        }
        if (i + 1 >= items.size()) {
            fail(items[i], "key '" + key + "' has no value");
            if (!salvage_) return abandon();
            break;
        }
        path_.push_back(key);
        Ref* v = value(items[i + 1], depth + 1);
        path_.pop_back();
        if (!v) {
            if (!salvage_) return abandon();
            continue;
        }
        // A repeated key replaces the earlier value in its old place. Keys are stored as text even
        // if they look like numbers, so a dictionary written with integer keys comes back with
        // text keys.
        d->setObject(v, key);
        // setObject() took its own reference; this drops the one value() returned.
        v->release();
    }
    return d;
}

Dictionary* PlistReader::readDocument(const pugi::xml_node& document) {
    pugi::xml_node root = document;
    if (std::string(root.name()) == "plist") {
        std::vector<pugi::xml_node> top;
        if (!elements(root, &top)) return nullptr;
        if (top.empty() || (top.size() != 1 && !salvage_)) {
            // Set directly, not through fail(), so the reason is in error() in salvage mode too,
            // where nullptr comes back just for a document without a dictionary at its root.
            error_ = "<plist> must hold exactly one value";
            return nullptr;
        }
        root = top[0];
    }
    if (std::string(root.name()) != "dict") {
        error_ = std::string("root is <") + root.name() + ">, not a <dict>";
        return nullptr;
    }
    return static_cast<Dictionary*>(dict(root, 0));
}

}  // namespace engine

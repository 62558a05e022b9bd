#include "engine/base/PropertyList.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pugixml.hpp>
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/String.h"
#include "engine/base/ValueHelpers.h"

namespace engine {
namespace PropertyList {

namespace {

// Deeper nesting than any real file has; a limit keeps hostile input off the stack.
constexpr int kMaxDepth = 200;

struct Reader {
    std::string error;
    std::vector<std::string> path;   // keys and indices leading to the value being read

    bool fail(const std::string& why) {
        if (!error.empty()) return false;
        error = why;
        if (!path.empty()) {
            std::string where;
            for (const std::string& p : path) where += (where.empty() || p[0] == '[') ? p : "." + p;
            error += " (at '" + where + "')";
        }
        return false;
    }

    static bool isBlank(const pugi::xml_node& n) {
        if (n.type() != pugi::node_pcdata) return false;
        for (const char* c = n.value(); *c; ++c)
            if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') return false;
        return true;
    }

    // Element children only; text between elements must be blank.
    bool elements(const pugi::xml_node& parent, std::vector<pugi::xml_node>* out) {
        for (pugi::xml_node c : parent.children()) {
            if (c.type() == pugi::node_element) out->push_back(c);
            else if (!isBlank(c)) return fail(std::string("unexpected text inside <") + parent.name() + ">");
        }
        return true;
    }

    // Control characters that XML 1.0 cannot carry are dropped here as the writer drops
    // them, so two keys never merge into one on the next save.
    static std::string text(const pugi::xml_node& n) {
        std::string s;
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata) continue;
            for (const char* p = c.value(); *p; ++p) {
                const unsigned char ch = static_cast<unsigned char>(*p);
                if (ch >= 0x20 || ch == '\t' || ch == '\n' || ch == '\r') s += *p;
            }
        }
        return s;
    }

    static std::string trimmed(const std::string& s) {
        size_t b = s.find_first_not_of(" \t\r\n");
        if (b == std::string::npos) return "";
        size_t e = s.find_last_not_of(" \t\r\n");
        return s.substr(b, e - b + 1);
    }

    Ref* integer(const pugi::xml_node& n) {
        std::string t = trimmed(text(n));
        char* end = nullptr;
        errno = 0;
        long long v = std::strtoll(t.c_str(), &end, 10);
        if (t.empty() || *end != '\0') return fail("bad <integer> '" + t + "'"), nullptr;
        if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
            return fail("<integer> out of range '" + t + "'"), nullptr;
        return new Integer(static_cast<int>(v));
    }

    Ref* real(const pugi::xml_node& n) {
        std::string t = trimmed(text(n));
        char* end = nullptr;
        double v = std::strtod(t.c_str(), &end);
        if (t.empty() || *end != '\0') return fail("bad <real> '" + t + "'"), nullptr;
        return new Float(static_cast<float>(v));
    }

    // Returns a new object (+1) or nullptr with error set.
    Ref* value(const pugi::xml_node& n, int depth) {
        if (depth > kMaxDepth) return fail("nesting deeper than " + std::to_string(kMaxDepth)), nullptr;
        std::string name = n.name();
        if (name == "string") return new String(text(n));
        if (name == "integer") return integer(n);
        if (name == "real") return real(n);
        if (name == "true" || name == "false") {
            if (n.first_child()) return fail("<" + name + "/> must be empty"), nullptr;
            return new Bool(name == "true");
        }
        if (name == "dict") return dict(n, depth);
        if (name == "array") return array(n, depth);
        return fail("unsupported element <" + name + ">"), nullptr;
    }

    Ref* array(const pugi::xml_node& n, int depth) {
        std::vector<pugi::xml_node> items;
        if (!elements(n, &items)) return nullptr;
        Array* a = Array::createWithCapacity(items.size());
        a->retain();
        for (const pugi::xml_node& item : items) {
            path.push_back("[" + std::to_string(a->count()) + "]");
            Ref* v = value(item, depth + 1);
            path.pop_back();
            if (!v) {
                a->release();
                return nullptr;
            }
            a->addObject(v);
            v->release();
        }
        return a;
    }

    Ref* dict(const pugi::xml_node& n, int depth) {
        std::vector<pugi::xml_node> items;
        if (!elements(n, &items)) return nullptr;
        Dictionary* d = Dictionary::create();
        d->retain();
        for (size_t i = 0; i < items.size(); i += 2) {
            if (std::string(items[i].name()) != "key") {
                d->release();
                return fail(std::string("expected <key> in <dict>, found <") + items[i].name() + ">"), nullptr;
            }
            std::string key = text(items[i]);
            if (i + 1 >= items.size()) {
                d->release();
                return fail("key '" + key + "' has no value"), nullptr;
            }
            path.push_back(key);
            Ref* v = value(items[i + 1], depth + 1);
            path.pop_back();
            if (!v) {
                d->release();
                return nullptr;
            }
            d->setObject(v, key);
            v->release();
        }
        return d;
    }
};

size_t lineOf(const char* data, size_t size, ptrdiff_t offset) {
    size_t line = 1;
    for (ptrdiff_t i = 0; i < offset && static_cast<size_t>(i) < size; ++i)
        if (data[i] == '\n') ++line;
    return line;
}

}  // namespace

Dictionary* parseDictionary(const char* data, size_t size, std::string* error) {
    std::string scratch;
    std::string& err = error ? *error : scratch;
    err.clear();
    if (!data || size == 0) {
        err = "empty file";
        return nullptr;
    }
    pugi::xml_document doc;
    // Keep whitespace-only text when it is an element's only content: " " is a valid string.
    pugi::xml_parse_result result =
        doc.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) {
        err = std::string("XML error at line ") + std::to_string(lineOf(data, size, result.offset)) + ": " +
              result.description();
        return nullptr;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) == "plist") {
        Reader r;
        std::vector<pugi::xml_node> top;
        if (!r.elements(root, &top)) {
            err = r.error;
            return nullptr;
        }
        if (top.size() != 1) {
            err = "<plist> must hold exactly one value";
            return nullptr;
        }
        root = top[0];
    }
    if (std::string(root.name()) != "dict") {
        err = std::string("root is <") + root.name() + ">, not a <dict>";
        return nullptr;
    }
    Reader r;
    Ref* d = r.dict(root, 0);
    if (!d) {
        err = r.error;
        return nullptr;
    }
    d->autorelease();
    return static_cast<Dictionary*>(d);
}

namespace {

void escape(const std::string& s, std::string* out) {
    for (unsigned char c : s) {
        switch (c) {
            case '&': *out += "&amp;"; break;
            case '<': *out += "&lt;"; break;
            case '>': *out += "&gt;"; break;
            case '\r': *out += "&#13;"; break;   // a raw CR would be folded into LF on reading
            default:
                if (c < 0x20 && c != '\t' && c != '\n') {
                    // Not representable in XML 1.0; dropped rather than writing an unreadable file.
                    continue;
                }
                *out += static_cast<char>(c);
        }
    }
}

struct Writer {
    std::string out;
    std::string error;

    void indent(int depth) { out.append(static_cast<size_t>(depth), '\t'); }

    bool value(const Ref* v, int depth, const std::string& path) {
        std::string text;
        if (auto* s = dynamic_cast<const String*>(v)) {
            out += "<string>";
            escape(s->getString(), &out);
            out += "</string>\n";
        } else if (auto* i = dynamic_cast<const Integer*>(v)) {
            out += "<integer>" + std::to_string(i->getValue()) + "</integer>\n";
        } else if (dynamic_cast<const Float*>(v) || dynamic_cast<const Double*>(v)) {
            ValueHelpers::textOf(v, &text);
            out += "<real>" + text + "</real>\n";
        } else if (auto* b = dynamic_cast<const Bool*>(v)) {
            out += b->getValue() ? "<true/>\n" : "<false/>\n";
        } else if (auto* a = dynamic_cast<const Array*>(v)) {
            return array(a, depth, path);
        } else if (auto* d = dynamic_cast<const Dictionary*>(v)) {
            return dict(d, depth, path);
        } else {
            error = "value at '" + path + "' cannot be stored in a property list";
            return false;
        }
        return true;
    }

    bool array(const Array* a, int depth, const std::string& path) {
        if (a->count() == 0) {
            out += "<array/>\n";
            return true;
        }
        out += "<array>\n";
        size_t index = 0;
        for (Ref* item : *a) {
            indent(depth + 1);
            if (!value(item, depth + 1, path + "[" + std::to_string(index++) + "]")) return false;
        }
        indent(depth);
        out += "</array>\n";
        return true;
    }

    bool dict(const Dictionary* d, int depth, const std::string& path) {
        if (d->count() == 0) {
            out += "<dict/>\n";
            return true;
        }
        out += "<dict>\n";
        auto entry = [&](const std::string& key, Ref* v) {
            indent(depth + 1);
            out += "<key>";
            escape(key, &out);
            out += "</key>\n";
            indent(depth + 1);
            return value(v, depth + 1, path.empty() ? key : path + "." + key);
        };
        if (d->keyType() == Dictionary::KeyType::Int) {
            for (long k : d->allIntKeys())
                if (!entry(std::to_string(k), d->objectForKey(k))) return false;
        } else {
            for (const std::string& k : d->allKeys())
                if (!entry(k, d->objectForKey(k))) return false;
        }
        indent(depth);
        out += "</dict>\n";
        return true;
    }
};

void describeValue(const Ref* v, int depth, std::string* out) {
    std::string text;
    std::string pad(static_cast<size_t>(depth) * 2, ' ');
    if (auto* s = dynamic_cast<const String*>(v)) {
        *out += "\"" + s->getString() + "\"";
    } else if (ValueHelpers::textOf(v, &text)) {
        *out += text;
    } else if (auto* a = dynamic_cast<const Array*>(v)) {
        *out += "(\n";
        for (Ref* item : *a) {
            *out += pad + "  ";
            describeValue(item, depth + 1, out);
            *out += "\n";
        }
        *out += pad + ")";
    } else if (auto* d = dynamic_cast<const Dictionary*>(v)) {
        *out += "{\n";
        auto entry = [&](const std::string& key, const Ref* item) {
            *out += pad + "  \"" + key + "\" = ";
            describeValue(item, depth + 1, out);
            *out += "\n";
        };
        if (d->keyType() == Dictionary::KeyType::Int) {
            for (long k : d->allIntKeys()) entry(std::to_string(k), d->objectForKey(k));
        } else {
            for (const std::string& k : d->allKeys()) entry(k, d->objectForKey(k));
        }
        *out += pad + "}";
    } else if (!v) {
        *out += "null";
    } else {
        *out += "<object>";
    }
}

}  // namespace

bool serialize(const Dictionary* dict, std::string* out, std::string* error) {
    Writer w;
    w.out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    bool ok = dict ? w.dict(dict, 0, "") : (w.error = "no dictionary", false);
    if (!ok) {
        if (error) *error = w.error;
        return false;
    }
    w.out += "</plist>\n";
    *out = std::move(w.out);
    return true;
}

std::string serialize(const Dictionary* dict) {
    std::string out, error;
    if (!serialize(dict, &out, &error)) {
        logError("PropertyList: cannot serialize: %s", error.c_str());
        return "";
    }
    return out;
}

std::string describe(const Ref* value) {
    std::string out;
    describeValue(value, 0, &out);
    return out;
}

}  // namespace PropertyList
}  // namespace engine

/*
 * Turns a dictionary tree into XML property-list text, and any object into a readable dump. In
 * Writer, value() picks the form by the object's run-time type, and array() and dict() call it
 * back for what they hold, all appending to one buffer. The first object without a property-list
 * form stops the whole write, and false travels up to serialize(), which then reports the reason
 * and not the partial text. describeValue() walks the same containers but has a fallback for such
 * objects, so it reports no failure.
 */
#include <string>
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"
#include "engine/base/ValueHelpers.h"
#include "engine/base/XmlText.h"

// The writing half of PropertyList: every document it produces is well-formed UTF-8 that a
// conforming reader accepts, whatever bytes the values hold.
namespace engine {
namespace PropertyList {

namespace {

struct Writer {
    std::string out;
    std::string error;

    void indent(int depth) { out.append(static_cast<size_t>(depth), '\t'); }

    // The caller has already written the indentation, so a value starts in place and ends with a
    // newline. Containers use depth to indent their children and closing tag.
    bool value(const Ref* v, int depth, const std::string& path) {
        std::string text;
        if (auto* s = dynamic_cast<const String*>(v)) {
            out += "<string>";
            XmlText::appendEscaped(s->getString(), &out);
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
            // A null pointer fails each cast above and ends here too.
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
            XmlText::appendEscaped(key, &out);
            out += "</key>\n";
            indent(depth + 1);
            // The test keeps a dot from leading the path: levels at the root stays levels, and an
            // entry below its third item reads levels[2].name.
            return value(v, depth + 1, path.empty() ? key : path + "." + key);
        };
        // Integer keys become decimal text, as a property list has text keys only. A dictionary
        // with no key kind yet has no entries and has returned above.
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
    // Two spaces per level: entries of a container at depth 1 sit at four spaces, its closing
    // bracket at two.
    std::string pad(static_cast<size_t>(depth) * 2, ' ');
    // Strings come before textOf() so that they get quotes: the text 5 prints as "5", the number
    // as 5.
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

// *out is assigned only on success, so a failed call leaves the caller's string as it was; error
// may be null.
bool serialize(const Dictionary* dict, std::string* out, std::string* error) {
    Writer w;
    w.out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    // The comma expression records the reason and yields false, so a null dictionary takes the
    // same exit as a failed write.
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
        // An empty string can only mean failure, since success has at least the XML header.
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

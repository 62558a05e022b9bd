#include "engine/base/PropertyList.h"
#include <pugixml.hpp>
#include <cstdio>
#include <unordered_set>
#include "engine/base/Dictionary.h"
#include "engine/base/PlistReader.h"
#include "engine/base/XmlText.h"

// The reading half of PropertyList (the writer is in PlistWriter.cpp). Whitespace text is
// kept wherever it stands (" x" beside a CDATA section stays " x"); blank text between
// elements is skipped by the reader. Entities other than XML's own stay literal text and no
// external entity is ever read.
namespace engine {
namespace PropertyList {

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

// The document as UTF-8 whose every character XML allows; false and *error otherwise.
bool decodedText(const char* data, size_t size, std::string* text, std::string* error, size_t* badAt) {
    *badAt = XmlText::kNone;
    if (!XmlText::toUtf8(data, size, text, error)) return false;
    uint32_t cp = 0;
    *badAt = XmlText::findBadCharacter(text->data(), text->size(), &cp);
    if (*badAt == XmlText::kNone) return true;
    char what[40];
    std::snprintf(what, sizeof what, cp ? "character U+%04X" : "invalid UTF-8", static_cast<unsigned>(cp));
    *error = std::string(what) + " at line " + std::to_string(XmlText::lineOf(text->data(), text->size(), *badAt)) +
             (cp ? " is not allowed in XML" : "");
    return false;
}

std::string xmlError(const std::string& text, const pugi::xml_parse_result& result) {
    return "XML error at line " + std::to_string(XmlText::lineOf(text.data(), text.size(), size_t(result.offset))) +
           ": " + result.description();
}

// The last node of every level, top down: after a cut, the elements still open lie on it.
std::vector<pugi::xml_node> rightmostElements(const pugi::xml_document& doc) {
    std::vector<pugi::xml_node> spine;
    for (pugi::xml_node n = doc.last_child(); n && n.type() == pugi::node_element; n = n.last_child())
        spine.push_back(n);
    return spine;
}

// Closes whatever a cut left open: of the rightmost elements, exactly the open ones can be
// closed in order to make the text whole. cutOff gets those elements of the repaired doc.
bool closeOpenElements(const std::string& prefix, pugi::xml_document* doc,
                       std::unordered_set<const void*>* cutOff) {
    pugi::xml_document partial;
    partial.load_buffer(prefix.data(), prefix.size(), kParseOptions, pugi::encoding_utf8);
    std::vector<std::string> names;
    for (const pugi::xml_node& n : rightmostElements(partial)) names.push_back(n.name());
    if (names.size() > 256) return false;   // nesting no save has; not worth the search
    for (size_t open = names.size() + 1; open-- > 0;) {
        std::string candidate = prefix;
        for (size_t i = open; i > 0; --i) candidate += "</" + names[i - 1] + ">";
        if (!doc->load_buffer(candidate.data(), candidate.size(), kParseOptions, pugi::encoding_utf8)) continue;
        const std::vector<pugi::xml_node> spine = rightmostElements(*doc);
        for (size_t i = 0; i < open && i < spine.size(); ++i) cutOff->insert(spine[i].internal_object());
        return true;
    }
    return false;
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
    std::string text;
    size_t badAt = 0;
    if (!decodedText(data, size, &text, &err, &badAt)) return nullptr;
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        err = xmlError(text, result);
        return nullptr;
    }
    PlistReader reader(text.data(), text.size());
    Dictionary* d = reader.readDocument(doc.document_element());
    if (!d) {
        err = reader.error();
        return nullptr;
    }
    d->autorelease();
    return d;
}

Dictionary* salvageDictionary(const char* data, size_t size, std::vector<std::string>* losses) {
    losses->clear();
    std::string error;
    if (Dictionary* whole = parseDictionary(data, size, &error)) return whole;
    losses->push_back(error);
    if (!data || size == 0) return nullptr;

    std::string text;
    size_t badAt = XmlText::kNone;
    if (!decodedText(data, size, &text, &error, &badAt) && badAt == XmlText::kNone) return nullptr;
    // Everything before the first fault is sound XML; whatever follows it is given up.
    size_t soundEnd = badAt == XmlText::kNone ? text.size() : badAt;
    pugi::xml_document doc;
    std::unordered_set<const void*> cutOff;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), soundEnd, kParseOptions, pugi::encoding_utf8);
    if (!result || soundEnd < text.size()) {
        if (!result && size_t(result.offset) < soundEnd) soundEnd = size_t(result.offset);
        std::string prefix = text.substr(0, soundEnd);
        const size_t lastTag = prefix.rfind('>');
        prefix.resize(lastTag == std::string::npos ? 0 : lastTag + 1);
        if (!closeOpenElements(prefix, &doc, &cutOff)) return nullptr;
        text = prefix;   // line numbers of what was kept
    }
    PlistReader reader(text.data(), text.size());
    reader.salvage(&cutOff);
    Dictionary* d = reader.readDocument(doc.document_element());
    losses->insert(losses->end(), reader.losses().begin(), reader.losses().end());
    if (!d) {
        if (!reader.error().empty()) losses->push_back(reader.error());
        return nullptr;
    }
    d->autorelease();
    return d;
}

}  // namespace PropertyList
}  // namespace engine

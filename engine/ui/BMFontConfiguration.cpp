/*
 * Reads the text form of a bitmap font into line metrics, page picture paths, glyph boxes and
 * kerning pairs, and caches what was loaded from a file. A load goes from the cache lookup to the
 * file read and on to createWithText, which builds an object and lets parse fill it line by line
 * with the help of fields and number. The object is complete once parse returns true; the lookups
 * after that only read its maps. A failed load is not cached, so the next request tries the file
 * again.
 */
#include "engine/ui/BMFontConfiguration.h"

#include <cstdlib>
#include <sstream>
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Created on first use. The RefPtr entries hold the configurations beyond the autorelease in
// createWithText, until purgeCache drops them.
std::map<std::string, RefPtr<BMFontConfiguration>>& cache() {
    static std::map<std::string, RefPtr<BMFontConfiguration>> c;
    return c;
}

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line, std::string* tag) {
    std::map<std::string, std::string> out;
    size_t i = 0, n = line.size();
    // Carriage return counts as blank because getline cuts at the newline only, so a file with
    // Windows line ends leaves one on each line.
    auto skip = [&] { while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i; };
    skip();
    size_t t = i;
    while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
    *tag = line.substr(t, i - t);
    while (i < n) {
        skip();
        size_t k = i;
        while (i < n && line[i] != '=' && line[i] != ' ') ++i;
        std::string key = line.substr(k, i - k);
        // A word without an equals sign is passed over; i already stands behind it, so the loop
        // still moves on.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // Without a closing quote the value runs to the end of the line, and i = close + 1
            // then ends the loop.
            if (close == std::string::npos) close = n;
            // In face="Big Font" the quotes are at 5 and 14, so 14 - 5 - 1 = 8 characters are
            // taken, the space among them.
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t v = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(v, i - v);
        }
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// On failure *out keeps what the caller put there, which is how parse gives optional fields their
// defaults.
bool number(const std::map<std::string, std::string>& f, const char* key, long* out) {
    auto it = f.find(key);
    if (it == f.end()) return false;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // The whole value must be a number: "12" passes, while "12.5" and an empty value fail.
    if (end == it->second.c_str() || *end != '\0') return false;
    *out = v;
    return true;
}

}  // namespace

// The key is the name as given, not the resolved path, so one file asked for under two names is
// parsed twice. The cache owns the result; a caller that needs it after purgeCache must hold its
// own reference.
BMFontConfiguration* BMFontConfiguration::configurationForFile(const std::string& fntFile) {
    auto it = cache().find(fntFile);
    if (it != cache().end()) return it->second.get();
    std::string full = FileUtils::getInstance()->fullPathForFilename(fntFile);
    std::string text;
    if (full.empty() || !FileUtils::getInstance()->getFileData(full, &text)) {
        logError("BMFont: cannot read '%s'", fntFile.c_str());
        return nullptr;
    }
    size_t slash = full.find_last_of('/');
    // Page names are relative to the .fnt: "fonts/big.fnt" gives "fonts/", slash included, so
    // parse can simply join the two.
    std::string dir = slash == std::string::npos ? "" : full.substr(0, slash + 1);
    std::string error;
    BMFontConfiguration* config = createWithText(text, dir, &error);
    if (!config) {
        logError("BMFont: %s: %s", fntFile.c_str(), error.c_str());
        return nullptr;
    }
    cache()[fntFile] = config;
    return config;
}

BMFontConfiguration* BMFontConfiguration::createWithText(const std::string& text, const std::string& dir,
                                                         std::string* error) {
    auto* c = new BMFontConfiguration();
    std::string why;
    // parse writes its message without a null check, so it gets a local string and the caller's
    // error may be null.
    if (!c->parse(text, dir, &why)) {
        if (error) *error = why;
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

// Gives up only the cache's own references; the next request for a name reads its file again.
void BMFontConfiguration::purgeCache() { cache().clear(); }

// Fills the members as it reads, so after false the object is half filled and fit only for
// deletion. Lines with other tags are ignored.
bool BMFontConfiguration::parse(const std::string& text, const std::string& dir, std::string* error) {
    std::istringstream in(text);
    std::string line, tag;
    int lineNo = 0;
    bool sawCommon = false;
    while (std::getline(in, line)) {
        ++lineNo;
        auto f = fields(line, &tag);
        long v = 0;
        if (tag == "common") {
            if (!number(f, "lineHeight", &v) || v <= 0) {
                *error = "line " + std::to_string(lineNo) + ": common needs a positive lineHeight";
                return false;
            }
            lineHeight_ = static_cast<float>(v);
            if (number(f, "base", &v)) base_ = static_cast<float>(v);
            sawCommon = true;
        } else if (tag == "page") {
            long id = 0;
            // The upper limit on id also bounds the resize below.
            if (!number(f, "id", &id) || id < 0 || id > 255 || !f.count("file")) {
                *error = "line " + std::to_string(lineNo) + ": bad page";
                return false;
            }
            // Ids may come in any order or with gaps: id 2 alone grows the vector to 3 and leaves
            // paths 0 and 1 empty.
            if (pages_.size() <= static_cast<size_t>(id)) pages_.resize(id + 1);
            pages_[id] = dir + f["file"];
        } else if (tag == "char") {
            long id, x, y, w, h;
            if (!number(f, "id", &id) || !number(f, "x", &x) || !number(f, "y", &y) || !number(f, "width", &w) ||
                !number(f, "height", &h) || id < 0 || w < 0 || h < 0) {
                *error = "line " + std::to_string(lineNo) + ": bad char";
                return false;
            }
            Glyph g;
            g.rect = Rect(x, y, w, h);
            // A missing or malformed optional field keeps these values: no offset, an advance as
            // wide as the glyph, page 0.
            long xo = 0, yo = 0, adv = w, page = 0;
            number(f, "xoffset", &xo);
            number(f, "yoffset", &yo);
            number(f, "xadvance", &adv);
            number(f, "page", &page);
            g.xOffset = xo;
            g.yOffset = yo;
            g.xAdvance = adv;
            g.page = static_cast<int>(page);
            glyphs_[static_cast<unsigned>(id)] = g;
        } else if (tag == "kerning") {
            long a, b, amount;
            // An incomplete kerning line is dropped quietly, where a bad page or char line fails
            // the whole parse.
            if (number(f, "first", &a) && number(f, "second", &b) && number(f, "amount", &amount))
                kerning_[{static_cast<unsigned>(a), static_cast<unsigned>(b)}] = amount;
        }
    }
    if (!sawCommon) {
        *error = "no common line";
        return false;
    }
    if (pages_.empty()) {
        *error = "no page";
        return false;
    }
    // Done after the last line, since a char may come before its page. Once this passes, a glyph's
    // page is a valid index with a non-empty path.
    for (const auto& kv : glyphs_) {
        if (kv.second.page < 0 || static_cast<size_t>(kv.second.page) >= pages_.size() ||
            pages_[kv.second.page].empty()) {
            *error = "char " + std::to_string(kv.first) + " names a missing page";
            return false;
        }
    }
    return true;
}

// The pointer leads into the map and lives as long as the configuration does.
const BMFontConfiguration::Glyph* BMFontConfiguration::glyph(unsigned codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// The order of the pair matters: a kerning listed for (A, V) says nothing about (V, A). Unlisted
// pairs give 0.
float BMFontConfiguration::kerning(unsigned first, unsigned second) const {
    auto it = kerning_.find({first, second});
    return it == kerning_.end() ? 0 : it->second;
}

}  // namespace engine

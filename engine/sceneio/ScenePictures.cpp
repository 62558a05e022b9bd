/*
 * Lists the pictures a scene file needs without building any nodes. collect() parses the file,
 * picks out attribute values by their suffix, and calls itself for embedded scene files. One list
 * of visited files and one of pictures pass through the whole recursion, so each picture is listed
 * once, in the order first met.
 */
#include "engine/sceneio/ScenePictures.h"

#include <pugixml.hpp>
#include <algorithm>
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"

namespace engine {
namespace {
bool endsWith(const std::string& s, const char* suffix) {
    // The length test comes first because s.size() - n would wrap around for a string shorter than
    // the suffix.
    const size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

void addOnce(std::vector<std::string>* pictures, const std::string& p) {
    if (std::find(pictures->begin(), pictures->end(), p) == pictures->end()) pictures->push_back(p);
}

// A bitmap font's pages: its "page ... file=" lines, beside the font file.
void fontPages(const std::string& font, std::vector<std::string>* pictures) {
    const std::string full = FileUtils::getInstance()->findFullPath(font);
    std::string text;
    if (full.empty() || !FileUtils::getInstance()->getFileData(full, &text)) return;
    // Page names are relative to the font, so "fonts/a.fnt" with file="a_0.png" gives
    // "fonts/a_0.png". The 6 below is the length of file=" with its quote.
    const std::string folder = font.find('/') == std::string::npos ? "" : font.substr(0, font.rfind('/') + 1);
    for (size_t at = text.find("file=\""); at != std::string::npos; at = text.find("file=\"", at + 1)) {
        const size_t end = text.find('"', at + 6);
        if (end == std::string::npos) break;
        addOnce(pictures, folder + text.substr(at + 6, end - at - 6));
    }
}

void collect(const std::string& name, std::vector<std::string>* seenFiles, std::vector<std::string>* pictures) {
    const std::string file = endsWith(name, ".ccbi") ? name : name + ".ccbi";
    const std::string full = FileUtils::getInstance()->findFullPath(file);
    // Full paths are compared, so two spellings of one file count as the same. Recording the path
    // before reading also ends the recursion when files embed each other.
    if (full.empty() || std::find(seenFiles->begin(), seenFiles->end(), full) != seenFiles->end()) return;
    seenFiles->push_back(full);
    std::string text;
    if (!FileUtils::getInstance()->getFileData(full, &text)) return;
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return;
    std::vector<std::string> embedded;
    // Every attribute of every element: pictures, and scene files embedded in this one.
    struct Walker : pugi::xml_tree_walker {
        std::vector<std::string>* pictures;
        std::vector<std::string>* embedded;
        bool for_each(pugi::xml_node& node) override {
            for (pugi::xml_attribute a : node.attributes()) {
                const std::string v = a.value();
                if (endsWith(v, ".png") || endsWith(v, ".jpg")) {
                    addOnce(pictures, v);
                } else if (endsWith(v, ".fnt")) {
                    fontPages(v, pictures);
                } else if (endsWith(v, ".ccbi")) {
                    embedded->push_back(v);
                }
            }
            return true;
        }
    } walker;
    walker.pictures = pictures;
    walker.embedded = &embedded;
    doc.traverse(walker);
    // Embedded files are followed after the walk, so this file's own pictures come before theirs.
    for (const std::string& e : embedded) collect(e, seenFiles, pictures);
}
}  // namespace

std::vector<std::string> ScenePictures::of(const std::string& sceneFile) {
    std::vector<std::string> seen, pictures;
    collect(sceneFile, &seen, &pictures);
    return pictures;
}

void ScenePictures::prefetch(const std::string& sceneFile) {
    TextureCache* cache = TextureCache::getInstance();
    for (const std::string& p : of(sceneFile)) cache->prefetch(p);
}

}  // namespace engine

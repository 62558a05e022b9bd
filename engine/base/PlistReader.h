#pragma once
// Turns a parsed XML tree into property-list values. Strict: the first fault fails the
// whole document with a reason naming the line. Salvage: each value that is cut off or
// unreadable is left out and listed, and everything that still reads whole is kept.
#include <pugixml.hpp>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Dictionary;
class Ref;

class PlistReader {
public:
    // text: the UTF-8 buffer the tree was parsed from, for line numbers.
    PlistReader(const char* text, size_t size) : text_(text), size_(size) {}

    // Salvage mode; cutOff holds the elements whose end the document lost.
    void salvage(const std::unordered_set<const void*>* cutOff) {
        salvage_ = true;
        cutOff_ = cutOff;
    }

    // The <plist> element or a bare <dict>: a new dictionary (+1), or nullptr and error().
    Dictionary* readDocument(const pugi::xml_node& root);

    const std::string& error() const { return error_; }
    const std::vector<std::string>& losses() const { return losses_; }

private:
    bool fail(const pugi::xml_node& at, const std::string& why);
    bool isCutOff(const pugi::xml_node& n) const;
    bool elements(const pugi::xml_node& parent, std::vector<pugi::xml_node>* out);
    bool text(const pugi::xml_node& n, std::string* out);
    Ref* value(const pugi::xml_node& n, int depth);
    Ref* integer(const pugi::xml_node& n);
    Ref* real(const pugi::xml_node& n);
    Ref* boolean(const pugi::xml_node& n, const std::string& name);
    Ref* array(const pugi::xml_node& n, int depth);
    Ref* dict(const pugi::xml_node& n, int depth);

    const char* text_;
    size_t size_;
    bool salvage_ = false;
    const std::unordered_set<const void*>* cutOff_ = nullptr;
    std::string error_;
    std::vector<std::string> losses_;
    std::vector<std::string> path_;   // keys and indices leading to the value being read
};

}  // namespace engine

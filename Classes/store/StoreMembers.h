#pragma once
// What the store screens share when binding scene-file members and filling them: a
// binding is checked for its kind and logged, a member the file lacks is reported once
// after loading and then skipped wherever it would be filled.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Scale9Sprite;
class MenuItem;
}

class StoreMembers {
public:
    // Binds a label (any label kind). False for another kind, with an assertion line.
    static bool bindLabel(const char* owner, const std::string& name, engine::Node* node,
                          engine::RefPtr<engine::Node>* field);
    static bool bindBar(const char* owner, const std::string& name, engine::Node* node,
                        engine::RefPtr<engine::Scale9Sprite>* field);
    static bool bindItem(const char* owner, const std::string& name, engine::Node* node,
                         engine::RefPtr<engine::MenuItem>* field);
    static bool bindNode(const char* owner, const std::string& name, engine::Node* node,
                         engine::RefPtr<engine::Node>* field);

    using Entry = std::pair<const char*, const engine::Node*>;
    // Logs every member still unbound after loading; true when all are bound.
    static bool reportMissing(const char* owner, std::initializer_list<Entry> members);
    static bool reportMissing(const char* owner, const Entry* members, size_t count);

    // Sets a label's text; nothing for a missing label.
    static void setText(engine::Node* label, const std::string& text);
    static void setNumber(engine::Node* label, int value);   // "%d"
    static std::string textOf(const engine::Node* label);     // "" for a missing label

    // The nearest ancestor of node that is a T, or nullptr: a panel finds the store layer
    // that holds it however the file nests them.
    template <typename T>
    static T* ancestorOf(engine::Node* node) {
        for (engine::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent())
            if (T* found = dynamic_cast<T*>(n)) return found;
        return nullptr;
    }
};

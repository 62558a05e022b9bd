/*
 * Checks scene-file nodes before they go into a screen's fields, and reads or writes label text. A
 * bind call casts the node to the wanted kind and writes the field only if the cast succeeds, so a
 * wrong node leaves the field as it was. After loading, reportMissing looks for fields still null.
 * The text helpers cast again at each use, which lets callers pass a field that was never bound.
 */
#include "store/StoreMembers.h"

#include "engine/base/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/LabelProtocol.h"
#include "engine/ui/MenuItem.h"

using namespace engine;

namespace {

template <typename T, typename Field>
bool bindAs(const char* owner, const std::string& name, Node* node, Field* field, const char* kind) {
    // The cast gives null for a null node as well as for a wrong kind, so this one test covers
    // both.
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        ENGINE_ASSERT(false, "store member is not of the expected kind");
        logError("%s: member %s is a %s, not a %s; left unbound", owner, name.c_str(),
                 node ? node->getClassName() : "null", kind);
        return false;
    }
    *field = typed;
    log("%s: bound member %s", owner, name.c_str());
    return true;
}

}  // namespace

// The cast serves as a check alone: the field keeps the plain Node, and setText and textOf find
// the label side again when they need it.
bool StoreMembers::bindLabel(const char* owner, const std::string& name, Node* node, RefPtr<Node>* field) {
    if (!dynamic_cast<LabelProtocol*>(node)) {
        ENGINE_ASSERT(false, "store member is not a label");
        logError("%s: member %s is a %s, not a label; left unbound", owner, name.c_str(),
                 node ? node->getClassName() : "null");
        return false;
    }
    *field = node;
    log("%s: bound member %s", owner, name.c_str());
    return true;
}

bool StoreMembers::bindBar(const char* owner, const std::string& name, Node* node, RefPtr<Scale9Sprite>* field) {
    return bindAs<Scale9Sprite>(owner, name, node, field, "Scale9Sprite");
}

bool StoreMembers::bindItem(const char* owner, const std::string& name, Node* node, RefPtr<MenuItem>* field) {
    return bindAs<MenuItem>(owner, name, node, field, "MenuItem");
}

// With Node as the target type the cast fails just for null, so this accepts a node of any kind.
bool StoreMembers::bindNode(const char* owner, const std::string& name, Node* node, RefPtr<Node>* field) {
    return bindAs<Node>(owner, name, node, field, "Node");
}

bool StoreMembers::reportMissing(const char* owner, std::initializer_list<Entry> members) {
    return reportMissing(owner, members.begin(), members.size());
}

bool StoreMembers::reportMissing(const char* owner, const Entry* members, size_t count) {
    bool all = true;
    for (size_t i = 0; i < count; ++i) {
        // The loop carries on after a gap, so one call names all the missing members; an empty
        // list counts as complete.
        if (members[i].second) continue;
        logError("%s: the scene file has no member %s; it is skipped", owner, members[i].first);
        all = false;
    }
    return all;
}

void StoreMembers::setText(Node* label, const std::string& text) {
    if (auto* l = dynamic_cast<LabelProtocol*>(label)) l->setString(text);
}

void StoreMembers::setNumber(Node* label, int value) { setText(label, std::to_string(value)); }

std::string StoreMembers::textOf(const Node* label) {
    auto* l = dynamic_cast<const LabelProtocol*>(label);
    return l ? l->getString() : std::string();
}

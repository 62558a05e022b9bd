/*
 * Looks a member name up among a dialog's menu fields, then among its item fields, and stores the
 * node only after a dynamic_cast confirms the field's kind.
 */
#include "store/DialogMembers.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {
template <typename T, typename Fields>
bool bindOne(const std::string& name, Node* node, const Fields& fields, bool* known) {
    for (const auto& field : fields) {
        if (name != field.first) continue;
        *known = true;
        T* typed = dynamic_cast<T*>(node);
        // A null node also ends here, since casting null gives null; the field then keeps what it
        // held.
        if (!typed) {
            logError("dialog member %s is a %s, not the expected kind", field.first,
                     node ? node->getClassName() : "null");
            return false;
        }
        *field.second = typed;
        return true;
    }
    return false;
}
}  // namespace

bool DialogMembers::bind(const std::string& name, Node* node, std::initializer_list<MenuField> menus,
                         std::initializer_list<ItemField> items) {
    bool known = false;
    if (bindOne<Menu>(name, node, menus, &known)) return true;
    // A menu name with a wrong node stops here, so it is not tried as an item.
    if (known) return false;
    return bindOne<MenuItem>(name, node, items, &known);
}

bool DialogMembers::holds(Menu* menu, MenuItem* item) {
    return menu && item && item->getParent() == menu;
}

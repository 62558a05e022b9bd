#pragma once
// Binds a dialog's menus and buttons by name, checking each node is of the right kind.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/RefPtr.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

class DialogMembers {
public:
    using MenuField = std::pair<const char*, engine::RefPtr<engine::Menu>*>;
    using ItemField = std::pair<const char*, engine::RefPtr<engine::MenuItem>*>;

    // True when the name is one of the fields and the node has the field's kind.
    static bool bind(const std::string& name, engine::Node* node, std::initializer_list<MenuField> menus,
                     std::initializer_list<ItemField> items);
    // True when both are bound and the item lies inside the menu, so the menu can press it.
    static bool holds(engine::Menu* menu, engine::MenuItem* item);
};

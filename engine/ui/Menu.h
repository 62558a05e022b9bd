#pragma once
// A holder of menu items that takes touches as a targeted delegate (priority -128 unless
// changed, swallowing). The item under a touch highlights while the finger is on it and
// fires when the touch ends inside it; moving off un-highlights it.
#include <vector>
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kDefaultHandlerPriority = -128;

    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool initWithItems(const std::vector<MenuItem*>& items);
    const char* getClassName() const override { return "Menu"; }

    void setHandlerPriority(int priority) { setTouchPriority(priority); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    // The enabled, visible item child under a point in world space, or nullptr.
    MenuItem* itemForTouch(const Vec2& worldPoint) const;

protected:
    Menu() = default;

private:
    bool enabled_ = true;
    RefPtr<MenuItem> selectedItem_;      // the item under the held touch, if any
    bool tracking_ = false;
};

}  // namespace engine

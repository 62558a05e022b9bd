#include "engine/base/NotificationCenter.h"
#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    // Never destroyed, so observers may unregister from destructors that run at exit.
    static NotificationCenter* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(void* target, const std::string& name, Handler handler, Ref* sender) {
    if (!handler) return;
    if (hasObserver(target, name)) return;   // one registration per target and event
    observers_.push_back(Observer{target, name, std::move(handler), sender, false});
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
    for (Observer& o : observers_)
        if (!o.removed && o.target == target && o.name == name) o.removed = true;
    if (postingDepth_ == 0) {
        observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                        [](const Observer& o) { return o.removed; }),
                         observers_.end());
    }
}

int NotificationCenter::removeAllObservers(void* target) {
    int removed = 0;
    for (Observer& o : observers_) {
        if (!o.removed && o.target == target) {
            o.removed = true;
            ++removed;
        }
    }
    if (postingDepth_ == 0) {
        observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                        [](const Observer& o) { return o.removed; }),
                         observers_.end());
    }
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* payload) {
    // Only observers present when the post starts take part; entries are marked, not
    // erased, while any post is running, so indices stay valid.
    size_t count = observers_.size();
    ++postingDepth_;
    for (size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        if (observers_[i].sender && observers_[i].sender != payload) continue;
        // A copy: the handler may add observers (moving the vector) or remove itself.
        Handler handler = observers_[i].handler;
        handler(payload);
    }
    if (--postingDepth_ == 0) {
        observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                        [](const Observer& o) { return o.removed; }),
                         observers_.end());
    }
}

bool NotificationCenter::hasObserver(void* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](const Observer& o) {
        return !o.removed && o.target == target && o.name == name;
    });
}

}  // namespace engine

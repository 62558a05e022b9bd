#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Ref;

// Named events with an object payload, delivered at once on the main thread.
// Adding or removing observers from inside a handler is safe: a removed observer gets
// no further deliveries, an added one starts with the next post.
class NotificationCenter {
public:
    using Handler = std::function<void(Ref* payload)>;

    static NotificationCenter* getInstance();

    // target identifies the observer for removal; it is not retained.
    // When sender is given, only posts with that sender are delivered.
    void addObserver(void* target, const std::string& name, Handler handler, Ref* sender = nullptr);
    void removeObserver(void* target, const std::string& name);
    int removeAllObservers(void* target);          // returns how many were removed
    void postNotification(const std::string& name, Ref* payload = nullptr);
    bool hasObserver(void* target, const std::string& name) const;

private:
    struct Observer {
        void* target;
        std::string name;
        Handler handler;
        Ref* sender;
        bool removed = false;
    };
    std::vector<Observer> observers_;
    int postingDepth_ = 0;
};

}  // namespace engine

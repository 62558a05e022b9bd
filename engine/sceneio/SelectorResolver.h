#pragma once
#include <functional>
#include <string>

namespace engine {
class Node;
class Ref;

using MenuHandler = std::function<void(Ref* sender)>;
using CallbackHandler = std::function<void(Node* node)>;

// Implemented by a class that supplies the handlers a scene file names: menu selectors
// of its buttons and the callback keyframes of its timelines. An empty function means
// "not mine"; the reader logs names nobody resolves.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual MenuHandler onResolveMenuSelector(Ref* target, const std::string& selectorName) = 0;
    virtual CallbackHandler onResolveCallFunc(Ref* target, const std::string& name) {
        (void)target; (void)name;
        return {};
    }
    // Control selectors exist for symmetry with menu ones; the engine has no controls.
    virtual MenuHandler onResolveControlSelector(Ref* target, const std::string& name) {
        (void)target; (void)name;
        return {};
    }
};

}  // namespace engine

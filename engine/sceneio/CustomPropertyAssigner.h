#pragma once
#include <string>
#include "engine/sceneio/PropertyValue.h"

namespace engine {
class Ref;

// Implemented by a node class that reads custom properties ("coinType") from the file.
// The reader offers each property to the node that carries it; return whether it was used.
class CustomPropertyAssigner {
public:
    virtual ~CustomPropertyAssigner() = default;
    virtual bool onAssignCustomProperty(Ref* target, const std::string& name,
                                        const PropertyValue& value) = 0;
};

}  // namespace engine

#pragma once
#include <string>

namespace engine {
class Node;
class Ref;

// Implemented by a class that takes nodes of a scene file into its fields by name.
// target is the object the file names ("root" or "owner"); a class binds only when the
// target is itself and the name is one it knows, and returns whether it did.
class MemberAssigner {
public:
    virtual ~MemberAssigner() = default;
    virtual bool onAssignMember(Ref* target, const std::string& memberName, Node* node) = 0;
};

}  // namespace engine

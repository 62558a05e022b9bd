#pragma once
// Collects the arguments of the variadic create() of Sequence and Spawn. Null actions
// (a create() that failed) are skipped; a trailing nullptr is accepted and ignored.
#include <cstddef>
#include <vector>
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

struct ActionList {
    std::vector<FiniteTimeAction*> actions;
    void add(FiniteTimeAction* a) { if (a) actions.push_back(a); }
    void add(std::nullptr_t) {}
    template <typename... A>
    static std::vector<FiniteTimeAction*> of(A... args) {
        ActionList list;
        (list.add(args), ...);
        return list.actions;
    }
};

}  // namespace engine

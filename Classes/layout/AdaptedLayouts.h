#pragma once
// Every layout the adaptation has touched, kept weakly with what its file gave it for
// exactly what the adaptation changes: the root's and the backdrop's scale, the bars' y and
// their children's x. Before a layout is adapted again (the screen changed size) those are
// put back, so the new adaptation starts from the file's own numbers and never from an
// older adaptation; whatever else the game placed (a dialog's position) stays.
//
//   AdaptedLayouts::restoreOrRemember(root, 1000, 2000);   // then adapt as usual
//   AdaptedLayouts::forEachLive([](engine::Node* root) { /* adapt it again */ });
#include <functional>
#include <vector>
#include "engine/base/Geometry.h"
#include "engine/scene/WeakNodeRef.h"

namespace engine {
class Node;
}

class AdaptedLayouts {
public:
    // A layout seen before gets its file's placement back; a new one is noted as it is.
    static void restoreOrRemember(engine::Node* root, int topTag, int bottomTag, int backdropTag);
    // The live layouts in the order they were first adapted (owners before their dialogs).
    static void forEachLive(const std::function<void(engine::Node* root)>& fn);
    static size_t liveCount();

private:
    enum class What { Scale, Y, X };
    struct Placed {
        engine::WeakNodeRef node;
        What what;
        float a, b;   // scale x and y, or the one coordinate
    };
    struct Layout {
        engine::WeakNodeRef root;
        std::vector<Placed> placed;   // the root first, then backdrop, bars, bar children
    };
    static Layout remember(engine::Node* root, int topTag, int bottomTag, int backdropTag);
    static void restore(const Layout& layout);
    static std::vector<Layout>& layouts();
};

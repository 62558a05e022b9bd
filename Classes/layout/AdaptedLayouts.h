#pragma once
// Every layout the adaptation has touched, kept weakly with what its file gave it: the
// root's scale, the backdrop's scale, the bars' positions and their children's. Before a
// layout is adapted again (the screen changed size) it is put back to those, so the new
// adaptation starts from the file's own positions and never from an older adaptation.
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
    struct Placed {
        engine::WeakNodeRef node;
        engine::Vec2 position;
        float scaleX, scaleY;
    };
    struct Layout {
        engine::WeakNodeRef root;
        std::vector<Placed> placed;   // the root first, then backdrop, bars, bar children
    };
    static Layout remember(engine::Node* root, int topTag, int bottomTag, int backdropTag);
    static void restore(const Layout& layout);
    static std::vector<Layout>& layouts();
};

/*
 * Keeps a process-wide list of adapted layouts and the placement they had when first seen.
 * restoreOrRemember must run before a layout is changed: the first call notes its values, later
 * calls put them back. Nodes are held weakly, so the list does not keep a closed screen alive.
 */
#include "layout/AdaptedLayouts.h"

#include <algorithm>
#include "engine/scene/Node.h"

using namespace engine;

std::vector<AdaptedLayouts::Layout>& AdaptedLayouts::layouts() {
    static std::vector<Layout> all;   // lives as long as the process, like the adaptator
    return all;
}

AdaptedLayouts::Layout AdaptedLayouts::remember(Node* root, int topTag, int bottomTag, int backdropTag) {
    Layout layout;
    layout.root.reset(root);
    // Missing nodes are skipped, so a layout may lack a bar or a backdrop. The second number
    // matters only for a scale; restore ignores it for a coordinate.
    auto note = [&layout](Node* n, What what) {
        if (!n) return;
        const float a = what == What::Scale ? n->getScaleX() : what == What::Y ? n->getPositionY() : n->getPositionX();
        layout.placed.push_back({WeakNodeRef(n), what, a, n->getScaleY()});
    };
    note(root, What::Scale);
    note(root->getChildByTag(backdropTag), What::Scale);
    for (int tag : {topTag, bottomTag}) {
        Node* bar = root->getChildByTag(tag);
        note(bar, What::Y);
        if (bar)
            for (Node* child : bar->getChildren()) note(child, What::X);
    }
    return layout;
}

void AdaptedLayouts::restore(const Layout& layout) {
    for (const Placed& p : layout.placed) {
        // A node removed since the layout was noted reads as null and is passed over.
        Node* n = p.node.get();
        if (!n) continue;
        switch (p.what) {
            case What::Scale:
                n->setScaleX(p.a);
                n->setScaleY(p.b);
                break;
            case What::Y: n->setPositionY(p.a); break;
            case What::X: n->setPositionX(p.a); break;
        }
    }
}

void AdaptedLayouts::restoreOrRemember(Node* root, int topTag, int bottomTag, int backdropTag) {
    if (!root) return;
    auto& all = layouts();
    // Entries whose root is gone are dropped here, which keeps the list from growing with every
    // screen opened.
    all.erase(std::remove_if(all.begin(), all.end(), [](const Layout& l) { return !l.root.get(); }), all.end());
    for (const Layout& l : all) {
        if (l.root.get() == root) {
            restore(l);
            // The first notes stay as they are; noting again here would record adapted values as
            // the file's own.
            return;
        }
    }
    all.push_back(remember(root, topTag, bottomTag, backdropTag));
}

void AdaptedLayouts::forEachLive(const std::function<void(Node* root)>& fn) {
    // A copy: adapting may load or drop layouts.
    std::vector<WeakNodeRef> roots;
    for (const Layout& l : layouts()) roots.push_back(l.root);
    for (const WeakNodeRef& r : roots) {
        // Checked again just before the call, since an earlier callback may have destroyed this
        // root.
        if (Node* n = r.get()) fn(n);
    }
}

size_t AdaptedLayouts::liveCount() {
    size_t n = 0;
    for (const Layout& l : layouts()) n += l.root.get() ? 1 : 0;
    return n;
}

// Node transforms, coordinate conversion, bounding boxes and z-order.
#include <gtest/gtest.h>

#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

// Returns an autoreleased node, valid until the pool is drained; that is why tests drain only
// after their last check.
Node* placedNode(const Size& size, const Vec2& anchor, const Vec2& position, float scale, float rotation) {
    Node* n = Node::create();
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setPosition(position);
    n->setScale(scale);
    n->setRotation(rotation);
    return n;
}

// `nodePoint` counts from the lower left corner of the node's content, and `expectedWorld` is the
// same point seen from outside. These nodes have no parent, so world space is the space their
// position is given in.
struct TransformCase {
    const char* title;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scale;
    float rotation;
    bool ignoreAnchor;
    Vec2 nodePoint;
    Vec2 expectedWorld;
};

class NodeTransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(NodeTransformTest, ConvertsBothWays) {
    const TransformCase& c = GetParam();
    Node* n = placedNode(c.size, c.anchor, c.position, c.scale, c.rotation);
    n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    Vec2 w = n->convertToWorldSpace(c.nodePoint);
    EXPECT_NEAR(w.x, c.expectedWorld.x, 1e-3);
    EXPECT_NEAR(w.y, c.expectedWorld.y, 1e-3);
    // Starts from the table's world point, not from `w`, so a mistake in the forward conversion
    // cannot cancel itself out on the way back.
    Vec2 back = n->convertToNodeSpace(c.expectedWorld);
    EXPECT_NEAR(back.x, c.nodePoint.x, 1e-3);
    EXPECT_NEAR(back.y, c.nodePoint.y, 1e-3);
    AutoreleasePool::getInstance()->drain();
}

// A point lands at position + scale * (point - anchor * size), turned about the anchor. In "scaled
// corner" the anchor lies at (20, 10), so the origin lands at 100 - 2 * 20 = 60 and 100 - 2 * 10 =
// 80. In "rotation about anchor" the point is 10 right of the anchor, and a clockwise quarter turn
// puts it 10 below: (50, 40). "ignored anchor" places the corner itself at the position; otherwise
// 10 - 240 = -230 would be its x.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransformTest,
    ::testing::Values(
        TransformCase{"plain", {10, 20}, {0, 0}, {0, 0}, 1, 0, false, {1, 2}, {11, 22}},
        TransformCase{"anchor centre", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 0, false, {0, 0}, {80, 90}},
        TransformCase{"scale about anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 0, false, {20, 10}, {100, 100}},
        TransformCase{"scaled corner", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 0, false, {0, 0}, {60, 80}},
        TransformCase{"rotation is clockwise", {0, 0}, {0, 0}, {0, 0}, 1, 90, false, {1, 0}, {0, -1}},
        TransformCase{"rotation about anchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 90, false, {20, 10}, {50, 40}},
        TransformCase{"ignored anchor", {10, 20}, {0.5f, 0.5f}, {480, 800}, 1, 0, true, {0, 0}, {10, 20}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) {
        std::string n = info.param.title;
        for (char& ch : n) {
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST(NodeTransform, NestedNodesCompose) {
    Node* parent = Node::create();
    parent->setPosition(Vec2(100, 50));
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(20, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(Vec2(10, 10));
    parent->addChild(child);
    // The anchor is the centre, so this point sits at the child's position (10, 10) in the parent.
    // The parent doubles and shifts it: 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70.
    Vec2 w = child->convertToWorldSpace(Vec2(10, 10));   // the child's centre
    EXPECT_NEAR(w.x, 120, 1e-3);
    EXPECT_NEAR(w.y, 70, 1e-3);
    // This variant measures from the anchor point, hence (0, 0) where plain node space would give
    // (10, 10).
    Vec2 ar = child->convertToNodeSpaceAR(Vec2(120, 70));
    EXPECT_NEAR(ar.x, 0, 1e-3);
    EXPECT_NEAR(ar.y, 0, 1e-3);
    AutoreleasePool::getInstance()->drain();
}

// World positions are remembered between calls: each kind of change must be seen, both
// on the node itself and on an ancestor, and a move or reparent of the tree above it.
struct ChangeCase {
    const char* title;
    // A plain function pointer, so the lambdas in the table cannot capture; they get all four
    // nodes as arguments instead.
    void (*change)(Node* grand, Node* parent, Node* child, Node* other);
    Vec2 expectedWorld;   // of the child's origin
};

class RememberedTransformTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(RememberedTransformTest, FollowsEveryChange) {
    const ChangeCase& c = GetParam();
    Node* grand = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* other = Node::create();
    // Stays outside the tree until a case moves the child under it. Its x of 1000 makes a position
    // still computed from the old parents easy to tell apart.
    other->setPosition(Vec2(1000, 0));
    grand->setPosition(Vec2(100, 0));
    parent->setPosition(Vec2(10, 0));
    child->setContentSize(Size(20, 20));
    grand->addChild(parent);
    parent->addChild(child);
    // Without this first conversion nothing would be remembered before the change, and a stale
    // result could not show up.
    Vec2 before = child->convertToWorldSpace(Vec2(0, 0));   // remembered from here on
    // The offsets add up: 100 from the grandparent, 10 from the parent and 0 from the child.
    EXPECT_NEAR(before.x, 110, 1e-3);
    c.change(grand, parent, child, other);
    Vec2 w = child->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(w.x, c.expectedWorld.x, 1e-3);
    EXPECT_NEAR(w.y, c.expectedWorld.y, 1e-3);
    // The inverse follows too.
    Vec2 back = child->convertToNodeSpace(c.expectedWorld);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    AutoreleasePool::getInstance()->drain();
}

// The child's origin starts at (110, 0). Scaling the grandparent by 2 doubles the parent's offset
// but not its own: 100 + 2 * 10 = 120. Scaling the parent by 3 in x moves a child at 4 to 110 + 12
// = 122. Turning the parent by 90 carries a child at (1, 0) to one unit below the parent, (110,
// -1). With anchor (1, 0) and width 40, the origin lies 40 left of the position, at 70.
INSTANTIATE_TEST_SUITE_P(
    Changes, RememberedTransformTest,
    ::testing::Values(
        ChangeCase{"nothing", [](Node*, Node*, Node*, Node*) {}, {110, 0}},
        ChangeCase{"child moves", [](Node*, Node*, Node* c, Node*) { c->setPosition(Vec2(5, 7)); }, {115, 7}},
        ChangeCase{"grandparent moves", [](Node* g, Node*, Node*, Node*) { g->setPositionY(50); }, {110, 50}},
        ChangeCase{"grandparent scales", [](Node* g, Node*, Node*, Node*) { g->setScale(2); }, {120, 0}},
        ChangeCase{"parent scales in x", [](Node*, Node* p, Node* c, Node*) { c->setPosition(Vec2(4, 0)); p->setScaleX(3); }, {122, 0}},
        ChangeCase{"parent scales in y", [](Node*, Node* p, Node* c, Node*) { c->setPosition(Vec2(0, 4)); p->setScaleY(3); }, {110, 12}},
        ChangeCase{"parent turns", [](Node*, Node* p, Node* c, Node*) { c->setPosition(Vec2(1, 0)); p->setRotation(90); }, {110, -1}},
        ChangeCase{"child anchor", [](Node*, Node*, Node* c, Node*) { c->setAnchorPoint(Vec2(0.5f, 0.5f)); }, {100, -10}},
        ChangeCase{"child size with anchor",
                   [](Node*, Node*, Node* c, Node*) { c->setAnchorPoint(Vec2(1, 0)); c->setContentSize(Size(40, 0)); }, {70, 0}},
        ChangeCase{"child ignores anchor",
                   [](Node*, Node*, Node* c, Node*) { c->setAnchorPoint(Vec2(1, 0)); c->setIgnoreAnchorPointForPosition(true); }, {110, 0}},
        ChangeCase{"parent leaves grandparent", [](Node* g, Node* p, Node*, Node*) { g->removeChild(p, false); }, {10, 0}},
        ChangeCase{"child moves to another node",
                   [](Node*, Node* p, Node* c, Node* o) {
                       // Holds the child between the two parents, since removal gives up the old
                       // parent's reference before the new one takes its own.
                       c->retain();
                       p->removeChild(c, false);
                       o->addChild(c);
                       c->release();
                   },
                   {1000, 0}},
        ChangeCase{"grandparent dies", [](Node* g, Node*, Node*, Node*) { g->removeAllChildren(false); }, {10, 0}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        // Besides being plain, names must be unique within the suite, so two titles that differ
        // only in punctuation would collide.
        std::string n = info.param.title;
        for (char& ch : n) {
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST(NodeTransform, TurnedAndUprightNodesAgreeWithTheFormula) {
    // Upright nodes skip the trigonometry; a signed zero turn must place them the same way.
    for (float turn : {0.0f, -0.0f, 360.0f}) {
        // Negative zero compares equal to zero although its sign bit is set, and 360 is not zero
        // yet leaves the node upright, so the three turns can take different paths to one result.
        Node* n = placedNode(Size(30, 10), Vec2(0.5f, 0.5f), Vec2(40, 60), 1.5f, turn);
        // The upper right corner is (15, 5) from the anchor; times 1.5 that is (22.5, 7.5), which
        // added to (40, 60) gives (62.5, 67.5).
        Vec2 w = n->convertToWorldSpace(Vec2(30, 10));
        EXPECT_NEAR(w.x, 62.5f, 1e-3) << turn;
        EXPECT_NEAR(w.y, 67.5f, 1e-3) << turn;
    }
    AutoreleasePool::getInstance()->drain();
}

// `expected` holds the lower left corner and then the size, in the space that `position` is given
// in.
struct BoxCase {
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scale;
    float rotation;
    Rect expected;
};

class BoundingBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoundingBoxTest, IsInParentSpace) {
    const BoxCase& c = GetParam();
    Node* n = placedNode(c.size, c.anchor, c.position, c.scale, c.rotation);
    Rect r = n->boundingBox();
    EXPECT_NEAR(r.origin.x, c.expected.origin.x, 1e-3);
    EXPECT_NEAR(r.origin.y, c.expected.origin.y, 1e-3);
    EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-3);
    EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-3);
    AutoreleasePool::getInstance()->drain();
}

// The box stays centred on (200, 300) when the anchor is the middle. At scale 2 it is 200 x 100,
// so it starts at (100, 250). Turned by 90 its sides swap to 50 x 100, so it starts at (175, 250).
INSTANTIATE_TEST_SUITE_P(Cases, BoundingBoxTest,
                         ::testing::Values(BoxCase{{200, 300}, {0.5f, 0.5f}, {100, 50}, 1, 0, {150, 275, 100, 50}},
                                           BoxCase{{200, 300}, {0.5f, 0.5f}, {100, 50}, 2, 0, {100, 250, 200, 100}},
                                           BoxCase{{200, 300}, {0.5f, 0.5f}, {100, 50}, 1, 90, {175, 250, 50, 100}},
                                           BoxCase{{0, 0}, {0, 0}, {30, 40}, 1, 0, {0, 0, 30, 40}}),
                         testsupport::namedBy([](const BoxCase& c) {
                             // Three rows share the size 100 x 50, so scale and rotation are
                             // needed to keep the names distinct.
                             return std::to_string(int(c.size.width)) + "x" + std::to_string(int(c.size.height)) + " scale " + testsupport::num(c.scale) + " turned " + testsupport::num(c.rotation);
                         }));

// Records the order in which nodes draw.
class DrawRecorder : public Node {
public:
    // The constructor is private, so nodes come from here, initialised and autoreleased. `out` is
    // borrowed and has to outlive every visit that draws the node.
    static DrawRecorder* make(int id, std::vector<int>* out) {
        auto* n = new DrawRecorder(id, out);
        n->init();
        n->autorelease();
        return n;
    }
    void draw(Renderer&, const AffineTransform&, uint8_t) override { out_->push_back(id_); }

private:
    DrawRecorder(int id, std::vector<int>* out) : id_(id), out_(out) {}
    int id_;
    std::vector<int>* out_;
};

TEST(NodeZOrder, EqualZKeepsArrivalOrderAndNegativeZDrawsBelowParent) {
    std::vector<int> drawn;
    DrawRecorder* root = DrawRecorder::make(100, &drawn);
    const int zs[] = {0, -1, 0, 2, -1, 0};
    // The loop index serves as both recorder id and tag, so the order of children and the order of
    // drawing can be compared by the same numbers.
    for (int i = 0; i < 6; ++i) root->addChild(DrawRecorder::make(i, &drawn), zs[i], i);
    std::vector<int> tags;
    for (Node* c : root->getChildren()) tags.push_back(c->getTag());
    // Sorted by z, then by arrival: 1 and 4 at -1, then 0, 2 and 5 at 0, then 3 at 2.
    EXPECT_EQ(tags, (std::vector<int>{1, 4, 0, 2, 5, 3}));

    root->reorderChild(root->getChildByTag(0), 0);   // re-ordered: last among equals
    // The recorders never touch the renderer, so it can be built without a real target.
    Renderer renderer(nullptr);
    root->visit(renderer, AffineTransform(), 255);
    // The root, 100, draws itself after its children with negative z and before the rest. Child 0
    // now follows 5, its former last equal.
    EXPECT_EQ(drawn, (std::vector<int>{1, 4, 100, 2, 5, 0, 3}));
    AutoreleasePool::getInstance()->drain();
}

TEST(NodeTree, RemovingAChildDetachesAndReleasesIt) {
    Node* root = Node::create();
    Node* child = Node::create();
    root->addChild(child, 0, 7);
    // An extra reference, so that the child can still be examined after the root lets go of it.
    child->retain();
    EXPECT_EQ(child->getParent(), root);
    root->removeChildByTag(7);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    // Creation gives one reference, owned by the pool, addChild a second and the retain above a
    // third; removal takes one back.
    EXPECT_EQ(child->getReferenceCount(), 2u);   // ours and the pool's
    child->release();
    AutoreleasePool::getInstance()->drain();
}

TEST(NodeTree, OpacityMultipliesDownTheTree) {
    class OpacityProbe : public Node {
    public:
        uint8_t seen = 0;
        // Keeps the opacity that visit hands down, already combined with that of the ancestors.
        void draw(Renderer&, const AffineTransform&, uint8_t opacity) override { seen = opacity; }
    };
    Node* root = Node::create();
    root->setOpacity(128);
    auto* probe = new OpacityProbe();
    probe->setOpacity(128);
    root->addChild(probe);
    // Gives up the reference from `new`, leaving the root as owner; the probe stays readable until
    // the pool is drained.
    probe->release();
    Renderer renderer(nullptr);
    root->visit(renderer, AffineTransform(), 255);
    // 128 * 128 / 255 is about 64.25, which is kept as the whole number 64.
    EXPECT_EQ(probe->seen, 64);
    AutoreleasePool::getInstance()->drain();
}

}  // namespace

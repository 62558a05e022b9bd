// Node transforms, coordinate conversion, bounding boxes and z-order.
#include <gtest/gtest.h>

#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

Node* placedNode(const Size& size, const Vec2& anchor, const Vec2& position, float scale, float rotation) {
    Node* n = Node::create();
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setPosition(position);
    n->setScale(scale);
    n->setRotation(rotation);
    return n;
}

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
    Vec2 back = n->convertToNodeSpace(c.expectedWorld);
    EXPECT_NEAR(back.x, c.nodePoint.x, 1e-3);
    EXPECT_NEAR(back.y, c.nodePoint.y, 1e-3);
    AutoreleasePool::getInstance()->drain();
}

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
    Vec2 w = child->convertToWorldSpace(Vec2(10, 10));   // the child's centre
    EXPECT_NEAR(w.x, 120, 1e-3);
    EXPECT_NEAR(w.y, 70, 1e-3);
    Vec2 ar = child->convertToNodeSpaceAR(Vec2(120, 70));
    EXPECT_NEAR(ar.x, 0, 1e-3);
    EXPECT_NEAR(ar.y, 0, 1e-3);
    AutoreleasePool::getInstance()->drain();
}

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

INSTANTIATE_TEST_SUITE_P(Cases, BoundingBoxTest,
                         ::testing::Values(BoxCase{{200, 300}, {0.5f, 0.5f}, {100, 50}, 1, 0, {150, 275, 100, 50}},
                                           BoxCase{{200, 300}, {0.5f, 0.5f}, {100, 50}, 2, 0, {100, 250, 200, 100}},
                                           BoxCase{{200, 300}, {0.5f, 0.5f}, {100, 50}, 1, 90, {175, 250, 50, 100}},
                                           BoxCase{{0, 0}, {0, 0}, {30, 40}, 1, 0, {0, 0, 30, 40}}));

// Records the order in which nodes draw.
class DrawRecorder : public Node {
public:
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
    for (int i = 0; i < 6; ++i) root->addChild(DrawRecorder::make(i, &drawn), zs[i], i);
    std::vector<int> tags;
    for (Node* c : root->getChildren()) tags.push_back(c->getTag());
    EXPECT_EQ(tags, (std::vector<int>{1, 4, 0, 2, 5, 3}));

    root->reorderChild(root->getChildByTag(0), 0);   // re-ordered: last among equals
    Renderer renderer(nullptr);
    root->visit(renderer, AffineTransform(), 255);
    EXPECT_EQ(drawn, (std::vector<int>{1, 4, 100, 2, 5, 0, 3}));
    AutoreleasePool::getInstance()->drain();
}

TEST(NodeTree, RemovingAChildDetachesAndReleasesIt) {
    Node* root = Node::create();
    Node* child = Node::create();
    root->addChild(child, 0, 7);
    child->retain();
    EXPECT_EQ(child->getParent(), root);
    root->removeChildByTag(7);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    EXPECT_EQ(child->getReferenceCount(), 2u);   // ours and the pool's
    child->release();
    AutoreleasePool::getInstance()->drain();
}

TEST(NodeTree, OpacityMultipliesDownTheTree) {
    class OpacityProbe : public Node {
    public:
        uint8_t seen = 0;
        void draw(Renderer&, const AffineTransform&, uint8_t opacity) override { seen = opacity; }
    };
    Node* root = Node::create();
    root->setOpacity(128);
    auto* probe = new OpacityProbe();
    probe->setOpacity(128);
    root->addChild(probe);
    probe->release();
    Renderer renderer(nullptr);
    root->visit(renderer, AffineTransform(), 255);
    EXPECT_EQ(probe->seen, 64);
    AutoreleasePool::getInstance()->drain();
}

}  // namespace

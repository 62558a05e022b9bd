// Stepping many running actions at once: one frame of the action manager with N nodes,
// each running a move, a repeating jump and a sequence with a callback.
#include <benchmark/benchmark.h>

#include <vector>
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Owns the manager and the nodes its actions run on. The callbacks capture this Crowd's address,
// so it must stay where it was built while they can still run.
struct Crowd {
    RefPtr<ActionManager> manager;
    std::vector<RefPtr<Node>> nodes;
    long callbacks = 0;

    explicit Crowd(int actions) {
        setLogLevel(LogLevel::Error);
        manager = ActionManager::create();
        for (int i = 0; i < actions; ++i) {
            // Three actions in a row share a node: i = 0 creates it, and 1 and 2 reuse
            // nodes.back(). 1000 actions therefore run on 334 nodes, the last with only a move.
            if (i % 3 == 0) nodes.emplace_back(Node::create());
            Node* n = nodes.back().get();
            Action* a = nullptr;
            switch (i % 3) {
                case 0: a = RepeatForever::create(MoveBy::create(1, Vec2(10, 0))); break;
                case 1: a = RepeatForever::create(JumpBy::create(0.8f, Vec2(0, 0), 50, 1)); break;
                default:
                    a = RepeatForever::create(Sequence::create(
                        DelayTime::create(0.5f), CallFunc::create([this] { ++callbacks; })));
            }
            manager->addAction(a, n, false);
        }
        // Setup's pooled objects are drained here, before the timed loop begins.
        AutoreleasePool::getInstance()->drain();
    }
    // The actions go first, while the counter their callbacks write to still exists.
    ~Crowd() {
        manager->removeAllActions();
        AutoreleasePool::getInstance()->drain();
    }
};

void BM_UpdateRunningActions(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        crowd.manager->update(1.0f / 60);
    }
    // An item is one action stepped by one frame, so rates compare across crowd sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(crowd.callbacks);
}
BENCHMARK(BM_UpdateRunningActions)->Arg(1000)->Arg(10000);

// Adding and finishing short actions every frame, as pick-up effects do.
void BM_AddAndFinishActions(benchmark::State& state) {
    setLogLevel(LogLevel::Error);
    RefPtr<ActionManager> manager(ActionManager::create());
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < 1000; ++i) nodes.emplace_back(Node::create());
    for (auto _ : state) {
        // Duration 0 lets the single update below finish each move.
        for (auto& n : nodes) manager->addAction(MoveBy::create(0, Vec2(1, 0)), n.get(), false);
        manager->update(1.0f / 60);
        // Draining is part of the measured time; without it the pool would gather objects from
        // every iteration.
        AutoreleasePool::getInstance()->drain();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AddAndFinishActions);

}  // namespace

BENCHMARK_MAIN();

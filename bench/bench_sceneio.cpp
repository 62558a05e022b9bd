// Scene files: reading a 200-node file, and stepping 100 files' running timelines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"

using namespace engine;

namespace {

// 20 groups of 9 nodes (a layer, digit labels and nodes) under one root: 200 nodes, with a
// timeline moving every group.
std::string bigScene() {
    std::string xml = "<scene version=\"1\"><node class=\"Layer\" id=\"root\" width=\"100%\" height=\"100%\">\n";
    // Tracks are gathered apart from the nodes, since the timelines element follows the closing
    // tag of the root node.
    std::string tracks;
    for (int g = 0; g < 20; ++g) {
        std::string id = "g" + std::to_string(g);
        xml += "<node class=\"Node\" id=\"" + id + "\" x=\"" + std::to_string(g * 5) + "%\" y=\"50%\" tag=\"" +
               std::to_string(g) + "\">\n";
        for (int c = 0; c < 9; ++c) {
            // Columns 0, 3 and 6 become digit labels and the other six plain nodes, so the 20
            // groups hold 60 labels and 120 plain nodes.
            if (c % 3 == 0)
                xml += "  <node class=\"LabelAtlas\" text=\"123\" charMap=\"font_score.png\" itemWidth=\"30\" "
                       "itemHeight=\"29\" x=\"" + std::to_string(c * 10) + "\" y=\"0\"/>\n";
            else
                xml += "  <node class=\"Node\" x=\"" + std::to_string(c * 10) + "\" y=\"" + std::to_string(c) +
                       "\" scale=\"0.5\" opacity=\"200\"/>\n";
        }
        xml += "</node>\n";
        tracks += "<track node=\"" + id + "\" property=\"position\"><key t=\"0\" value=\"0,0\"/>"
                  "<key t=\"1\" value=\"10,20\" easing=\"inout\"/></track>\n";
    }
    // The timeline is chained to its own name, so stepping doesn't run out of animation however
    // many iterations are timed. The group tracks have their last key at 1 s, the root's opacity
    // track at 2 s, the full length.
    xml += "</node><timelines autoplay=\"loop\"><timeline name=\"loop\" length=\"2\" chained=\"loop\">\n" + tracks +
           "<track node=\"root\" property=\"opacity\"><key t=\"0\" value=\"0\"/><key t=\"2\" value=\"255\"/></track>"
           "</timeline></timelines></scene>\n";
    return xml;
}

// Needed before a scene is read: the labels name font_score.png without a folder, which leaves the
// search paths to find it.
void useResources() {
    setLogLevel(LogLevel::Error);
    FileUtils::getInstance()->setResourceRoot(ZEPHYX_BENCH_RESOURCES);
    FileUtils::getInstance()->setSearchPaths({"iphone", "fonts"});
}

void BM_ReadScene200Nodes(benchmark::State& state) {
    useResources();
    const std::string xml = bigScene();
    for (auto _ : state) {
        // Reader and loader library are built anew in each iteration, so their set-up is part of
        // the measured time.
        SceneReader reader(NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
        Node* root = reader.readNodeGraphFromData(xml, "bench.ccbi");
        if (!root) state.SkipWithError("the scene did not load");
        benchmark::DoNotOptimize(root);
        // Drained inside the loop, so autoreleased objects don't pile up from one iteration to the
        // next; releasing them is timed too.
        AutoreleasePool::getInstance()->drain();
    }
}
BENCHMARK(BM_ReadScene200Nodes)->Unit(benchmark::kMicrosecond);

void BM_Step100Timelines(benchmark::State& state) {
    useResources();
    const std::string xml = bigScene();
    // These references keep the trees alive past the drain below, while managers holds bare
    // pointers taken from the roots.
    std::vector<RefPtr<Node>> roots;
    std::vector<AnimationManager*> managers;
    for (int i = 0; i < 100; ++i) {
        SceneReader reader(NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
        Node* root = reader.readNodeGraphFromData(xml, "bench.ccbi");
        if (!root) {
            state.SkipWithError("the scene did not load");
            return;
        }
        roots.emplace_back(root);
        managers.push_back(static_cast<AnimationManager*>(root->getUserObject()));
    }
    AutoreleasePool::getInstance()->drain();
    for (auto _ : state) {
        // One iteration steps all 100 managers by one frame, so 120 iterations cover the 2 s
        // timeline once.
        for (AnimationManager* am : managers) am->update(1.f / 60);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Step100Timelines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

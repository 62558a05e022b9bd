// Parsing a property list of about 100 KB, the size of a large configuration file.
#include <benchmark/benchmark.h>
#include <string>
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Number.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"

namespace {

using namespace engine;

// Action-argument-like content: many small dictionaries of numbers kept as text.
std::string makeDocument(size_t targetBytes) {
    Dictionary* root = Dictionary::create();
    for (int i = 0; ; ++i) {
        Dictionary* action = Dictionary::create();
        action->setObject(String::create(std::to_string(i * 0.5)), "totalTime");
        action->setObject(String::create(std::to_string(i * 12)), "totalDistance");
        action->setObject(Integer::create(i), "level");
        action->setObject(Float::create(i * 0.25f), "scale");
        action->setObject(Bool::create(i % 2 == 0), "enabled");
        Array* frames = Array::create();
        for (int f = 0; f < 4; ++f) frames->addObject(String::create("frame_" + std::to_string(f) + ".png"));
        action->setObject(frames, "frames");
        root->setObject(action, "action" + std::to_string(i));
        if (i % 64 == 0 && PropertyList::serialize(root).size() >= targetBytes) break;
    }
    std::string text = PropertyList::serialize(root);
    AutoreleasePool::getInstance()->drain();
    return text;
}

void BM_ParsePropertyList100KB(benchmark::State& state) {
    static const std::string text = makeDocument(100 * 1024);
    for (auto _ : state) {
        Dictionary* d = PropertyList::parseDictionary(text.data(), text.size());
        benchmark::DoNotOptimize(d);
        AutoreleasePool::getInstance()->drain();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParsePropertyList100KB)->Unit(benchmark::kMicrosecond);

void BM_SerializePropertyList100KB(benchmark::State& state) {
    static const std::string text = makeDocument(100 * 1024);
    Dictionary* d = PropertyList::parseDictionary(text.data(), text.size());
    d->retain();
    for (auto _ : state) benchmark::DoNotOptimize(PropertyList::serialize(d));
    d->release();
    AutoreleasePool::getInstance()->drain();
}
BENCHMARK(BM_SerializePropertyList100KB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Parsing a property list of about 100 KB, the size of a large configuration file, and one
// dictionary of 100,000 keys read and written (aim: both together under 0.5 s; a look-up
// that walked the keys made that n squared, 18 s for 80,000 keys).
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

// One flat dictionary of n keys, the shape of a foreign file with a huge table.
std::string makeWideDictionary(int keys) {
    Dictionary* root = Dictionary::create();
    for (int i = 0; i < keys; ++i) root->setObject(String::create(std::to_string(i * 3)), "key" + std::to_string(i));
    std::string text = PropertyList::serialize(root);
    AutoreleasePool::getInstance()->drain();
    return text;
}

// Read and written again per iteration. The 25,000-key run beside it shows the growth:
// a linear reader and writer take about a quarter of the 100,000-key time there.
void BM_WideDictionaryReadAndWrite(benchmark::State& state) {
    const std::string text = makeWideDictionary(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Dictionary* d = PropertyList::parseDictionary(text.data(), text.size());
        if (!d) state.SkipWithError("the document did not parse");
        benchmark::DoNotOptimize(PropertyList::serialize(d));
        AutoreleasePool::getInstance()->drain();
    }
    state.counters["keys"] = static_cast<double>(state.range(0));
    state.counters["aim_s"] = 0.5;
}
BENCHMARK(BM_WideDictionaryReadAndWrite)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

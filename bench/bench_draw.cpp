// The engine drawing N sprites against raw SDL drawing the very same sprites with the very
// same call the engine makes for them (SDL_RenderCopyExF, upright or turned), on the same
// headless surface, in one process. The two sides draw frame about frame in quartets
// A B B A, each frame timed by the thread's CPU time, so a busy machine slows both alike;
// the table after the runs gives the median of the quartets' engine / raw ratios with their
// 10th and 90th percentiles, and how many pixels of the engine's frame differ from raw
// SDL's (none for upright sprites: the same pixel work). Turned
// sprites: the engine draws a copy it painted once per angle, raw SDL turns each sprite on
// every frame.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr int kSide = 32;
constexpr double kSecondsPerCase = 2.0;
const int kCounts[] = {60, 200, 1000};

Texture2D* makeTexture() {
    std::vector<uint8_t> px(kSide * kSide * 4);
    for (int i = 0; i < kSide * kSide; ++i) {
        px[i * 4 + 0] = static_cast<uint8_t>(i * 7);
        px[i * 4 + 1] = static_cast<uint8_t>(i * 3);
        px[i * 4 + 2] = 200;
        px[i * 4 + 3] = (i % 5) ? 255 : 128;
    }
    Texture2D* t = Texture2D::createFromSurfacePixels(kSide, kSide, px.data());
    t->retain();
    return t;
}

Vec2 spot(int i) { return Vec2(20 + (i * 37) % 440, 20 + (i * 53) % 760); }
float angleOf(int i, bool turned) { return turned ? static_cast<float>((i * 29) % 360) : 0.0f; }

bool ensurePlatform() {
    static bool ok = [] {
        setLogLevel(LogLevel::Error);
        PlatformConfig c;
        c.headless = true;
        return Platform::getInstance()->open(c);
    }();
    return ok;
}

// The engine's side: a scene of n sprites of one texture.
RefPtr<Scene> spriteScene(Texture2D* tex, int n, bool turned) {
    RefPtr<Scene> scene(Scene::create());
    for (int i = 0; i < n; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(spot(i));
        s->setRotation(angleOf(i, turned));
        scene->addChild(s);
    }
    AutoreleasePool::getInstance()->drain();
    return scene;
}

void drawEngineFrame(Renderer* r, Scene* scene) {
    r->clear(Color4B(0, 0, 0, 255));
    scene->visit(*r, AffineTransform(), 255);
    SDL_RenderFlush(r->getSDLRenderer());
}

// What a program written straight on SDL does for the same sprites: a blended copy each,
// turned by SDL when they are turned.
SDL_Texture* rawTexture(Renderer* r, Texture2D* tex) {
    SDL_Texture* t = tex->getSDLTexture(r);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    tex->appliedBlend() = -1;   // the engine sets its own blend again when it draws next
    tex->appliedTint() = 0;
    return t;
}

void drawRawFrame(SDL_Renderer* sdl, SDL_Texture* t, int n, bool turned) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl, &outW, &outH);
    const SDL_Rect src{0, 0, kSide, kSide};
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (int i = 0; i < n; ++i) {
        const Vec2 c = spot(i);
        const SDL_FRect dst{c.x - kSide / 2.0f, outH - (c.y + kSide / 2.0f), kSide, kSide};
        SDL_RenderCopyExF(sdl, t, &src, &dst, angleOf(i, turned), nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(sdl);
}

double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// One case: every iteration draws four frames, engine, raw, raw, engine, each timed by the
// thread's CPU time, and keeps that quartet's engine / raw ratio. Frames a millisecond
// apart meet the same machine: another program's burst on the shared caches slows both
// sides of a quartet, where rounds a second apart caught it on one side only.
void interleaved(benchmark::State& state, int n, bool turned) {
    if (!ensurePlatform()) return state.SkipWithError("no headless platform");
    Texture2D* tex = makeTexture();
    Renderer* r = Director::getInstance()->getRenderer();
    SDL_Renderer* sdl = r->getSDLRenderer();
    SDL_Texture* raw = rawTexture(r, tex);   // the same blend and tint the engine sets
    RefPtr<Scene> scene = spriteScene(tex, n, turned);
    drawEngineFrame(r, scene.get());         // its copies painted and its state set once
    drawRawFrame(sdl, raw, n, turned);
    std::vector<double> ratios;
    double engineTotal = 0, rawTotal = 0;
    for (auto _ : state) {
        const double t0 = threadSeconds();
        drawEngineFrame(r, scene.get());
        const double t1 = threadSeconds();
        drawRawFrame(sdl, raw, n, turned);
        const double t2 = threadSeconds();
        drawRawFrame(sdl, raw, n, turned);
        const double t3 = threadSeconds();
        drawEngineFrame(r, scene.get());
        const double t4 = threadSeconds();
        const double e = (t1 - t0) + (t4 - t3), b = (t2 - t1) + (t3 - t2);
        engineTotal += e;
        rawTotal += b;
        if (b > 0) ratios.push_back(e / b);
    }
    std::sort(ratios.begin(), ratios.end());
    auto at = [&](double q) { return ratios.empty() ? 0 : ratios[static_cast<size_t>(q * (ratios.size() - 1) + 0.5)]; };
    state.counters["ratio"] = at(0.5);
    state.counters["ratio_p10"] = at(0.1);
    state.counters["ratio_p90"] = at(0.9);
    state.counters["engine_us"] = state.iterations() ? engineTotal / (2.0 * state.iterations()) * 1e6 : 0;
    state.counters["raw_us"] = state.iterations() ? rawTotal / (2.0 * state.iterations()) * 1e6 : 0;
    state.SetItemsProcessed(state.iterations() * n * 4);
    scene.reset();
    tex->release();
}

// The upright ratio means something only if both sides paint the same frame: the pixels
// of the engine's frame that differ from raw SDL's. (Turned sprites are not compared: the
// engine's copy is turned once by its own painter, which samples the picture differently
// from SDL's turn on every frame.)
long differingUprightPixels(int n) {
    if (!ensurePlatform()) return -1;
    Texture2D* tex = makeTexture();
    Renderer* r = Director::getInstance()->getRenderer();
    std::vector<uint8_t> engineFrame, rawFrame;
    int w = 0, h = 0;
    {
        RefPtr<Scene> scene = spriteScene(tex, n, false);
        drawEngineFrame(r, scene.get());
        r->readPixels(&engineFrame, &w, &h);
    }
    drawRawFrame(r->getSDLRenderer(), rawTexture(r, tex), n, false);
    r->readPixels(&rawFrame, &w, &h);
    tex->release();
    if (engineFrame.size() != rawFrame.size() || engineFrame.empty()) return -1;
    long differ = 0;
    for (size_t i = 0; i < engineFrame.size(); i += 4)
        differ += std::memcmp(&engineFrame[i], &rawFrame[i], 4) != 0;
    return differ;
}

std::string caseName(bool turned, int n) { return std::string(turned ? "turned" : "upright") + "/" + std::to_string(n); }

void registerCases() {
    for (bool turned : {false, true}) {
        for (int n : kCounts) {
            benchmark::RegisterBenchmark(("interleaved/" + caseName(turned, n)).c_str(),
                                         [turned, n](benchmark::State& s) { interleaved(s, n, turned); })
                ->MinTime(kSecondsPerCase);
        }
    }
}

// Keeps each case's counters so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) results[run.run_name.function_name] = run.counters;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, benchmark::UserCounters> results;
};

// One line per case: the median quartet's engine / raw ratio, and the 10th and 90th
// percentiles of the quartets' ratios.
void printRatios(const RatioReporter& rep) {
    std::printf("\nengine / raw SDL, same sprites, same call, frames in quartets A B B A:\n");
    for (bool turned : {false, true}) {
        for (int n : kCounts) {
            auto it = rep.results.find("interleaved/" + caseName(turned, n));
            if (it == rep.results.end() || !it->second.count("ratio")) continue;
            const benchmark::UserCounters& c = it->second;
            std::printf("ratio %s %.3f (%.3f .. %.3f)\n", caseName(turned, n).c_str(), c.at("ratio").value,
                        c.at("ratio_p10").value, c.at("ratio_p90").value);
            if (!turned) std::printf("differing pixels %s %ld\n", caseName(turned, n).c_str(), differingUprightPixels(n));
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    registerCases();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    Platform::getInstance()->close();
    return 0;
}

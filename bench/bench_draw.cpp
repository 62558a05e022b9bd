// The engine drawing N sprites against raw SDL drawing the very same sprites with the very
// same call the engine makes for them (SDL_RenderCopyExF, upright or turned), on the same
// headless surface, in one process. The two sides are timed in turns A B B A, round after
// round, so a busy machine slows both alike; the table after the runs gives the median of
// the rounds' engine / raw ratios of CPU time with their spread, and how many pixels of the engine's
// frame differ from raw SDL's (none for upright sprites: the same pixel work). Turned
// sprites: the engine draws a copy it painted once per angle, raw SDL turns each sprite on
// every frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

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
constexpr int kRounds = 5;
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

void engineSprites(benchmark::State& state, int n, bool turned) {
    if (!ensurePlatform()) return state.SkipWithError("no headless platform");
    Texture2D* tex = makeTexture();
    RefPtr<Scene> scene = spriteScene(tex, n, turned);
    Renderer* r = Director::getInstance()->getRenderer();
    for (auto _ : state) drawEngineFrame(r, scene.get());
    state.SetItemsProcessed(state.iterations() * n);
    scene.reset();
    tex->release();
}

void rawSprites(benchmark::State& state, int n, bool turned) {
    if (!ensurePlatform()) return state.SkipWithError("no headless platform");
    Texture2D* tex = makeTexture();
    Renderer* r = Director::getInstance()->getRenderer();
    SDL_Texture* t = rawTexture(r, tex);
    for (auto _ : state) drawRawFrame(r->getSDLRenderer(), t, n, turned);
    state.SetItemsProcessed(state.iterations() * n);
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

// Rounds of A B B A for every case, so each side is timed before and after the other.
void registerInterleaved() {
    for (bool turned : {false, true}) {
        for (int n : kCounts) {
            for (int round = 0; round < kRounds; ++round) {
                const std::string tail = caseName(turned, n) + "/round:" + std::to_string(round);
                auto engine = [turned, n](benchmark::State& s) { engineSprites(s, n, turned); };
                auto raw = [turned, n](benchmark::State& s) { rawSprites(s, n, turned); };
                benchmark::RegisterBenchmark(("engine/" + tail + "/a").c_str(), engine)->MinTime(0.2);
                benchmark::RegisterBenchmark(("raw/" + tail + "/b").c_str(), raw)->MinTime(0.2);
                benchmark::RegisterBenchmark(("raw/" + tail + "/b2").c_str(), raw)->MinTime(0.2);
                benchmark::RegisterBenchmark(("engine/" + tail + "/a2").c_str(), engine)->MinTime(0.2);
            }
        }
    }
}

// Keeps each run's time per iteration so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // CPU time: both sides draw on this one thread and never wait, and on a shared
        // machine another program's time slice lands on one side's clock, not its CPU time.
        for (const Run& run : runs) times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const {
        auto it = times.find(name);
        return it == times.end() ? 0 : it->second;
    }
    std::map<std::string, double> times;
};

// One line per case: median engine / raw ratio of the rounds, and its lowest and highest.
void printRatios(const RatioReporter& rep) {
    std::printf("\nengine / raw SDL, same sprites, same call, %d rounds of A B B A:\n", kRounds);
    for (bool turned : {false, true}) {
        for (int n : kCounts) {
            std::vector<double> ratios;
            for (int round = 0; round < kRounds; ++round) {
                const std::string tail = caseName(turned, n) + "/round:" + std::to_string(round);
                const double e = rep.time("engine/" + tail + "/a") + rep.time("engine/" + tail + "/a2");
                const double r = rep.time("raw/" + tail + "/b") + rep.time("raw/" + tail + "/b2");
                if (e > 0 && r > 0) ratios.push_back(e / r);
            }
            if (ratios.empty()) continue;
            std::sort(ratios.begin(), ratios.end());
            std::printf("ratio %s %.3f (%.3f .. %.3f)\n", caseName(turned, n).c_str(), ratios[ratios.size() / 2],
                        ratios.front(), ratios.back());
            if (!turned) std::printf("differing pixels %s %ld\n", caseName(turned, n).c_str(), differingUprightPixels(n));
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    registerInterleaved();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    Platform::getInstance()->close();
    return 0;
}

// The engine drawing N sprites against raw SDL drawing the same quads on the same
// headless surface, in one run; prints engine/raw time ratios at the end.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr int kSide = 32;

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

bool ensurePlatform() {
    static bool ok = [] {
        setLogLevel(LogLevel::Error);
        PlatformConfig c;
        c.headless = true;
        return Platform::getInstance()->open(c);
    }();
    return ok;
}

void BM_EngineSprites(benchmark::State& state) {
    if (!ensurePlatform()) {
        state.SkipWithError("no headless platform");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    Texture2D* tex = makeTexture();
    Scene* scene = Scene::create();
    scene->retain();
    for (int i = 0; i < n; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(spot(i));
        scene->addChild(s);
    }
    AutoreleasePool::getInstance()->drain();
    Renderer* r = Director::getInstance()->getRenderer();
    for (auto _ : state) {
        r->clear(Color4B(0, 0, 0, 255));
        scene->visit(*r, AffineTransform(), 255);
        SDL_RenderFlush(r->getSDLRenderer());
    }
    state.SetItemsProcessed(state.iterations() * n);
    scene->release();
    tex->release();
}

void BM_RawSDLSprites(benchmark::State& state) {
    if (!ensurePlatform()) {
        state.SkipWithError("no headless platform");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    Texture2D* tex = makeTexture();
    Renderer* r = Director::getInstance()->getRenderer();
    SDL_Renderer* sdl = r->getSDLRenderer();
    SDL_Texture* t = tex->getSDLTexture(r);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl, &outW, &outH);
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < n; ++i) {
            Vec2 c = spot(i);
            float x0 = c.x - kSide / 2.0f, x1 = c.x + kSide / 2.0f;
            float y0 = outH - (c.y - kSide / 2.0f), y1 = outH - (c.y + kSide / 2.0f);
            SDL_Vertex v[4] = {{{x0, y0}, {255, 255, 255, 255}, {0, 1}},
                               {{x1, y0}, {255, 255, 255, 255}, {1, 1}},
                               {{x1, y1}, {255, 255, 255, 255}, {1, 0}},
                               {{x0, y1}, {255, 255, 255, 255}, {0, 0}}};
            SDL_RenderGeometry(sdl, t, v, 4, kIdx, 6);
        }
        SDL_RenderFlush(sdl);
    }
    state.SetItemsProcessed(state.iterations() * n);
    tex->release();
}

// The same sprites as plain copies: the renderer draws upright rectangles this way, so this
// is the baseline its own overhead is measured against.
void BM_RawSDLCopySprites(benchmark::State& state) {
    if (!ensurePlatform()) {
        state.SkipWithError("no headless platform");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    Texture2D* tex = makeTexture();
    Renderer* r = Director::getInstance()->getRenderer();
    SDL_Renderer* sdl = r->getSDLRenderer();
    SDL_Texture* t = tex->getSDLTexture(r);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl, &outW, &outH);
    const SDL_Rect src{0, 0, kSide, kSide};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < n; ++i) {
            Vec2 c = spot(i);
            const SDL_FRect dst{c.x - kSide / 2.0f, outH - (c.y + kSide / 2.0f), kSide, kSide};
            SDL_RenderCopyF(sdl, t, &src, &dst);
        }
        SDL_RenderFlush(sdl);
    }
    state.SetItemsProcessed(state.iterations() * n);
    tex->release();
}

BENCHMARK(BM_EngineSprites)->Arg(100)->Arg(1000);
BENCHMARK(BM_RawSDLSprites)->Arg(100)->Arg(1000);
BENCHMARK(BM_RawSDLCopySprites)->Arg(100)->Arg(1000);

// Keeps each run's time per iteration so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"100", "1000"}) {
        auto e = reporter.times.find(std::string("BM_EngineSprites/") + n);
        auto r = reporter.times.find(std::string("BM_RawSDLSprites/") + n);
        auto c = reporter.times.find(std::string("BM_RawSDLCopySprites/") + n);
        if (e != reporter.times.end() && r != reporter.times.end() && r->second > 0) {
            std::printf("engine/raw SDL time ratio, %s sprites: %.3f (aim <= 1.10)\n", n, e->second / r->second);
        }
        if (e != reporter.times.end() && c != reporter.times.end() && c->second > 0) {
            std::printf("engine/raw SDL copy time ratio, %s sprites: %.3f (aim <= 1.10)\n", n, e->second / c->second);
        }
    }
    Platform::getInstance()->close();
    return 0;
}

// The reference for the game's start-up: the same first frame written straight on SDL. It
// starts the same headless surface and software renderer, reads the welcome screen's
// pictures with SDL_image, draws them centred on a cleared frame, prints the monotonic
// clock once the frame is presented (as the game does with --report-first-frame) and quits.
//   raw_first_frame PICTURE...
#include <SDL.h>
#include <SDL_image.h>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 1; i < argc; ++i) {
        SDL_Surface* picture = IMG_Load(argv[i]);
        if (!picture) return 1;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, picture);
        const SDL_Rect dst{(480 - picture->w) / 2, (800 - picture->h) / 2, picture->w, picture->h};
        SDL_RenderCopy(renderer, t, nullptr, &dst);
        SDL_FreeSurface(picture);
    }
    SDL_RenderPresent(renderer);
    using namespace std::chrono;
    std::printf("first frame drawn at %.6f\n", duration<double>(steady_clock::now().time_since_epoch()).count());
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    IMG_Quit();
    SDL_Quit();
    return 0;
}

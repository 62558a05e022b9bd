#include "engine/platform/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstring>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

namespace engine {

PictureDecoder* PictureDecoder::getInstance() {
    static PictureDecoder instance;   // its thread is joined at exit
    return &instance;
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& w : workers_) w.join();
}

bool PictureDecoder::isBusy(const std::string& path) const {
    return std::find(busy_.begin(), busy_.end(), path) != busy_.end();
}

namespace {
#ifndef __EMSCRIPTEN__
// PNGs go from libpng straight into the RGBA buffer the picture keeps: no surface of
// SDL_image's, no converted copy of it and no copy of that, three fresh buffers that were
// faulted in page by page (most of the time the first screen's backdrop took to read).
bool readPng(const std::string& path, PictureDecoder::Picture* p) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;   // not a PNG, or unreadable
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    p->width = static_cast<int>(image.width);
    p->height = static_cast<int>(image.height);
    p->shown = ShownPixels::cut(p->width, p->height, std::move(rgba));
    p->ok = true;
    return true;
}
#endif
}  // namespace

PictureDecoder::Picture PictureDecoder::decode(const std::string& fullPath) {
    Picture p;
#ifndef __EMSCRIPTEN__
    // Anything libpng cannot read goes to SDL_image, which knows the other kinds and says
    // what is wrong with a broken file.
    if (readPng(fullPath, &p)) return p;
#endif
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        p.error = IMG_GetError();
        return p;
    }
    // PNGs with alpha load as RGBA already: no converted copy for them.
    SDL_Surface* s = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!s) {
            p.error = SDL_GetError();
            return p;
        }
    }
    const size_t rowBytes = static_cast<size_t>(s->w) * 4;
    std::vector<uint8_t> rgba;
    rgba.reserve(rowBytes * s->h);
    SDL_LockSurface(s);
    const uint8_t* pixels = static_cast<const uint8_t*>(s->pixels);
    if (static_cast<size_t>(s->pitch) == rowBytes) {
        rgba.insert(rgba.end(), pixels, pixels + rowBytes * s->h);
    } else {
        for (int y = 0; y < s->h; ++y) {
            const uint8_t* row = pixels + static_cast<size_t>(y) * s->pitch;
            rgba.insert(rgba.end(), row, row + rowBytes);
        }
    }
    SDL_UnlockSurface(s);
    p.width = s->w;
    p.height = s->h;
    SDL_FreeSurface(s);
    p.shown = ShownPixels::cut(p.width, p.height, std::move(rgba));
    p.ok = true;
    return p;
}

namespace {
// Pictures decoded on the worker threads are freed on the main thread: with an arena of
// the allocator per thread, their memory stays scattered over the workers' arenas.
void shareOneArena() {
#ifdef __GLIBC__
    static const bool once = mallopt(M_ARENA_MAX, 1) != 0;
    (void)once;
#endif
}
}  // namespace

void PictureDecoder::request(const std::string& fullPath) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without threads reads each picture when it is asked for.
    (void)fullPath;
    return;
#endif
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ || finished_.count(fullPath) || isBusy(fullPath) ||
            std::find(queue_.begin(), queue_.end(), fullPath) != queue_.end())
            return;
        queue_.push_back(fullPath);
        // A thread for each waiting picture, up to a few: the first screen's pictures are
        // read side by side.
        const size_t most = std::max(1u, std::min(3u, std::thread::hardware_concurrency()));
        if (workers_.size() < most && workers_.size() < queue_.size() + busy_.size()) {
            shareOneArena();
            workers_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_one();
}

bool PictureDecoder::isPending(const std::string& fullPath) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_.count(fullPath) || isBusy(fullPath) ||
           std::find(queue_.begin(), queue_.end(), fullPath) != queue_.end();
}

bool PictureDecoder::take(const std::string& fullPath, Picture* out) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto queued = std::find(queue_.begin(), queue_.end(), fullPath);
    if (queued != queue_.end()) {
        // Not started yet: quicker to read it here than to wait behind the others.
        queue_.erase(queued);
        lock.unlock();
        *out = decode(fullPath);
        return true;
    }
    done_.wait(lock, [&] { return !isBusy(fullPath); });
    auto it = finished_.find(fullPath);
    if (it == finished_.end()) return false;
    waitingBytes_ -= it->second.shown.pixels.size();
    *out = std::move(it->second);
    finished_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), fullPath), order_.end());
    return true;
}

void PictureDecoder::cancelAll() {
    std::unique_lock<std::mutex> lock(mutex_);
    queue_.clear();
    done_.wait(lock, [&] { return busy_.empty(); });
    finished_.clear();
    order_.clear();
    waitingBytes_ = 0;
}

void PictureDecoder::discard(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), fullPath), queue_.end());
    auto it = finished_.find(fullPath);
    if (it == finished_.end()) return;
    waitingBytes_ -= it->second.shown.pixels.size();
    finished_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), fullPath), order_.end());
}

void PictureDecoder::dropOldest() {
    auto it = finished_.find(order_.front());
    if (it != finished_.end()) {
        waitingBytes_ -= it->second.shown.pixels.size();
        finished_.erase(it);
    }
    order_.pop_front();
}

size_t PictureDecoder::getPendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + finished_.size() + busy_.size();
}

void PictureDecoder::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            SDL_TLSCleanup();   // the error text SDL keeps for this thread goes with it
            return;
        }
        const std::string path = queue_.front();
        queue_.pop_front();
        busy_.push_back(path);
        lock.unlock();
        Picture p = decode(path);
        lock.lock();
        finished_[path] = std::move(p);
        order_.push_back(path);
        // Pictures asked for and never taken do not pile up: the oldest go.
        waitingBytes_ += finished_[path].shown.pixels.size();
        while ((finished_.size() > kMaxWaiting || waitingBytes_ > kMaxWaitingBytes) && !order_.empty()) dropOldest();
        busy_.erase(std::find(busy_.begin(), busy_.end(), path));
        done_.notify_all();
    }
}

}  // namespace engine

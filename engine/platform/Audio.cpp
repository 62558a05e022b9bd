#include "engine/platform/Audio.h"
#include <SDL.h>
#include <atomic>
#include <map>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MixerLibrary.h"

namespace engine {

namespace {
// Bumped by SDL_mixer's thread when a track ends on its own (a non-looping play).
std::atomic<unsigned> gMusicFinished{0};
void onMusicFinished() { gMusicFinished.fetch_add(1); }

// Keeps the most recent requests only: every coin's sound went into the log, so a hundred
// runs in one process held half a million of them (16 MB, most of the growth of the
// resident size). The older half goes at once, so a request costs no more on average.
void record(std::vector<std::string>& log, std::string request) {
    if (log.size() >= Audio::kRequestLogLimit) log.erase(log.begin(), log.begin() + Audio::kRequestLogLimit / 2);
    log.push_back(std::move(request));
}
}  // namespace

struct Audio::Impl {
    std::map<std::string, Mix_Music*> music;    // by full path
    std::map<std::string, Mix_Chunk*> effects;  // by full path
    const MixerLibrary* mix = nullptr;          // set while the device is open
    Mix_Music* current = nullptr;
    unsigned finishedAtPlay = 0;                // gMusicFinished when the track started
    bool wantedLoop = false;
};

Audio* Audio::getInstance() {
    static Audio* instance = new Audio();   // lives until exit; shutdown() closes the device
    return instance;
}

Audio::Audio() : impl_(new Impl()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("Audio: no audio subsystem (%s); sounds are silent", SDL_GetError());
        return;
    }
    const MixerLibrary* mix = MixerLibrary::get();
    if (!mix) {
        log("Audio: no sound library (%s); sounds are silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("Audio: no audio device (%s); sounds are silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix->AllocateChannels(16);
    mix->HookMusicFinished(onMusicFinished);
    impl_->mix = mix;
    device_ = true;
}

void Audio::shutdown() {
    if (!device_) return;
    impl_->mix->HaltMusic();
    impl_->mix->HaltChannel(-1);
    impl_->mix->HookMusicFinished(nullptr);
    for (auto& m : impl_->music) impl_->mix->FreeMusic(m.second);
    for (auto& e : impl_->effects) impl_->mix->FreeChunk(e.second);
    impl_->music.clear();
    impl_->effects.clear();
    impl_->current = nullptr;
    impl_->mix->CloseAudio();
    impl_->mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->mix = nullptr;
    device_ = false;
}

namespace {
template <typename T, typename Loader>
T* loadCached(std::map<std::string, T*>& cache, const std::string& path, Loader load, const char* what) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return nullptr;
    auto it = cache.find(full);
    if (it != cache.end()) return it->second;
    T* item = load(full.c_str());
    if (!item) {
        logError("Audio: cannot load %s '%s': %s", what, full.c_str(), SDL_GetError());
        return nullptr;
    }
    cache[full] = item;
    return item;
}
}  // namespace

void Audio::preloadBackgroundMusic(const std::string& path) {
    record(musicRequests_, "preload " + path);
    if (device_) loadCached(impl_->music, path, impl_->mix->LoadMUS, "music");
}

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
    record(musicRequests_, "play " + path + (loop ? " loop" : ""));
    musicPath_ = path;
    musicLoop_ = loop;
    musicState_ = MusicState::Playing;
    if (device_) {
        if (Mix_Music* m = loadCached(impl_->music, path, impl_->mix->LoadMUS, "music")) {
            if (impl_->mix->PlayMusic(m, loop ? -1 : 1) != 0)
                logError("Audio: cannot play '%s': %s", path.c_str(), SDL_GetError());
            impl_->current = m;
        } else {
            impl_->mix->HaltMusic();
            impl_->current = nullptr;
        }
    }
    // Taken last: stopping the previous track may have run the finished hook.
    impl_->finishedAtPlay = gMusicFinished.load();
}

void Audio::stopBackgroundMusic() {
    record(musicRequests_, "stop");
    musicState_ = MusicState::Stopped;
    if (device_) impl_->mix->HaltMusic();
    impl_->finishedAtPlay = gMusicFinished.load();
}

void Audio::pauseBackgroundMusic() {
    record(musicRequests_, "pause");
    if (getMusicState() != MusicState::Playing) return;
    musicState_ = MusicState::Paused;
    if (device_) impl_->mix->PauseMusic();
}

void Audio::resumeBackgroundMusic() {
    record(musicRequests_, "resume");
    if (getMusicState() != MusicState::Paused) return;
    musicState_ = MusicState::Playing;
    if (device_) impl_->mix->ResumeMusic();
}

Audio::MusicState Audio::getMusicState() const {
    // A single play that ran to its end is over even though nobody stopped it.
    if (musicState_ == MusicState::Playing && !musicLoop_ && gMusicFinished.load() != impl_->finishedAtPlay)
        return MusicState::Stopped;
    return musicState_;
}

bool Audio::isBackgroundMusicPlaying() const { return getMusicState() == MusicState::Playing; }

void Audio::preloadEffect(const std::string& path) {
    if (device_) loadCached(impl_->effects, path, impl_->mix->LoadWAV, "effect");
}

unsigned Audio::playEffect(const std::string& path) {
    record(effectRequests_, path);
    record(uncutEffects_, path);
    unsigned id = nextEffectId_++;
    if (!device_) return id;
    if (Mix_Chunk* c = loadCached(impl_->effects, path, impl_->mix->LoadWAV, "effect")) {
        // All channels busy is normal under a burst of pick-ups; the sound is just skipped.
        impl_->mix->PlayChannel(-1, c, 0);
    }
    return id;
}

void Audio::stopAllEffects() {
    uncutEffects_.clear();
    if (device_) impl_->mix->HaltChannel(-1);
}

void Audio::clearRequestLog() {
    effectRequests_.clear();
    uncutEffects_.clear();
    musicRequests_.clear();
}

}  // namespace engine

#pragma once
// Background music and sound effects. Plays through SDL_mixer when an audio device opens,
// otherwise silently; either way every request is logged and the music state (stopped,
// playing, paused) is tracked here, so behaviour can be checked without a sound card.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    enum class MusicState { Stopped, Playing, Paused };

    static Audio* getInstance();

    // --- background music (one track at a time) ---
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();      // only a playing track pauses
    void resumeBackgroundMusic();     // only a paused track resumes
    bool isBackgroundMusicPlaying() const;   // playing and not paused

    // --- effects ---
    void preloadEffect(const std::string& path);
    unsigned playEffect(const std::string& path);   // a fresh id, even when silent or missing
    void stopAllEffects();

    // --- request log for tests and scripts: the last kRequestLogLimit at most (after
    // that the older half is dropped) ---
    static constexpr size_t kRequestLogLimit = 1024;
    const std::vector<std::string>& getEffectRequests() const { return effectRequests_; }
    // The effects asked for since the last stopAllEffects(): those it has not cut short.
    const std::vector<std::string>& getUncutEffects() const { return uncutEffects_; }
    // Music calls as asked, e.g. "preload a.mp3", "play a.mp3 loop", "pause", "resume", "stop".
    const std::vector<std::string>& getMusicRequests() const { return musicRequests_; }
    MusicState getMusicState() const;
    const std::string& getMusicPath() const { return musicPath_; }   // last track asked for
    bool isMusicLooping() const { return musicLoop_; }
    void clearRequestLog();

    bool hasDevice() const { return device_; }
    // Closes the device and frees the loaded sounds (at exit); later calls are silent.
    void shutdown();

private:
    Audio();
    struct Impl;
    Impl* impl_;
    bool device_ = false;
    MusicState musicState_ = MusicState::Stopped;
    std::string musicPath_;
    bool musicLoop_ = false;
    unsigned nextEffectId_ = 1;
    std::vector<std::string> effectRequests_;
    std::vector<std::string> uncutEffects_;
    std::vector<std::string> musicRequests_;
};

}  // namespace engine

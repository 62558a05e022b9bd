// The run's soundtrack: the opening track plays once from the start of the run, then the
// loop track takes over. The switch time is the opening track's own length, measured
// from its frame headers because the audio backend cannot tell it.
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "config/SysCfgManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "world/CMP3Info.h"
#include "world/GameLayer.h"

using namespace engine;

namespace {
const char* const kOpeningTrack = "BackGroundMusic.mp3";
const char* const kLoopTrack = "BackGroundMusicLoop.mp3";
const char* const kRunEffects[] = {
    "CoinPickUp.mp3", "Dead.mp3",      "hongbao.mp3",   "caishen.mp3",   "fuxing.mp3",       "goldVoltra.mp3",
    "yuelao.mp3",     "GarbageFood.mp3", "desk.mp3",    "documents.mp3", "springbed.mp3",    "umbrella.mp3",
    "silverVoltra.mp3", "keyboard.mp3", "boss.mp3",     "boost.mp3",
};
const char* const kLoopKey = "loopBackgroundMusic";
}  // namespace

namespace {
// Measuring walks every frame of the file: done once per file and size, not every run.
float measuredLength(const std::string& path) {
    static std::map<std::string, std::pair<long long, float>> measured;   // path -> size, length
    if (path.empty()) return 0;
    const long long size = FileUtils::getInstance()->getFileSize(path);
    auto it = measured.find(path);
    if (it != measured.end() && it->second.first == size) return it->second.second;
    CMP3Info info;
    info.Open(path);
    measured[path] = {size, info.GetLength()};
    return info.GetLength();
}
}  // namespace

std::vector<std::string> GameLayer::runSoundFiles() { return std::vector<std::string>(std::begin(kRunEffects), std::end(kRunEffects)); }

const char* GameLayer::openingTrack() { return kOpeningTrack; }

float GameLayer::openingTrackLength() {
    return measuredLength(FileUtils::getInstance()->fullPathForFilename(kOpeningTrack));
}

void GameLayer::followMusicSetting() {
    if (SysCfgManager::create()->isCfgOn("backMusic")) Audio::getInstance()->resumeBackgroundMusic();
    else Audio::getInstance()->pauseBackgroundMusic();
}

void GameLayer::LoadMusic() {
    Audio* audio = Audio::getInstance();
    audio->preloadBackgroundMusic(kOpeningTrack);
    for (const char* effect : kRunEffects) audio->preloadEffect(effect);

    if (audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic();
    audio->playBackgroundMusic(kOpeningTrack, true);
    followMusicSetting();

    // A track that cannot be found or measured gives 0: the loop starts at the next frame.
    openingLength_ = openingTrackLength();
    scheduleOnce([this](float dt) { loopBackgroundMusic(dt); }, openingLength_, kLoopKey);
}

void GameLayer::loopBackgroundMusic(float dt) {
    (void)dt;
    log("GameLayer::loopBackgroundMusic");
    Audio* audio = Audio::getInstance();
    // Music paused while the setting is on was paused by the game (the revive prompt):
    // the loop takes its place paused too, and whoever paused it resumes it.
    const bool heldByGame = audio->getMusicState() == Audio::MusicState::Paused &&
                            SysCfgManager::create()->isCfgOn("backMusic");
    audio->playBackgroundMusic(kLoopTrack, true);
    // Started even when the setting is off, so turning it on later resumes the loop.
    if (heldByGame) audio->pauseBackgroundMusic();
    else followMusicSetting();
}

#pragma once
// Reads picture files on threads of its own (up to three), so a picture a screen will need
// soon costs its frame nothing when it is asked for (where there are no threads, a browser
// page without them, pictures are read when asked for). The main thread asks for a file ahead of time
// and later takes the decoded pixels (waiting only if the decode is still going on).
// Nothing here touches the scene graph or the log; the taker reports failures.
//
//   PictureDecoder::getInstance()->request("/full/path/background_2_2.jpg");
//   ... frames later ...
//   PictureDecoder::Picture p;
//   if (PictureDecoder::getInstance()->take(path, &p) && p.ok) use(p.width, p.height, p.shown);
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "engine/platform/ShownPixels.h"

namespace engine {

class PictureDecoder {
public:
    struct Picture {
        bool ok = false;
        std::string error;   // why it could not be read
        int width = 0, height = 0;
        ShownPixels shown;   // cut to what shows
    };

    static PictureDecoder* getInstance();
    ~PictureDecoder();

    void request(const std::string& fullPath);          // again while pending: once
    // At most 128 decoded pictures (16 MB) wait to be taken; older ones are dropped.
    void discard(const std::string& fullPath);          // asked for, no longer wanted
    bool isPending(const std::string& fullPath) const;  // asked for and not yet taken
    // The decoded picture of an earlier request, waiting for it if need be; false when
    // it was never requested (or was taken already).
    bool take(const std::string& fullPath, Picture* out);
    void cancelAll();                                   // drops what is queued or done
    size_t getPendingCount() const;

    static Picture decode(const std::string& fullPath);   // on the calling thread

private:
    PictureDecoder() = default;
    void work();
    bool isBusy(const std::string& path) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::string> queue_;
    std::map<std::string, Picture> finished_;
    std::deque<std::string> order_;             // finished ones, oldest first
    size_t waitingBytes_ = 0;                   // pixels of the finished ones
    static constexpr size_t kMaxWaiting = 128;
    static constexpr size_t kMaxWaitingBytes = 16u << 20;
    void dropOldest();
    std::vector<std::string> busy_;             // being decoded now
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace engine

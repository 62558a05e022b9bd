#pragma once
// A thread that loads a shared library while the main thread goes on: started once, joined
// by the first caller that needs the library (or at exit).
#include <SDL.h>

#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class LibraryLoader {
public:
    // One function of a loaded library into its slot; false when the library lacks it.
    template <typename F>
    static bool find(void* library, const char* name, F* out) {
        *out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
        return *out != nullptr;
    }

    ~LibraryLoader() { join(); }
    void start(const std::function<void()>& load) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (started_) return;
        started_ = true;
        thread_ = std::thread(load);
    }
    void join() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    }

private:
    std::mutex mutex_;
    std::thread thread_;
    bool started_ = false;
};

}  // namespace engine

// SurfaceLoader: decodes picture files on worker threads. Inflating a large atlas page takes
// longer than a frame; a frame that only uploads what is decoded already keeps its time.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velandra {

class SurfaceLoader {
public:
    explicit SurfaceLoader(int workers);
    ~SurfaceLoader();  // stops the workers and frees what was decoded and never taken
    SurfaceLoader(const SurfaceLoader&) = delete;
    SurfaceLoader& operator=(const SurfaceLoader&) = delete;

    // Queues a file unless it is queued, being decoded or decoded and not taken yet.
    void request(const std::string& path);
    bool requested(const std::string& path) const;
    bool ready(const std::string& path) const;
    // The decoded picture of a requested file, waiting for it when need be; the caller owns
    // it. nullptr when the file was not requested or could not be decoded. The request ends.
    SDL_Surface* take(const std::string& path);

private:
    enum class State { queued, decoding, done };
    struct Entry {
        State state = State::queued;
        SDL_Surface* surface = nullptr;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a file was queued, or the loader stops
    std::condition_variable done_;  // a file was decoded
    std::deque<std::string> queue_;
    std::map<std::string, Entry> entries_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace velandra

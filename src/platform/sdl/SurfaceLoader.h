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
    // Work on a decoded picture done on the worker too; takes the surface, returns the result.
    using Finish = SDL_Surface* (*)(SDL_Surface*);

    // workers 0: no threads; each request is decoded at once on the caller's thread.
    explicit SurfaceLoader(int workers);
    ~SurfaceLoader();  // stops the workers and frees what was decoded and never taken
    SurfaceLoader(const SurfaceLoader&) = delete;
    SurfaceLoader& operator=(const SurfaceLoader&) = delete;

    // Queues a file under a key (one file may be wanted twice, for two uses) unless the key
    // is queued, being decoded or decoded and not taken yet.
    void request(const std::string& key, const std::string& path, Finish finish = nullptr);
    void request(const std::string& path) { request(path, path); }
    bool requested(const std::string& key) const;
    bool ready(const std::string& key) const;
    // The decoded picture of a requested key, waiting for it when need be; the caller owns
    // it. nullptr when the key was not requested or its file could not be decoded. The
    // request ends.
    SDL_Surface* take(const std::string& key);

private:
    enum class State { queued, decoding, done };
    struct Entry {
        std::string path;
        Finish finish = nullptr;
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

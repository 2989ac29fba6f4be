// SurfaceLoader: a queue of files and the workers that decode them.
#include "platform/sdl/SurfaceLoader.h"

#include <SDL_image.h>

namespace velandra {

// Decodes pictures ahead of use on a pool of threads or, with no workers, inside request itself.
// request records an entry and queues its key, work decodes the file and marks the entry done, and
// take waits for that, hands over the surface and removes the entry. With workers running, mutex_
// guards the queue, the entries and the stop flag, but decoding runs outside it.
SurfaceLoader::SurfaceLoader(int workers) {
    // The decoder libraries are set up here, once, before any worker may need them.
    IMG_Init(IMG_INIT_PNG);
    for (int i = 0; i < workers; ++i)
        workers_.emplace_back([this] { work(); });
}

SurfaceLoader::~SurfaceLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a worker about to sleep cannot miss the change.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
    for (auto& [path, e] : entries_)
        if (e.surface) SDL_FreeSurface(e.surface);
}

void SurfaceLoader::request(const std::string& key, const std::string& path, Finish finish) {
    if (workers_.empty()) {
        // No threads (a browser page): the file is decoded at once, as it would be on first use.
        if (entries_.count(key)) return;
        SDL_Surface* s = IMG_Load(path.c_str());
        if (s && finish) s = finish(s);
        // A failed load is stored as done with a null surface, so take returns nullptr without
        // waiting.
        entries_.emplace(key, Entry{path, finish, State::done, s});
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ || !entries_.emplace(key, Entry{path, finish}).second) return;
        queue_.push_back(key);
    }
    wake_.notify_one();
}

bool SurfaceLoader::requested(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.count(key) > 0;
}

bool SurfaceLoader::ready(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.state == State::done;
}

SDL_Surface* SurfaceLoader::take(const std::string& key) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // Map iterators survive insertions of other keys, so this one stays good while the lock is
    // released.
    done_.wait(lock, [&] { return it->second.state == State::done; });
    SDL_Surface* s = it->second.surface;
    entries_.erase(it);
    return s;
}

void SurfaceLoader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Files still queued at the stop are dropped undecoded.
        if (stopping_) return;
        const std::string key = std::move(queue_.front());
        queue_.pop_front();
        Entry& queued = entries_[key];
        queued.state = State::decoding;
        const std::string path = queued.path;
        const Finish finish = queued.finish;
        lock.unlock();
        SDL_Surface* s = IMG_Load(path.c_str());
        if (s && finish) s = finish(s);
        lock.lock();
        Entry& e = entries_[key];
        e.surface = s;
        e.state = State::done;
        // Callers may be waiting for different keys, so all are woken to check their own.
        done_.notify_all();
    }
}

}  // namespace velandra

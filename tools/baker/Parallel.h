// Parallel: runs independent jobs on a few threads. Each job writes only its own results, so
// the outcome does not depend on the order in which the threads take them.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace velandra::baker {

// Calls job(i, error_i) for i = 0 … count-1; returns false with the first job's error (in job
// order) when any failed. An exception from a job counts as its error.
template <class Job>
bool runParallel(size_t count, const Job& job, std::string& error) {
    std::vector<std::string> errors(count);
    std::atomic<size_t> next{0};
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++) {
                try {
                    job(i, errors[i]);
                } catch (const std::exception& e) {
                    errors[i] = e.what();
                }
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    for (const std::string& e : errors) {
        if (!e.empty()) {
            error = e;
            return false;
        }
    }
    return true;
}

}  // namespace velandra::baker

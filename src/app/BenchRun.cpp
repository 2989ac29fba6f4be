// BenchRun: per-frame timing and the printed figures.
#include "app/BenchRun.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace velandra {

namespace {

// CPU time of the whole process, summed over its threads, so a frame's CPU figure can exceed its
// wall time.
double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double msSince(BenchRun::Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(BenchRun::Clock::now() - t).count();
}

// Takes a copy, so sorting leaves the caller's samples in frame order, which print() needs to
// number slow frames. Picks the nearest rank without interpolating: for 600 samples and p = 0.99,
// 0.99 * 599 + 0.5 = 593.51 gives index 593. No samples give 0.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

}  // namespace

void BenchRun::frameStarted() {
    t0_ = Clock::now();
    c0_ = cpuSeconds();
}

void BenchRun::frameDone(bool drawn) {
    // Stands before the active() check so that startup time is kept even when no frames are
    // measured; the negative start value lets only the first drawn frame set it.
    if (drawn && firstFrameMs_ < 0) firstFrameMs_ = msSince(started_);
    if (!active()) return;
    // Skipped frames are added too: lastFrame() and done() count progress by the size of this
    // list.
    wallMs_.push_back(msSince(t0_));
    cpuMs_.push_back((cpuSeconds() - c0_) * 1000.0);
    if (!drawn) return;
    drawnWallMs_.push_back(wallMs_.back());
    drawnCpuMs_.push_back(cpuMs_.back());
}

void BenchRun::print(const std::string& renderer, int drawableW, int drawableH, int screenW,
                     int screenH) const {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("renderer %s, window %dx%d, screen %dx%d\n", renderer.c_str(), drawableW, drawableH,
                screenW, screenH);
    // On Linux ru_maxrss is in kilobytes, hence the division by 1024. The startup figure stays -1
    // if nothing was drawn.
    std::printf(
        "frames %zu drawn %zu\nstartup_to_first_frame_ms %.1f\n"
        "frame_wall_ms median %.3f p99 %.3f\nframe_cpu_ms median %.3f p99 %.3f\n"
        "drawn_frame_wall_ms median %.3f p99 %.3f\ndrawn_frame_cpu_ms median %.3f p99 %.3f\n"
        "peak_rss_mb %.1f\n",
        wallMs_.size(), drawnWallMs_.size(), firstFrameMs_, percentile(wallMs_, 0.5),
        percentile(wallMs_, 0.99), percentile(cpuMs_, 0.5), percentile(cpuMs_, 0.99),
        percentile(drawnWallMs_, 0.5), percentile(drawnWallMs_, 0.99), percentile(drawnCpuMs_, 0.5),
        percentile(drawnCpuMs_, 0.99), double(ru.ru_maxrss) / 1024.0);
    // The frames a player would see stutter: over one refresh at 60 Hz, by their number.
    const double budget = 1000.0 / 60.0;
    size_t over = 0;
    std::string which;
    for (size_t i = 0; i < wallMs_.size(); ++i) {
        if (wallMs_[i] <= budget) continue;
        // Every slow frame is counted, but only the first 12 are listed, numbered from 0.
        if (over++ < 12) {
            char one[48];
            std::snprintf(one, sizeof one, " %zu:%.1f", i, wallMs_[i]);
            which += one;
        }
    }
    const double worst = wallMs_.empty() ? 0.0 : *std::max_element(wallMs_.begin(), wallMs_.end());
    std::printf("frame_wall_ms max %.3f over_16.7 %zu%s\n", worst, over, which.c_str());
}

}  // namespace velandra

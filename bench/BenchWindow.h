// BenchWindow: a window drawn by the game's own renderer, for the benchmarks that measure
// drawing under a virtual display (xvfb-run, with LP_NUM_THREADS=2 as a two-core machine has).
// Without a display, or without a renderer, ok() is false and why() says so.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>
#include <string>
#include <string_view>

#include "platform/render/BakedDir.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdl/SdlDraw.h"
#include "shell/Game.h"

namespace velandra::bench {

class BenchWindow {
public:
    // A window the size of the game's rendering, with the atlas and the game's particles. Make
    // it after the game, so that it goes first.
    explicit BenchWindow(Game& game) {
        const char* driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : nullptr;
        if (!driver || std::string_view(driver) == "offscreen" ||
            std::string_view(driver) == "dummy") {
            why_ = "no display (run it under xvfb-run)";
            return;
        }
        IMG_Init(IMG_INIT_PNG);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        const BootDisplay& d = game.display();
        window_ = SDL_CreateWindow("bench", 0, 0, d.renderWidth, d.renderHeight, 0);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
        if (!renderer_) {
            why_ = SDL_GetError();
            return;
        }
        assets_.load(bakedDir(), nullptr);
        particles_.attach(game.engine());
        draw_ = std::make_unique<SdlDraw>(renderer_, assets_, &particles_);
        viewport_ = {0, 0, float(d.renderWidth), float(d.renderHeight)};
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        label_ = std::string(info.name ? info.name : "?") + " " + std::to_string(d.renderWidth) +
                 "x" + std::to_string(d.renderHeight);
    }
    ~BenchWindow() {
        draw_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        IMG_Quit();
        SDL_Quit();
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    bool ok() const { return draw_ != nullptr; }
    const std::string& why() const { return why_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SdlDraw& draw() { return *draw_; }
    const PixelRect& viewport() const { return viewport_; }
    // The renderer's name and the window's size, for the benchmark's label.
    const std::string& label() const { return label_; }

    // One frame of the game, drawn and presented when it changed: its wall time in ms.
    double frame(Game& game) {
        const auto t0 = std::chrono::steady_clock::now();
        game.runFrame();
        if (draw_->drawChanged(game.engine().world(), viewport_)) SDL_RenderPresent(renderer_);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
            .count();
    }
    // The frame times as the benchmark's counters (frames, median, p99, max, frames over a
    // 60 fps frame) and the label.
    void report(benchmark::State& state, std::vector<double> ms) const {
        std::sort(ms.begin(), ms.end());
        auto at = [&](double q) { return ms.empty() ? 0 : ms[size_t(q * double(ms.size() - 1))]; };
        state.counters["frames"] = double(ms.size());
        state.counters["median_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
        state.counters["over_16_7"] =
            double(ms.end() - std::upper_bound(ms.begin(), ms.end(), 1000.0 / 60));
        state.SetLabel(label_);
    }

private:
    std::string why_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    DrawAssets assets_;
    ParticleSystem particles_;
    std::unique_ptr<SdlDraw> draw_;
    PixelRect viewport_;
    std::string label_;
};

}  // namespace velandra::bench

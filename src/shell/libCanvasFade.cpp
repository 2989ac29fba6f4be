// libCanvasFade: the opacity ramp of one overlay.
#include "shell/libCanvasFade.h"

#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"

namespace velandra {

// Adds the opacity group on first use, so callers need no setup; the result is null only when the
// fader has no object.
OpacityGroup* libCanvasFade::canvasGroupEntity() {
    Object* o = object();
    if (!o) return nullptr;
    if (auto* g = o->get<OpacityGroup>()) return g;
    return o->add<OpacityGroup>();
}

float libCanvasFade::Alpha() {
    OpacityGroup* g = canvasGroupEntity();
    return g ? g->alpha() : 0;
}

void libCanvasFade::setAlpha(float a) {
    if (OpacityGroup* g = canvasGroupEntity()) {
        g->setAlpha(a);
        // Keeps the running progress in step with the group, so the next update continues from
        // this opacity.
        progress_ = g->alpha();
    }
}

void libCanvasFade::Play(bool isFadeOut, float dur, bool ignoreScale,
                         std::function<void()> finished) {
    // Needed because Stop and the end of a fade both disable the component.
    setEnabled(true);
    onFinished = std::move(finished);
    ignoreTimeScale = ignoreScale;
    setAlpha(isFadeOut ? 1.0f : 0.0f);
    duration = dur;
    fadeState = isFadeOut ? FadeState::FadeOut : FadeState::FadeIn;
}

void libCanvasFade::Stop() {
    fadeState = FadeState::None;
    setEnabled(false);
}

libCanvasFade* libCanvasFade::Begin(Object& target, bool isFadeOut, float dur) {
    auto* f = target.get<libCanvasFade>();
    if (!f) f = target.add<libCanvasFade>();
    f->setEnabled(true);
    f->Play(isFadeOut, dur, true, nullptr);
    return f;
}

void libCanvasFade::update() {
    if (fadeState == FadeState::None) return;
    const Engine* engine = world() ? world()->engine() : nullptr;
    const FrameTime t = engine ? engine->time() : FrameTime{};
    const double dt = ignoreTimeScale ? t.unscaledDt : t.dt;
    // A zero duration ends at once.
    const double step = duration > 0 ? dt / duration : 1.0;
    constexpr double kSlack = 1e-6;
    progress_ += fadeState == FadeState::FadeIn ? step : -step;
    // Rounding can leave the sum of the steps just short of an end, so values within the slack
    // snap to exactly 1 or 0.
    if (progress_ >= 1 - kSlack) progress_ = 1;
    if (progress_ <= kSlack) progress_ = 0;
    if (OpacityGroup* g = canvasGroupEntity()) g->setAlpha(float(progress_));
    if (progress_ > 0 && progress_ < 1) return;
    // The fade is closed before the callback runs, so a callback that calls Play is not undone by
    // these two lines.
    fadeState = FadeState::None;
    setEnabled(false);
    if (onFinished) {
        // Called through a copy, because a callback that starts the next fade replaces onFinished
        // while it is still running.
        auto cb = onFinished;
        cb();
    }
}

}  // namespace velandra

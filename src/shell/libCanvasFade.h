// libCanvasFade: fades one overlay in (opacity 0 -> 1, it covers) or out (1 -> 0) over a
// duration, in real or scaled time, and reports the end once.
#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace velandra {

class OpacityGroup;
class Object;

class libCanvasFade final : public BehaviourOf<libCanvasFade> {
public:
    enum class FadeState : int { None = 0, FadeIn = 1, FadeOut = 2 };

    FadeState fadeState = FadeState::None;
    float duration = 0;
    bool ignoreTimeScale = true;
    std::function<void()> onFinished;

    float Alpha();
    void setAlpha(float a);
    bool IsFading() const { return fadeState != FadeState::None; }
    float Duration() const { return duration; }

    // Starts a fade: out from fully opaque, in from clear.
    void Play(bool isFadeOut, float duration, bool ignoreTimeScale,
              std::function<void()> onFinished);
    // Stops where it is (state None, component disabled).
    void Stop();
    // Finds or adds the fader on target, enables it and plays in real time without a callback.
    static libCanvasFade* Begin(Object& target, bool isFadeOut, float duration);

    void update() override;

private:
    OpacityGroup* canvasGroupEntity();
    // Progress kept in double: thirty steps of 1/60 s over 0.5 s must land on 1, not a hair
    // below it, so that the fade ends on its 30th frame.
    double progress_ = 0;
};

}  // namespace velandra

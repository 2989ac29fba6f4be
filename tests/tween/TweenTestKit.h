// Small helpers for the tween tests: a float and a vector driven through getters and setters,
// and a log that callbacks write to.
#pragma once

#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"

namespace velandra::tweentest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline Tween floatTo(TweenManager& m, float& v, float end, float seconds) {
    return m.to([&v] { return v; }, [&v](const float& x) { v = x; }, end, seconds);
}

inline Tween vecTo(TweenManager& m, Vec3& v, Vec3 end, float seconds) {
    return m.to([&v] { return v; }, [&v](const Vec3& x) { v = x; }, end, seconds);
}

struct Log {
    std::vector<std::string> lines;
    auto note(std::string s) {
        return [this, s] { lines.push_back(s); };
    }
};

}  // namespace velandra::tweentest

// Small helpers for the animator tests: controllers from inline JSON, an object with an
// animator on it, and a receiver that writes down the animation events it gets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/AnimControllerLoader.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"

namespace velandra::animtest {

inline constexpr float kFrame = 1.0f / 60.0f;

// Parses text as the controller file "test.json"; err receives the problem, if any.
inline std::shared_ptr<const AnimController> parse(const std::string& text, ContentError& err) {
    JsonDoc doc;
    if (!JsonDoc::parse(text, "test.json", doc, err)) return nullptr;
    return loadAnimController(doc, "test", err);
}

// A controller that must load; a failure names the problem.
inline std::shared_ptr<const AnimController> controller(const std::string& text) {
    ContentError err;
    auto c = parse(text, err);
    EXPECT_TRUE(c) << err.describe();
    return c;
}

// A detached object carrying an animator that plays text.
struct Rig {
    std::unique_ptr<Object> root = Object::create("rig");
    Animator* anim = nullptr;

    explicit Rig(const std::string& text) { anim = root->add<Animator>(controller(text)); }
    std::string state() const { return anim->stateInfo().name; }
    // Advances n frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            anim->advance(kFrame);
    }
};

class EventLog final : public ComponentOf<EventLog>, public AnimEventReceiver {
public:
    bool onAnimationEvent(std::string_view function, const AnimEventArg& arg) override {
        calls.push_back(std::string(function) + "(" + std::to_string(arg.intValue) + ")");
        return true;
    }
    std::vector<std::string> calls;
};

}  // namespace velandra::animtest

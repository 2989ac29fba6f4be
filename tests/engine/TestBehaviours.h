// Small behaviours the engine tests load from content and run in frames.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldBinder.h"

namespace velandra::test {

// A scene controller with one field of every kind.
class TestController final : public BehaviourOf<TestController> {
public:
    Object* needle = nullptr;
    std::vector<Object*> buttons;
    float speed = 1;
    int count = 7;
    std::string label = "none";
    bool flag = false;
    int starts = 0;
    int updates = 0;

    void declareFields(FieldBinder& b) override {
        b.field("needle", needle);
        b.field("buttons", buttons);
        b.field("speed", speed);
        b.field("count", count);
        b.field("label", label);
        b.field("flag", flag);
    }
    void start() override { ++starts; }
    void update() override { ++updates; }
};

// A behaviour with a number parameter, usable inside templates.
class Spinner final : public BehaviourOf<Spinner> {
public:
    float speed = 1;
    void declareFields(FieldBinder& b) override { b.field("speed", speed); }
};

}  // namespace velandra::test

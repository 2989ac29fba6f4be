// FieldBinder: how content reaches a behaviour's fields. A behaviour names each field once in
// declareFields(); the binder fills it from the scene or template, or checks that it exists.
//
//   void declareFields(FieldBinder& b) override {
//       b.field("timer_needle_obj", timer_needle_obj);   // Object*: a path in the scene
//       b.field("btn_obj_set", btn_obj_set);             // std::vector<Object*>
//       b.field("speed", speed);                          // numbers, flags and texts
//   }
//
// Object fields are bound on the scene controller only (paths from the scene's roots, e.g.
// "canvas/header/money"); they must be present in the scene. Other fields keep their default
// when absent.
#pragma once

#include <string>
#include <vector>

namespace velandra {

class Object;

class FieldBinder {
public:
    virtual ~FieldBinder() = default;
    virtual void field(const char* name, bool& value) = 0;
    virtual void field(const char* name, int& value) = 0;
    virtual void field(const char* name, float& value) = 0;
    virtual void field(const char* name, std::string& value) = 0;
    virtual void field(const char* name, Object*& value) = 0;
    // A list of paths; a null entry leaves an empty slot.
    virtual void field(const char* name, std::vector<Object*>& value) = 0;
};

}  // namespace velandra

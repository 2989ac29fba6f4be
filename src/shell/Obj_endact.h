// Obj_endact: waits until its object's animation reaches a state with a given tag, then runs a
// callback once and goes - removing only itself, or destroying the whole object.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace velandra {

class Obj_endact final : public BehaviourOf<Obj_endact> {
public:
    std::function<void()> cb_act;
    bool end_del = false;
    std::string tag_name = "end";

    void pushAct(std::function<void()> push_cb, bool del_flg, std::string tagn);
    void update() override;
};

// Obj_enddel: destroys its object once the object's animation reaches a state tagged "end".
class Obj_enddel final : public BehaviourOf<Obj_enddel> {
public:
    static constexpr const char* TAG_END = "end";
    void update() override;
};

}  // namespace velandra

// libAnim: the game's operations on an object's animator - the current state, tag tests,
// triggers and parameters. Every operation takes an object that may be null or carry no
// animator; it then does nothing and answers false (or an empty state record).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"

namespace velandra {

class Object;

class libAnim {
public:
    // The current state record of the first layer.
    static AnimStateInfo getAnimatorStateInfo(const Object* obj);
    // Whether the current state carries tag.
    static bool chkTag(const Object* obj, std::string_view tag);
    // At the first of c_tag that the current state carries, fires set_trg once and answers
    // true; false when none matches.
    static bool chgTrigger(Object* obj, const std::vector<std::string>& c_tag,
                           std::string_view set_trg);
    static void setTrigger(Object* obj, std::string_view trigger);
    static void setInt(Object* obj, std::string_view name, int num);
    static void setBool(Object* obj, std::string_view name, bool flg);
    // The opening presentation drives its card animation's "speed" this way.
    static void setFloat(Object* obj, std::string_view name, float num);

private:
    static Animator* animator(const Object* obj);
};

}  // namespace velandra

// libAnim: thin, null-safe calls onto the Animator component.
#include "toolkit/libAnim.h"

#include "platform/core/Object.h"

namespace velandra {

// The one place that tests for null: both a null object and one without an Animator come back as
// null, which the other methods check before each call.
Animator* libAnim::animator(const Object* obj) {
    return obj ? obj->get<Animator>() : nullptr;
}

AnimStateInfo libAnim::getAnimatorStateInfo(const Object* obj) {
    const Animator* a = animator(obj);
    return a ? a->stateInfo() : AnimStateInfo{};
}

// False does not tell a missing animator from a state without the tag.
bool libAnim::chkTag(const Object* obj, std::string_view tag) {
    const Animator* a = animator(obj);
    return a && a->hasTag(tag);
}

// Returning at the first match keeps the trigger from being set again when the state carries
// several of the tags. An empty c_tag sets nothing.
bool libAnim::chgTrigger(Object* obj, const std::vector<std::string>& c_tag,
                         std::string_view set_trg) {
    Animator* a = animator(obj);
    if (!a) return false;
    for (const std::string& tag : c_tag) {
        if (a->hasTag(tag)) {
            a->setTrigger(set_trg);
            return true;
        }
    }
    return false;
}

void libAnim::setTrigger(Object* obj, std::string_view trigger) {
    if (Animator* a = animator(obj)) a->setTrigger(trigger);
}

void libAnim::setInt(Object* obj, std::string_view name, int num) {
    if (Animator* a = animator(obj)) a->setInt(name, num);
}

void libAnim::setBool(Object* obj, std::string_view name, bool flg) {
    if (Animator* a = animator(obj)) a->setBool(name, flg);
}

void libAnim::setFloat(Object* obj, std::string_view name, float num) {
    if (Animator* a = animator(obj)) a->setFloat(name, num);
}

}  // namespace velandra

// Obj_endact and Obj_enddel: the two finishers of animated objects.
#include "shell/Obj_endact.h"

#include "platform/core/Object.h"
#include "toolkit/libAnim.h"

namespace velandra {

void Obj_endact::pushAct(std::function<void()> push_cb, bool del_flg, std::string tagn) {
    cb_act = std::move(push_cb);
    end_del = del_flg;
    tag_name = std::move(tagn);
}

void Obj_endact::update() {
    Object* o = object();
    if (!libAnim::chkTag(o, tag_name)) return;
    // Taken out first: the callback may change the scene, and it must run once only.
    std::function<void()> cb = std::move(cb_act);
    cb_act = nullptr;
    const bool del = end_del;
    if (del)
        o->destroy();
    else
        o->remove(this);
    if (cb) cb();
}

void Obj_enddel::update() {
    if (libAnim::chkTag(object(), TAG_END)) object()->destroy();
}

}  // namespace velandra

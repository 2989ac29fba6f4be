// ScriptedInput: the event queue and the per-frame ageing of touch phases.
#include "platform/headless/ScriptedInput.h"

#include <algorithm>

namespace velandra {

ScriptedInput::ScriptedInput(bool touchMode, Vec2 surfacePx)
    : touchMode_(touchMode), surface_(surfacePx) {
    map_.heightPx = surfacePx.y;
}

void ScriptedInput::down(Vec2 px, int finger) {
    queue_.push_back({Kind::Down, finger, px});
}
void ScriptedInput::move(Vec2 px, int finger) {
    queue_.push_back({Kind::Move, finger, px});
}
void ScriptedInput::up(Vec2 px, int finger) {
    queue_.push_back({Kind::Up, finger, px});
}
void ScriptedInput::cancel(int finger) {
    queue_.push_back({Kind::Cancel, finger, {}});
}
void ScriptedInput::back() {
    queue_.push_back({Kind::Back, 0, {}});
}

Touch ScriptedInput::touch(int index) const {
    return index >= 0 && index < int(touches_.size()) ? touches_[size_t(index)].t : Touch{};
}

ScriptedInput::Finger* ScriptedInput::findFinger(int id) {
    for (Finger& f : touches_)
        if (f.id == id) return &f;
    return nullptr;
}

void ScriptedInput::beginFrame() {
    // Last frame's transitions become steady states.
    std::erase_if(touches_, [](const Finger& f) {
        return f.t.phase == TouchPhase::Ended || f.t.phase == TouchPhase::Canceled;
    });
    for (Finger& f : touches_) {
        f.t.phase = TouchPhase::Stationary;
        f.t.delta = {};
    }
    mouseDown_ = mouseUp_ = back_ = false;

    // One event per finger (and one back press) per frame; the rest wait in order.
    std::vector<int> used;
    bool backUsed = false;
    for (auto it = queue_.begin(); it != queue_.end();) {
        const bool isBack = it->kind == Kind::Back;
        const bool busy =
            isBack ? backUsed : std::find(used.begin(), used.end(), it->finger) != used.end();
        if (busy) {
            ++it;
            continue;
        }
        if (isBack)
            backUsed = true;
        else
            used.push_back(it->finger);
        apply(*it);
        it = queue_.erase(it);
    }
}

void ScriptedInput::apply(const Event& e) {
    if (e.kind == Kind::Back)
        back_ = true;
    else if (touchMode_)
        applyTouch(e);
    else
        applyMouse(e);
}

void ScriptedInput::applyTouch(const Event& e) {
    Finger* f = findFinger(e.finger);
    if (e.kind == Kind::Down) {
        if (!f) touches_.push_back({e.finger, {e.px, {}, TouchPhase::Began}});
        return;
    }
    if (!f || f->t.phase == TouchPhase::Ended || f->t.phase == TouchPhase::Canceled) return;
    switch (e.kind) {
        case Kind::Move:
        case Kind::Up:
            f->t.delta = e.px - f->t.position;
            f->t.position = e.px;
            f->t.phase = e.kind == Kind::Move ? TouchPhase::Moved : TouchPhase::Ended;
            break;
        case Kind::Cancel:
            f->t.phase = TouchPhase::Canceled;
            break;
        default:
            break;
    }
}

void ScriptedInput::applyMouse(const Event& e) {
    if (e.finger != 0) return;
    switch (e.kind) {
        case Kind::Down:
            if (mouseHeld_) return;
            mousePos_ = e.px;
            mouseDown_ = mouseHeld_ = true;
            break;
        case Kind::Move:
            mousePos_ = e.px;
            break;
        case Kind::Up:
        case Kind::Cancel:  // a mouse has no cancel; the button simply comes up
            if (!mouseHeld_) return;
            if (e.kind == Kind::Up) mousePos_ = e.px;
            mouseHeld_ = false;
            mouseUp_ = true;
            break;
        default:
            break;
    }
}

}  // namespace velandra

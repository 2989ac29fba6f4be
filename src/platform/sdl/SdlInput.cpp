// SdlInput: event queue, per-frame phases, window -> surface mapping.
#include "platform/sdl/SdlInput.h"

#include <algorithm>

namespace velandra {

void SdlInput::setMapping(Vec2 drawablePerWindow, PixelRect viewport, Vec2 surface) {
    scale_ = drawablePerWindow;
    viewport_ = viewport;
    surface_ = surface;
}

Vec2 SdlInput::toSurface(Vec2 window) const {
    if (!(viewport_.w > 0 && viewport_.h > 0)) return {};
    const float px = window.x * scale_.x, py = window.y * scale_.y;
    return {(px - viewport_.x) / viewport_.w * surface_.x,
            (1 - (py - viewport_.y) / viewport_.h) * surface_.y};
}

bool SdlInput::handle(const SDL_Event& e, Vec2 windowSize) {
    switch (e.type) {
        case SDL_KEYDOWN:
            if (e.key.repeat ||
                (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK))
                return false;
            queue_.push_back({Kind::Back, -1, {}});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // In touch mode the fingers come as touch events; SDL's mouse copies are ignored.
            if (touchMode_ || e.button.button != SDL_BUTTON_LEFT) return false;
            queue_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, -1,
                              toSurface({float(e.button.x), float(e.button.y)})});
            return true;
        case SDL_MOUSEMOTION:
            if (touchMode_) return false;
            queue_.push_back({Kind::Move, -1, toSurface({float(e.motion.x), float(e.motion.y)})});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!touchMode_) return false;
            const Kind k = e.type == SDL_FINGERDOWN ? Kind::Down
                           : e.type == SDL_FINGERUP ? Kind::Up
                                                    : Kind::Move;
            queue_.push_back({k, int64_t(e.tfinger.fingerId),
                              toSurface({e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y})});
            return true;
        }
        default:
            return false;
    }
}

void SdlInput::releaseAll() {
    if (buttonDown_) queue_.push_back({Kind::Up, -1, mousePos_});
    for (const Finger& f : touches_)
        if (f.t.phase != TouchPhase::Ended && f.t.phase != TouchPhase::Canceled)
            queue_.push_back({Kind::Up, f.id, f.t.position});
}

SdlInput::Finger* SdlInput::find(int64_t id) {
    for (Finger& f : touches_)
        if (f.id == id) return &f;
    return nullptr;
}

void SdlInput::apply(const Event& e) {
    if (e.kind == Kind::Back) {
        back_ = true;
        return;
    }
    if (e.finger < 0) {
        mousePos_ = e.pos;
        if (e.kind == Kind::Down && !buttonDown_) {
            buttonDown_ = mouseDown_ = mouseHeld_ = true;
        } else if (e.kind == Kind::Up && buttonDown_) {
            buttonDown_ = mouseHeld_ = false;
            mouseUp_ = true;
        }
        return;
    }
    Finger* f = find(e.finger);
    if (e.kind == Kind::Down) {
        if (!f) touches_.push_back({e.finger, {e.pos, {}, TouchPhase::Began}, e.pos});
    } else if (f) {
        f->t.position = e.pos;
        if (e.kind == Kind::Up) f->t.phase = TouchPhase::Ended;
    }
}

void SdlInput::beginFrame() {
    // Fingers that ended last frame are gone; the others start the frame stationary.
    std::erase_if(touches_, [](const Finger& f) {
        return f.t.phase == TouchPhase::Ended || f.t.phase == TouchPhase::Canceled;
    });
    for (Finger& f : touches_) {
        f.last = f.t.position;
        f.t.phase = TouchPhase::Stationary;
    }
    mouseDown_ = mouseUp_ = back_ = false;
    bool mouseChanged = false;
    std::vector<int64_t> changed;
    while (!queue_.empty()) {
        const Event& e = queue_.front();
        // A second press or release of the same button or finger waits for the next frame.
        const bool transition = e.kind == Kind::Down || e.kind == Kind::Up;
        if (transition && e.finger < 0 && mouseChanged) break;
        if (transition && e.finger >= 0 &&
            std::find(changed.begin(), changed.end(), e.finger) != changed.end())
            break;
        if (transition && e.finger < 0) mouseChanged = true;
        if (transition && e.finger >= 0) changed.push_back(e.finger);
        apply(e);
        queue_.pop_front();
    }
    mouseHeld_ = buttonDown_;
    for (Finger& f : touches_) {
        f.t.delta = f.t.position - f.last;
        if (f.t.phase == TouchPhase::Stationary && (f.t.delta.x != 0 || f.t.delta.y != 0))
            f.t.phase = TouchPhase::Moved;
        if (f.t.phase == TouchPhase::Began) f.t.delta = {};
    }
}

Touch SdlInput::touch(int index) const {
    return index >= 0 && index < int(touches_.size()) ? touches_[size_t(index)].t : Touch{};
}

}  // namespace velandra

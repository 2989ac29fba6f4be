// InputQueue: pushing raw events and folding them into one frame's phases.
#include "platform/input/InputQueue.h"

#include <algorithm>

namespace velandra {

// Pushed events collect in queue_ and change nothing that the touch and mouse readers report until
// beginFrame offers them to take in order. take turns an event into a new phase, position and
// trail of a Contact, or refuses it so that it stays queued. Both modes share this path: the mouse
// is the contact with id 0.
InputQueue::InputQueue(bool touchMode, Vec2 surfacePx)
    : touchMode_(touchMode), surface_(surfacePx) {}

void InputQueue::down(Vec2 px, int64_t id) {
    queue_.push_back({Kind::Down, id, px});
}
void InputQueue::move(Vec2 px, int64_t id) {
    queue_.push_back({Kind::Move, id, px});
}
void InputQueue::up(Vec2 px, int64_t id) {
    queue_.push_back({Kind::Up, id, px});
}
void InputQueue::cancel(int64_t id) {
    queue_.push_back({Kind::Cancel, id, {}});
}
void InputQueue::back() {
    queue_.push_back({Kind::Back, 0, {}});
}

// Replays the queue over a copy of the held contacts, then queues the releases behind what waits.
// A touch held at (10, 10) with a move to (30, 10) waiting is released at (30, 10), so the release
// adds no movement.
void InputQueue::releaseAll() {
    // Which touches are down once everything waiting has been taken in, and where.
    std::vector<std::pair<int64_t, Vec2>> down;
    for (const Contact& c : contacts_)
        if (c.held()) down.emplace_back(c.id, c.t.position);
    for (const Event& e : queue_) {
        auto it = std::find_if(down.begin(), down.end(), [&](auto& d) { return d.first == e.id; });
        if (e.kind == Kind::Down && it == down.end()) down.emplace_back(e.id, e.px);
        if (e.kind == Kind::Move && it != down.end()) it->second = e.px;
        if ((e.kind == Kind::Up || e.kind == Kind::Cancel) && it != down.end()) down.erase(it);
    }
    for (auto [id, px] : down)
        up(px, id);
}

InputQueue::Contact* InputQueue::find(int64_t id) {
    for (Contact& c : contacts_)
        if (c.id == id) return &c;
    return nullptr;
}

// In mouse mode beginFrame lets only id 0 through to take, so contacts_ holds at most one entry
// and the front one is the mouse.
const InputQueue::Contact* InputQueue::mouse() const {
    return touchMode_ || contacts_.empty() ? nullptr : &contacts_.front();
}

const InputQueue::Contact* InputQueue::at(int index) const {
    if (!touchMode_) return index == 0 ? mouse() : nullptr;
    return index >= 0 && index < int(contacts_.size()) ? &contacts_[size_t(index)] : nullptr;
}

Touch InputQueue::touch(int index) const {
    const Contact* c = touchMode_ ? at(index) : nullptr;
    return c ? c->t : Touch{};
}

std::span<const Vec2> InputQueue::trail(int index) const {
    const Contact* c = at(index);
    return c ? std::span<const Vec2>(c->trail) : std::span<const Vec2>();
}

bool InputQueue::mouseDown() const {
    const Contact* m = mouse();
    return m && m->t.phase == TouchPhase::Began;
}
bool InputQueue::mouseHeld() const {
    const Contact* m = mouse();
    return m && m->held();
}
// True for one frame, since the next beginFrame erases the ended contact.
bool InputQueue::mouseUp() const {
    const Contact* m = mouse();
    return m && !m->held();
}

bool InputQueue::take(const Event& e) {
    Contact* c = find(e.id);
    // Touches that ended were dropped at the start of the frame: one here that is not held
    // ended in this frame, and what follows for it belongs to the next.
    if (c && !c->held()) return e.kind == Kind::Up || e.kind == Kind::Cancel;
    const bool pointer = !touchMode_;
    switch (e.kind) {
        case Kind::Down:
            if (c) return true;
            contacts_.push_back({e.id, {e.px, {}, TouchPhase::Began}, e.px, {e.px}});
            break;
        case Kind::Move:
            // Leaves the switch instead of returning, so that the pointer update below still runs.
            if (!c) break;  // a finger not down; the mouse hovering
            if (c->t.phase == TouchPhase::Began) return false;
            if (c->t.position == e.px) return true;
            c->t.position = e.px;
            c->t.phase = TouchPhase::Moved;
            c->trail.push_back(e.px);
            break;
        case Kind::Up:
        case Kind::Cancel:
            if (!c) return true;
            // Down, Move to a new place and Up queued together take three frames: Began, then
            // Moved, then Ended.
            if (c->t.phase != TouchPhase::Stationary) return false;
            if (e.kind == Kind::Cancel) {
                c->t.phase = TouchPhase::Canceled;
                // Reports and returns here because a Cancel carries no position; going on would
                // overwrite pointer_ with an empty one.
                if (observer_) observer_(e);
                return true;
            }
            if (c->t.position != e.px) c->trail.push_back(e.px);
            c->t.position = e.px;
            c->t.phase = TouchPhase::Ended;
            break;
        case Kind::Back:
            break;
    }
    if (pointer) pointer_ = e.px;
    // A hovering mouse moves only the pointer, which nothing reads without a press.
    if (observer_ && (c || e.kind == Kind::Down)) observer_(e);
    return true;
}

void InputQueue::beginFrame() {
    // Must come before the reset below: once set to Stationary, an ended contact would count as
    // held again and stay.
    std::erase_if(contacts_, [](const Contact& c) { return !c.held(); });
    for (Contact& c : contacts_) {
        c.from = c.t.position;
        c.t.phase = TouchPhase::Stationary;
        c.trail.clear();
    }
    back_ = false;

    std::vector<int64_t> waiting;  // touches whose next event waits for a later frame
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->kind == Kind::Back) {
            if (back_) {
                ++it;
                continue;
            }
            back_ = true;
            if (observer_) observer_(*it);
        } else if (touchMode_ || it->id == 0) {
            // After one refusal the touch's later events wait untried. With Move, Up, Move queued,
            // the Up is refused and the second Move would otherwise overtake it.
            const bool held = std::find(waiting.begin(), waiting.end(), it->id) != waiting.end();
            if (held || !take(*it)) {
                if (!held) waiting.push_back(it->id);
                ++it;
                continue;
            }
        }
        // Reached by events taken or ignored, and in mouse mode by those of other ids, which are
        // dropped untried.
        it = queue_.erase(it);
    }
    for (Contact& c : contacts_)
        c.t.delta = c.t.phase == TouchPhase::Began ? Vec2{} : c.t.position - c.from;
}

}  // namespace velandra

// Animator: transitions, time, events and the writing of tracks for one object.
// Sections: parameters, state, playback, tracks.
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/TrackWriter.h"
#include "platform/core/Log.h"

namespace velandra {

namespace {
// Each advance works out how far state time moves, picks the transition that fires earliest,
// collects the events crossed on either side of it, writes the tracks and hands the events out
// last. params_ and rests_ run parallel to the controller's parameters and bindings, so
// setController rebuilds both whenever ctrl_ changes. Moving between states goes through enter,
// which captures a property before a state first writes it and restores it once the new state
// leaves it alone. Playback starts lazily: the first advance, play or restartState with a
// controller calls begin.
const char* const kTypeNames[] = {"trigger", "bool", "int", "float"};
}  // namespace

Animator::Animator(std::shared_ptr<const AnimController> controller) {
    setController(std::move(controller));
}

// Parameter values, state and captured properties are not copied: setController rebuilds them from
// the shared definition, and system_ stays null until a system adds the copy.
Animator::Animator(const Animator& other) : ComponentOf<Animator>(other), speed_(other.speed_) {
    setController(other.ctrl_);
}

// The system keeps a raw pointer to this animator, so it has to leave the list before its memory
// goes.
Animator::~Animator() {
    if (system_) system_->remove(*this);
}

void Animator::setController(std::shared_ptr<const AnimController> controller) {
    // This must run while ctrl_ is still the old definition, because restore looks up target paths
    // and properties in its bindings.
    if (begun_) restoreAll();
    ctrl_ = std::move(controller);
    params_.clear();
    rests_.clear();
    state_ = 0;
    time_ = 0;
    begun_ = false;
    entryPending_ = false;
    if (!ctrl_) return;
    for (const AnimParamDef& p : ctrl_->params)
        params_.push_back(p.initial);
    // Fresh entries clear held and warned, so a missing target is reported anew for the new
    // controller.
    rests_.resize(ctrl_->bindings.size());
    state_ = ctrl_->entry;
}

void Animator::setSpeed(float speed) {
    // NaN fails the first test and infinity the second, so both become 0. That stops state time,
    // but a transition whose conditions hold can still fire.
    speed_ = speed > 0 && std::isfinite(speed) ? speed : 0;
}

// --- parameters ------------------------------------------------------------------------------

const AnimParamDef* Animator::param(std::string_view name, AnimParamType type, int& index) const {
    // The index is written even on failure: -1 for an unknown name, but a valid index when only
    // the type differs. Callers must test the returned pointer, not the index.
    index = ctrl_ ? ctrl_->paramIndex(name) : -1;
    if (index < 0 || ctrl_->params[size_t(index)].type != type) return nullptr;
    return &ctrl_->params[size_t(index)];
}

// The type must match exactly: setInt on a float parameter fails and changes nothing. Triggers,
// bools and ints travel in the first slot of AnimValue, floats in the second.
bool Animator::setParam(std::string_view name, AnimParamType type, AnimValue v) {
    int i = 0;
    if (!param(name, type, i)) {
        // Once per name: a screen may set the same missing parameter every frame.
        if (std::find(warnedNames_.begin(), warnedNames_.end(), name) == warnedNames_.end()) {
            warnedNames_.emplace_back(name);
            const Object* o = object();
            logWarning(std::string("animator on \"") + (o ? o->name() : std::string()) + "\": no " +
                       kTypeNames[int(type)] + " parameter \"" + std::string(name) + "\" in \"" +
                       (ctrl_ ? ctrl_->name : std::string()) + "\"");
        }
        return false;
    }
    params_[size_t(i)] = v;
    return true;
}

bool Animator::setTrigger(std::string_view name) {
    return setParam(name, AnimParamType::Trigger, {1, 0});
}
bool Animator::resetTrigger(std::string_view name) {
    return setParam(name, AnimParamType::Trigger, {0, 0});
}
bool Animator::setBool(std::string_view name, bool value) {
    return setParam(name, AnimParamType::Bool, {value ? 1 : 0, 0});
}
bool Animator::setInt(std::string_view name, int value) {
    return setParam(name, AnimParamType::Int, {value, 0});
}
bool Animator::setFloat(std::string_view name, float value) {
    // An infinite value could reach state time through rate, so anything that is not finite is
    // stored as 0.
    if (!std::isfinite(value)) value = 0;
    return setParam(name, AnimParamType::Float, {0, value});
}

bool Animator::triggerSet(std::string_view name) const {
    int i = 0;
    return param(name, AnimParamType::Trigger, i) && params_[size_t(i)].i != 0;
}
bool Animator::getBool(std::string_view name) const {
    int i = 0;
    return param(name, AnimParamType::Bool, i) && params_[size_t(i)].i != 0;
}
int Animator::getInt(std::string_view name) const {
    int i = 0;
    return param(name, AnimParamType::Int, i) ? params_[size_t(i)].i : 0;
}
float Animator::getFloat(std::string_view name) const {
    int i = 0;
    return param(name, AnimParamType::Float, i) ? params_[size_t(i)].f : 0.0f;
}
bool Animator::hasParameter(std::string_view name, AnimParamType type) const {
    int i = 0;
    return param(name, type, i) != nullptr;
}

// --- state -----------------------------------------------------------------------------------

AnimStateInfo Animator::stateInfo() const {
    AnimStateInfo info;
    if (!ctrl_) return info;
    const AnimStateDef& s = ctrl_->states[size_t(state_)];
    info.name = s.name;
    info.tag = s.tag;
    info.length = s.length;
    info.loop = s.loop;
    // time_ is neither wrapped nor clamped, so a 0.1 s state that does not loop reads 2.5 after
    // 0.25 s. A state of zero length has no ratio and counts as finished once playback has begun.
    info.normalizedTime = s.length > 0 ? float(time_ / s.length) : (begun_ ? 1.0f : 0.0f);
    return info;
}

bool Animator::hasTag(std::string_view tag) const {
    return ctrl_ && ctrl_->states[size_t(state_)].tag == tag;
}

bool Animator::play(std::string_view state, float normalizedTime) {
    const int s = ctrl_ ? ctrl_->stateIndex(state) : -1;
    if (s < 0) return false;
    // Without this, begun_ would stay false and the next advance would replace the requested state
    // with the entry state.
    if (!begun_) begin();
    const float n = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    // Normalised time counts passes: 2.25 in a 0.4 s state starts at 0.9 s. The state's own tracks
    // are first written by the next advance.
    enter(s, double(n) * ctrl_->states[size_t(s)].length);
    return true;
}

void Animator::restartState() {
    if (!ctrl_) return;
    if (!begun_) begin();
    // There is no need for enter here: the same state animates the same bindings, so the captured
    // values stay valid and relative tracks do not build on their own output.
    time_ = 0;
    entryPending_ = true;
}

// --- playback --------------------------------------------------------------------------------

double Animator::rate(int state) const {
    const AnimStateDef& s = ctrl_->states[size_t(state)];
    double r = double(speed_) * s.speed;
    // A negative parameter counts as 0, so it pauses the state instead of running it backwards.
    if (s.speedParam >= 0) r *= std::max(0.0f, params_[size_t(s.speedParam)].f);
    return r;
}

// Conditions are joined by "and". An empty list holds, which leaves the transition to its exit
// time alone.
bool Animator::conditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.conditions) {
        const AnimValue& v = params_[size_t(c.param)];
        const double x = ctrl_->params[size_t(c.param)].type == AnimParamType::Float ? v.f : v.i;
        bool ok = false;
        switch (c.op) {
            case AnimCondOp::IsSet:
            case AnimCondOp::IsTrue:
                ok = v.i != 0;
                break;
            case AnimCondOp::IsFalse:
                ok = v.i == 0;
                break;
            case AnimCondOp::Eq:
                ok = x == c.value;
                break;
            case AnimCondOp::Ne:
                ok = x != c.value;
                break;
            case AnimCondOp::Gt:
                ok = x > c.value;
                break;
            case AnimCondOp::Lt:
                ok = x < c.value;
                break;
            case AnimCondOp::Ge:
                ok = x >= c.value;
                break;
            case AnimCondOp::Le:
                ok = x <= c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

double Animator::fireTime(const AnimTransition& t, double t0, double t1) const {
    if (!t.hasExitTime) return t0;
    const AnimStateDef& s = ctrl_->states[size_t(state_)];
    const double exit = double(t.exitTime) * s.length;
    if (!s.loop || s.length <= 0) {
        // Once past its exit point, a state that does not loop can leave at any moment. With the
        // exit at 0.1 s and a condition that turns true at 0.3 s, the transition fires at 0.3 s.
        if (t0 >= exit) return t0;
        return t1 >= exit ? exit : -1;
    }
    // A looping state offers its exit point once per pass.
    const double k = std::max(0.0, std::ceil((t0 - exit) / s.length));
    // k is the first pass whose exit point is not before t0. With length 0.5, exit time 1 and a
    // step from 0.9 to 1.1, k is ceil(0.4 / 0.5) = 1, so the transition fires at 1.0.
    const double at = exit + k * s.length;
    return at <= t1 ? at : -1;
}

void Animator::begin() {
    begun_ = true;
    enter(ctrl_->entry, 0);
}

// A property animated by both the old and the new state keeps its first captured value, so a chain
// of states still returns to what was there before any of them.
void Animator::enter(int state, double time) {
    // What the new state does not animate goes back to its value from before; what it starts
    // animating is remembered first.
    const std::vector<bool>& animated = ctrl_->animates[size_t(state)];
    for (size_t b = 0; b < rests_.size(); ++b) {
        if (rests_[b].held && !animated[b])
            restore(int(b));
        else if (!rests_[b].held && animated[b])
            capture(int(b));
    }
    state_ = state;
    time_ = time;
    // A start at 0 leaves the events at exactly 0 for the next run to fire. A later start skips
    // the events up to and including that time.
    entryPending_ = time <= 0;
}

// Only the triggers this transition lists are used up; other set triggers wait for a transition
// that names them.
void Animator::switchTo(const AnimTransition& t) {
    for (const AnimCondition& c : t.conditions)
        if (ctrl_->params[size_t(c.param)].type == AnimParamType::Trigger)
            params_[size_t(c.param)].i = 0;
    enter(t.to, 0);
}

void Animator::advance(float seconds) {
    if (!ctrl_) return;
    if (!begun_) begin();
    const double dt = seconds > 0 && std::isfinite(seconds) ? seconds : 0.0;
    const double r = rate(state_);
    const double t0 = time_;
    const double t1 = t0 + dt * r;

    const AnimTransition* best = nullptr;
    double bestAt = std::numeric_limits<double>::infinity();
    for (uint16_t i : ctrl_->outgoing[size_t(state_)]) {
        const AnimTransition& t = ctrl_->transitions[i];
        if (!conditionsHold(t)) continue;
        const double at = fireTime(t, t0, t1);
        // The earliest firing time wins, and list order decides only ties, since a later equal
        // time fails the strict comparison.
        if (at >= 0 && at < bestAt) {
            best = &t;
            bestAt = at;
        }
    }

    if (best) {
        run(t0, bestAt);
        // The step is split at the firing point. At rate 1, a step from 0.08 to 0.13 with an exit
        // at 0.1 leaves 0.03 s, which then runs at the new state's rate. At rate 0 no time was
        // used, so the whole step carries over.
        const double leftover = r > 0 ? (t1 - bestAt) / r : dt;
        switchTo(*best);
        run(0, leftover * rate(state_));
    } else {
        run(t0, t1);
    }
    // Tracks go first, so event receivers see the object as this step leaves it and their own
    // changes are not overwritten until a later advance.
    applyTracks();
    dispatch();
}

void Animator::frame(float seconds) {
    const Object* o = object();
    if (o && !o->activeInHierarchy()) {
        // An animator that has not begun needs no restart mark, since its first advance enters the
        // entry state anyway.
        dormant_ = dormant_ || begun_;
        return;
    }
    if (dormant_) {
        dormant_ = false;
        // Parameters keep their values across the pause, including triggers set while the object
        // was inactive.
        if (ctrl_) enter(ctrl_->entry, 0);
    }
    advance(seconds);
}

void Animator::run(double from, double to) {
    const AnimStateDef& s = ctrl_->states[size_t(state_)];
    const bool inclusive = entryPending_;
    entryPending_ = false;
    time_ = to;
    if (s.events.empty()) return;
    const auto crossed = [&](double at) {
        // The start is excluded because the previous step already covered it; only a state just
        // entered or restarted at 0 includes it. Without this, an event on a step boundary would
        // fire twice or be lost.
        return (at > from || (inclusive && at == from)) && at <= to;
    };
    if (!s.loop || s.length <= 0) {
        for (const AnimEventDef& e : s.events)
            if (crossed(e.time)) due_.push_back(&e);
        return;
    }
    const double first = std::floor(from / s.length);
    const double last = std::floor(to / s.length);
    // Each pass shifts the event times by one length. The cap keeps the last passes: a step from
    // pass 0 to pass 99 begins collecting at pass 36, which makes 64 passes.
    for (double pass = std::max(first, last - (kMaxEventPasses - 1)); pass <= last; ++pass)
        for (const AnimEventDef& e : s.events)
            if (crossed(pass * s.length + e.time)) due_.push_back(&e);
}

// --- tracks ----------------------------------------------------------------------------------

Object* Animator::target(int binding) {
    Object* self = object();
    if (!self) return nullptr;
    const std::string& path = ctrl_->bindings[size_t(binding)].target;
    // The path is looked up on each use and no pointer is kept, so a child that is added or
    // replaced later is found.
    Object* o = path.empty() ? self : self->findPath(path);
    Rest& r = rests_[size_t(binding)];
    if (!o && !r.warned) {
        r.warned = true;
        logWarning("animator \"" + ctrl_->name + "\" on \"" + self->name() + "\": no object \"" +
                   path + "\"");
    }
    return o;
}

void Animator::capture(int binding) {
    Rest& r = rests_[size_t(binding)];
    r.held = true;
    if (Object* o = target(binding))
        readProperty(*o, ctrl_->bindings[size_t(binding)].property, r.v, r.sprite);
}

void Animator::restore(int binding) {
    Rest& r = rests_[size_t(binding)];
    r.held = false;
    // The full mask puts back all four components, even those the tracks left alone.
    if (Object* o = target(binding))
        writeProperty(*o, ctrl_->bindings[size_t(binding)].property, r.v, 0b1111, r.sprite);
}

void Animator::restoreAll() {
    if (!ctrl_) return;
    for (size_t b = 0; b < rests_.size(); ++b)
        if (rests_[b].held) restore(int(b));
}

void Animator::applyTracks() {
    const AnimStateDef& s = ctrl_->states[size_t(state_)];
    if (s.tracks.empty()) return;
    // A looping state wraps, so exactly one length shows the start of the next pass. Other states
    // hold their final pose while time_ runs on.
    const double local = s.loop && s.length > 0 ? std::fmod(time_, double(s.length))
                                                : std::min(time_, double(s.length));
    for (const AnimTrack& t : s.tracks) {
        Object* o = target(t.binding);
        if (!o) continue;
        float v[4];
        sampleTrack(t, float(local), v);
        const Rest& r = rests_[size_t(t.binding)];
        const AnimProperty p = ctrl_->bindings[size_t(t.binding)].property;
        if (t.relative) combineRelative(p, r.v, v);
        // For a sprite track v[0] is an index into the track's names. The mask keeps components
        // without a value, such as z for an [x, y] key, as they are on the object.
        writeProperty(*o, p, v, t.mask,
                      p == AnimProperty::Sprite ? t.names[size_t(v[0])] : r.sprite);
    }
}

void Animator::dispatch() {
    if (due_.empty()) return;
    // Receivers may change this animator (even its controller) or destroy the object; what
    // came due still goes out, from a definition kept alive until the last call.
    const std::shared_ptr<const AnimController> keep = ctrl_;
    std::vector<const AnimEventDef*> due;
    // Taking the list leaves due_ empty, so a receiver that calls advance collects and dispatches
    // its own events without touching this loop.
    due.swap(due_);
    Object* o = object();
    if (!o) return;
    for (const AnimEventDef* e : due) {
        // The size is read again on each turn and components are reached by index, because a
        // receiver may add components and invalidate iterators.
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            if (c->removed()) continue;
            if (auto* rcv = dynamic_cast<AnimEventReceiver*>(c))
                rcv->onAnimationEvent(e->function, e->arg);
        }
    }
}

void Animator::onEnterWorld() {
    // With no system yet, the animator stays unregistered; the system's constructor picks it up
    // later.
    if (AnimatorSystem* s = AnimatorSystem::of(world())) s->add(*this);
}

void Animator::onLeaveWorld() {
    if (system_) system_->remove(*this);
}

}  // namespace velandra

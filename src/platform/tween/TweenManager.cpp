// TweenManager: slots, the frame update and the sequence timeline.
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velandra {

namespace {

// Local time that carries any tween to its end.
constexpr float kToEnd = std::numeric_limits<float>::infinity();

}  // namespace

float TweenManager::nonNegative(float s) {
    return std::isfinite(s) && s > 0.0f ? s : 0.0f;
}

TweenManager::CallbackScope::~CallbackScope() {
    if (--m_.depth_ == 0) m_.recycle();
}

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

Tween TweenManager::make(Kind kind, float delay, float length) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(nodes_.size());
        nodes_.emplace_back();
    }
    Node& n = nodes_[index];
    n.kind = kind;
    n.live = true;
    n.delay = nonNegative(delay);
    n.length = nonNegative(length);
    ++liveCount_;
    roots_.push_back({index, n.generation});
    return Tween(this, {index + 1, n.generation});
}

Tween TweenManager::track(std::unique_ptr<TweenTrack> track, float seconds) {
    if (!track) return {};
    Tween t = make(Kind::Value, 0.0f, seconds);
    nodes_[t.id_.index1 - 1].track = std::move(track);
    return t;
}

Tween TweenManager::sequence() {
    return make(Kind::Sequence, 0.0f, 0.0f);
}

Tween TweenManager::delayedCall(float seconds, std::function<void()> fn, bool realTime) {
    Tween t = make(Kind::Callback, seconds, 0.0f);
    Node& n = nodes_[t.id_.index1 - 1];
    n.action = std::move(fn);
    n.realTime = realTime;
    return t;
}

void TweenManager::setTargetCheck(std::function<bool(uint64_t)> alive) {
    targetAlive_ = std::move(alive);
}

TweenManager::Node* TweenManager::find(TweenId id) {
    if (id.index1 == 0 || id.index1 > nodes_.size()) return nullptr;
    Node& n = nodes_[id.index1 - 1];
    return n.live && n.generation == id.generation ? &n : nullptr;
}

const TweenManager::Node* TweenManager::find(TweenId id) const {
    return const_cast<TweenManager*>(this)->find(id);
}

bool TweenManager::targetAlive(uint64_t target) const {
    return target == 0 || !targetAlive_ || targetAlive_(target);
}

bool TweenManager::stepLive(const Step& s) const {
    const Node& n = nodes_[s.index];
    return n.live && n.generation == s.generation;
}

void TweenManager::update(float scaledDt, float realDt) {
    if (updating_) return;
    updating_ = true;
    {
        CallbackScope scope(*this);
        const float scaled = nonNegative(scaledDt);
        const float real = nonNegative(realDt);
        // Only the tweens that existed when the update began; callbacks may add more.
        const size_t count = roots_.size();
        for (size_t k = 0; k < count; ++k) {
            const Root r = roots_[k];
            Node& n = nodes_[r.index];
            if (!n.live || n.generation != r.generation || n.parent != 0) continue;
            n.elapsed += (n.realTime ? real : scaled) * n.timeScale;
            seek(r.index, n.elapsed);
        }
        roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                    [this](const Root& r) {
                                        const Node& n = nodes_[r.index];
                                        return !n.live || n.generation != r.generation ||
                                               n.parent != 0;
                                    }),
                     roots_.end());
    }
    updating_ = false;
}

// Brings tween `index` to local time t (seconds since it began, delay included).
void TweenManager::seek(uint32_t index, float t) {
    Node& n = nodes_[index];
    if (!targetAlive(n.target)) {
        release(index);
        return;
    }
    n.elapsed = t;
    if (t < n.delay) return;
    if (!n.started) {
        n.started = true;
        if (n.kind == Kind::Value) n.track->begin();
    }
    const float local = t - n.delay;
    switch (n.kind) {
        case Kind::Value: {
            const float p = n.length > 0.0f ? local / n.length : 1.0f;
            n.track->apply(applyEase(n.ease, p));
            if (p >= 1.0f) finish(index);
            return;
        }
        case Kind::Callback:
            finish(index);
            return;
        case Kind::Interval:
            if (local >= n.length) finish(index);
            return;
        case Kind::Sequence: {
            const uint32_t generation = n.generation;
            seekSteps(index, local);
            if (n.generation == generation && local >= n.length) finish(index);
            return;
        }
    }
}

// Advances the steps of sequence `index` to time t, stopping at every step end on the way so
// that steps finish in time order and each later step starts from the values left before it.
void TweenManager::seekSteps(uint32_t index, float t) {
    const uint32_t generation = nodes_[index].generation;
    for (;;) {
        float until = t;
        for (const Step& s : nodes_[index].steps) {
            if (s.end < until && stepLive(s)) until = s.end;
        }
        // By index and by copy: a callback may add steps to this very sequence.
        for (size_t k = 0; k < nodes_[index].steps.size(); ++k) {
            const Step s = nodes_[index].steps[k];
            if (s.start > until) break;
            if (!stepLive(s)) continue;
            if (!targetAlive(nodes_[index].target)) {
                release(index);
                return;
            }
            // A step whose end is reached gets "the end", not end - start, which rounding
            // could leave a hair short of it.
            seek(s.index, until >= s.end ? kToEnd : until - s.start);
            if (nodes_[index].generation != generation) return;
        }
        if (until >= t) return;
    }
}

// Ends tween `index` as completed: its handle goes stale first, so its callbacks see it over.
void TweenManager::finish(uint32_t index) {
    Node& n = nodes_[index];
    if (!n.live) return;
    release(index);
    // The node keeps its callbacks until no callback runs any more (recycle).
    if (n.action) n.action();
    if (n.onComplete) n.onComplete();
}

// Ends tween `index` and every step it holds, without callbacks.
void TweenManager::release(uint32_t index) {
    Node& n = nodes_[index];
    if (!n.live) return;
    n.live = false;
    ++n.generation;
    --liveCount_;
    dying_.push_back(index);
    for (size_t k = 0; k < n.steps.size(); ++k) {
        const Step s = n.steps[k];
        if (stepLive(s)) release(s.index);
    }
}

void TweenManager::recycle() {
    ++depth_;  // a destructor of a captured value may end tweens; they wait for the loop below
    while (!dying_.empty()) {
        std::vector<uint32_t> batch;
        batch.swap(dying_);
        for (const uint32_t index : batch) {
            Node fresh;
            fresh.generation = nodes_[index].generation;
            nodes_[index] = std::move(fresh);
            free_.push_back(index);
        }
    }
    --depth_;
}

void TweenManager::kill(TweenId id, bool complete) {
    const Node* n = find(id);
    if (!n || n->parent != 0) return;
    const uint32_t index = id.index1 - 1;
    CallbackScope scope(*this);
    if (complete) seek(index, kToEnd);
    release(index);
}

// A sequence takes steps while it is at top level: an inner sequence is complete before it goes
// in, because its place in the outer one is measured then.
TweenManager::Node* TweenManager::takesSteps(TweenId sequence) {
    Node* s = find(sequence);
    return s && s->kind == Kind::Sequence && s->parent == 0 ? s : nullptr;
}

void TweenManager::addStep(TweenId sequence, const Tween& stepHandle, Place place, float at) {
    if (stepHandle.manager_ != this) return;
    const TweenId step = stepHandle.id_;
    Node* s = takesSteps(sequence);
    Node* c = find(step);
    // A step must not have begun, nor sit in a sequence already.
    if (!s || !c || s == c || c->parent != 0 || c->started || c->elapsed > 0.0f) return;
    float start = nonNegative(at);
    if (place == Place::End) start = s->length;
    if (place == Place::WithLast) start = s->lastStart;
    const Step entry{step.index1 - 1, step.generation, start, start + c->delay + c->length};
    const auto pos = std::upper_bound(s->steps.begin(), s->steps.end(), start,
                                      [](float v, const Step& e) { return v < e.start; });
    s->steps.insert(pos, entry);
    c->parent = sequence.index1;
    s->lastStart = start;
    s->length = std::max(s->length, entry.end);
}

void TweenManager::addInterval(TweenId sequence, float seconds) {
    if (!takesSteps(sequence)) return;
    addStep(sequence, make(Kind::Interval, 0.0f, seconds), Place::End, 0.0f);
}

void TweenManager::addCallback(TweenId sequence, std::function<void()> fn) {
    if (!takesSteps(sequence)) return;
    addStep(sequence, delayedCall(0.0f, std::move(fn)), Place::End, 0.0f);
}

}  // namespace velandra

// Tween: the handle's operations, each a no-op once its tween is over.
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/TweenManager.h"

namespace velandra {

// Forwards the handle's calls to its manager: the readers and settings look the live node up
// afresh through node(), while kill and the sequence builders pass the id on and leave the checks
// to the manager. The handle copies nothing of the tween's state, so a node pointer found here is
// good for the current call only.
auto Tween::node() const {
    return manager_ ? manager_->find(id_) : nullptr;
}

bool Tween::active() const {
    return node() != nullptr;
}

float Tween::duration() const {
    const auto* n = node();
    return n ? n->delay + n->length : 0.0f;
}

float Tween::elapsed() const {
    const auto* n = node();
    // The min matters while the last value is being applied: a 1 s tween may then hold 1.2, or
    // infinity when kill(true) ends it, and still reports 1.
    return n ? std::min(n->elapsed, n->delay + n->length) : 0.0f;
}

Tween& Tween::setEase(Ease ease) {
    if (auto* n = node()) n->ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    auto* n = node();
    // addStep stores a step's end as start + delay + length, so a delay changed afterwards would
    // no longer match its place in the sequence.
    if (n && !n->started && n->parent == 0) n->delay = TweenManager::nonNegative(seconds);
    return *this;
}

Tween& Tween::setTimeScale(float scale) {
    if (auto* n = node()) {
        n->timeScale = TweenManager::nonNegative(scale);
    }
    return *this;
}

Tween& Tween::setRealTime(bool realTime) {
    if (auto* n = node()) n->realTime = realTime;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* n = node()) {
        n->onComplete = std::move(fn);
    }
    return *this;
}

Tween& Tween::bindTo(uint64_t target) {
    if (auto* n = node()) n->target = target;
    return *this;
}

void Tween::kill(bool complete) {
    if (manager_) manager_->kill(id_, complete);
}

Tween& Tween::append(const Tween& step) {
    // The 0 is only a filler: addStep uses the time for Place::At alone.
    if (manager_) manager_->addStep(id_, step, TweenManager::Place::End, 0.0f);
    return *this;
}

Tween& Tween::join(const Tween& step) {
    if (manager_) manager_->addStep(id_, step, TweenManager::Place::WithLast, 0.0f);
    return *this;
}

Tween& Tween::insert(float atSeconds, const Tween& step) {
    if (manager_) manager_->addStep(id_, step, TweenManager::Place::At, atSeconds);
    return *this;
}

Tween& Tween::appendInterval(float seconds) {
    if (manager_) manager_->addInterval(id_, seconds);
    return *this;
}

Tween& Tween::appendCallback(std::function<void()> fn) {
    if (manager_) manager_->addCallback(id_, std::move(fn));
    return *this;
}

}  // namespace velandra

// Tween: a small value handle to a tween or a sequence of a TweenManager. Handles are
// generational: the null handle and a handle whose tween has finished or been killed are
// harmless no-ops, so a callback may outlive what it refers to.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace velandra {

class TweenManager;

struct TweenId {
    uint32_t index1 = 0;      // slot index + 1; 0 is the null id
    uint32_t generation = 0;  // the slot's generation when the tween was made
    friend bool operator==(TweenId, TweenId) = default;
};

class Tween {
public:
    Tween() = default;

    TweenId id() const { return id_; }
    bool isNull() const { return id_.index1 == 0; }
    // True from creation until the tween finishes or is killed.
    bool active() const;
    // Delay plus length in seconds (a sequence: up to the end of its last step); 0 when stale.
    float duration() const;
    // Seconds played so far, delay included, at most duration(); 0 when stale.
    float elapsed() const;

    // Settings. Ease, completion callback, time scale and target may change at any time;
    // the delay only until the tween starts and not once it sits in a sequence.
    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    // Multiplies the time this tween receives; 0 holds it. A tween inside a sequence runs on
    // the sequence's clock, so its own time scale and time mode do not apply.
    Tween& setTimeScale(float scale);
    // Real (unscaled) time instead of the game's scaled time.
    Tween& setRealTime(bool realTime = true);
    Tween& onComplete(std::function<void()> fn);
    // Binds the tween to a target (an object's raw id): once the manager's target check says
    // it is gone the tween is dropped without touching it and without callbacks.
    Tween& bindTo(uint64_t target);

    // Stops the tween. With complete, it first jumps to its end: every remaining step sets its
    // end value and every callback left runs once, in order, then the completion callback.
    // Steps inside a sequence are killed through their sequence only.
    void kill(bool complete = false);

    // Sequence building; no-ops on a handle that is not a sequence. A step must not have
    // started yet and becomes part of the sequence (its handle still takes ease and callback).
    // append: after everything so far. join: with the step added last. insert: at a time.
    Tween& append(const Tween& step);
    Tween& join(const Tween& step);
    Tween& insert(float atSeconds, const Tween& step);
    Tween& appendInterval(float seconds);
    Tween& appendCallback(std::function<void()> fn);

private:
    friend class TweenManager;
    Tween(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}
    auto node() const;  // the live tween, or null

    TweenManager* manager_ = nullptr;  // the manager outlives its handles (one per engine)
    TweenId id_;
};

}  // namespace velandra

// TweenManager: owns and advances every tween, sequence and delayed call of one engine. The
// engine calls update() once per frame with the scaled and the real frame time; tests drive
// it alone with explicit deltas.
//
// A sequence is a timeline of steps (tweens, intervals, callbacks, inner sequences), each
// placed at a start time. When one update carries a sequence past several step ends, it is
// advanced from end to end in time order, so every step sets its end value and runs its
// callback exactly once, in order, and the time a step did not use flows into the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTrack.h"

namespace velandra {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every top-level tween by scaledDt, or by realDt when it runs on real time, times
    // its own time scale. Negative or non-finite deltas count as 0. Tweens made during the call
    // first move on the next one; a nested call from a callback is ignored.
    void update(float scaledDt, float realDt);

    // Tweens the value behind get/set to end over seconds; the start value is read when the
    // tween starts. Null when get or set is empty.
    template <class T>
    Tween to(std::type_identity_t<std::function<T()>> get,
             std::type_identity_t<std::function<void(const T&)>> set, const T& end, float seconds) {
        if (!get || !set) return {};
        return track(std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end), seconds);
    }
    Tween track(std::unique_ptr<TweenTrack> track, float seconds);
    // An empty sequence; steps are added through the handle. One with no steps completes on
    // its first update.
    Tween sequence();
    // Calls fn once after seconds of scaled (or real) time.
    Tween delayedCall(float seconds, std::function<void()> fn, bool realTime = false);

    // Tells whether a bound target still exists; without a check every target is alive.
    void setTargetCheck(std::function<bool(uint64_t)> alive);

    // Tweens made and neither finished nor killed, steps inside sequences included.
    size_t liveCount() const { return liveCount_; }

private:
    friend class Tween;
    enum class Kind : uint8_t { Value, Callback, Interval, Sequence };

    struct Step {
        uint32_t index;
        uint32_t generation;  // a step whose slot moved on to another generation is over
        float start;          // seconds into the sequence
        float end;            // start + the step's delay and length
    };

    struct Node {
        uint32_t generation = 0;  // advanced when the tween ends; stale handles stop matching
        Kind kind = Kind::Interval;
        bool live = false;     // made and neither finished nor killed
        bool started = false;  // its delay has run out and its start value was read
        bool realTime = false;
        Ease ease = kDefaultEase;
        uint32_t parent = 0;  // index + 1 of the sequence holding it; 0 at top level
        float delay = 0.0f;   // seconds before it starts
        float length = 0.0f;  // seconds after the delay; a sequence: its last step's end
        float timeScale = 1.0f;
        float elapsed = 0.0f;  // seconds played, delay included (not clamped at top level)
        uint64_t target = 0;   // 0: bound to nothing
        std::unique_ptr<TweenTrack> track;  // Value
        std::function<void()> action;       // Callback
        std::function<void()> onComplete;
        std::vector<Step> steps;  // Sequence, ordered by start, ties as added
        float lastStart = 0.0f;   // Sequence: start of the step added last
    };

    struct Root {
        uint32_t index;
        uint32_t generation;
    };

    // Keeps slots from being reused while a callback may still be running from one.
    class CallbackScope {
    public:
        explicit CallbackScope(TweenManager& m) : m_(m) { ++m_.depth_; }
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        TweenManager& m_;
    };

    // Durations, delays, deltas and time scales: negative, NaN or infinite count as 0.
    static float nonNegative(float s);
    Tween make(Kind kind, float delay, float length);
    Node* find(TweenId id);
    const Node* find(TweenId id) const;
    bool targetAlive(uint64_t target) const;
    bool stepLive(const Step& s) const;
    void seek(uint32_t index, float t);
    void seekSteps(uint32_t index, float t);
    void finish(uint32_t index);
    void release(uint32_t index);
    void recycle();

    // Handle operations.
    enum class Place : uint8_t { End, WithLast, At };
    void kill(TweenId id, bool complete);
    Node* takesSteps(TweenId sequence);
    void addStep(TweenId sequence, const Tween& step, Place place, float at);
    void addInterval(TweenId sequence, float seconds);
    void addCallback(TweenId sequence, std::function<void()> fn);

    std::deque<Node> nodes_;       // slots; a deque so a callback that makes tweens moves none
    std::vector<uint32_t> free_;   // slots ready for reuse
    std::vector<uint32_t> dying_;  // ended slots waiting until no callback runs
    std::vector<Root> roots_;      // top-level tweens in creation order; stale entries skipped
    std::function<bool(uint64_t)> targetAlive_;
    size_t liveCount_ = 0;
    int depth_ = 0;  // calls in progress that may run callbacks
    bool updating_ = false;
};

}  // namespace velandra

// Animator: plays an AnimController on one object - its current state and time, its own
// parameter values, the tracks it writes on the object and its children, and the animation
// events it hands to the object's behaviours. Advanced once per frame by the AnimatorSystem
// (scaled time), or directly with advance() where no engine runs.
//
// Per advance, at most one transition fires, so every state entered stays current until the
// next frame and a screen polling for a tag ("exit", "end") always sees it. When a transition
// fires part-way through the step, the rest of the step's time flows into the new state.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimController.h"
#include "platform/core/Object.h"

namespace velandra {

class AnimatorSystem;

// Implemented by behaviours that take animation events from an animator on their object.
class AnimEventReceiver {
public:
    virtual ~AnimEventReceiver() = default;
    // One event reached its time; returns true when the function is one this receiver knows.
    virtual bool onAnimationEvent(std::string_view function, const AnimEventArg& arg) = 0;
};

// The current state as the game reads it.
struct AnimStateInfo {
    std::string name;  // empty when there is no controller
    std::string tag;
    float normalizedTime = 0;  // passes played: 0.5 half-way through the first, 2.25 in the third
    float length = 0;          // seconds of one pass
    bool loop = false;

    bool isTag(std::string_view t) const { return tag == t; }
};

class Animator final : public ComponentOf<Animator> {
public:
    // Events of one step crossing more passes of a looping state than this fire only for the
    // last ones: the work of one step stays bounded however large the step.
    static constexpr int kMaxEventPasses = 64;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimController> controller);
    // A copy keeps the controller and the speed; it starts afresh with the initial parameters.
    Animator(const Animator& other);
    ~Animator() override;

    // Replaces the definition: what the old one animated goes back to its value before, the
    // parameters take their initial values and playback starts again in the entry state.
    void setController(std::shared_ptr<const AnimController> controller);
    const AnimController* controller() const { return ctrl_.get(); }

    // Multiplies the playback rate of every state; clamped to >= 0.
    void setSpeed(float speed);
    float speed() const { return speed_; }

    // --- parameters (false when the controller has no parameter of that name and type) -------
    bool setTrigger(std::string_view name);
    bool resetTrigger(std::string_view name);
    bool setBool(std::string_view name, bool value);
    bool setInt(std::string_view name, int value);
    bool setFloat(std::string_view name, float value);
    bool triggerSet(std::string_view name) const;
    bool getBool(std::string_view name) const;
    int getInt(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name, AnimParamType type) const;

    // --- state -------------------------------------------------------------------------------
    AnimStateInfo stateInfo() const;
    // The current state carries tag (false without a controller).
    bool hasTag(std::string_view tag) const;
    int stateIndex() const { return state_; }
    // Jumps to a state now, at a normalised time; false for an unknown state.
    bool play(std::string_view state, float normalizedTime = 0);
    // Starts the current state again from its beginning.
    void restartState();

    // --- playback ----------------------------------------------------------------------------
    // Moves time on by seconds (negative or NaN count as 0), fires what transition is due,
    // writes the tracks and then hands the events that came due to the object's receivers.
    void advance(float seconds);
    // The per-frame step of the system: an animator whose object is inactive does not play,
    // and starts again from the entry state when the object becomes active again.
    void frame(float seconds);

protected:
    void onEnterWorld() override;
    void onLeaveWorld() override;

private:
    friend class AnimatorSystem;

    // What a bound property held before a state began animating it.
    struct Rest {
        float v[4] = {0, 0, 0, 0};
        std::string sprite;
        bool held = false;    // a state animates it now, so v is the value to go back to
        bool warned = false;  // its target was missing once and said so
    };

    const AnimParamDef* param(std::string_view name, AnimParamType type, int& index) const;
    bool setParam(std::string_view name, AnimParamType type, AnimValue v);
    double rate(int state) const;
    bool conditionsHold(const AnimTransition& t) const;
    // State seconds in [t0, t1] at which t may fire, or a negative value.
    double fireTime(const AnimTransition& t, double t0, double t1) const;
    void begin();
    void enter(int state, double time);
    void switchTo(const AnimTransition& t);
    void run(double from, double to);  // collects the events crossed
    void applyTracks();
    Object* target(int binding);
    void capture(int binding);
    void restore(int binding);
    void restoreAll();
    void dispatch();

    std::shared_ptr<const AnimController> ctrl_;
    std::vector<AnimValue> params_;
    std::vector<Rest> rests_;               // one per binding
    std::vector<const AnimEventDef*> due_;  // events crossed in this advance, in order
    std::vector<std::string> warnedNames_;  // missing parameters already reported
    int state_ = 0;
    double time_ = 0;  // seconds into the current state (passes included)
    float speed_ = 1;
    bool begun_ = false;         // the entry state has been entered
    bool entryPending_ = false;  // events at the state's time 0 have yet to fire
    bool dormant_ = false;       // skipped a frame because its object was inactive
    AnimatorSystem* system_ = nullptr;
};

}  // namespace velandra

// AnimController: the definition of an animator - parameters, tagged states with keyframe tracks
// and events, and the transitions between states as data. One definition is loaded per file and
// shared by every animator that names it; playback state lives in Animator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velandra {

enum class AnimParamType : uint8_t { Trigger, Bool, Int, Float };

// A parameter value; triggers and bools use i (0 or 1), ints use i, floats use f.
struct AnimValue {
    int32_t i = 0;
    float f = 0;
};

struct AnimParamDef {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    AnimValue initial;
};

// What a track writes on its target object.
enum class AnimProperty : uint8_t {
    Position,  // local position
    Scale,     // local scale
    Rotation,  // local Euler degrees
    Alpha,     // the OpacityGroup's alpha
    Colour,    // the Picture's colour
    Sprite,    // the Picture's sprite name (stepped)
    Active,    // the object's active flag (stepped)
    Muted,     // the Picture's muted look (stepped)
};

enum class AnimInterp : uint8_t { Step, Linear };

struct AnimKey {
    float time = 0;             // seconds from the start of the state
    float v[4] = {0, 0, 0, 0};  // components; a sprite key keeps its name's index in v[0]
};

struct AnimTrack {
    int binding = 0;  // index into AnimController::bindings
    AnimInterp interp = AnimInterp::Linear;
    // Values are combined with the value the property had when the state began: added for
    // position and rotation, multiplied for scale, alpha and colour. Lets one file serve many
    // objects placed and tinted differently.
    bool relative = false;
    uint8_t mask = 0;                // components written: bit 0 = x/r, 1 = y/g, 2 = z/b, 3 = a
    std::vector<AnimKey> keys;       // ascending time, at least one
    std::vector<std::string> names;  // sprite names a Sprite track's keys refer to
};

// A value handed to behaviours with an animation event; all three are always present.
struct AnimEventArg {
    int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct AnimEventDef {
    float time = 0;  // seconds from the start of the state, within 0 .. length
    std::string function;
    AnimEventArg arg;
};

struct AnimStateDef {
    std::string name;
    std::string tag;   // may be empty
    float length = 0;  // seconds of one pass; 0 for a state that only holds a pose
    bool loop = false;
    float speed = 1;      // constant multiplier of the playback rate, >= 0
    int speedParam = -1;  // float parameter multiplying the rate, or -1
    std::vector<AnimTrack> tracks;
    std::vector<AnimEventDef> events;  // ascending time
};

enum class AnimCondOp : uint8_t { IsSet, IsTrue, IsFalse, Eq, Ne, Gt, Lt, Ge, Le };

struct AnimCondition {
    int param = 0;
    AnimCondOp op = AnimCondOp::IsSet;
    double value = 0;  // right-hand side of a comparison (exact for every int)
};

struct AnimTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    // With an exit time the transition may fire only once the state's normalised time reaches
    // exitTime (looping states: each time a pass reaches it), and then only if the conditions
    // hold. Without one it fires as soon as they hold; a transition with neither never fires
    // (the loader refuses it).
    bool hasExitTime = false;
    float exitTime = 1;
    std::vector<AnimCondition> conditions;  // all must hold
    // For transitions from any state: also fire when already in the target state (a restart).
    bool allowSelf = false;
};

// A target object (a "/"-path from the animator's object; empty = the object itself) and a
// property of it. Tracks of different states that animate the same thing share a binding, so
// the player knows what to keep and what to restore when the state changes.
struct AnimBinding {
    std::string target;
    AnimProperty property = AnimProperty::Position;
};

struct AnimController {
    std::string name;
    std::vector<AnimParamDef> params;
    std::vector<AnimStateDef> states;
    std::vector<AnimTransition> transitions;  // in priority order: the first that can fire wins
    std::vector<AnimBinding> bindings;
    int entry = 0;  // the state an animator starts in
    // Per state, the transitions that may leave it (its own and the any-state ones) in
    // priority order; filled by finish().
    std::vector<std::vector<uint16_t>> outgoing;
    // Per state, one flag per binding: animated by that state. Filled by finish().
    std::vector<std::vector<bool>> animates;

    int paramIndex(std::string_view name) const;                             // -1 when absent
    int stateIndex(std::string_view name) const;                             // -1 when absent
    int bindingIndex(std::string_view target, AnimProperty property) const;  // -1 when absent
    // Builds outgoing and animates from the states, transitions and tracks.
    void finish();
};

}  // namespace velandra

// AnimController: name lookups and the per-state tables the player walks every frame.
#include "platform/anim/AnimController.h"

namespace velandra {

// Linear search that returns the first match, which is enough because the loader refuses a second
// parameter of the same name.
int AnimController::paramIndex(std::string_view n) const {
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == n) return int(i);
    return -1;
}

int AnimController::stateIndex(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return int(i);
    return -1;
}

int AnimController::bindingIndex(std::string_view target, AnimProperty property) const {
    for (size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].target == target && bindings[i].property == property) return int(i);
    return -1;
}

void AnimController::finish() {
    // Replaced whole, one empty list per state, so a repeated call rebuilds the table instead of
    // appending to it.
    outgoing.assign(states.size(), {});
    for (size_t t = 0; t < transitions.size(); ++t) {
        const AnimTransition& tr = transitions[t];
        for (size_t s = 0; s < states.size(); ++s) {
            // A transition from any state to state 2 is listed under every other state, and under
            // 2 itself only with allowSelf.
            const bool fromHere = tr.from == AnimTransition::kAnyState
                                      ? (tr.allowSelf || tr.to != int(s))
                                      : tr.from == int(s);
            // Transitions run in the outer loop, so each list keeps their priority order; the
            // index has to fit 16 bits.
            if (fromHere) outgoing[s].push_back(uint16_t(t));
        }
    }
    // Track bindings index these rows unchecked, so bindings must be complete by now.
    animates.assign(states.size(), std::vector<bool>(bindings.size(), false));
    for (size_t s = 0; s < states.size(); ++s)
        for (const AnimTrack& track : states[s].tracks)
            animates[s][size_t(track.binding)] = true;
}

}  // namespace velandra

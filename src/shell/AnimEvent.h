// AnimEvent: plays the pack-opening sounds that animation events ask for ("animSe" with an
// integer: 0 the opening, 1-6 the reveal of each rarity).
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

namespace velandra {

class AnimEvent final : public BehaviourOf<AnimEvent>, public AnimEventReceiver {
public:
    static constexpr const char* FUNC_ANIM_SE = "animSe";

    // 0: pack_open1; 1-6: pack_1normal ... pack_6secret; anything else plays nothing.
    static void animSe(int value);
    bool onAnimationEvent(std::string_view function, const AnimEventArg& arg) override;
};

// cameraDat: on a screen narrower than 2:3, widens the main orthographic camera so that the
// whole reference width stays in view. On an object with a camera of its own (a second camera
// that draws part of the world, as the stone screen's physics area) it fits that one instead.
class cameraDat final : public BehaviourOf<cameraDat> {
public:
    void start() override;
    // The factor the orthographic size takes for a screen of that width / height ratio.
    static float sizeFactor(float ratio);
};

}  // namespace velandra

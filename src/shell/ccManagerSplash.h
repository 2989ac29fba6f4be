// ccManagerSplash: the first scene's controller. It gives the process a few frames: the sound
// player starts at the 10th update, the state machine's overlay and shared content at the
// 20th, and the main menu is requested at the 30th.
#pragma once

#include "shell/ccAllManager.h"

namespace velandra {

class ccManagerSplash final : public ComponentOf<ccManagerSplash, ccAllManager> {
public:
    static constexpr int SOUND_FRAME = 10;
    static constexpr int FIELD_FRAME = 20;
    static constexpr int MENU_FRAME = 30;

    int wait_count = 0;

    void startCC() override { wait_count = 0; }
    void updateCC() override;
};

}  // namespace velandra

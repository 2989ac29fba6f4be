// ccManagerMain: the main menu's controller - for now its six buttons, each of type ok, which
// press through the button protocol and request the state they lead to. The storm glass
// joins it later.
#pragma once

#include <array>
#include <vector>

#include "shell/ccAllManager.h"

namespace velandra {

class ccManagerMain final : public ComponentOf<ccManagerMain, ccAllManager> {
public:
    enum class MAIN_BTN : int { cardbuy = 0, cardlist, minig_menu, stone, achieve, options, MAX };
    static constexpr int BTN_NUM = int(MAIN_BTN::MAX);

    // The state each button leads to.
    static canvasField::GSTATE targetOf(MAIN_BTN b);

    // The six buttons in MAIN_BTN order, bound by the scene.
    std::vector<Object*> btn_obj_set;
    // Which buttons are enabled.
    std::array<bool, BTN_NUM> btn_flg_set{};

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    // Runs button bno: the screen stops and the button's target is requested when its press
    // animation ends.
    void act_btnSele(int bno);

private:
    void btnOff(MAIN_BTN b);
};

}  // namespace velandra

// ccGetOkScreen: a screen of the purchase loop with one ok button, which leads to the purchase
// screen (the new-pack screen comes first while a pack is ready to unlock); the back key acts
// as that button while nothing runs and it waits.
#pragma once

#include <vector>

#include "shell/ccAllManager.h"

namespace velandra {

class ccGetOkScreen : public ccAllManager {
public:
    // The ok button alone, bound by the scene.
    std::vector<Object*> btn_obj_set;

    void updateCC() override;
    void backAct() override;
    // Runs button bno (0, the ok button) through the button protocol.
    void act_btnSele(int bno);

protected:
    ccGetOkScreen() = default;
    ccGetOkScreen(const ccGetOkScreen&) = default;
    Object* okButton() const { return btn_obj_set.empty() ? nullptr : btn_obj_set[0]; }
};

}  // namespace velandra

// ccList1PackSele: the card list's pack choice - the pack carousel in list mode (the unlocked
// packs, then all cards and, while any exist, the favourites), the position kept in the save,
// the share of a list's collection rate, and on to that list's card pages.
#pragma once

#include <vector>

#include "screens/get/packSele.h"
#include "shell/ccAllManager.h"

namespace velandra {

class ccList1PackSele final : public ComponentOf<ccList1PackSele, ccAllManager> {
public:
    enum class CLIST_PS_BTN : int { none = -1, back = 0, ok, share, left, right, max };
    static constexpr int BTN_NUM = int(CLIST_PS_BTN::max);

    // The five buttons in CLIST_PS_BTN order, bound by the scene.
    std::vector<Object*> btn_obj_set;
    Object* p_sele = nullptr;
    // Captions in both languages, in pairs: [2i] Japanese, [2i + 1] English.
    std::vector<Object*> lang_obj_set;

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;
    void act_btnSele(int bno);
    // Turns the carousel by pls (-1, 0 or +1), keeps the position and shows the front list;
    // arrows: also set the arrows for the new position.
    void pageChg(int pls, bool arrows = true);

    packSele* carousel() const;

private:
    Object* button(CLIST_PS_BTN b) const;
};

}  // namespace velandra

// ccGet1BuySele: the purchase screen - the pack carousel over the unlocked packs, one pack or
// ten for money (the purchase itself runs while the display is dark on the way to the opening),
// and, while the hourly offer holds and a video is loaded, ten packs for watching a video.
#pragma once

#include <vector>

#include "screens/get/packSele.h"
#include "shell/ccAllManager.h"

namespace velandra {

class ccGet1BuySele final : public ComponentOf<ccGet1BuySele, ccAllManager> {
public:
    enum class BUY_BTN : int { none = -1, back = 0, left, right, pack1, pack10, reward, max };
    static constexpr int BTN_NUM = int(BUY_BTN::max);
    static constexpr int PRICE_DIGITS = 6;
    static constexpr int PACK10_NUM = 10;
    // A ten-pack is the special one when the roll of 0-99 gives this (1 %).
    static constexpr int SPECIAL_ROLL = 19;
    static constexpr int SPECIAL_ROLL_MAX = 100;
    static constexpr const char* OBJ_PRICE_FONT = "font";  // + 1 ... 6, units first

    // The six buttons in BUY_BTN order, bound by the scene.
    std::vector<Object*> btn_obj_set;
    Object* p_sele = nullptr;
    Object* pack01_price_set = nullptr;
    Object* pack10_price_set = nullptr;
    Object* pack10_bonus_jp = nullptr;
    Object* pack10_bonus_en = nullptr;
    Object* obj_excla_reward = nullptr;
    // Captions in both languages, in pairs: [2i] Japanese, [2i + 1] English.
    std::vector<Object*> lang_obj_set;

    // The video offer applies on this visit (offer valid and the network reachable).
    bool reward_chk_flg = false;
    // The video button shows as unavailable.
    bool mov_btn_check = true;

    // Whether a ten-pack roll makes the special ten-pack.
    static bool specialRoll(int roll) { return roll == SPECIAL_ROLL; }

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;
    void act_btnSele(int bno);
    // Turns the carousel by pls and shows the new front pack's prices; arrows: also set the
    // arrows for the new position.
    void pageChg(int pls, bool arrows = true);
    void picUpd_Arrow();
    void showadBtn(bool flg);

    packSele* carousel() const;

private:
    Object* button(BUY_BTN b) const;
    void picPrice(Object* set, int value);
    void buyAfterPress(int num);
};

}  // namespace velandra

// ccManagerMain: the main menu - the storm glass that fills while the player waits and is banked
// into money with a tap, and the six buttons to the other screens.
#pragma once

#include <array>
#include <vector>

#include "shell/ccAllManager.h"

namespace velandra {

class ccManagerMain final : public ComponentOf<ccManagerMain, ccAllManager> {
public:
    enum class MAIN_BTN : int { cardbuy = 0, cardlist, minig_menu, stone, achieve, options, MAX };
    static constexpr int BTN_NUM = int(MAIN_BTN::MAX);
    static constexpr int STORM_DAN_MAX = 10;
    // The fill each stage stone needs, ascending.
    static constexpr std::array<float, STORM_DAN_MAX> DAN_FILL = {
        0.28f, 0.35f, 0.42f, 0.49f, 0.54f, 0.57f, 0.60f, 0.66f, 0.72f, 0.78f};
    // Where a falling stone lands, in the glass's own space.
    static constexpr float STONE_FLOOR_Y = -128;
    static constexpr float STONE_FALL_TIME = 0.5f;
    // The pause between an empty glass and the buttons coming back.
    static constexpr float BANK_END_DELAY = 0.3f;
    // Names of the copies made from the crystal and stone templates.
    static constexpr const char* CRYSTAL_NAME = "crystal";
    static constexpr const char* STONE_NAME = "stone";

    // The state each button leads to.
    static canvasField::GSTATE targetOf(MAIN_BTN b);
    // How full the glass looks for a capacity, and how many stage stones that fill earns.
    static float stormFillOf(int point_max);
    static int danCountOf(float fill);
    // The opacity of each stage stone for points out of a capacity with dan stones earned.
    static std::array<float, STORM_DAN_MAX> stoneAlphas(int point_now, int point_max, int dan);
    // Points drained per frame when a glass holding point_now of point_max is banked.
    static int drainPerFrame(int point_now, int point_max);

    // Layout objects, bound by the scene.
    Object* storm_water_loop = nullptr;
    Object* storm_water_moya = nullptr;
    Object* storm_water_top = nullptr;
    Object* storm_dan_group = nullptr;
    Object* storm_grass_hit = nullptr;
    Object* storm_effect1 = nullptr;
    Object* storm_effect2 = nullptr;
    Object* stpt_now_set = nullptr;
    Object* stpt_max_set = nullptr;
    Object* tmpl_crystal = nullptr;
    Object* tmpl_stone = nullptr;
    Object* storm_glass_trans = nullptr;
    Object* btn_storm_grass = nullptr;
    Object* out_data_obj = nullptr;
    Object* btn_ac_excla = nullptr;
    // The six buttons in MAIN_BTN order.
    std::vector<Object*> btn_obj_set;

    // Which buttons are enabled.
    std::array<bool, BTN_NUM> btn_flg_set{};
    int point_now = 0;
    int point_max = 0;
    float storm_fill = 0;
    int storm_mt_dan = 0;
    int stone_addtime = 0;
    int cr_time = 0;
    bool storm_act_now = false;
    bool storm_act_end = false;
    int stefc_pt_minus = 0;
    bool first_resume = false;

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void onPause() override;
    void onResume() override;
    void dumpFields(nlohmann::json& out) const override;
    // Runs button bno: the gauge is saved, the screen stops and the button's target is
    // requested when its press animation ends.
    void act_btnSele(int bno);
    // A crystal forms in the glass (none when it is full); its stone adds a point on landing.
    void crystalAdd();
    // Banks every point in the glass; nothing for an empty glass or while banking runs.
    void stormGet();
    // Crystals forming or waiting for their stone to land.
    int crystalCount() const;

private:
    void btnOff(MAIN_BTN b);
    void setOffLook(bool off);
    void stormFill(float fill);
    void picUpd_Stone();
    void picNum(Object* obj, int num);
    void picPoints();
    void stormEffect();
    void drainEnd();
    void effectsPlay(bool on);
    void stonePtSave();
    void stoneLanded();
    void hideNotice();

    std::array<Object*, STORM_DAN_MAX> dan_obj_{};
    bool notice_shown_ = false;
};

}  // namespace velandra

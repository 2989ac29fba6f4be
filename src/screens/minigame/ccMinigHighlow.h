// ccMinigHighlow: the High-Low game - the player stakes 100 or 1,000 money, guesses whether the
// sealed card beside the face-up one is higher or lower, climbs the prime multipliers with each
// right guess and takes the winnings or plays on; ten right guesses pay the top prize.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cards/mngHighlow.h"
#include "platform/core/ObjectId.h"
#include "platform/tween/Tween.h"
#include "shell/ccAllManager.h"

namespace velandra {

class ccMinigHighlow final : public ComponentOf<ccMinigHighlow, ccAllManager> {
public:
    using GCPACK = cardInfo::GCPACK;

    enum class ST_HIGHLOW : int {
        first_bet = 0,
        highlow,
        cardcheck,
        result,
        nextchk,
        gameover,
        congra,
        wait,  // never entered: it would only block input
    };
    enum class SCENE_BTNSET : int {
        none = -1,
        scene1_bet = 0,
        scene2_judge,
        scene3_res_next,
        scene4_gameover,
        scene5_clear,
        bset_judge,
        bset_success,
        max,
    };
    enum class HIGHLOW_BTN : int {
        none = -1,
        p1_back = 0,
        p1_coin1,
        p1_coin2,
        p2_high,
        p2_low,
        p3_ok,
        p3_share,
        p4_menu,
        p4_retry,
        p4_movie,
        p5_next,
        p5_end,
        p6_ok,
        p6_share,
        max,
    };
    static constexpr int BTN_NUM = int(HIGHLOW_BTN::max);
    static constexpr int SCENE_NUM = int(SCENE_BTNSET::max);
    static constexpr int WIN_COUNT_MAX = mngHighlow::WIN_COUNT_MAX;
    static constexpr int DIGITS = 5;

    // Movements and waits, in seconds.
    static constexpr float MOVE_TIME = 0.3f;
    static constexpr float JUDGE_WAIT = 1.5f;
    static constexpr float CLEAR_WAIT = 3.0f;
    // Where the cards stand and go, in the card holder's units.
    static constexpr float CARD_LEFT_X = -1.5f;
    static constexpr float CARD_RIGHT_X = 1.5f;
    static constexpr float CARD_Y = 0.2f;
    static constexpr float CARD_OUT_Y = 16;   // out of sight above
    static constexpr float PACK_OUT_Y = -16;  // a pack slides out below
    // The marker's x over the chosen button.
    static constexpr float MARKER_X = 144;
    // The card camera shows this much of the holder's height on the 960-unit reference.
    static constexpr float CARD_VIEW_HEIGHT = 12;

    // Layout fields bound by the scene.
    std::vector<Object*> btn_obj_set;    // HIGHLOW_BTN order
    std::vector<Object*> scene_obj_set;  // SCENE_BTNSET order
    Object* trans_card_pic1 = nullptr;
    Object* trans_card_pic2 = nullptr;  // a second holder, not used
    Object* tmpl_packandcard = nullptr;
    Object* obj_now_wincount = nullptr;
    Object* obj_now_coin = nullptr;
    Object* obj_next_coin = nullptr;
    Object* obj_high_pic = nullptr;
    Object* obj_low_pic = nullptr;
    Object* obj_success_pic = nullptr;
    Object* obj_nowsele_pic = nullptr;
    Object* obj_congra_text = nullptr;
    Object* obj_next_textgrp = nullptr;
    Object* card_camera = nullptr;
    // The top prize, the turn counter and the winnings, shown once a stake is down.
    Object* status = nullptr;
    // Captions in both languages, in pairs: [2i] Japanese, [2i + 1] English.
    std::vector<Object*> lang_obj_set;

    // The language child of obj_next_textgrp in use.
    Object* obj_bonusadd_coin = nullptr;
    // [0] the face-up card, [1] the next card.
    std::array<ObjectId, 2> obj_card_pic{};

    ST_HIGHLOW now_state = ST_HIGHLOW::first_bet;
    ST_HIGHLOW next_state = ST_HIGHLOW::first_bet;
    bool state_actnow = false;
    std::array<GCPACK, 2> ans_pack{GCPACK::P83, GCPACK::P83};
    std::array<int, 2> ans_num{0, 0};
    int win_count = 0;
    int coin_bet = 0;
    bool high_bet = false;

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    // The device back key does nothing here: a game in play is left through its buttons.
    void backAct() override {}
    void dumpFields(nlohmann::json& out) const override;
    void act_btnSele(int bno);

    // Marks a change to st as running and starts its presentation.
    void stateChg(ST_HIGHLOW st);
    // Deals the next card (the first pair when first).
    void nextnumSet(bool first);
    // The winnings, next-win and turn displays; win: for a right guess before win_count is
    // raised, gover: for a wrong one.
    void picupdStone(bool win, bool gover);
    // The top prize display.
    void picCongraStone();

private:
    // The presentation of a change has ended: the state is now the one entered.
    void stateEnd();
    void enterFirstBet();
    void enterHighlow();
    void enterCardcheck();
    void judgeCard();
    void enterNextchk();
    void offerNext();
    void enterCongra();
    // Runs seq as the screen's one sequence; done follows when it completes.
    void runSeq(Tween seq, std::function<void()> done);
    // The pay of the winnings taken or of the top prize.
    void payWinnings();
    void share();

    Object* button(HIGHLOW_BTN b) const;
    Object* group(SCENE_BTNSET g) const;
    void showGroup(SCENE_BTNSET g, bool on) const;
    Object* card(int i) const;
    Object* packOf(int i) const;
    Object* makeCard(int i, float x, float y);
    void paintCard(int i);
    void showDigits(Object* display, int value, int sprite_0) const;
    void fitCardCamera();

    Tween now_seq_;
};

}  // namespace velandra

// ccGet3BuyResult: the purchase result - every card of the purchase as a mini tile, best rarity
// first, new cards and surplus copies marked; the refund when result skipping is on; share,
// replay the opening, open a card in the viewer, or go on.
#pragma once

#include <vector>

#include "shell/ccAllManager.h"

namespace velandra {

class ccGet3BuyResult final : public ComponentOf<ccGet3BuyResult, ccAllManager> {
public:
    enum class RESULT_BTN : int {
        none = -1,
        share = 0,
        ok = 1,
        max = 2,
        card_sele = 3,
        replay = 4
    };
    static constexpr int BTN_NUM = int(RESULT_BTN::max);
    static constexpr int TILE_MAX = 30;
    static constexpr int REFUND_DIGITS = 6;
    // The money counter runs up to the refunded money this long after the start, in real time.
    static constexpr float REFUND_COUNT_DELAY = 1.0f;

    // Layout fields bound by the scene.
    Object* tmpl_numcard = nullptr;
    Object* cardlist_cardarea_trans = nullptr;
    Object* exchange_set = nullptr;
    Object* obj_packtitle_pack = nullptr;
    Object* obj_packtitle_name_jp = nullptr;
    Object* obj_packtitle_name_en = nullptr;
    Object* urawaza_obj_replay = nullptr;
    std::vector<Object*> btn_obj_set;  // RESULT_BTN order: share, ok

    std::vector<Object*> get_card_obj;
    bool now_exchange = false;

    // The local position of tile i in the grid: six columns 96 apart, rows 136 apart.
    static CPoint tilePos(int i);
    // Where ok leads: towards the purchase screen, or the exchange screen for surplus copies
    // when result skipping is off.
    static canvasField::GSTATE okTarget(bool skip, bool exchange);

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;
    void act_btnSele(int bno);

private:
    void showRefund();
    void showTitle();
    void makeTiles();
    void buyResult_ChgScene(canvasField::GSTATE st);
    Object* button(RESULT_BTN b) const;
};

}  // namespace velandra

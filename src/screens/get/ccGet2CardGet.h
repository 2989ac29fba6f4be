// ccGet2CardGet: the pack opening - the bought packs fly in and fan out, then open one at a
// time: the pack comes to the front, bursts, and the card animation reveals its three cards,
// staged by rarity. Double speed and skip at any time. It only shows what the purchase booked.
#pragma once

#include <array>
#include <vector>

#include "platform/core/ObjectId.h"
#include "platform/tween/Tween.h"
#include "shell/ccAllManager.h"

namespace velandra {

class ccGet2CardGet final : public ComponentOf<ccGet2CardGet, ccAllManager> {
public:
    enum class G_CARDGET_BTN : int { none = -1, skip = 0, max = 1, picend = 2 };
    enum class PIC_CGET : int { init = 0, pack_ten = 1, packpush = 2, cardpic = 3, next = 4 };
    static constexpr int BTN_NUM = int(G_CARDGET_BTN::max);
    static constexpr int PACK_MAX = 10;
    static constexpr int CARDS_PER_PACK = 3;

    struct FanSlot {
        float x, y, z, tilt;
    };
    // Where the ten packs rest, laid out as the player sees them (x to the right).
    static constexpr std::array<FanSlot, PACK_MAX> FAN_SLOTS = {{
        {-2.5f, 4.0f, 80.9f, -20},
        {-1.3f, 4.4f, 80.8f, -10},
        {0.0f, 4.52f, 80.7f, 0},
        {1.3f, 4.4f, 80.6f, 10},
        {2.5f, 4.0f, 80.5f, 20},
        {-0.8f, 3.8f, 80.4f, -8},
        {0.8f, 3.8f, 80.3f, 8},
        {-1.5f, 3.0f, 80.2f, -15},
        {0.0f, 3.1f, 80.1f, 0},
        {1.5f, 3.0f, 80.0f, 15},
    }};
    static constexpr FanSlot SINGLE_SLOT = {0.0f, 3.1f, 80.1f, 0};
    // The bottom row, the middle pair, then the top row, each left to right; the bonus pack of
    // a ten-pack purchase is opened last.
    static constexpr std::array<int, PACK_MAX> OPEN_ORDER = {7, 8, 9, 5, 6, 0, 1, 2, 3, 4};

    // Layout fields bound by the scene.
    Object* bg_obj = nullptr;
    Object* tmpl_pack = nullptr;
    Object* tmpl_cardopen = nullptr;
    Object* pic_pack_trans = nullptr;
    Object* pic_card_trans = nullptr;
    Object* urawaza_obj_speed = nullptr;
    std::vector<Object*> btn_obj_set;  // G_CARDGET_BTN order: the skip button

    // Copies of the purchase taken at the start.
    int get_pack = 0;
    int get_pnum = 0;
    std::array<int, PACK_MAX * CARDS_PER_PACK> get_rare{};  // draw order
    std::array<int, PACK_MAX * CARDS_PER_PACK> get_cnum{};

    std::vector<ObjectId> obj_pack;
    ObjectId cset_obj;
    std::array<int, CARDS_PER_PACK> pic_rare{};
    int pic_pack_num = 0;
    PIC_CGET pic_state = PIC_CGET::init;
    float open_speed = 1;
    Tween now_seq;

    // The fan slot of the k-th pack opened out of pnum.
    static int slotOf(int k, int pnum);

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;
    void act_btnSele(int bno);

private:
    void flyIn();
    void openPack();
    void cardsLeave();
    void packDone();
    // Starts seq as the one running sequence, at the current speed; next runs when it completes.
    void runSeq(Tween seq, void (ccGet2CardGet::*next)());
    void toggleSpeed();
    Object* skipButton() const;
    Object* packModel(int slot) const;
};

}  // namespace velandra

// ccManagerStone: the stone screen - stones drop one at a time into a physics cup and every
// stone the player touches pays 5 money; a needle sweeps towards a fever in which a stone drops
// on every frame. Network B's native video plays in a frame at the top (watched to its end it
// shortens the wait for the next fevers), or a house picture shows when none got ready in 3 s.
#pragma once

#include <array>
#include <vector>

#include "platform/core/ComponentRef.h"
#include "platform/core/ObjectId.h"
#include "platform/tween/Tween.h"
#include "shell/ccAllManager.h"
#include "toolkit/CRect.h"

namespace velandra {

class Camera;
class Collider2D;

class ccManagerStone final : public ComponentOf<ccManagerStone, ccAllManager> {
public:
    enum class STONE_BTN : int { back = 0, max };
    static constexpr int BTN_NUM = int(STONE_BTN::max);

    static constexpr int STONE_TIME_CTT = 90;    // frames between stones outside a fever
    static constexpr int STONE_GOLD_ONE = 5;     // money per collected stone
    static constexpr int NEXT_FEVER_TMAX = 900;  // frames of the normal countdown
    static constexpr int NEXT_FEVER_TMIN = 300;  // the countdown after a video watched to its end
    static constexpr int STONE_MAX = 512;
    static constexpr int FEVER_BASE = 20;       // frames of the first fever
    static constexpr int FEVER_BONUS_STEP = 4;  // growth per fever ...
    static constexpr int FEVER_BONUS_MAX = 20;  // ... up to this much
    // The video is reloaded at a fever this long (non-fever frames) after it ended, or at the
    // third fever since the last reload.
    static constexpr int RELOAD_AFTER_END = 300;
    static constexpr int RELOAD_FEVERS = 3;
    static constexpr int HOUSE_AD_FRAMES = 180;
    static constexpr int SOUND_TICK_FRAMES = 30;
    static constexpr float STONE_OUT_Y = -10;  // a stone below this (local y) fell out
    static constexpr float DROP_Y = 2;         // world height stones appear at
    static constexpr float SHRINK_SECONDS = 0.3f;
    static constexpr float EFFECT_SECONDS = 3;
    static constexpr float NEEDLE_SECONDS = 0.1f;
    // The native video's frame.
    static constexpr int NATIVE_W = 384;
    static constexpr int NATIVE_H = 216;
    static constexpr int NATIVE_UP = 364;  // its top edge above the display's centre
    static constexpr const char* STONE_NAME = "stone_p";

    // Scene fields.
    Object* timer_needle_obj = nullptr;
    Object* particle_effect2 = nullptr;
    std::vector<Object*> btn_obj_set;
    Object* stone_area = nullptr;
    Object* stone_obj = nullptr;
    Object* zdad_jp = nullptr;
    Object* zdad_en = nullptr;
    // The camera that draws the stones and sees touches on them.
    Object* stone_camera = nullptr;
    // Shown while a fever runs.
    Object* fever_label = nullptr;

    // The live stones by slot; an empty slot holds the null id.
    std::array<ObjectId, STONE_MAX> stone_p_set{};
    int st_count = 0;
    int next_fever_ctt = 0;
    int next_fever_time = NEXT_FEVER_TMAX;
    int fever_now_ctt = 0;
    int fever_now_max = 30;
    int fever_bonus = 0;
    int time_out_ctt = 0;
    int first_timeout_c = HOUSE_AD_FRAMES;
    bool native_wait = true;
    bool native_mov_end = false;
    int movend_ctt = 0;
    ComponentRef<NativeVideoB> movn_scp;
    Object* zandu_ad_obj = nullptr;

    // The native video's frame in display coordinates (reference units from the display's
    // top-left corner, y down) for the display metrics fixed at boot.
    static CRect nativeRect();
    // The length of the next fever and the bonus after it, for a device online (or with a
    // video playing) or not.
    static int feverLength(int bonus, bool online);
    static int bonusAfter(int bonus, bool online);

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;

    // Drops a stone at the top of the cup unless every slot holds one.
    void stonePSet();
    // Collects the stone of a slot: pays, takes it out of the simulation and shrinks it away.
    void stonePDel(int slot);
    void feverTimeSet();
    void act_btnSele(int bno);
    // Stones in their slots, being collected included.
    int liveStones() const;

private:
    NativeVideoB* native() const { return movn_scp.get(); }
    void nativeUpd();
    void turnNeedle(float angle);
    void removeFallen();
    void collectUnderTouch();
    void collectAt(Vec2 world);
    Camera* stoneCamera() const;

    std::array<bool, STONE_MAX> collected_{};
    bool held_ = false;  // touch 0 was held last frame, at heldAt_ (world)
    Vec2 heldAt_;
    Tween needle_;
    std::vector<Collider2D*> hits_;
};

}  // namespace velandra

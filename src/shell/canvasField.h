// canvasField: the persistent screen state machine. A change covers the display, loads the
// target state's scene, flushes a pending save, picks the music and uncovers again; meanwhile
// no screen controller runs. It also owns the overlay canvas with the black cover, the shared
// content (card materials, the network B video components) and the rewarded-video routing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/ObjectId.h"
#include "platform/tween/Tween.h"
#include "shell/AdVideos.h"

namespace velandra {

class Object;
class Data_card_material;

class canvasField final : public BehaviourOf<canvasField> {
public:
    enum class GSTATE : int {
        MAINMENU = 0,
        GET_PACKSELE = 1,
        GET_CARDPIC = 2,
        GET_RESULT = 3,
        GET_MOVPACK = 4,
        GET_EXCHANGE = 5,
        GET_NEWPACK = 6,
        LIST_PACKSELE = 7,
        LIST_PACKCARD = 8,
        LIST_CARDONLY = 9,
        ACHIEVE = 10,
        IMAGELITE = 11,
        OPTION = 12,
        MNG_MENU = 14,
        MNG_HIGHLOW = 15,
    };

    // Names of the content this component builds on.
    static constexpr const char* OBJ_SELF = "canvasField";
    static constexpr const char* OBJ_DISPLAY_CANVAS = "display_canvas";
    static constexpr const char* OBJ_FADE_BG = "df_fade_bg";
    static constexpr const char* OBJ_APP_SCP_SET = "app_scp_set";
    static constexpr const char* OBJ_CARD_MATERIAL = "card_material_data";
    static constexpr const char* OBJ_MOVIE_REWARD = "MovieRewardUtility";
    static constexpr const char* OBJ_MOVIE_NATIVE = "MovieNativeAdViewUtility";
    static constexpr int DISPLAY_SORTING_ORDER = 1000;

    // Seconds of the change's steps: wait, cover, wait, (load), wait, (save), wait, (music),
    // uncover - 0.59 s in all.
    static constexpr float FADE_WAIT_BEFORE = 0.1f;
    static constexpr float FADE_COVER = 0.2f;
    static constexpr float FADE_STEP_WAIT = 0.03f;
    static constexpr float BGM_FADE_RATE = 3.0f;

    // The scene a state loads; a value outside the table loads the main menu.
    static const char* sceneOf(GSTATE st);
    // "MAINMENU" ...; nullptr for a value outside the table.
    static const char* stateName(GSTATE st);
    // The state of that name (as stateName spells it); false when there is none.
    static bool stateFromName(std::string_view name, GSTATE& out);
    // The music of a state: "bgm_packopen" for the pack opening, "bgm_minigame" for the
    // High-Low game, "bgm_menu" for every other.
    static const char* bgmOf(GSTATE st);

    GSTATE now_state = GSTATE::MAINMENU;
    GSTATE bef_state = GSTATE::MAINMENU;
    GSTATE next_state = GSTATE::MAINMENU;
    bool now_fade_inout = false;

    // Duplicates (a second one from a scene loaded again) remove themselves.
    void start() override;

    // Builds the overlay with the hidden cover and loads the shared content; called once by
    // the splash screen (later calls do nothing).
    void PushStart();
    bool pushStarted() const { return bool(nowCanvas_); }

    // Starts a change to n_st; dark_cb runs while the display is black, before the scene
    // loads. The purchase screen is replaced by the new-pack screen while a pack is ready to
    // unlock. Refused (with a log line) before PushStart and while a change runs.
    void chgState(GSTATE n_st, std::function<void()> dark_cb = {});
    bool nowCoverAct() const { return now_fade_inout; }

    // Rewarded videos, asked of network B when gmDat.reward_alt_flg is set, else of network A.
    bool rewardGetSetup();
    bool rewardGetPlaynow();
    void rewardPlayMovie(RewardDone comp_act);
    // Network A failed to load: network B serves rewarded videos for the rest of the run.
    void rewardAltChg();

    Object* nowCanvas() const { return nowCanvas_.get(); }
    Object* fade_bg() const { return fadeBg_.get(); }
    // The card materials and pack textures; null before PushStart.
    Data_card_material* material_scp() const;
    // The pack's cover picture: the common pictures for all cards and for favourites and
    // above, else the pack's picture in the game's language.
    const std::string& packTex(int no) const;
    RewardVideoB* movr_scp() const;
    NativeVideoB* movn_scp() const;

private:
    Object* loadScriptSet();
    void expectNextScreen();
    void darkStep(const std::function<void()>& dark_cb);
    void saveStep();
    void musicStep();
    void finishStep();
    void setCover(bool shown, float alpha);

    ObjectId nowCanvas_;
    ObjectId fadeBg_;
    ObjectId material_;
    ObjectId movr_;
    ObjectId movn_;
    GSTATE fallback_bef_ = GSTATE::MAINMENU;  // bef_state to restore when a change fails
    Tween sequence_;
};

}  // namespace velandra

// ccManagerOption: the options screen - two pages that slide sideways with the effect and music
// volumes, the card-result skip switch, sign-in to the game service and its leaderboards, the
// cloud backup and restore, and the maker's pages. A veil blocks every touch from the press of a
// service button until its flow ends through the dialog answers and the service callbacks.
#pragma once

#include <string>
#include <vector>

#include "shell/ccAllManager.h"

namespace velandra {

class ccManagerOption final : public ComponentOf<ccManagerOption, ccAllManager> {
public:
    // Action numbers: 0-14 are the entries of btn_obj_set (11 has no button); the card-result
    // switch and the privacy link act as 16 and 17.
    enum class OPTION_BTN : int {
        none = -1,
        back = 0,
        page_left = 1,
        page_right = 2,
        left_se = 3,
        right_se = 4,
        left_bgm = 5,
        right_bgm = 6,
        rank_on = 7,
        ranking = 8,
        cl_save = 9,
        cl_load = 10,
        web = 12,
        goods = 13,
        howto = 14,
        max = 15,
        cardresult = 16,
        privacy = 17,
    };
    enum class BTN_CR_NAME : int { off = 0, on = 1, max = 2 };
    static constexpr int BTN_NUM = int(OPTION_BTN::max);

    static constexpr float PAGE_MOVE_TIME = 0.2f;
    static constexpr float PAGE_MOVE_X = 960;
    // Pages of the maker's site, below the web host.
    static constexpr const char* HOWTO_PAGE_JP = "tuto/velandra/";
    static constexpr const char* HOWTO_PAGE_EN = "tuto/velandra/index_en.html";
    static constexpr const char* PRIVACY_PAGE = "privacypolicy.html";
    // The sign-in results (shown in Japanese in both languages, as the backup texts).
    static constexpr const char* MSG_LOGIN_OK = "ログインに成功しました。";
    static constexpr const char* MSG_LOGIN_FAILED = "ログインに失敗しました。";
    // Visit marks of the maker's links in OTHERD_ZANDU.
    static constexpr int ZANDU_NONE = 0, ZANDU_WEB = 1, ZANDU_GOODS = 2, ZANDU_BOTH = 3;

    // Bound by the scene; entries 7 and 8 are the sign-in and leaderboard buttons of the game
    // language, filled when the screen starts.
    std::vector<Object*> btn_obj_set;
    std::vector<Object*> btn_cresult;       // BTN_CR_NAME order
    std::vector<Object*> obj_privacy_info;  // [0] Japanese, [1] English
    Object* btn_privacy = nullptr;
    Object* bgm_vol_set = nullptr;
    Object* se_vol_set = nullptr;
    std::vector<Object*> lang_opt_cardresult;
    std::vector<Object*> lang_rank_start;
    std::vector<Object*> lang_rank_view;
    Object* page_now_set = nullptr;
    std::vector<Object*> obj_page_area;
    Object* white_dark_obj = nullptr;
    // Further captions in both languages, in pairs: [2i] Japanese, [2i + 1] English.
    std::vector<Object*> lang_obj_set;

    int btn_crs_flg = 0;
    int page_now = 0;
    int page_max = 2;
    bool page_move_now = false;
    bool net_wait_act = false;

    // The visit mark after a visit of the home page (web) or the goods shop (goods); other
    // actions leave it.
    static int zanduAfter(int mark, OPTION_BTN visited);
    static std::string howtoUrl(bool jp);
    static std::string privacyUrl();

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;

    // Runs action bno (OPTION_BTN) as a touch would.
    void act_btnSele(int bno);
    // Slides to the page pls (+1 or -1) away, wrapping.
    void pageMove(int pls);
    void picUpd_volume();
    void picUpd_cresult();
    void picUpd_rank();

private:
    Object* button(OPTION_BTN b) const;
    void veil(bool on);
    // The press of a volume arrow after its step: redraws, and animates unless now off.
    void volumePressed(Object* btn);
    void signIn();
    void cloudSave();
    void cloudLoad();
    void visit(OPTION_BTN b);
    // A setting changed: the next save point (a screen change, the game sent away) keeps it.
    static void settingChanged();
};

}  // namespace velandra

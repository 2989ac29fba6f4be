// ccManagerAchieve: the achievements screen - the hundred achievements as banners in one
// scrolling list (collectable first, then in progress, collected, hidden), each with its goal,
// its progress and the storm bonus it gives; a collectable one carries a button that collects
// it and raises the storm glass's capacity.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "cards/achieveDat.h"
#include "platform/core/Math.h"
#include "shell/ccAllManager.h"
#include "toolkit/CRect.h"
#include "toolkit/libScroll.h"

namespace velandra {

class ccManagerAchieve final : public ComponentOf<ccManagerAchieve, ccAllManager> {
public:
    enum class ACHIEVE_BTN : int { none = -1, back = 0, max };
    static constexpr int BTN_NUM = int(ACHIEVE_BTN::max);
    static constexpr int AC_LNUM_MAX = achieveDat::AC_LNUM_MAX;
    // The screen's own state for a hidden achievement still in progress.
    static constexpr int AC_CLEAR_F_UNKNOWN = -1;

    // The list: banners 138 units apart; at 960 units high the window shows 608 of the
    // 13804-unit list, which leaves 13196 to scroll.
    static constexpr int BANNER_PITCH = 138;
    static constexpr int BANNER_HALF_H = 64;
    static constexpr int SCROLL_RANGE = 13196;
    static constexpr int AREA_W = 608;
    static constexpr int AREA_H = 608;
    static constexpr int AREA_CENTRE_Y = 48;  // canvas units above the screen's centre
    // The scroll bar's centre runs from BAR_TOP down by BAR_RUN (plus the extra height).
    static constexpr int BAR_TOP = 320;
    static constexpr int BAR_RUN = 542;

    // Objects the screen makes inside a banner.
    static constexpr const char* OBJ_BANNER_PREFIX = "ac_banner";
    static constexpr const char* OBJ_NUM_SET = "num_set";
    static constexpr const char* OBJ_CENTER_SET = "center_set";
    static constexpr const char* OBJ_TITLE_NAME = "title_name";
    static constexpr const char* PARAM_START = "start";

    // Banner animation: 1 in progress or hidden, 2 collectable, 3 collected.
    static constexpr int START_PROGRESS = 1;
    static constexpr int START_CLEAR = 2;
    static constexpr int START_END = 3;

    // One number layout of a goal text: scale in percent, left and right symbol (sprite
    // numbers, -1 none) with their widths.
    struct ObjNumParam {
        int scale, left, leftWidth, right, rightWidth;
    };
    static const std::array<ObjNumParam, 8> AC_OBJNUM_PARAM;
    static constexpr Color AC_TEXT_COL{0.0f, 46.0f / 255.0f, 115.0f / 255.0f, 1.0f};

    // How a number layout row draws a target of k digits: advances (digit, comma, left,
    // right), scales and whether the right symbol takes the digits' look.
    struct NumLook {
        int num, comma, left, right;
        Vec3 scaleNum, scaleLeft, scaleRight;
        bool rightLikeDigits;
    };
    static NumLook numLook(int row, int digits);

    // Bound by the scene.
    std::vector<Object*> btn_obj_set;
    Object* tmpl_ac_banner = nullptr;
    Object* list_area_mask = nullptr;
    Object* scroll_bar_obj = nullptr;
    Object* scroll_group_obj = nullptr;
    Object* mask_area_obj = nullptr;
    Object* outline_jp_obj = nullptr;
    Object* outline_en_obj = nullptr;

    // Made at start.
    std::array<Object*, AC_LNUM_MAX> banner_obj{};
    std::array<Object*, AC_LNUM_MAX> banner_btn{};
    std::optional<libScroll> scr;
    int scrsize_y = SCROLL_RANGE;
    std::array<int, AC_LNUM_MAX> aclist_flg{};  // by achievement index
    std::array<int, AC_LNUM_MAX> aclist_no{};   // achievement index by list position
    int add_size_y = 0;

    // List order for the states by achievement index: collectable, in progress, collected,
    // hidden; ascending index within each.
    static std::array<int, AC_LNUM_MAX> listOrder(const std::array<int, AC_LNUM_MAX>& flg);
    // Centre y of the scroll bar at scroll fraction r (0 top, 1 bottom).
    static int barY(int add, float r);
    // The scroll area in touch layout coordinates (origin top-left of the reference, y down).
    // Taken from where the window is drawn, so that a drag or a tap starts where the pointer
    // is on every display, tall and notched ones included.
    static CRect scrollArea(int add);
    // The scroll fraction now: 0 at the top, 1 at the bottom.
    float scrollRate() const;

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;
    // Runs button bno through the button protocol.
    void act_btnSele(int bno);

private:
    Object* button(ACHIEVE_BTN b) const;
    void fitDisplay();
    // Collects every collectable banner whose button the touch is on; true when any was.
    bool collectTouched();
    void collect(int lno);
    // Places the list and the bar for the scroll offset, and switches off the banners that
    // lie wholly outside the window (they cannot show, and cost nothing while off).
    void placeList();

    // Painting one banner (ccManagerAchieveBanner.cpp).
    Object* makeBanner(int lno, int acno, int flg);
    void picBannerHidden(Object* banner);
    void picBannerText(Object* banner, int cate, int target);
    void picBannerTitle(Object* banner, int cate, int kind);
    void picBannerIcons(Object* banner, int cate, int kind);
    void picBannerProgress(Object* banner, int shown, int target);
    void picBannerBonus(Object* banner, int points);
    // A child image of sprite sp_no at its natural size under parent.
    Object* picImage(Object* parent, const char* name, int sp_no, Vec3 scale = {1, 1, 1},
                     Color col = Color::white());
    // A number display "num_set" under parent for the goal text of layout row.
    void picNumLayout(Object* parent, int row, int target);
    // A progress number "num_set" under parent.
    void picProgressNum(Object* parent, int value);
};

}  // namespace velandra

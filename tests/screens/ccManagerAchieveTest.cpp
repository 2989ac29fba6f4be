// The achievements screen in the running game: the way in and back, the order of the list,
// hidden banners, the goal layouts in both languages, the bonus groups, collecting with its
// sound and the capacity, and the scroll list - drag, inertia, ends, bar, tall displays.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "cards/achieveDat.h"
#include "cards/cardInfo.h"
#include "platform/core/Visuals.h"
#include "screens/list/ccManagerAchieve.h"
#include "shell/LayoutSpace.h"
#include "state/gmDat.h"
#include "toolkit/Obj_num.h"
#include "toolkit/libGame.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;
using Json = nlohmann::json;
using Strings = std::vector<std::string>;

constexpr int NO = achieveDat::AC_CLEAR_F_NO;
constexpr int GET = achieveDat::AC_CLEAR_F_GET;
constexpr int END = achieveDat::AC_CLEAR_F_END;

class Achieve : public ShellGame {
protected:
    // The main menu with the first pack open (its achievements button waits for that); every
    // achievement then starts in progress, except those listed as collectable or collected.
    void bootAt(const std::vector<int>& collectable = {}, const std::vector<int>& collected = {}) {
        boot();
        gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P83), 1);
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
        for (int i = 0; i < achieveDat::AC_LNUM_MAX; ++i)
            achieveDat::myacSet(i, NO);
        for (int i : collectable)
            achieveDat::myacSet(i, GET);
        for (int i : collected)
            achieveDat::myacSet(i, END);
    }
    void enter() {
        change(GSTATE::ACHIEVE);
        ASSERT_TRUE(screen());
        frames(2);  // the banners' animators settle
    }
    ccManagerAchieve* screen() { return dynamic_cast<ccManagerAchieve*>(controller()); }
    // The banner of achievement acno.
    Object* banner(int acno) {
        for (Object* b : screen()->banner_obj)
            if (b && b->name() == "ac_banner" + std::to_string(acno)) return b;
        return nullptr;
    }
    Object* part(int acno, const std::string& path) {
        Object* b = banner(acno);
        return b ? b->findPath(path) : nullptr;
    }
    static std::string sprite(const Object* o) {
        const Picture* p = o ? o->get<Picture>() : nullptr;
        return p ? p->sprite : "-";
    }
    // The sprites a number display shows, in slot order (units first, symbols at the ends).
    static Strings slots(const Object* numSet) {
        Strings out;
        for (int i = 0; numSet && i < Obj_num::MAX_NUM_SET; ++i) {
            const Object* s = numSet->findChild("pic" + std::to_string(i));
            if (s && s->activeSelf()) out.push_back(sprite(s));
        }
        return out;
    }
    void tapAt(const Object* o) {
        ASSERT_TRUE(o);
        const CPoint c = layoutCentreOf(*o);
        exec("tap " + std::to_string(c.x) + " " + std::to_string(c.y));
    }
    // A drag of touch 0 from y0 to y1 at x 320 in steps of dy per frame, then a release where
    // it stopped; hold: one still frame before the release (no inertia).
    void drag(float y0, float y1, float dy, bool hold) {
        exec("down 320 " + std::to_string(y0));
        frames(1);
        for (float y = y0; dy < 0 ? y > y1 : y < y1;) {
            y += dy;
            exec("move 320 " + std::to_string(y));
            frames(1);
        }
        if (hold) frames(1);
        exec("up");
        frames(1);
    }
    Json fields() { return state()["fields"]; }
    float scrollY() { return fields()["scroll_y"].get<float>(); }
};

TEST_F(Achieve, TheMainMenuLeadsInAndBackLeadsOut) {
    bootAt();
    exec("tap @btn_achieve");
    ASSERT_TRUE(driver_->until("ACHIEVE", 90));
    EXPECT_EQ(state()["scene"], "ccAchieve");
    ASSERT_TRUE(find("chapter_achievement"));
    frames(2);
    newEffects();
    exec("back");
    frames(1);
    EXPECT_EQ(newEffects(), Strings{"m_back"});
    ASSERT_TRUE(driver_->until("MAINMENU", 90));

    exec("tap @btn_achieve");
    ASSERT_TRUE(driver_->until("ACHIEVE", 90));
    frames(2);
    exec("tap @btn_back");
    ASSERT_TRUE(driver_->until("MAINMENU", 90));
}

TEST_F(Achieve, CollectableFirstThenInProgressCollectedAndHiddenEachByIndex) {
    bootAt({12, 0}, {2, 93});
    enter();
    const Json f = fields();
    std::vector<int> order = f["aclist_no"];
    // 1 (QQQ 2001) and 3 (QQQ 2003) wait for reached rows: 0 is reached, 2 collected.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{0, 12, 1, 3}));
    EXPECT_EQ(f["aclist_flg"][0], GET);
    EXPECT_EQ(f["aclist_flg"][13], NO) << "999 kinds follows 111 kinds, which is reached";
    EXPECT_EQ(f["aclist_flg"][5], ccManagerAchieve::AC_CLEAR_F_UNKNOWN);
    // The collected ones come after every visible one in progress, the hidden last, 99 the end.
    const auto at = [&](int acno) {
        return std::find(order.begin(), order.end(), acno) - order.begin();
    };
    EXPECT_LT(at(97), at(2));
    EXPECT_LT(at(2), at(93));
    EXPECT_LT(at(93), at(5));
    EXPECT_EQ(order.back(), 99);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < achieveDat::AC_LNUM_MAX; ++i)
        ASSERT_EQ(sorted[size_t(i)], i) << "every achievement once";
    // Banners stand 138 apart in list order.
    Object* first = screen()->banner_obj[0];
    Object* third = screen()->banner_obj[2];
    ASSERT_TRUE(first && third);
    EXPECT_EQ(first->name(), "ac_banner0");
    EXPECT_FLOAT_EQ(first->localPosition().y - third->localPosition().y, 276);
    // Only collectable banners carry a button.
    EXPECT_TRUE(screen()->banner_btn[0]);
    EXPECT_TRUE(screen()->banner_btn[1]);
    EXPECT_FALSE(screen()->banner_btn[2]);
}

// A digit no play can write (a damaged save) reads as collected: listed once, no button.
TEST_F(Achieve, ADamagedStateDigitIsListedOnceAsCollected) {
    bootAt();
    gmDat::digitSet(gmDat::OTHERD_ACHIEVE, 4, 7);
    enter();
    const Json f = fields();
    EXPECT_EQ(f["aclist_flg"][4], END);
    std::vector<int> order = f["aclist_no"];
    EXPECT_EQ(std::count(order.begin(), order.end(), 4), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), 0), 1);
    const auto lno = size_t(std::find(order.begin(), order.end(), 4) - order.begin());
    EXPECT_FALSE(screen()->banner_btn[lno]);
}

TEST_F(Achieve, AHiddenBannerShowsQuestionsAndNoNumbers) {
    bootAt();
    enter();
    ASSERT_TRUE(banner(5));
    EXPECT_EQ(sprite(part(5, "text/center_set")), "ach_title_unknown");
    EXPECT_EQ(sprite(part(5, "title/title_name")), "ach_title_unknown");
    EXPECT_EQ(sprite(part(5, "icon1")), "ach_icon1_6secret");
    EXPECT_FALSE(part(5, "icon2")->activeSelf());
    EXPECT_EQ(sprite(part(5, "font_slash")), "font_2_26px_question");
    EXPECT_FALSE(part(5, "num_l/num_set"));
    EXPECT_FALSE(part(5, "num_r/num_set"));
    EXPECT_FLOAT_EQ(part(5, "rate")->get<Picture>()->fillAmount(), 0);
    Object* bonus = part(5, "btn_ach_group/storm_plus_use");
    EXPECT_TRUE(bonus->findChild("font_1digit")->activeSelf());
    EXPECT_FALSE(bonus->findChild("font_2digit")->activeSelf());
    EXPECT_EQ(sprite(bonus->findPath("font_1digit/font1")), "font_1_40px_question");
}

TEST_F(Achieve, GoalTextsTitlesAndIconsInBothLanguages) {
    struct Case {
        const char* lang;
        int acno;
        const char* image;  // a fixed text image, or "" for a number layout
        Strings slots;      // the number layout's sprites
        float digitScaleX, leftScaleX;
        const char* title;
        const char *icon1, *icon2;
    };
    const std::string d = "font_1_40px_";
    const Case cases[] = {
        // ALLKIND 3001: English row 5 at four digits (d 0.7, e 0.62), Japanese row 1.
        {"en",
         14,
         "",
         {"ach_text_en_kind", d + "1", d + "0", d + "0", d + "comma", d + "3",
          "ach_text_en_collected"},
         0.65f * 0.7f,
         0.62f,
         "ach_text_en_cards",
         "ach_icon1_kind",
         "ach_icon2_kind"},
        {"ja",
         14,
         "",
         {"ach_text_jp_kind", d + "1", d + "0", d + "0", d + "comma", d + "3"},
         0.65f,
         1,
         "ach_title_kindecard",
         "ach_icon1_kind",
         "ach_icon2_kind"},
        // ALLKIND 111: row 5 at three digits (d 0.8, e 0.70).
        {"en",
         12,
         "",
         {"ach_text_en_kind", d + "1", d + "1", d + "1", "ach_text_en_collected"},
         0.65f * 0.8f,
         0.70f,
         "ach_text_en_cards",
         "ach_icon1_kind",
         "ach_icon2_kind"},
        // CARDGET 1000 of rarity 0: row 4 at four digits (0.9), row 0.
        {"en",
         0,
         "",
         {"ach_text_en_cards", d + "0", d + "0", d + "0", d + "comma", d + "1",
          "ach_text_en_collected"},
         0.65f * 0.9f,
         0.9f,
         "ach_title_1normal",
         "ach_icon1_1normal",
         "ach_icon2_get"},
        {"ja",
         4,
         "",
         {"ach_text_jp_get", d + "0", d + "3"},
         0.65f,
         1,
         "ach_title_3sr",
         "ach_icon1_3sr",
         "ach_icon2_get"},
        // PACKKIND 30 % of P83: row 6 (percent sign like a digit), row 2 at 85 %.
        {"en",
         18,
         "",
         {d + "percent", d + "0", d + "3", "ach_text_en_rate1"},
         0.65f,
         1,
         "packtitle_name_01_83_en",
         "ach_icon1_pack_01_83",
         "ach_icon2_kind"},
        {"ja",
         18,
         "",
         {"ach_text_jp_rate2", d + "0", d + "3", "ach_text_jp_rate1"},
         0.65f,
         0.85f,
         "packtitle_name_01_83_jp",
         "ach_icon1_pack_01_83",
         "ach_icon2_kind"},
        // EXCHANGE 1000 of rarity 0: row 7 (0.9), row 3.
        {"en",
         93,
         "",
         {"ach_text_en_cards", d + "0", d + "0", d + "0", d + "comma", d + "1",
          "ach_text_en_change"},
         0.65f * 0.9f,
         0.9f,
         "ach_title_1normal",
         "ach_icon1_1normal",
         "ach_icon2_change"},
        {"ja",
         95,
         "",
         {"ach_text_jp_change", d + "0", d + "1"},
         0.65f,
         1,
         "ach_title_3sr",
         "ach_icon1_3sr",
         "ach_icon2_change"},
        // Fixed images: unlock, full completion (English in both), secret, the maker's links.
        {"ja",
         25,
         "ach_text_jp_unlock",
         {},
         0,
         0,
         "packtitle_name_03_07_jp",
         "ach_icon1_pack_03_07",
         "ach_icon2_unlock"},
        {"ja",
         19,
         "ach_text_en_rate2",
         {},
         0,
         0,
         "packtitle_name_01_83_jp",
         "ach_icon1_pack_01_83",
         "ach_icon2_kind"},
        {"en",
         20,
         "ach_text_en_secret",
         {},
         0,
         0,
         "packtitle_name_01_83_en",
         "ach_icon1_pack_01_83",
         "ach_icon2_secret"},
        {"en",
         99,
         "ach_title_unknown",
         {},
         0,
         0,
         "ach_title_zandu",
         "ach_icon1_zandu",
         "ach_icon2_unlock"},
    };
    for (const char* lang : {"en", "ja"}) {
        options_.lang = lang;
        // Everything collectable, so that nothing is hidden.
        std::vector<int> all;
        for (int i = 0; i < achieveDat::AC_LNUM_MAX; ++i)
            all.push_back(i);
        bootAt(all);
        enter();
        for (const Case& c : cases) {
            if (std::string(c.lang) != lang) continue;
            SCOPED_TRACE(std::string(lang) + " " + std::to_string(c.acno));
            ASSERT_TRUE(banner(c.acno));
            if (*c.image) {
                EXPECT_EQ(sprite(part(c.acno, "text/center_set")), c.image);
                EXPECT_FALSE(part(c.acno, "text/num_set"));
            } else {
                Object* set = part(c.acno, "text/num_set");
                ASSERT_TRUE(set);
                EXPECT_EQ(slots(set), c.slots);
                const Obj_num* num = set->get<Obj_num>();
                EXPECT_NEAR(num->scale_num.x, c.digitScaleX, 1e-4);
                if (num->atlas_add_left) {
                    EXPECT_NEAR(num->scale_ll.x, c.leftScaleX, 1e-4);
                }
                EXPECT_EQ(num->color_num, ccManagerAchieve::AC_TEXT_COL);
            }
            EXPECT_EQ(sprite(part(c.acno, "title/title_name")), c.title);
            EXPECT_EQ(sprite(part(c.acno, "icon1")), c.icon1);
            EXPECT_EQ(sprite(part(c.acno, "icon2")), c.icon2);
        }
    }
    // The secret text is narrowed in Japanese.
    EXPECT_FLOAT_EQ(part(20, "text/center_set")->localScale().x, 0.95f);
}

TEST_F(Achieve, ProgressAndBonusGroupsOfOneToThreeDigits) {
    bootAt({99, 13});  // 13 reached shows 14
    // 40 normal cards drawn of the 1000 that row 0 asks for.
    gmDat::otherdSet(gmDat::OTHERD_GET_RARE + 0, 40);
    enter();
    const std::string f2 = "font_2_26px_";
    EXPECT_EQ(slots(part(0, "num_l/num_set")), (Strings{f2 + "0", f2 + "4"}));
    EXPECT_EQ(slots(part(0, "num_r/num_set")),
              (Strings{f2 + "0", f2 + "0", f2 + "0", f2 + "comma", f2 + "1"}));
    EXPECT_FLOAT_EQ(part(0, "rate")->get<Picture>()->fillAmount(), 0.04f);
    EXPECT_FLOAT_EQ(part(99, "rate")->get<Picture>()->fillAmount(), 1) << "reached shows full";

    struct Case {
        int acno, group;
        Strings digits;  // units first
    };
    const std::string f1 = "font_1_40px_";
    for (const Case& c : {Case{99, 1, {f1 + "1"}}, Case{0, 2, {f1 + "0", f1 + "1"}},
                          Case{14, 3, {f1 + "0", f1 + "0", f1 + "1"}}}) {
        SCOPED_TRACE(c.acno);
        for (const char* plus : {"storm_plus_use", "storm_plus_effect"}) {
            Object* set = part(c.acno, std::string("btn_ach_group/") + plus);
            ASSERT_TRUE(set);
            Strings shown;
            for (int g = 1; g <= 3; ++g) {
                Object* grp = set->findChild("font_" + std::to_string(g) + "digit");
                EXPECT_EQ(grp->activeSelf(), g == c.group) << plus;
                if (g != c.group) continue;
                for (int i = 1; i <= g; ++i)
                    shown.push_back(sprite(grp->findChild("font" + std::to_string(i))));
            }
            EXPECT_EQ(shown, c.digits) << plus;
        }
    }
}

TEST_F(Achieve, CollectingTwoRaisesTheCapacityAndTheListStaysPut) {
    bootAt({0, 12});
    gmDat::stormMaxUpd();
    const int before = gmDat::otherdGet(gmDat::OTHERD_STORM_MAX);
    enter();
    newEffects();
    for (int lno : {0, 1}) {
        const int acno = screen()->aclist_no[size_t(lno)];
        SCOPED_TRACE(acno);
        Object* btn = screen()->banner_btn[size_t(lno)];
        ASSERT_TRUE(btn && btn->activeInHierarchy());
        // A press on the button: no drag begins, even with the finger then moving.
        const CPoint c = layoutCentreOf(*btn);
        exec("down " + std::to_string(c.x) + " " + std::to_string(c.y));
        frames(1);
        EXPECT_EQ(newEffects(), Strings{"achieve_touch"});
        EXPECT_EQ(achieveDat::myacGet(acno), END);
        EXPECT_EQ(fields()["aclist_flg"][acno], END);
        exec("move " + std::to_string(c.x) + " " + std::to_string(c.y - 200));
        frames(1);
        exec("up");
        frames(1);
        EXPECT_EQ(scrollY(), 0) << "the list does not follow a finger that collected";
        frames(40);
        EXPECT_FALSE(part(acno, "btn_ach_group/btn")->activeSelf());
        EXPECT_TRUE(part(acno, "btn_ach_group/checkmark")->activeSelf());
        // A second tap where the button was collects nothing more.
        tapAt(part(acno, "btn_ach_group/checkmark"));
        frames(2);  // the tap's release
        EXPECT_EQ(newEffects(), Strings{});
    }
    EXPECT_EQ(achieveDat::acgetStormPoint(), 20);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_STORM_MAX), before + 20);
    EXPECT_EQ(banner(0), screen()->banner_obj[0]) << "collecting leaves the banner in place";
}

TEST_F(Achieve, DragInertiaEndsAndTheBar) {
    bootAt();
    enter();
    const int range = fields()["scrsize_y"];
    EXPECT_EQ(range, 13196);
    // Up the screen by 300 at 50 a frame, released moving: 49 + 48 + ... + 1 more.
    drag(700, 400, -50, false);
    EXPECT_TRUE(fields()["scroll_moving"]);
    frames(60);
    Json f = fields();
    EXPECT_EQ(f["scroll_y"], -300 - 1225);
    EXPECT_FALSE(f["scroll_moving"]);
    EXPECT_EQ(f["scroll_bar_y"], ccManagerAchieve::barY(0, 1525.0f / 13196));
    // The list moved up by as much: banner 0 sits 1525 higher.
    EXPECT_FLOAT_EQ(screen()->list_area_mask->localPosition().y, 1525);
    EXPECT_LE(f["banners_shown"].get<int>(), 6) << "banners outside the window are off";

    // Held still before release: no inertia. Then down the screen past the top: stops at 0.
    drag(150, 700, 50, true);
    EXPECT_EQ(scrollY(), -1525 + 550);
    drag(150, 650, 100, false);
    frames(60);
    EXPECT_EQ(scrollY(), 0);
    EXPECT_EQ(fields()["scroll_bar_y"], 320);

    // Flings to the bottom stop at the end, bar at its lowest; and back to the top.
    for (int i = 0; i < 7; ++i) {
        drag(700, 400, -100, false);
        frames(70);
    }
    f = fields();
    EXPECT_EQ(f["scroll_y"], -range);
    EXPECT_EQ(f["scroll_bar_y"], 320 - 542);
    EXPECT_TRUE(screen()->banner_obj[99]->activeSelf());
    EXPECT_FALSE(screen()->banner_obj[0]->activeSelf());
    for (int i = 0; i < 7; ++i) {
        drag(200, 500, 100, false);
        frames(70);
    }
    EXPECT_EQ(scrollY(), 0);
    EXPECT_TRUE(screen()->banner_obj[0]->activeSelf());

    // A drag that starts outside the window moves nothing.
    exec("down 320 900");
    frames(1);
    exec("move 320 500");
    frames(1);
    exec("up");
    frames(30);
    EXPECT_EQ(scrollY(), 0);
}

// On a tall notched phone the window grows by the extra height, the range shrinks by it, and
// a tap lands on the banner under the pointer after scrolling - not on one a band away.
TEST_F(Achieve, ATallDisplayGrowsTheWindowAndTapsLandUnderThePointer) {
    options_.device = {1125, 2436, 132, 102};
    std::vector<int> collectable;
    for (int i = 0; i < 30; ++i)
        collectable.push_back(i);
    bootAt(collectable);
    enter();
    const int add = libGame::gm_height - 960;
    ASSERT_GT(add, 200);
    Json f = fields();
    EXPECT_EQ(f["add_size_y"], add);
    EXPECT_EQ(f["scrsize_y"], 13196 - add);
    EXPECT_FLOAT_EQ(screen()->mask_area_obj->size().y, 608.0f + float(add));
    // The frame grows with it; its decorations and the explanation move apart by half each.
    Object* group = screen()->scroll_group_obj;
    EXPECT_FLOAT_EQ(group->findChild("scroll_bg")->size().y, 632.0f + float(add));
    EXPECT_FLOAT_EQ(group->findChild("scroll_deco_top")->localPosition().y,
                    318.0f + float(add / 2));
    EXPECT_FLOAT_EQ(group->findChild("scroll_deco_bottom")->localPosition().y,
                    -318.0f - float(add / 2));
    EXPECT_FLOAT_EQ(group->findChild("outline_en")->localPosition().y, 354.0f + float(add / 2));
    EXPECT_EQ(f["scroll_bar_y"], add / 2 + 320);

    drag(850, 190, -60, true);
    const float y = scrollY();
    EXPECT_EQ(y, -660);
    // The banners whose buttons lie inside the window, and one whose button is below it.
    const CRect area = ccManagerAchieve::scrollArea(add);
    const float top = area.y - area.h / 2, bottom = area.y + area.h / 2;
    int inside = -1, outside = -1;
    for (int lno = 0; lno < 30; ++lno) {
        Object* btn = screen()->banner_btn[size_t(lno)];
        if (!btn || !btn->activeInHierarchy()) continue;
        const CPoint c = layoutCentreOf(*btn);
        if (c.y > top + 40 && c.y < bottom - 40 && inside < 0 && lno > 4) inside = lno;
        if (c.y > bottom + 5) outside = lno;
    }
    ASSERT_GE(inside, 0);
    ASSERT_GE(outside, 0);
    const int acIn = screen()->aclist_no[size_t(inside)];
    const int acOut = screen()->aclist_no[size_t(outside)];
    tapAt(screen()->banner_btn[size_t(outside)]);
    frames(2);
    EXPECT_EQ(achieveDat::myacGet(acOut), GET) << "a button outside the window is not there";
    tapAt(screen()->banner_btn[size_t(inside)]);
    frames(1);
    f = fields();
    for (int lno = 0; lno < 30; ++lno) {
        const int acno = screen()->aclist_no[size_t(lno)];
        EXPECT_EQ(f["aclist_flg"][acno], acno == acIn ? END : GET) << lno;
    }
    EXPECT_EQ(scrollY(), y);
}

}  // namespace
}  // namespace velandra::shelltest

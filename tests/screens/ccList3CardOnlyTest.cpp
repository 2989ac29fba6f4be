// The card viewer in the running game: the light that follows the tilt only while the card
// stands still, spin and tilt, paging with one card, the limit of thirty favourites, the
// share, and the lists it falls back on.
#include "ListScreensKit.h"
#include "cards/cardDat.h"
#include "screens/list/ccList3CardOnly.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/libAnim.h"

namespace velandra::shelltest {
namespace {

using Viewer = ccList3CardOnly;

class CardOnly : public ListScreens {
protected:
    Viewer* viewer() { return dynamic_cast<Viewer*>(controller()); }
    Json light() { return fields()["light"]; }
};

TEST_F(CardOnly, TheLightFollowsTheTiltOnlyWhileTheCardStandsStill) {
    startWith({83, 166});
    show(GSTATE::LIST_CARDONLY, GCPACK::P83, 83);
    exec("tilt 0.2 0.1");
    frames(1);
    EXPECT_EQ(light(), Json::array({-5, 8, 60})) << "a spinning card keeps the light still";

    press("btn_spin_on");
    EXPECT_FALSE(fields()["pic_rotation"]);
    // The card finishes its turn before it stands: until then the light keeps still too.
    Object* holder = viewer()->list_card_obj;
    EXPECT_TRUE(libAnim::chkTag(holder, ListAnimTag::LIST_CARD_SYOUSAI_1_SPIN));
    EXPECT_EQ(light(), Json::array({-5, 8, 60}));
    frames(200);
    EXPECT_TRUE(libAnim::chkTag(holder, ListAnimTag::LIST_CARD_SYOUSAI_1_STOP));

    struct Case {
        const char* tilt;
        float x, y;
    };
    // Each axis is clamped to a quarter of gravity: the light moves ten units at most.
    const Case cases[] = {
        {"0.2 0.1", 3, 12}, {"0.5 -0.5", 5, -2}, {"-0.25 3", -15, 18}, {"0 0", -5, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tilt);
        exec(std::string("tilt ") + c.tilt);
        frames(1);
        const Json l = light();
        EXPECT_NEAR(l[0].get<float>(), c.x, 1e-4);
        EXPECT_NEAR(l[1].get<float>(), c.y, 1e-4);
        EXPECT_EQ(l[2], 60);
    }

    press("btn_spin_off");
    exec("tilt 0.2 0.1");
    frames(1);
    EXPECT_TRUE(fields()["pic_rotation"]);
    EXPECT_EQ(light(), Json::array({-5, 8, 60}));
}

TEST_F(CardOnly, TheTiltButtonTurnsTheCardUprightAndBackInATenthOfASecond) {
    startWith({83});
    show(GSTATE::LIST_CARDONLY, GCPACK::P83, 83);
    EXPECT_EQ(fields()["axis_z"], 25) << "the layout starts tilted";
    exec("tap @btn_angle_on");
    frames(8);  // the press animation ends the press; the turn then takes 0.1 s
    const Json turning = fields();
    EXPECT_FALSE(turning["pic_angle"]);
    EXPECT_GT(turning["axis_z"].get<float>(), 0);
    frames(6);
    EXPECT_NEAR(fields()["axis_z"].get<float>(), 0, 1e-3);
    EXPECT_EQ(fields()["buttons"],
              Json::parse(R"(["btn_back","btn_left","btn_right","btn_share","btn_fav_off",
                              "btn_spin_on","btn_angle_off"])"));
    press("btn_angle_off");
    EXPECT_NEAR(fields()["axis_z"].get<float>(), 25, 1e-3);
}

TEST_F(CardOnly, OneCardTurnsNoPageAndTheThirtyFirstFavouriteIsRefusedVisibly) {
    startWith({83});
    for (int i = 0; i < cardInfo::FAVCARD_MAX; ++i)
        cardInfo::favCard_Set(1000 + i, true);
    ASSERT_EQ(cardInfo::favCard_Kind(), 30);
    show(GSTATE::LIST_CARDONLY, GCPACK::P83, 83);
    EXPECT_EQ(fields()["page_max"], 1);
    press("btn_right");
    EXPECT_EQ(fields()["card_now"], 83) << "left and right are off with one card";
    EXPECT_FALSE(viewer()->btnActNow());

    press("btn_fav_off", 15);
    Json f = fields();
    EXPECT_FALSE(f["favorite"]);
    EXPECT_EQ(f["fav_kind"], 30);
    EXPECT_TRUE(f["fav_full_shown"]) << "the refusal shows";
    EXPECT_EQ(f["buttons"][4], "btn_fav_off");
    frames(int((Viewer::FAV_FULL_SHOW + Viewer::FAV_FULL_FADE) * 60) + 2);
    EXPECT_FALSE(fields()["fav_full_shown"]) << "and goes";

    // With one place free the same press marks the card.
    cardInfo::favCard_Set(1000, false);
    press("btn_fav_off", 15);
    EXPECT_TRUE(fields()["favorite"]);
    EXPECT_EQ(fields()["fav_kind"], 30);
}

TEST_F(CardOnly, TheShareTellsTheCardsNumberAndRarity) {
    startWith({7, 83});
    show(GSTATE::LIST_CARDONLY, GCPACK::MAX, 7);
    shares();
    press("btn_share", 130);  // the capture waits for a screenshot no backend draws here
    const std::vector<Json> got = shares();
    ASSERT_EQ(got.size(), 1u);
    const char* names[] = {"NORMAL",    "RARE",       "SUPER RARE",
                           "DOUBLE S.", "TRIPPLE S.", "SECRET RARE."};
    EXPECT_EQ(got[0]["text"],
              std::string("7 [") + names[cardDat::cnumRare(7)] + "] #velan #vld #ベランドラ ");
}

TEST_F(CardOnly, TheListsItFallsBackOn) {
    struct Case {
        GCPACK code;
        std::vector<int> list;  // empty: the viewer goes back at once
        GSTATE back;
    };
    const Case cases[] = {
        // No favourite left: the card pages showed all cards, so does the viewer.
        {GCPACK::FAVORITE, {83, 166}, GSTATE::LIST_PACKSELE},
        // Nothing of this pack is held: nothing to show, back to its pages.
        {GCPACK::P59, {}, GSTATE::LIST_PACKCARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        startWith({83, 166}, 2);
        gmDat::list_sele_pack = int(c.code);
        gmDat::list_sele_cnum = 166;
        field()->chgState(GSTATE::LIST_CARDONLY);
        finishChange();
        frames(1);
        if (c.list.empty()) {
            EXPECT_TRUE(field()->nowCoverAct());
            EXPECT_EQ(field()->next_state, c.back);
            continue;
        }
        const Json f = fields();
        EXPECT_EQ(f["list_cards"], Json(c.list));
        EXPECT_EQ(f["card_now"], 166);
        frames(20);
        press("btn_back", 15);
        EXPECT_TRUE(field()->nowCoverAct());
        EXPECT_EQ(field()->next_state, c.back);
    }
}

}  // namespace
}  // namespace velandra::shelltest

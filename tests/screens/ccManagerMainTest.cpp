// The main menu in the running game: the glass filling while shown and while the game is away,
// banking into the rolling money counter, the stage stones, the buttons a player may use, the
// achievements mark, the one-time notice, and what leaving and pausing save.
#include <algorithm>
#include <array>
#include <functional>

#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "cards/achieveDat.h"
#include "cards/cardInfo.h"
#include "platform/anim/Animator.h"
#include "platform/core/Visuals.h"
#include "screens/main/ccManagerMain.h"
#include "state/gmDat.h"
#include "toolkit/libGame.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;
using MB = ccManagerMain::MAIN_BTN;
using Json = nlohmann::json;
using Flags = std::array<bool, ccManagerMain::BTN_NUM>;
using Alphas = std::array<float, ccManagerMain::STORM_DAN_MAX>;

// Seconds are turned into driver frames with this, so 60 * kFps steps 3600 frames, one minute of
// play.
constexpr int kFps = 60;

TEST(MainMenuRules, EveryCapacityEarnsAllTenStonesAndStonesFillTo80Percent) {
    for (int cap : {gmDat::stormMaxFor(0, 0), 80000, gmDat::stormMaxFor(99999, 99999)}) {
        SCOPED_TRACE(cap);
        const float fill = ccManagerMain::stormFillOf(cap);
        EXPECT_GE(fill, 2.38f);
        EXPECT_LE(fill, 2.91f);
        EXPECT_EQ(ccManagerMain::danCountOf(fill), 10);
    }
    // The count steps right at the threshold: 0.279 earns nothing, while 0.28 already earns the
    // first stone.
    EXPECT_EQ(ccManagerMain::danCountOf(0.279f), 0);
    EXPECT_EQ(ccManagerMain::danCountOf(0.28f), 1);
    EXPECT_EQ(ccManagerMain::danCountOf(0.55f), 5);

    struct Case {
        int now, max, dan;
        Alphas alpha;
    };
    // Each stone holds 80 % of the capacity divided by the stones earned: 73000 * 0.8 / 10 = 5840.
    // So 8760 points fill the first stone and leave 2920, half of the second.
    const Case cases[] = {
        {0, 73000, 10, {}},
        {2920, 73000, 10, {0.5f}},  // half of the first stone's 5840 points
        {5840, 73000, 10, {1}},
        {8760, 73000, 10, {1, 0.5f}},
        {58400, 73000, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},  // all full at 80 %
        {73000, 73000, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {400, 1000, 2, {1}},  // per = 400: a capacity earning two stones
        {500, 73000, 0, {}},  // no stone earned: nothing shows
        {-5, 73000, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const Alphas got = ccManagerMain::stoneAlphas(c.now, c.max, c.dan);
        // Entries left out of a row's alpha are zero, so comparing the whole array also proves
        // that the later stones stay hidden.
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.alpha[i], 1e-4f) << "stone " << i;
    }

    // A full glass of 90000 drains 750 a frame (120 frames); a single point in one frame.
    EXPECT_EQ(ccManagerMain::drainPerFrame(90000, 90000), 750);
    // The step never falls to zero here, or a glass holding a single point would not empty.
    EXPECT_EQ(ccManagerMain::drainPerFrame(1, 73000), 1);
    // 36500 points over 75 frames come to 486.67 a frame, and the fraction is dropped.
    EXPECT_EQ(ccManagerMain::drainPerFrame(36500, 73000), 486);  // 75 frames
    EXPECT_EQ(ccManagerMain::drainPerFrame(5, 0), 5) << "a damaged capacity still drains";
}

// Each test boots a real game through bootMenu, changes the save or the running menu, then steps
// frames and looks at the controller's fields, the objects on screen and the mixer.
class MainMenu : public ShellGame {
protected:
    // The network state and the notice flag are static and outlive the driver. The offline case,
    // for one, ends with the network off, so both are put back for the next test.
    void TearDown() override {
        ShellGame::TearDown();
        libGame::setNetworkOk(true);
        gmDat::out_data_flg = false;
    }
    // Boots to the menu; setup runs on the loaded save before the menu starts.
    void bootMenu(const std::function<void()>& setup = {},
                  UtcTicks start = HeadlessDriver::START_TICKS) {
        boot(start);
        // This has to come after boot, which loads the save, and before the wait below, during
        // which the menu starts and reads these values.
        if (setup) setup();
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
        frames(2);  // the animators settle
        ASSERT_TRUE(menu());
    }
    // A glass of capacity max holding now, and the first pack open.
    static std::function<void()> glass(int now, int max) {
        // The values are captured by copy because the returned function runs later, inside
        // bootMenu, when the parameters of glass are gone.
        return [now, max] {
            gmDat::otherdSet(gmDat::OTHERD_STORM_MAX, max);
            gmDat::otherdSet(gmDat::OTHERD_STORM_NOW, now);
            // P7 is not opened here, so the mini-game button stays disabled in tests that use this
            // setup alone. The banking test relies on that.
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P83), 1);
        };
    }
    // Gives null while another screen's controller is active. The controller is replaced when the
    // screen changes or the game boots again, so a pointer kept from here must not be used past
    // that.
    ccManagerMain* menu() { return dynamic_cast<ccManagerMain*>(controller()); }
    // The enum value is the index into btn_obj_set. A button without an Animator counts as not
    // off.
    bool off(MB b) {
        const Animator* a = menu()->btn_obj_set[size_t(b)]->get<Animator>();
        return a && a->getBool("off");
    }
    // True only when both emitters exist and play; a missing object or emitter adds nothing to the
    // count.
    bool effectsPlaying() {
        int n = 0;
        for (Object* e : {menu()->storm_effect1, menu()->storm_effect2})
            n += e && e->get<ParticleEmitter>() && e->get<ParticleEmitter>()->playing;
        return n == 2;
    }
    // Looks for the clip on the channels from 1 up that are still sounding. Channel 0 is not
    // asked, so a clip there does not count.
    bool playing(const std::string& clip) {
        HeadlessMixer& mix = driver_->mixer();
        for (int ch = 1; ch < mix.channelCount(); ++ch)
            if (mix.isPlaying(ch) && mix.clipName(mix.channelClip(ch)) == clip) return true;
        return false;
    }
};

TEST_F(MainMenu, TheGlassFillsAboutFourPointsASecondWhileShownAndStopsWhenFull) {
    bootMenu(glass(0, 73000));
    const Json f0 = state()["fields"];
    EXPECT_EQ(f0["stone_addtime"], 15);
    // A crystal every 15 frames would give 3600 / 15 = 240 points. The spacing varies, so the
    // checks below accept a band from 216 to about 246.
    frames(60 * kFps);
    const int gained = menu()->point_now;
    EXPECT_GE(gained, int(3.6 * 60)) << "crystals come every 12-19 frames";
    EXPECT_LE(gained, int(4.1 * 60));
    // Until the menu is left or paused, the gained points live in point_now alone.
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_STORM_NOW), 0) << "the save is written on leaving";
    // The first stone appears with the first point, however faint: 240 of its 5840 points give an
    // alpha of about 0.04.
    EXPECT_EQ(menu()->now_canvas->findInTree("storm_dan0", true)->activeSelf(), gained > 0);

    // One short of full: the crystals in the glass still land, the last adds the last point,
    // and a full glass makes no more.
    menu()->point_now = 73000 - 1;
    // Three seconds let the crystals already falling land. The points must stop at the capacity
    // even when several land after the last free place is taken.
    frames(3 * kFps);
    EXPECT_EQ(menu()->point_now, 73000);
    EXPECT_EQ(menu()->crystalCount(), 0);
    // One more second is well over the longest gap of 19 frames, so a crystal still being made
    // would show up here.
    frames(kFps);
    EXPECT_EQ(menu()->crystalCount(), 0) << "a full glass makes no crystals";
}

TEST_F(MainMenu, TheStonesAndNumbersShowThePointsAndTheWaterShowsTheCapacity) {
    bootMenu(glass(2920, 73000));
    ccManagerMain* m = menu();
    auto part = [&](const std::string& path) { return m->now_canvas->findPath(path); };
    const std::string dan = "storm_glass/storm_grass_hit/storm_water/storm_dan_group/storm_dan";
    ASSERT_TRUE(part(dan + "0") && part(dan + "1"));
    EXPECT_TRUE(part(dan + "0")->activeSelf());
    EXPECT_NEAR(part(dan + "0")->get<Picture>()->color.a, 0.5f, 1e-3f) << "half of 5840";
    // A stone with no points is switched off, not just drawn fully transparent.
    EXPECT_FALSE(part(dan + "1")->activeSelf());

    // Every capacity overfills the glass: the water is full and its surface has shrunk away.
    EXPECT_EQ(m->storm_water_loop->get<Picture>()->fillAmount(), 1.0f);
    EXPECT_EQ(m->storm_water_moya->get<Picture>()->fillAmount(), 1.0f);
    EXPECT_NEAR(m->storm_water_top->localScale().x, 0, 1e-3f);
    EXPECT_NEAR(m->storm_water_top->localPosition().y, 140, 1e-3f);

    // Four places up to 9999, five above; units first.
    auto digits = [&](Object* set, const char* places, int count) {
        std::string shown;
        Object* group = set->findChild(places);
        if (!group || !group->activeSelf()) return std::string("hidden");
        // font_1 is the units place, so counting down reads the number from its highest digit. The
        // last character of each sprite's name is the digit: for 2920, font_4 gives 2 and font_1
        // gives 0.
        for (int i = count; i >= 1; --i)
            shown += group->findChild("font_" + std::to_string(i))->get<Picture>()->sprite.back();
        return shown;
    };
    EXPECT_EQ(digits(m->stpt_now_set, "font_4keta", 4), "2920");
    EXPECT_EQ(digits(m->stpt_now_set, "font_5keta", 5), "hidden");
    EXPECT_EQ(digits(m->stpt_max_set, "font_5keta", 5), "73000");
    EXPECT_EQ(digits(m->stpt_max_set, "font_4keta", 4), "hidden");
}

TEST_F(MainMenu, BankingMovesThePointsIntoMoneyAndTheCounterRollsUpAsTheGlassDrains) {
    struct Case {
        int now, max, perFrame, drainFrames;
    };
    // The two extremes: a full glass that takes 90000 / 750 = 120 frames, and a single point that
    // is gone in one.
    for (const Case c : {Case{90000, 90000, 750, 120}, Case{1, 73000, 1, 1}}) {
        SCOPED_TRACE(c.now);
        bootMenu(glass(c.now, c.max));
        ccManagerMain* m = menu();
        // Money and bank count are compared with their values before the tap, because the save
        // outlives driver_.reset() and the second case need not start from zero.
        const int money0 = gmDat::moneyGet();
        const int storms0 = gmDat::otherdGet(gmDat::OTHERD_GET_STORM);
        exec("tap @btn_storm_grass");
        frames(1);
        ASSERT_TRUE(m->storm_act_now);
        EXPECT_EQ(m->stefc_pt_minus, c.perFrame);
        // The whole sum is paid on the tap. The drain that follows moves only what is shown, so
        // cutting it short cannot lose money.
        EXPECT_EQ(gmDat::moneyGet(), money0 + c.now) << "the money is there at once";
        EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_GET_STORM), storms0 + 1);
        EXPECT_TRUE(playing("m_stormtouch"));
        EXPECT_TRUE(effectsPlaying());
        EXPECT_TRUE(off(MB::cardbuy) && off(MB::options)) << "buttons look off while banking";
        EXPECT_EQ(m->crystalCount(), 0);

        // The drain: the shown money climbs while the glass empties, then meets the money.
        // The tap frame drains nothing yet.
        int frame = 1, lastShown = gmDat::pmoneyPtNow(), lastPoints = c.now + 1;
        // lastPoints starts one above the glass so that the first pass, where nothing has drained
        // yet, still meets the strict comparison: 90000 < 90001. The limit of 400 frames ends the
        // loop if the drain never does.
        while (!m->storm_act_end && frame < 400) {
            EXPECT_LT(m->point_now, lastPoints);
            EXPECT_GE(gmDat::pmoneyPtNow(), lastShown);
            lastPoints = m->point_now;
            lastShown = gmDat::pmoneyPtNow();
            frames(1);
            ++frame;
        }
        EXPECT_NEAR(frame, c.drainFrames, 1);
        EXPECT_EQ(m->point_now, 0);
        EXPECT_FALSE(effectsPlaying());
        EXPECT_EQ(m->crystalCount(), 0) << "no crystal while banking";
        // A second is enough for the counter to reach the money, the buttons to come back and a
        // new crystal to be made, as the longest gap is 19 frames.
        frames(kFps);
        EXPECT_EQ(m->pic_point, gmDat::moneyGet()) << "the counter shows the money";
        EXPECT_FALSE(m->storm_act_now);
        EXPECT_FALSE(off(MB::cardbuy) || off(MB::options));
        EXPECT_TRUE(off(MB::minig_menu)) << "a disabled button stays off";
        EXPECT_GT(m->crystalCount(), 0) << "crystals come again";
        // Ends this game so that the next case boots its own; m points into the old one and is
        // dead from here.
        driver_.reset();
    }
}

TEST_F(MainMenu, ATapOnAnEmptyGlassDoesNothing) {
    bootMenu(glass(0, 73000));
    const int money0 = gmDat::moneyGet();
    // The tap must come before the first crystal lands, since even one point would be banked.
    exec("tap @btn_storm_grass");
    frames(1);
    EXPECT_FALSE(menu()->storm_act_now);
    EXPECT_FALSE(playing("m_stormtouch"));
    EXPECT_EQ(gmDat::moneyGet(), money0);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_GET_STORM), 0);
}

TEST_F(MainMenu, AnAbsenceAddsFourPointsAWholeSecondUpToTheCapacity) {
    struct Case {
        const char* clock;
        int gain;
    };
    const Case cases[] = {
        {"clock +10", 40},
        {"clock +3600", 14400},
        {"clock +100000", 72000},  // capped: 1000 + 72000 = 73000
        {"clock -3600", 0},        // a clock set back gives nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        bootMenu(glass(1000, 73000));
        ccManagerMain* m = menu();
        // Crystals may have landed since the boot, so the points are set back to get exact sums
        // below.
        m->point_now = 1000;
        const int flushes = store_.flushes;
        exec("pause");
        EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_STORM_NOW), 1000);
        EXPECT_GT(store_.flushes, flushes) << "the gauge is flushed on pause";
        // No frame runs between pause and resume, so whatever is gained comes from the clock and
        // not from crystals.
        exec(c.clock);
        exec("resume");
        EXPECT_EQ(m->point_now, 1000 + c.gain);
        // A second absence counts as well: every resume accrues.
        exec("pause");
        exec("clock +1");
        exec("resume");
        // Counting starts afresh at each pause. After the clock was set back, one second more
        // gives 1000 + 0 + 4 = 1004, while the capped case stays at 73000.
        EXPECT_EQ(m->point_now, std::min(1000 + c.gain + 4, 73000));
        driver_.reset();
    }
}

TEST_F(MainMenu, AGameClosedForAnHourStartsWithTheGlassFilledAndAClockSetBackGivesNothing) {
    struct Case {
        int64_t seconds;
        int gain;
    };
    for (const Case c : {Case{3600, 14400}, Case{-3600, 0}}) {
        SCOPED_TRACE(c.seconds);
        bootMenu(glass(500, 73000));
        menu()->point_now = 500;
        exec("pause");  // the game goes to the background and is killed there
        driver_.reset();
        // The empty setup leaves the loaded save alone, so the 500 points and the time written by
        // the pause are what this start works from: 3600 seconds * 4 = 14400 points.
        bootMenu({}, HeadlessDriver::START_TICKS + c.seconds * kTicksPerSecond);
        EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_STORM_NOW), 500 + c.gain);
        EXPECT_GE(menu()->point_now, 500 + c.gain) << "before the first frame";
        // One crystal may land in the frames bootMenu steps at its end.
        EXPECT_LE(menu()->point_now, 500 + c.gain + 1);
        driver_.reset();
    }
}

TEST_F(MainMenu, LeavingSavesTheShownPoints) {
    bootMenu(glass(200, 73000));
    frames(5 * kFps);
    const int before = menu()->point_now;
    ASSERT_GT(before, 200);
    exec("tap @btn_options");
    frames(1);
    const int saved = gmDat::otherdGet(gmDat::OTHERD_STORM_NOW);
    // Crystals go on landing during the tap's frame, so the saved value is only known to lie
    // between the points before the tap and those shown now.
    EXPECT_GE(saved, before);
    EXPECT_LE(saved, menu()->point_now);
    EXPECT_TRUE(gmDat::next_save_flg || store_.flushes > 0);
}

TEST_F(MainMenu, ButtonsAndTheAchievementsMarkFollowWhatThePlayerHasOpened) {
    struct Case {
        const char* what;
        bool first, p7, network;
        Flags flags;
        bool excla;
    };
    // The flags are in MAIN_BTN order. The first and last are on in every row; the third needs
    // both packs, and the fourth needs the first pack and the network, which is why going offline
    // turns off that one alone.
    const Case cases[] = {
        {"new player", false, false, true, {true, false, false, false, false, true}, false},
        {"new player, P7 open", false, true, false, {true, false, false, false, false, true}, true},
        {"first pack", true, false, true, {true, true, false, true, true, true}, true},
        {"P7 open", true, true, true, {true, true, true, true, true, true}, true},
        {"P7 open, offline", true, true, false, {true, true, true, false, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bootMenu([&c] {
            libGame::setNetworkOk(c.network);
            // Both packs are written in every case, closed ones too, because the save carries over
            // from the case before.
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P83), c.first);
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P7), c.p7);
        });
        const Json f = state()["fields"];
        EXPECT_EQ(f["btn_flg_set"], Json(c.flags));
        for (int b = 0; b < ccManagerMain::BTN_NUM; ++b)
            EXPECT_EQ(off(MB(b)), !c.flags[size_t(b)]) << "button " << b;
        EXPECT_EQ(f["ac_excla"], c.excla);
        // Opening the first pack reaches its achievement: the start marks it collectable.
        EXPECT_EQ(achieveDat::myacGet(17),
                  c.first ? achieveDat::AC_CLEAR_F_GET : achieveDat::AC_CLEAR_F_NO);
        driver_.reset();
    }
}

TEST_F(MainMenu, TheResetNoticeShowsOnceInTheGamesLanguageAndGoesOnATap) {
    for (const char* lang : {"ja", "en"}) {
        SCOPED_TRACE(lang);
        options_.lang = lang;
        bootMenu([] {
            // glass returns a function, which is called at once here to put the points in before
            // the rest of the setup.
            glass(3000, 73000)();
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P7), 1);
            gmDat::out_data_flg = true;
        });
        Object* notice = menu()->out_data_obj;
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->activeSelf());
        // The flag is used up when the notice is shown, not when it is closed.
        EXPECT_FALSE(gmDat::out_data_flg);
        const bool jp = std::string(lang) == "ja";
        EXPECT_EQ(notice->findChild("out_data_jp")->activeSelf(), jp);
        EXPECT_EQ(notice->findChild("out_data_en")->activeSelf(), !jp);

        // The tap that closes it banks nothing beneath it.
        exec("tap @btn_storm_grass");
        frames(1);
        EXPECT_FALSE(notice->activeSelf());
        // The glass holds 3000 points, so a tap that got through the notice would have started
        // banking.
        EXPECT_FALSE(menu()->storm_act_now);

        // Going to another screen and back builds a new menu, so notice is no longer valid and the
        // object is asked for again below.
        change(GSTATE::MNG_MENU);
        change(GSTATE::MAINMENU);
        ASSERT_TRUE(menu());
        EXPECT_FALSE(menu()->out_data_obj->activeSelf()) << "once";
        driver_.reset();
    }
}

TEST_F(MainMenu, PausingWhileTheGlassDrainsPaysThePointsOnce) {
    bootMenu(glass(90000, 90000));
    const int money0 = gmDat::moneyGet();
    exec("tap @btn_storm_grass");
    // The tap frame drains nothing, so about 9 * 750 = 6750 points are gone and some 83250 are
    // still in the glass when the pause comes.
    frames(10);
    ASSERT_TRUE(menu()->storm_act_now);
    exec("pause");
    // All 90000 were paid on the tap. Saving what is left in the glass would let the player bank
    // it a second time.
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_STORM_NOW), 0) << "the banked points are not kept";
    exec("resume");
    // These 60 frames and the 10 before are fewer than the 120 a full drain needs, so the checks
    // below also show that the pause and resume cut the drain short.
    frames(kFps);
    EXPECT_EQ(gmDat::moneyGet(), money0 + 90000);
    EXPECT_FALSE(menu()->storm_act_now);
    EXPECT_EQ(menu()->pic_point, gmDat::moneyGet());
}

}  // namespace
}  // namespace velandra::shelltest

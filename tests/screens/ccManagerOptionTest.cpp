// The options screen in the running game with a recording game service: the volumes reaching
// the sound player, the languages, the veil and the dialogs in front of every touch, the
// leaderboard gate, the privacy link, the back key and the bottom anchoring.
#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSink.h"
#include "platform/core/Visuals.h"
#include "platform/services/Browser.h"
#include "screens/options/ccManagerOption.h"
#include "services/rankingSystem.h"
#include "shell/GameDialogs.h"
#include "state/gmDat.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSound.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;
using BTN = ccManagerOption::OPTION_BTN;
using Json = nlohmann::json;

// Drives the booted game through its options screen with taps and the back key, then reads the
// screen's fields, the mixer, the service double and the recorded links to see what each touch
// did. The browser double registers itself for its own lifetime and answers that every link
// opened. Tests call enter first, because the helpers that look at buttons and pages need the
// options screen as the current controller; signIn builds on toPage2 and leaves the second page
// showing. Tests that loop over languages or devices reset the driver before they boot again.
class RecordingBrowser final : public Browser {
public:
    RecordingBrowser() { setBrowser(this); }
    // Unregisters the double, since the pointer set in the constructor would otherwise outlive the
    // object.
    ~RecordingBrowser() override { setBrowser(nullptr); }
    bool openUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

class OptionScreen : public ShellGame {
protected:
    void TearDown() override {
        ShellGame::TearDown();
        // Comes after the base teardown, so the game goes down with its service still set, and
        // before the member service_ is destroyed.
        setGameService(nullptr);
    }
    // Boots with the recording service and opens the options screen.
    void enter() {
        boot();
        setGameService(&service_);
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
        change(GSTATE::OPTION);
        ASSERT_TRUE(screen());
        frames(2);  // the buttons' animators settle
    }
    // Looked up anew at each call, so no pointer is kept across a screen change. The result is
    // null while another screen is the controller, which is what enter checks for.
    ccManagerOption* screen() { return dynamic_cast<ccManagerOption*>(controller()); }
    Object* btn(BTN b) { return screen()->btn_obj_set[size_t(b)]; }
    GameDialogs* dialog() { return libSingle<GameDialogs>::Find(); }
    void toPage2() {
        exec("tap @btn_page_right");
        frames(30);
        // page_now counts from zero, so 1 is the second page.
        ASSERT_EQ(screen()->page_now, 1);
    }
    // Signs in as a player does: the switch on the second page, then the dialog's ok. The 20
    // frames between them let the dialog open before its button is tapped.
    void signIn() {
        toPage2();
        exec("tap @btn_rank_on");
        frames(20);
        exec("tap @dialog_ok");
        frames(3);
        ASSERT_TRUE(rankingSystem::Instance()->checkLogin());
    }

    testing::FakeGameService service_;
    RecordingBrowser browser_;
};

TEST_F(OptionScreen, TheSceneBindsEveryFieldAndEveryButtonPresses) {
    enter();
    ccManagerOption* s = screen();
    ASSERT_EQ(s->btn_obj_set.size(), size_t(ccManagerOption::BTN_NUM));
    for (size_t i = 0; i < s->btn_obj_set.size(); ++i) {
        SCOPED_TRACE(i);
        Object* b = s->btn_obj_set[i];
        // The set is indexed by button number, so the unused number keeps an empty slot instead of
        // shifting any behind it. Code that walks the set has to allow for the null.
        if (i == 11) {
            EXPECT_FALSE(b) << "no action has this number";
            continue;
        }
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->get<Picture>() && b->get<Animator>()) << b->name();
    }
    for (const auto* set : {&s->btn_cresult, &s->obj_privacy_info, &s->lang_opt_cardresult,
                            &s->lang_rank_start, &s->lang_rank_view, &s->obj_page_area}) {
        ASSERT_EQ(set->size(), 2u);
        for (Object* o : *set)
            EXPECT_TRUE(o);
    }
    for (Object* look : s->btn_cresult)
        EXPECT_TRUE(look->get<Animator>()) << "the switch presses like a button";
    for (Object* vol : {s->se_vol_set, s->bgm_vol_set}) {
        ASSERT_TRUE(vol);
        for (const char* place : {"font_now", "font_total"}) {
            Object* p = vol->findChild(place);
            ASSERT_TRUE(p && p->findChild("font1")) << place;
            EXPECT_TRUE(p->findChild("font1")->get<Picture>());
        }
    }
    EXPECT_TRUE(s->page_now_set && s->page_now_set->get<Picture>());
    ASSERT_TRUE(s->white_dark_obj);
    EXPECT_FALSE(s->white_dark_obj->activeSelf());
    // Labels are stored in pairs, Japanese at the even index and English at the odd one, so an odd
    // count would mean a label without its partner.
    EXPECT_EQ(s->lang_obj_set.size() % 2, 0u);
}

TEST_F(OptionScreen, VolumeStepsReachTheSoundPlayerAtOnce) {
    enter();
    auto* sound = dynamic_cast<libSound*>(&soundSink());
    ASSERT_TRUE(sound);
    HeadlessMixer& mix = driver_->mixer();
    auto effects = [&] {
        std::vector<float> v;
        for (int ch : sound->effectChannels())
            v.push_back(mix.volume(ch));
        return v;
    };
    const size_t n = sound->effectChannels().size();
    // With no channels both vectors below would be empty and equal, and the volume checks would
    // pass without testing anything.
    ASSERT_GT(n, 0u);
    EXPECT_EQ(effects(), std::vector<float>(n, 1.0f));

    exec("tap @btn_left_se");
    frames(1);
    EXPECT_EQ(effects(), std::vector<float>(n, 0.8f)) << "in the frame of the press";
    frames(12);
    exec("tap @btn_left_bgm");
    frames(1);
    EXPECT_FLOAT_EQ(mix.volume(sound->musicChannel()), 0.8f);
    // One step was taken above. At 0.2 a step, four more go 0.6, 0.4, 0.2, 0, and the last two of
    // these six taps check that the level stays at 0 instead of going below.
    for (int i = 0; i < 6; ++i) {
        frames(12);
        exec("tap @btn_left_bgm");
    }
    frames(12);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_BGM), 0);
    EXPECT_FLOAT_EQ(mix.volume(sound->musicChannel()), 0.0f);
    EXPECT_FALSE(screen()->btnActNow());
    // The level holds across a screen change and its music.
    exec("tap @btn_back");
    ASSERT_TRUE(driver_->until("MAINMENU", 90));
    frames(60);
    EXPECT_FLOAT_EQ(mix.volume(sound->musicChannel()), 0.0f);
    EXPECT_EQ(effects(), std::vector<float>(n, 0.8f));
}

TEST_F(OptionScreen, TheGameLanguageChoosesLabelsLinksAndServiceButtons) {
    for (const char* lang : {"ja", "en"}) {
        SCOPED_TRACE(lang);
        options_.lang = lang;
        enter();
        const size_t shown = std::string(lang) == "ja" ? 0 : 1;
        ccManagerOption* s = screen();
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(s->obj_privacy_info[i]->activeSelf(), i == shown) << i;
            EXPECT_EQ(s->lang_opt_cardresult[i]->activeSelf(), i == shown) << i;
            EXPECT_EQ(s->lang_rank_start[i]->activeSelf(), i == shown) << i;
            // Before a sign-in the start button is offered and the button that views the boards is
            // hidden, in both languages.
            EXPECT_FALSE(s->lang_rank_view[i]->activeSelf()) << i;
        }
        // The numbered slots must point at the object of the current language, or btn() would
        // return the hidden twin.
        EXPECT_EQ(btn(BTN::rank_on), s->lang_rank_start[shown]);
        EXPECT_EQ(btn(BTN::ranking), s->lang_rank_view[shown]);
        EXPECT_EQ(s->btn_privacy, s->obj_privacy_info[shown]);
        for (size_t i = 0; i < s->lang_obj_set.size(); ++i)
            EXPECT_EQ(s->lang_obj_set[i]->activeSelf(), i % 2 == shown) << i;
        driver_.reset();
    }
}

TEST_F(OptionScreen, TheVeilAndTheDialogTakeEveryTouchAndBackAnswersNo) {
    enter();
    signIn();
    exec("tap @btn_cl_save");
    frames(20);
    ASSERT_EQ(dialog()->shownKind(), GameDialogs::Kind::select);
    EXPECT_TRUE(screen()->net_wait_act);
    // The screen's own buttons under the dialog do nothing, nor does the page arrow.
    exec("tap @btn_back");
    frames(20);
    // This arrow leads back to the first page, so page_now still being 1 shows that the tap was
    // not taken.
    exec("tap @btn_page_left");
    frames(30);
    EXPECT_EQ(state()["screen"], "OPTION");
    EXPECT_EQ(screen()->page_now, 1);
    EXPECT_EQ(dialog()->shownKind(), GameDialogs::Kind::select);

    exec("back");
    frames(2);
    EXPECT_EQ(dialog()->shownKind(), GameDialogs::Kind::none) << "back answers no";
    EXPECT_FALSE(screen()->net_wait_act);
    EXPECT_TRUE(service_.opens.empty()) << "nothing was asked of the service";
    EXPECT_EQ(state()["screen"], "OPTION") << "the back key went to the dialog alone";
}

TEST_F(OptionScreen, TheLeaderboardGateSignsInFirstThenOpensTheBoards) {
    enter();
    signIn();
    ASSERT_TRUE(btn(BTN::ranking)->activeSelf());
    // The session is lost while the screen still offers the boards.
    service_.signInOk = false;
    // With signInOk off this attempt fails and ends the login, but the ranking button stays on
    // screen. The tap below therefore reaches the gate without a session.
    rankingSystem::Instance()->Auth();
    ASSERT_FALSE(rankingSystem::Instance()->checkLogin());
    service_.signInOk = true;
    // Earlier sign-ins are already counted, so the check compares with this number and not with 1.
    const int signIns = service_.signIns;

    exec("tap @btn_ranking");
    frames(20);
    EXPECT_EQ(service_.signIns, signIns + 1) << "the option is on: a sign-in starts";
    EXPECT_EQ(service_.leaderboardScreens, 0);
    EXPECT_TRUE(service_.scores.empty());

    // The first tap only restored the session; this one finds it in place, sends the scores and
    // opens the boards.
    exec("tap @btn_ranking");
    frames(20);
    EXPECT_EQ(service_.leaderboardScreens, 1);
    EXPECT_EQ(service_.scores.size(), 3u) << "the three collection scores go first";
    EXPECT_FALSE(screen()->btnActNow());
}

TEST_F(OptionScreen, PrivacyOpensAtTheTouchWithoutAPress) {
    enter();
    exec("tap @btn_privacy_en");
    frames(1);
    EXPECT_EQ(browser_.urls, std::vector<std::string>{ccManagerOption::privacyUrl()});
    EXPECT_FALSE(screen()->btnActNow());
    EXPECT_EQ(newEffects(), std::vector<std::string>{}) << "no press, no press sound";
}

TEST_F(OptionScreen, TheBackKeyLeavesOnlyWhileNothingRuns) {
    enter();
    exec("tap @btn_page_right");
    frames(3);
    ASSERT_TRUE(screen()->page_move_now || screen()->btnActNow());
    exec("back");
    frames(1);
    // A back key that was taken would press the back button, so its animator still being in "wait"
    // shows that the key was dropped.
    EXPECT_TRUE(libAnim::chkTag(btn(BTN::back), "wait")) << "ignored during the slide";
    frames(40);
    ASSERT_FALSE(screen()->page_move_now);
    exec("back");
    frames(1);
    EXPECT_EQ(newEffects(), std::vector<std::string>{"m_back"});
    ASSERT_TRUE(driver_->until("MAINMENU", 90));
    EXPECT_EQ(field()->bef_state, GSTATE::OPTION);
}

TEST_F(OptionScreen, BackAndPrivacyFollowTheBottomEdge) {
    float designedBack = 0, designedPrivacy = 0;
    for (const BootDevice device : {BootDevice{640, 960, 0, 0}, BootDevice{1125, 2436, 132, 102}}) {
        SCOPED_TRACE(device.screenWidth);
        options_.device = device;
        enter();
        Object* group = btn(BTN::back)->parent();
        // The layout is centred, so half of the extra height lies below it: a gm_height of 1160
        // would move the bottom edge down by 100, and 960 gives 0.
        const float drop = float((libGame::gm_height - 960) / 2);
        // The reference display has to come first in the list, because it records the designed
        // positions that the taller one is compared with.
        if (device.screenWidth == 640) {
            designedBack = group->localPosition().y;
            designedPrivacy = screen()->btn_privacy->localPosition().y;
        }
        EXPECT_EQ(group->localPosition().y, designedBack - drop);
        EXPECT_EQ(screen()->btn_privacy->localPosition().y, designedPrivacy - drop);
        exec("tap @btn_back");
        ASSERT_TRUE(driver_->until("MAINMENU", 90)) << "the moved button is hit where it is drawn";
        driver_.reset();
    }
}

}  // namespace
}  // namespace velandra::shelltest

// The mini-game menu in the running game: the way in from the main menu and back, the records,
// the captions' language, the buttons and the back key, the how-to page, the bottom anchoring.
#include <array>

#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "cards/cardInfo.h"
#include "platform/core/Visuals.h"
#include "platform/services/Browser.h"
#include "platform/services/Settings.h"
#include "screens/minigame/ccMinigMenu.h"
#include "state/gmDat.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;
using BTN = ccMinigMenu::MINIGMENU_BTN;
using Json = nlohmann::json;

// Stands in for the real browser: constructing it installs it through setBrowser, destroying it
// sets the browser back to null. Two alive at once would break this, as the first to go would also
// take out the other.
class RecordingBrowser final : public Browser {
public:
    RecordingBrowser() { setBrowser(this); }
    ~RecordingBrowser() override { setBrowser(nullptr); }
    // Answers true, so the caller takes the page as opened, while the address is only noted, in
    // call order.
    bool openUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

class MinigMenu : public ShellGame {
protected:
    // Boots with the packs open that the main menu's mini-game button waits for.
    void bootWithMinigame() {
        // The pack flags go into the save after boot() and before the wait, since the button waits
        // for them. A failed ASSERT leaves only this helper, not the test that called it.
        boot();
        for (auto p : {cardInfo::GCPACK::P83, cardInfo::GCPACK::P7})
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(p), 1);
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
    }
    void enterMenu() {
        change(GSTATE::MNG_MENU);
        ASSERT_TRUE(menu());
        frames(2);  // the buttons' animators settle in "wait"
    }
    // Looked up anew at each call, as the controller changes with the screen. It is null while
    // another screen is in control, so btn() and layout() may be used only on the mini-game menu.
    ccMinigMenu* menu() { return dynamic_cast<ccMinigMenu*>(controller()); }
    Object* btn(BTN b) { return menu()->btn_obj_set[size_t(b)]; }
    // An object of the screen's layout by name, inactive ones too.
    Object* layout(const char* name) { return menu()->now_canvas->findInTree(name, true); }
    // A missing object or one without a Text gives "?", so a comparison fails with a readable
    // value instead of crashing.
    std::string text(Object* o) { return o && o->get<Text>() ? o->get<Text>()->text : "?"; }
    std::vector<std::string> effects() { return newEffects(); }
    using Clips = std::vector<std::string>;

    // As a member of the derived fixture it is built after ShellGame and destroyed before it, so
    // it is in place for the whole test body.
    RecordingBrowser browser_;
};

TEST_F(MinigMenu, TheMainMenuLeadsInAndBackLeadsOut) {
    bootWithMinigame();
    Json s = state();
    EXPECT_EQ(s["screen"], "MAINMENU");

    exec("tap @btn_minig_menu");
    ASSERT_TRUE(driver_->until("MNG_MENU", 90));
    s = state();
    EXPECT_EQ(s["scene"], "ccMinigMenu");
    EXPECT_EQ(s["before"], "MAINMENU");
    EXPECT_EQ(s["changing"], false);
    ASSERT_TRUE(layout("chapter_minigame") && layout("chapter_main"));
    EXPECT_TRUE(layout("chapter_minigame")->activeSelf());
    EXPECT_FALSE(layout("chapter_main")->activeSelf());

    frames(2);
    // Drops the sounds made so far; the exact comparison after the tap would otherwise count those
    // of the way in.
    effects();
    exec("tap @btn_back");
    frames(1);
    EXPECT_EQ(effects(), Clips{"m_oky"}) << "leaving confirms: the ok sound, not the back sound";
    ASSERT_TRUE(driver_->until("MAINMENU", 90));
    s = state();
    EXPECT_EQ(s["scene"], "ccMainMenu");
    EXPECT_EQ(s["before"], "MNG_MENU");
}

TEST_F(MinigMenu, RecordsAreCommaGroupedAndTheTotalIsCapped) {
    bootWithMinigame();
    struct Case {
        int total, win10;
        const char *totalText, *win10Text;
    };
    // The cap applies to the total alone: 1234567 in both records reads 999,999 and 1,234,567. 999
    // and 1000 lie on either side of the first comma, and 999999 is the largest total shown in
    // full.
    const Case cases[] = {
        {0, 0, "0", "0"},
        {12345, 999, "12,345", "999"},
        {999999, 1000, "999,999", "1,000"},
        {1234567, 1234567, "999,999", "1,234,567"},
        {99999999, 99999999, "999,999", "99,999,999"},
        {-40, -1, "0", "0"},  // a damaged save shows no minus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // The records are written before the menu is entered, so the entry has to pick them up.
        // From the second case on, the menu is entered from itself.
        gmDat::otherdSet(gmDat::OTHERD_MNG_HL_WINCTT, c.total);
        gmDat::otherdSet(gmDat::OTHERD_MNG_HL_WIN10, c.win10);
        enterMenu();
        EXPECT_EQ(text(menu()->text_win_total), c.totalText);
        EXPECT_EQ(text(menu()->text_win_10), c.win10Text);
        EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_MNG_HL_WINCTT), c.total) << "shown, not changed";
    }
}

TEST_F(MinigMenu, TheWebsiteOpensTheHowtoPageInTheGamesLanguage) {
    Settings s;
    // The host ends in a slash and the expected addresses have just one there, so the path must be
    // joined on without its own.
    s.web_host = "https://maker.test/";
    setSettings(s);
    struct Case {
        const char* lang;
        const char* url;
    };
    for (const Case c : {Case{"ja", "https://maker.test/tuto/velandra/#minigame"},
                         Case{"en", "https://maker.test/tuto/velandra/index_en.html#minigame"}}) {
        SCOPED_TRACE(c.lang);
        options_.lang = c.lang;
        // The recorder outlives each pass, so the first language's address would still be listed
        // in the second.
        browser_.urls.clear();
        bootWithMinigame();
        enterMenu();
        const bool jp = std::string(c.lang) == "ja";
        for (const char* name :
             {"howto_jp", "howto_en", "caption_jp", "caption_en", "highlow_jp", "highlow_en"}) {
            ASSERT_TRUE(layout(name)) << name;
            // Only the caption of the running language may be active: with "ja", howto_jp is on
            // and howto_en is off.
            EXPECT_EQ(layout(name)->activeSelf(), std::string(name).ends_with(jp ? "jp" : "en"))
                << name;
        }

        effects();
        exec("tap @btn_website");
        frames(1);
        EXPECT_EQ(effects(), Clips{"m_okn"});
        EXPECT_TRUE(browser_.urls.empty()) << "the page opens when the press animation ends";
        frames(20);
        EXPECT_EQ(browser_.urls, std::vector<std::string>{c.url});
        EXPECT_FALSE(menu()->btnActNow()) << "a tap button gives the screen back";
        // Waits on after the page has opened, to show that one press opens it once.
        frames(20);
        EXPECT_EQ(browser_.urls.size(), 1u);
        EXPECT_EQ(state()["screen"], "MNG_MENU");
        // Ends this game, so that the next pass boots afresh with the other language.
        driver_.reset();
    }
}

TEST_F(MinigMenu, TheBackKeyActsAsBackOnlyWhileNothingRuns) {
    bootWithMinigame();
    enterMenu();
    // While the website press runs, the back key is not heard.
    exec("tap @btn_website");
    frames(1);
    ASSERT_TRUE(menu()->btnActNow());
    exec("back");
    frames(1);
    EXPECT_TRUE(libAnim::chkTag(btn(BTN::back), "wait")) << "the back button was not pressed";
    frames(20);
    ASSERT_FALSE(menu()->btnActNow());
    // Looked at after the website press has ended, so a back key merely held over until then would
    // show as well.
    EXPECT_FALSE(field()->nowCoverAct());

    effects();
    exec("back");
    frames(1);
    EXPECT_EQ(effects(), Clips{"m_oky"});
    EXPECT_EQ(menu()->btn_now, int(BTN::back));
    EXPECT_FALSE(libAnim::chkTag(btn(BTN::back), "wait")) << "the back button animates";
    ASSERT_TRUE(driver_->until("MAINMENU", 90));
    EXPECT_EQ(field()->bef_state, GSTATE::MNG_MENU);
}

TEST_F(MinigMenu, HighLowLeadsIntoTheGame) {
    bootWithMinigame();
    enterMenu();
    effects();
    exec("tap @btn_highlow");
    frames(1);
    EXPECT_EQ(effects(), Clips{"m_oky"});
    EXPECT_EQ(menu()->btn_now, int(BTN::highlow));
    ASSERT_TRUE(driver_->until("MNG_HIGHLOW", 90));
    const Json s = state();
    EXPECT_EQ(s["scene"], "ccMinigHighlow");
    EXPECT_EQ(s["before"], "MNG_MENU");
}

TEST_F(MinigMenu, BackAndWebsiteSitAtTheBottomAndTouchesHitWhereTheyAreDrawn) {
    // The reference screen shows the layout as designed: y of back, website, highlow.
    std::array<float, 3> designed{};
    // The 640 x 960 device must stay first: its pass fills the designed heights that the later
    // passes are measured against.
    for (const BootDevice device : {BootDevice{640, 960, 0, 0}, BootDevice{1125, 2436, 132, 102},
                                    BootDevice{1536, 2048, 0, 0}}) {
        SCOPED_TRACE(device.screenWidth);
        options_.device = device;
        bootWithMinigame();
        enterMenu();
        const float drop = float((libGame::gm_height - 960) / 2);
        if (device.screenWidth == 640) {
            // The index is cast to BTN, so this relies on back, website and highlow being numbered
            // 0, 1 and 2.
            for (int b = 0; b < 3; ++b)
                designed[size_t(b)] = btn(BTN(b))->localPosition().y;
        }
        EXPECT_EQ(btn(BTN::back)->localPosition().y, designed[0] - drop);
        EXPECT_EQ(btn(BTN::website)->localPosition().y, designed[1] - drop);
        EXPECT_EQ(btn(BTN::highlow)->localPosition().y, designed[2]) << "the game button stays";

        // The canvas is drawn centred on the surface at the width of the reference (or its
        // height on a wide screen): a finger on that spot is the touch the screen must take.
        const Vec2 surface = driver_->input().surfaceSize();
        // The smaller ratio wins: 1125 x 2436 gives min(1.76, 2.54), so the width decides, and
        // 1536 x 2048 gives min(2.4, 2.13), so the height does.
        const float unit = std::min(surface.x / 640, surface.y / 960);
        auto touch = [&](Object* o, Vec2 offset) {
            // World positions count from the canvas centre with y up, and so do the pixels here:
            // on a 640 x 960 surface, (0, -400) becomes (320, 80), near the bottom.
            const Vec3 c = o->worldPosition();
            const Vec2 px{surface.x / 2 + (c.x + offset.x) * unit,
                          surface.y / 2 + (c.y + offset.y) * unit};
            driver_->input().down(px);
            driver_->input().up(px);
            frames(3);
        };
        // Just above the game button misses it; the back button's lower edge still hits.
        touch(btn(BTN::highlow), {0, btn(BTN::highlow)->size().y / 2 + 2});
        EXPECT_FALSE(menu()->btnActNow());
        // Half the height less 2 units below the centre is just inside the button; the touch
        // before was 2 units outside the other one.
        touch(btn(BTN::back), {0, -btn(BTN::back)->size().y / 2 + 2});
        EXPECT_EQ(menu()->btn_now, int(BTN::back));
        ASSERT_TRUE(driver_->until("MAINMENU", 90));
        driver_.reset();
    }
}

TEST_F(MinigMenu, TheSceneBindsEveryField) {
    bootWithMinigame();
    enterMenu();
    ccMinigMenu* m = menu();
    ASSERT_EQ(m->btn_obj_set.size(), size_t(ccMinigMenu::BTN_NUM));
    for (Object* b : m->btn_obj_set) {
        // Must be fatal, since the lines below dereference the button.
        ASSERT_TRUE(b);
        EXPECT_TRUE(libAnim::chkTag(b, "wait")) << b->name();
        EXPECT_TRUE(b->get<Picture>() && !b->get<Picture>()->sprite.empty()) << b->name();
    }
    EXPECT_TRUE(m->text_win_total && m->text_win_total->get<Text>());
    EXPECT_TRUE(m->text_win_10 && m->text_win_10->get<Text>());
    ASSERT_EQ(m->lang_obj_set.size() % 2, 0u) << "captions come in pairs";
    for (Object* o : m->lang_obj_set)
        EXPECT_TRUE(o);
}

}  // namespace
}  // namespace velandra::shelltest

// Pressing buttons in the running game: both screens find their presses through the one helper
// of ccAllManager, on every device shape, where the buttons are drawn; a press ends when its
// button is missing.
#include <algorithm>

#include "../shell/ShellTestKit.h"
#include "cards/cardInfo.h"
#include "platform/core/Visuals.h"
#include "screens/main/ccManagerMain.h"
#include "screens/minigame/ccMinigMenu.h"
#include "state/gmDat.h"
#include "toolkit/libAnim.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;

class ButtonPress : public ShellGame {
protected:
    // Boots with the packs open that every main menu button waits for.
    void bootWithEveryButton() {
        boot();
        for (auto p : {cardInfo::GCPACK::P83, cardInfo::GCPACK::P7})
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(p), 1);
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
        frames(2);  // the buttons' animators settle in "wait"
    }
    // Boots a new player (only buying and the options are open) to the main menu.
    void bootNewPlayer() {
        boot();
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
        frames(2);
    }
    ccManagerMain* mainMenu() { return dynamic_cast<ccManagerMain*>(controller()); }
    ccAllManager* screen() { return dynamic_cast<ccAllManager*>(controller()); }
    // The button set of the running screen.
    std::vector<Object*>* buttons() {
        if (auto* m = dynamic_cast<ccManagerMain*>(controller())) return &m->btn_obj_set;
        if (auto* m = dynamic_cast<ccMinigMenu*>(controller())) return &m->btn_obj_set;
        return nullptr;
    }
    // A finger put down and lifted at offset (layout units, y up) from where o is drawn: the
    // canvas is drawn centred on the surface at the width of the reference, or at its height
    // on a wide screen.
    void touch(const Object& o, Vec2 offset = {}) {
        const Vec2 surface = driver_->input().surfaceSize();
        const float unit = std::min(surface.x / 640, surface.y / 960);
        const Vec3 c = o.worldPosition();
        const Vec2 px{surface.x / 2 + (c.x + offset.x) * unit,
                      surface.y / 2 + (c.y + offset.y) * unit};
        driver_->input().down(px);
        driver_->input().up(px);
        frames(3);  // the press frame, the lift, and one frame more
    }
    // Back on screen home with no press running, whatever the last press led to.
    void settle(GSTATE home) {
        for (int i = 0; i < 240; ++i) {
            frames(1);
            if (field()->nowCoverAct()) continue;
            if (field()->now_state != home) change(home);
            if (screen() && !screen()->btnActNow()) break;
        }
        ASSERT_EQ(field()->now_state, home);
        ASSERT_FALSE(screen()->btnActNow());
        frames(2);
    }
};

TEST_F(ButtonPress, EveryButtonOfBothScreensPressesWhereItIsDrawnAndNotBeside) {
    const BootDevice devices[] = {{640, 960, 0, 0}, {1125, 2436, 132, 102}, {1536, 2048, 0, 0}};
    for (const BootDevice& device : devices) {
        SCOPED_TRACE(device.screenWidth);
        options_.device = device;
        bootWithEveryButton();
        for (GSTATE home : {GSTATE::MAINMENU, GSTATE::MNG_MENU}) {
            SCOPED_TRACE(canvasField::stateName(home));
            if (field()->now_state != home) change(home);
            frames(2);
            ASSERT_TRUE(buttons());
            const size_t count = buttons()->size();
            ASSERT_GT(count, 0u);
            for (size_t i = 0; i < count; ++i) {
                Object* btn = (*buttons())[i];
                ASSERT_TRUE(btn);
                SCOPED_TRACE(btn->name());
                // Just past the top edge misses; just inside the bottom edge hits.
                touch(*btn, {0, btn->size().y / 2 + 2});
                EXPECT_FALSE(screen()->btnActNow());
                touch(*btn, {0, -btn->size().y / 2 + 2});
                EXPECT_EQ(screen()->btn_now, int(i));
                ASSERT_NO_FATAL_FAILURE(settle(home));
            }
        }
        driver_.reset();
    }
}

TEST_F(ButtonPress, OnlyAUsableWaitingButtonPressesAndOnlyOneAtATime) {
    ASSERT_NO_FATAL_FAILURE(bootNewPlayer());
    ccManagerMain* menu = mainMenu();
    ASSERT_TRUE(menu);
    using MB = ccManagerMain::MAIN_BTN;
    Object* cardlist = menu->btn_obj_set[size_t(MB::cardlist)];
    Object* cardbuy = menu->btn_obj_set[size_t(MB::cardbuy)];
    Object* options = menu->btn_obj_set[size_t(MB::options)];

    touch(*cardlist);
    EXPECT_FALSE(menu->btnActNow()) << "a button that is off";

    // A button whose animation does not wait (here: just pressed and still animating) is not
    // heard, and neither is any other while a press runs.
    libAnim::setTrigger(cardbuy, "hit");
    frames(1);
    ASSERT_FALSE(libAnim::chkTag(cardbuy, "wait"));
    touch(*cardbuy);
    EXPECT_FALSE(menu->btnActNow()) << "a button that is not waiting";
    ASSERT_NO_FATAL_FAILURE(settle(GSTATE::MAINMENU));

    menu = mainMenu();
    options = menu->btn_obj_set[size_t(MB::options)];
    touch(*options);
    ASSERT_EQ(menu->btn_now, int(MB::options));
    touch(*menu->btn_obj_set[size_t(MB::cardbuy)]);
    EXPECT_EQ(menu->btn_now, int(MB::options)) << "one press at a time";
}

TEST_F(ButtonPress, ButtonsAreHitWhereTheirListHasMovedThem) {
    // A scroll list moves its content: the buttons are hit where they are drawn now.
    ASSERT_NO_FATAL_FAILURE(bootNewPlayer());
    ccManagerMain* menu = mainMenu();
    ASSERT_TRUE(menu);
    Object* cardbuy = menu->btn_obj_set[size_t(ccManagerMain::MAIN_BTN::cardbuy)];
    Object* set = cardbuy->parent();
    ASSERT_TRUE(set);
    const Vec3 was = cardbuy->worldPosition();
    set->setLocalPosition(set->localPosition() + Vec3{0, 300, 0});
    const Vec2 back{0, was.y - cardbuy->worldPosition().y};
    touch(*cardbuy, back);
    EXPECT_FALSE(menu->btnActNow()) << "where the button was";
    touch(*cardbuy);
    EXPECT_EQ(menu->btn_now, int(ccManagerMain::MAIN_BTN::cardbuy));
}

TEST_F(ButtonPress, APressOnAMissingButtonEndsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(bootNewPlayer());
    ccManagerMain* menu = mainMenu();
    ASSERT_TRUE(menu);
    using MB = ccManagerMain::MAIN_BTN;
    Object* options = menu->btn_obj_set[size_t(MB::options)];

    // A scene that lost a button (a slot bound to nothing): pressing it must not block the
    // screen for ever.
    menu->btn_obj_set[size_t(MB::cardbuy)] = nullptr;
    menu->act_btnSele(int(MB::cardbuy));
    EXPECT_FALSE(menu->btnActNow());
    int done = 0;
    menu->btnPush(3);
    menu->btnAct(nullptr, ccAllManager::BTN_TYPE::tap, [&] { ++done; });
    EXPECT_FALSE(menu->btnActNow());
    frames(30);
    EXPECT_EQ(done, 0) << "nothing was pressed, so nothing completes";
    EXPECT_EQ(field()->now_state, GSTATE::MAINMENU);
    EXPECT_FALSE(field()->nowCoverAct());

    // The screen still takes input: the other buttons press as before.
    touch(*options);
    EXPECT_EQ(menu->btn_now, int(MB::options));
}

}  // namespace
}  // namespace velandra::shelltest

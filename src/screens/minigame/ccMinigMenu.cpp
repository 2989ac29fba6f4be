// ccMinigMenu: the records, the language of the captions, and where each button leads.
#include "screens/minigame/ccMinigMenu.h"

#include <algorithm>

#include "platform/core/FieldBinder.h"
#include "platform/core/Visuals.h"
#include "platform/services/Browser.h"
#include "platform/services/Settings.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;

namespace {

// A missing object, or one without a Text, is skipped, so a scene may leave a field unbound.
void showText(Object* obj, const std::string& s) {
    if (Text* t = obj ? obj->get<Text>() : nullptr) t->text = s;
}

}  // namespace

// Negative records show as 0 and large ones stop at the cap: 1234567 is formatted as 999999.
std::string ccMinigMenu::winTotalText(int wins) {
    return libGame::CommaNum(std::clamp(wins, 0, WIN_TOTAL_SHOWN_MAX));
}

std::string ccMinigMenu::win10Text(int games) {
    return libGame::CommaNum(std::max(games, 0));
}

std::string ccMinigMenu::howtoUrl(bool jp) {
    return settings().webPage(jp ? HOWTO_PAGE_JP : HOWTO_PAGE_EN);
}

// The strings are the keys the scene data binds by, so renaming one here means changing the scene
// as well.
void ccMinigMenu::declareFields(FieldBinder& binder) {
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("text_win_total", text_win_total);
    binder.field("text_win_10", text_win_10);
    binder.field("lang_obj_set", lang_obj_set);
}

Object* ccMinigMenu::button(MINIGMENU_BTN b) const {
    const auto i = size_t(b);
    // none is -1 and becomes the largest size_t, so this single comparison rejects it along with
    // indexes past the end of the vector.
    return i < btn_obj_set.size() ? btn_obj_set[i] : nullptr;
}

void ccMinigMenu::startCC() {
    showText(text_win_total, winTotalText(gmDat::otherdGet(gmDat::OTHERD_MNG_HL_WINCTT)));
    showText(text_win_10, win10Text(gmDat::otherdGet(gmDat::OTHERD_MNG_HL_WIN10)));

    // Even entries are Japanese and odd ones English, so the parity of the index decides which
    // caption of each pair is active.
    const size_t shown = gmDat::langJp() ? 0 : 1;
    for (size_t i = 0; i < lang_obj_set.size(); ++i)
        if (Object* o = lang_obj_set[i]) o->setActive(i % 2 == shown);

    picData::setObjPos_down(button(MINIGMENU_BTN::back));
    picData::setObjPos_down(button(MINIGMENU_BTN::website));
}

void ccMinigMenu::updateCC() {
    // A negative result means that no button was touched.
    if (const int bno = btnTouched(btn_obj_set); bno >= 0) act_btnSele(bno);
}

void ccMinigMenu::backAct() {
    // Ignored while another button's action is running or the back button is not in its waiting
    // state; otherwise it takes the same path as a touch on that button.
    if (btnActNow() || !libAnim::chkTag(button(MINIGMENU_BTN::back), ListAnimTag::BTN_WAIT)) return;
    act_btnSele(int(MINIGMENU_BTN::back));
}

void ccMinigMenu::act_btnSele(int bno) {
    // The range is checked before the cast, and a button missing from the scene ends the call
    // before any push or action begins.
    Object* btn = bno >= 0 && bno < BTN_NUM ? button(MINIGMENU_BTN(bno)) : nullptr;
    if (!btn) return;
    btnPush(bno);
    switch (MINIGMENU_BTN(bno)) {
        case MINIGMENU_BTN::back:
            // Leaving confirms rather than cancels: the ok sound, not the back sound.
            btnAct(btn, BTN_TYPE::ok, [] { requestState(GSTATE::MAINMENU); });
            break;
        case MINIGMENU_BTN::website:
            // The language is read when the action runs, and no state is requested, so the menu
            // stays the current screen.
            btnAct(btn, BTN_TYPE::tap, [] { browser().openUrl(howtoUrl(gmDat::langJp())); });
            break;
        case MINIGMENU_BTN::highlow:
            btnAct(btn, BTN_TYPE::ok, [] { requestState(GSTATE::MNG_HIGHLOW); });
            break;
        // The range check above keeps these two out; they are listed so that the switch names
        // every enumerator.
        case MINIGMENU_BTN::none:
        case MINIGMENU_BTN::max:
            break;
    }
}

}  // namespace velandra

// ccAllManager: screen start with the header, the money counter and the button protocol.
#include "shell/ccAllManager.h"

#include "platform/core/ComponentRef.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "shell/Obj_endact.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListObjCommon.h"
#include "toolkit/ListResFile.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

namespace {

using GSTATE = canvasField::GSTATE;

using Obj = ListObjCommon;

// The order is fixed, because titleOf picks entries by index: moving one here would give other
// screens the wrong title. Index 3, for example, serves all three card list states.
constexpr std::array<const char*, 8> kTitles = {
    Obj::OBJ_CHAPTER_MAIN,     Obj::OBJ_CHAPTER_CARDGET,     Obj::OBJ_CHAPTER_RESULT,
    Obj::OBJ_CHAPTER_CARDLIST, Obj::OBJ_CHAPTER_ACHIEVEMENT, Obj::OBJ_CHAPTER_IMAGELITE,
    Obj::OBJ_CHAPTER_OPTIONS,  Obj::OBJ_CHAPTER_MINIGAME,
};
// The money counter's places, units first.
constexpr std::array<const char*, ccAllManager::MONEY_DIGITS> kDigits = {
    Obj::OBJ_FONT_1, Obj::OBJ_FONT_2, Obj::OBJ_FONT_3, Obj::OBJ_FONT_4,
    Obj::OBJ_FONT_5, Obj::OBJ_FONT_6, Obj::OBJ_FONT_7, Obj::OBJ_FONT_8,
};

// Maps a press to its sound for btnAct. The return after the switch is reached only by a value
// outside the four kinds, which then yields GMSE::MAX.
GMSE soundOf(ccAllManager::BTN_TYPE type) {
    switch (type) {
        case ccAllManager::BTN_TYPE::ok:
            return GMSE::m_oky;
        case ccAllManager::BTN_TYPE::back:
            return GMSE::m_back;
        case ccAllManager::BTN_TYPE::tap:
            return GMSE::m_okn;
        case ccAllManager::BTN_TYPE::psele:
            return GMSE::m_selectpack;
    }
    return GMSE::MAX;
}

}  // namespace

const std::array<const char*, 8>& ccAllManager::titleObjects() {
    return kTitles;
}

const char* ccAllManager::titleOf(GSTATE st) {
    // Several states share one title, as the picture, result and new-pack screens do. Without a
    // default, a compiler that checks enum switches can report a newly added state that has no
    // case.
    switch (st) {
        case GSTATE::MAINMENU:
            return kTitles[0];
        case GSTATE::GET_PACKSELE:
            return kTitles[1];
        case GSTATE::GET_CARDPIC:
        case GSTATE::GET_RESULT:
        case GSTATE::GET_NEWPACK:
            return kTitles[2];
        case GSTATE::LIST_PACKSELE:
        case GSTATE::LIST_PACKCARD:
        case GSTATE::LIST_CARDONLY:
            return kTitles[3];
        case GSTATE::ACHIEVE:
            return kTitles[4];
        case GSTATE::IMAGELITE:
            return kTitles[5];
        case GSTATE::OPTION:
            return kTitles[6];
        case GSTATE::MNG_MENU:
        case GSTATE::MNG_HIGHLOW:
            return kTitles[7];
        // These states have no title of their own. On nullptr setupHeader hides the main title and
        // turns no other one on.
        case GSTATE::GET_MOVPACK:
        case GSTATE::GET_EXCHANGE:
            return nullptr;
    }
    return nullptr;
}

// Defined here because the header only forward-declares libSprite, and a unique_ptr member needs
// the complete type wherever it may have to destroy its object. The destructor below is here for
// the same reason.
ccAllManager::ccAllManager() = default;
// The unique_ptr member rules out an implicit copy, so only the gmManager part is copied. The
// other members take their initial values: spr is null, btn_now and pic_point are -1.
ccAllManager::ccAllManager(const ccAllManager& o) : gmManager(o) {}
ccAllManager::~ccAllManager() = default;

GSTATE ccAllManager::screenState() {
    // Find instead of Instance, since a missing state machine is an accepted case here and should
    // not log an error.
    const canvasField* field = libSingle<canvasField>::Find();
    return field ? field->now_state : GSTATE::MAINMENU;
}

// --- start and frame ----------------------------------------------------------------------------

void ccAllManager::startEx() {
    // The order matters: init sets the now_canvas that parentT hands to the sprite manager, and
    // setupHeader needs spr because picUpd_money draws nothing without it. startCC comes last, so
    // a screen's own start finds both in place.
    init(Obj::OBJ_CANVAS);
    spr = std::make_unique<libSprite>(ListResFile::ATLAS_GAMEPARTS, SPRITE_NUM, parentT(), false);
    Object* header =
        now_canvas ? now_canvas->findInTree(Obj::OBJ_SCENE_COMMON_CHAPTER_MONEY, true) : nullptr;
    if (!header && screenState() == GSTATE::IMAGELITE) {
        if (Object* front = world()->find(OBJ_CANVAS_FRONT))
            header = front->findInTree(Obj::OBJ_SCENE_COMMON_CHAPTER_MONEY, true);
    }
    if (header) setupHeader(header);
    startCC();
}

void ccAllManager::setupHeader(Object* header) {
    picData::setObjPos_StatusU(header);

    if (Object* names = header->findChild(Obj::OBJ_CHAPTER_NAMES)) {
        // The main title is hidden before the right one is shown. On the main menu both are the
        // same object, which is therefore switched off and on again and ends up visible.
        if (Object* main = names->findChild(Obj::OBJ_CHAPTER_MAIN)) main->setActive(false);
        if (const char* title = titleOf(screenState()))
            if (Object* t = names->findChild(title)) t->setActive(true);
    }

    obj_common_money = header->findChild(Obj::OBJ_MONEY);
    if (obj_common_money) {
        for (size_t i = 0; i < kDigits.size(); ++i)
            moneyDigits_[i] = obj_common_money->findChild(kDigits[i]);
    }
    // Starting from the current amount makes the counter open on the right value instead of
    // rolling up from -1.
    pic_point = gmDat::pmoneyPtNow();
    picUpd_money(pic_point);
}

void ccAllManager::updateEx() {
    // A running press stops the counter as well as the screen's own updateCC. After ok or back
    // this lasts until btnEnd or btnPush changes btn_now, as btnAct releases only tap and psele.
    if (btn_now >= 0) return;
    gmDat::pmoneyChk();
    // Redraws only while the shown value differs from the real amount. Each update replaces
    // pic_point with the next value from ChgScore until the two match.
    if (gmDat::pmoneyPtNow() != pic_point) {
        pic_point = libGame::ChgScore(gmDat::pmoneyPtNow(), pic_point);
        picUpd_money(pic_point);
    }
    updateCC();
}

void ccAllManager::picUpd_money(int mn) {
    if (!obj_common_money || !spr) return;
    // A negative amount is drawn as zero. The places are filled from the units up, so 1234 sets 4,
    // 3, 2, 1 and then four zeros; digits beyond the eighth are dropped, so 123456789 shows as
    // 23456789. The digit images must follow each other from 0 to 9 for the index sum to work.
    int rest = mn < 0 ? 0 : mn;
    for (Object* digit : moneyDigits_) {
        spr->chgImg(digit, ListSA::GAMEPARTS_FONT_1_40PX_0 + rest % 10);
        rest /= 10;
    }
}

// --- buttons ------------------------------------------------------------------------------------

void ccAllManager::btnAct(Object* obj, BTN_TYPE type, std::function<void()> end_act) {
    // No animation would ever reach "exit" to end the press, so the screen would stay blocked.
    if (!obj) {
        btnEnd();
        return;
    }
    // Only the end of the press is handled here. btnAct never sets btn_now, so blocking the screen
    // during the animation depends on btnPush.
    gmDat::sePush(soundOf(type));
    libAnim::setTrigger(obj, ListAnimParam::BTN_HIT);
    const bool unblock = type == BTN_TYPE::tap || type == BTN_TYPE::psele;
    // The press may outlive this screen (a button kept across scenes): the completion then
    // finds the controller gone and does nothing.
    auto done = [this, self = ComponentRef<ccAllManager>(this), unblock, act = std::move(end_act)] {
        if (!self.get()) return;
        // Released before act runs, so that act can begin another press with btnPush. In the
        // reverse order this line would wipe out that new press.
        if (unblock) btn_now = -1;
        if (act) act();
    };
    obj->add<Obj_endact>()->pushAct(std::move(done), false, ListAnimTag::BTN_EXIT);
}

void ccAllManager::requestState(GSTATE st, std::function<void()> dark_cb) {
    // Instance logs when there is no state machine; dark_cb is then dropped without being called.
    if (canvasField* field = libSingle<canvasField>::Instance())
        field->chgState(st, std::move(dark_cb));
}

int ccAllManager::btnTouched(std::span<Object* const> set, std::span<const bool> usable) const {
    if (!spr || btnActNow() || !libTouch::touchDown(0)) return -1;
    for (size_t i = 0; i < set.size(); ++i) {
        Object* btn = set[i];
        // An empty usable span means no restriction. A shorter one excludes the rest: with five
        // buttons and three flags, buttons 3 and 4 can't be hit.
        if (!btn || (!usable.empty() && (i >= usable.size() || !usable[i]))) continue;
        // A button whose animation has not reached its waiting state, or has already left it for a
        // press, does not react.
        if (!libAnim::chkTag(btn, ListAnimTag::BTN_WAIT)) continue;
        libSprite::setCollider(btn);
        if (spr->chkTouchObject(btn, 0)) return int(i);
    }
    return -1;
}

}  // namespace velandra

// ccAllManager: screen start with the header, the money counter and the button protocol.
#include "shell/ccAllManager.h"

#include <string>

#include "platform/core/ComponentRef.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "shell/Obj_endact.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListResFile.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/picData.h"

namespace velandra {

namespace {

using GSTATE = canvasField::GSTATE;

constexpr std::array<const char*, 8> kTitles = {
    "chapter_main",        "chapter_cardget",   "chapter_result",  "chapter_cardlist",
    "chapter_achievement", "chapter_imagelite", "chapter_options", "chapter_minigame",
};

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
        case GSTATE::GET_MOVPACK:
        case GSTATE::GET_EXCHANGE:
            return nullptr;
    }
    return nullptr;
}

ccAllManager::ccAllManager() = default;
ccAllManager::ccAllManager(const ccAllManager& o) : gmManager(o) {}
ccAllManager::~ccAllManager() = default;

GSTATE ccAllManager::screenState() {
    const canvasField* field = libSingle<canvasField>::Find();
    return field ? field->now_state : GSTATE::MAINMENU;
}

// --- start and frame ----------------------------------------------------------------------------

void ccAllManager::startEx() {
    init(OBJ_CANVAS);
    spr = std::make_unique<libSprite>(ListResFile::ATLAS_GAMEPARTS, SPRITE_NUM, parentT(), false);
    Object* header = now_canvas ? now_canvas->findInTree(OBJ_HEADER, true) : nullptr;
    if (!header && screenState() == GSTATE::IMAGELITE) {
        if (Object* front = world()->find(OBJ_CANVAS_FRONT))
            header = front->findInTree(OBJ_HEADER, true);
    }
    if (header) setupHeader(header);
    startCC();
}

void ccAllManager::setupHeader(Object* header) {
    picData::setObjPos_StatusU(header);

    if (Object* names = header->findChild(OBJ_CHAPTER_NAMES)) {
        if (Object* main = names->findChild(OBJ_CHAPTER_MAIN)) main->setActive(false);
        if (const char* title = titleOf(screenState()))
            if (Object* t = names->findChild(title)) t->setActive(true);
    }

    obj_common_money = header->findChild(OBJ_MONEY);
    if (obj_common_money) {
        for (int i = 0; i < MONEY_DIGITS; ++i)
            moneyDigits_[size_t(i)] = obj_common_money->findChild("font_" + std::to_string(i + 1));
    }
    pic_point = gmDat::pmoneyPtNow();
    picUpd_money(pic_point);
}

void ccAllManager::updateEx() {
    if (btn_now >= 0) return;
    gmDat::pmoneyChk();
    if (gmDat::pmoneyPtNow() != pic_point) {
        pic_point = libGame::ChgScore(gmDat::pmoneyPtNow(), pic_point);
        picUpd_money(pic_point);
    }
    updateCC();
}

void ccAllManager::picUpd_money(int mn) {
    if (!obj_common_money || !spr) return;
    int rest = mn < 0 ? 0 : mn;
    for (Object* digit : moneyDigits_) {
        spr->chgImg(digit, ListSA::GAMEPARTS_FONT_1_40PX_0 + rest % 10);
        rest /= 10;
    }
}

// --- buttons ------------------------------------------------------------------------------------

void ccAllManager::btnAct(Object* obj, BTN_TYPE type, std::function<void()> end_act) {
    gmDat::sePush(soundOf(type));
    if (!obj) return;
    libAnim::setTrigger(obj, ANIM_HIT);
    const bool unblock = type == BTN_TYPE::tap || type == BTN_TYPE::psele;
    // The press may outlive this screen (a button kept across scenes): the completion then
    // finds the controller gone and does nothing.
    auto done = [this, self = ComponentRef<ccAllManager>(this), unblock, act = std::move(end_act)] {
        if (!self.get()) return;
        if (unblock) btn_now = -1;
        if (act) act();
    };
    obj->add<Obj_endact>()->pushAct(std::move(done), false, TAG_EXIT);
}

}  // namespace velandra

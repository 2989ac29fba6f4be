// ccManagerOption: the screen's start, its displays, the page slide and every action.
#include "screens/options/ccManagerOption.h"

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRef.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Visuals.h"
#include "platform/services/Browser.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Settings.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/ObjectTweens.h"
#include "services/a_cloudSave.h"
#include "services/rankingSystem.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;
using BTN = ccManagerOption::OPTION_BTN;

namespace {

// Child names in a volume display: font_now holds the current level and font_total the top of the
// scale, each with its digit image in a child called font1.
constexpr const char* OBJ_FONT_NOW = "font_now";
constexpr const char* OBJ_FONT_TOTAL = "font_total";
constexpr const char* OBJ_FONT1 = "font1";

// An index past the end gives null instead of reading out of range. The helpers below accept null,
// so an entry the scene leaves unbound is skipped without a check at each call.
Object* at(const std::vector<Object*>& v, size_t i) {
    return i < v.size() ? v[i] : nullptr;
}

void setActive(Object* o, bool on) {
    if (o) o->setActive(on);
}

void setOff(Object* btn, bool off) {
    if (btn) libAnim::setBool(btn, ListAnimParam::BTN_OFF, off);
}

// The digit image of a volume display's place ("font_now" or "font_total").
Object* digit(Object* set, const char* place) {
    Object* p = set ? set->findChild(place) : nullptr;
    return p ? p->findChild(OBJ_FONT1) : nullptr;
}

// Without a ranking system the player counts as signed out, which leaves the sign-in button
// showing and the cloud buttons off.
bool signedIn() {
    const rankingSystem* rs = rankingSystem::Instance();
    return rs && rs->checkLogin();
}

// The pointer is the Picture's own string, so it holds only until that sprite changes. The dump
// copies it into the json at once.
const char* spriteOf(const Object* o) {
    const Picture* p = o ? o->get<Picture>() : nullptr;
    return p ? p->sprite.c_str() : "";
}

}  // namespace

// The marks build up and are never taken back: web then goods goes 0, 1, 3, and goods then web
// goes 0, 2, 3. A repeated visit falls through to the last line, so 1 stays 1 after a second web
// visit.
int ccManagerOption::zanduAfter(int mark, OPTION_BTN visited) {
    if (visited == BTN::web) {
        if (mark == ZANDU_NONE) return ZANDU_WEB;
        if (mark == ZANDU_GOODS) return ZANDU_BOTH;
    } else if (visited == BTN::goods) {
        if (mark == ZANDU_NONE) return ZANDU_GOODS;
        if (mark == ZANDU_WEB) return ZANDU_BOTH;
    }
    return mark;
}

std::string ccManagerOption::howtoUrl(bool jp) {
    return settings().webPage(jp ? HOWTO_PAGE_JP : HOWTO_PAGE_EN);
}

std::string ccManagerOption::privacyUrl() {
    return settings().webPage(PRIVACY_PAGE);
}

void ccManagerOption::declareFields(FieldBinder& binder) {
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("btn_cresult", btn_cresult);
    binder.field("obj_privacy_info", obj_privacy_info);
    binder.field("bgm_vol_set", bgm_vol_set);
    binder.field("se_vol_set", se_vol_set);
    binder.field("lang_opt_cardresult", lang_opt_cardresult);
    binder.field("lang_rank_start", lang_rank_start);
    binder.field("lang_rank_view", lang_rank_view);
    binder.field("page_now_set", page_now_set);
    binder.field("obj_page_area", obj_page_area);
    binder.field("white_dark_obj", white_dark_obj);
    binder.field("lang_obj_set", lang_obj_set);
}

// A negative number must be stopped here, before the cast to size_t. A gap in the list, such as
// entry 11, comes back as null, so callers have to test the result.
Object* ccManagerOption::button(OPTION_BTN b) const {
    return int(b) >= 0 ? at(btn_obj_set, size_t(b)) : nullptr;
}

// --- start and displays -------------------------------------------------------------------------

void ccManagerOption::startCC() {
    if (Object* back = button(BTN::back)) picData::setObjPos_down(back->parent());

    page_now = 0;
    setActive(at(obj_page_area, 0), true);
    setActive(at(obj_page_area, 1), false);
    // Page images count from 1 while page_now counts from 0, so page 0 takes the image ending in
    // _1. pageMove adds page_now to the same base.
    if (spr) spr->chgImg(page_now_set, ListSA::GAMEPARTS_FONT_1_40PX_1);

    // The index fits the caption pairs, 0 for Japanese and 1 for English, so i % 2 == lang below
    // picks the right half of each pair in lang_obj_set.
    const size_t lang = gmDat::langJp() ? 0 : 1;
    for (size_t i = 0; i < 2; ++i) {
        setActive(at(obj_privacy_info, i), i == lang);
        setActive(at(lang_opt_cardresult, i), i == lang);
        setActive(at(lang_rank_start, i), i == lang);
        // Both leaderboard buttons start hidden. picUpd_rank later shows the one placed in
        // btn_obj_set if the player is signed in, and the other language's button stays hidden.
        setActive(at(lang_rank_view, i), false);
    }
    for (size_t i = 0; i < lang_obj_set.size(); ++i)
        setActive(lang_obj_set[i], i % 2 == lang);
    // The scene may bind fewer entries than there are action numbers. The list has to reach 15
    // entries before the two writes below, which index it without a check.
    if (btn_obj_set.size() < size_t(BTN_NUM)) btn_obj_set.resize(size_t(BTN_NUM), nullptr);
    btn_obj_set[size_t(BTN::rank_on)] = at(lang_rank_start, lang);
    btn_obj_set[size_t(BTN::ranking)] = at(lang_rank_view, lang);

    btn_privacy = at(obj_privacy_info, lang);
    picData::setObjPos_down(btn_privacy);
    libSprite::setCollider(btn_privacy);
    for (Object* look : btn_cresult)
        libSprite::setCollider(look);

    // The displays come last because picUpd_rank reaches the sign-in and leaderboard buttons
    // through btn_obj_set, whose entries 7 and 8 were filled just above.
    picUpd_volume();
    picUpd_cresult();
    picUpd_rank();
}

void ccManagerOption::picUpd_volume() {
    const int se = gmDat::otherdGet(gmDat::OTHERD_SE);
    const int bgm = gmDat::otherdGet(gmDat::OTHERD_BGM);
    if (spr) {
        // A damaged slot shows within the scale; the rules clamp it at the next change.
        auto show = [this](Object* set, int level) {
            const int shown = level < 0 ? 0 : level > gmDat::VOLUME_MAX ? gmDat::VOLUME_MAX : level;
            // One image shows the whole number, so this relies on the digit images being numbered
            // consecutively from 0 up to VOLUME_MAX.
            spr->chgImg(digit(set, OBJ_FONT_NOW), ListSA::GAMEPARTS_FONT_1_40PX_0 + shown);
            spr->chgImg(digit(set, OBJ_FONT_TOTAL),
                        ListSA::GAMEPARTS_FONT_1_40PX_0 + gmDat::VOLUME_MAX);
        };
        show(se_vol_set, se);
        show(bgm_vol_set, bgm);
    }
    // The arrows test the stored level, not the clamped one. A slot holding -2 shows 0 with the
    // left arrow off, and the right arrow still works to bring it back into the scale.
    setOff(button(BTN::left_se), se <= 0);
    setOff(button(BTN::right_se), se >= gmDat::VOLUME_MAX);
    setOff(button(BTN::left_bgm), bgm <= 0);
    setOff(button(BTN::right_bgm), bgm >= gmDat::VOLUME_MAX);
}

void ccManagerOption::picUpd_cresult() {
    // btn_crs_flg is also the index that updateCC and act_btnSele use to find the visible look of
    // the switch, so this has to run again after each change of the option.
    btn_crs_flg = gmDat::optGet_ResultSkip() ? int(BTN_CR_NAME::on) : int(BTN_CR_NAME::off);
    setActive(at(btn_cresult, size_t(BTN_CR_NAME::on)), btn_crs_flg == int(BTN_CR_NAME::on));
    setActive(at(btn_cresult, size_t(BTN_CR_NAME::off)), btn_crs_flg == int(BTN_CR_NAME::off));
}

void ccManagerOption::picUpd_rank() {
    const bool in = signedIn();
    setActive(button(BTN::rank_on), !in);
    setActive(button(BTN::ranking), in);
    setOff(button(BTN::cl_save), !in);
    setOff(button(BTN::cl_load), !in);
}

// --- frame --------------------------------------------------------------------------------------

void ccManagerOption::updateCC() {
    // Nothing is hit-tested while a page slides or the veil is up, so a touch cannot start an
    // action on a page in motion or a second service flow.
    if (page_move_now || net_wait_act || !libTouch::touchDown(0)) return;
    if (const int bno = btnTouched(btn_obj_set); bno >= 0) {
        act_btnSele(bno);
        return;
    }
    // The switch has two looks outside btn_obj_set, and just the visible one may be touched. On
    // the hidden page it is inactive in the hierarchy, so null goes into the list instead.
    Object* look = at(btn_cresult, size_t(btn_crs_flg));
    Object* const shown[] = {look && look->activeInHierarchy() ? look : nullptr};
    if (btnTouched(shown) >= 0) {
        act_btnSele(int(BTN::cardresult));
        return;
    }
    // The privacy link is in neither button list, so its own area is tested, and only while no
    // other button's action is running.
    if (!btnActNow() && spr && btn_privacy && btn_privacy->activeInHierarchy() &&
        spr->chkTouchObject(btn_privacy, 0))
        act_btnSele(int(BTN::privacy));
}

void ccManagerOption::backAct() {
    // Behind the veil a service flow is open: it ends only through its answers.
    if (btnActNow() || net_wait_act || !libAnim::chkTag(button(BTN::back), ListAnimTag::BTN_WAIT))
        return;
    act_btnSele(int(BTN::back));
}

// The flag is what updateCC and backAct test; the object is what the player sees. Each path of a
// service flow has to end in veil(false), or the screen goes on ignoring touches and the back key.
void ccManagerOption::veil(bool on) {
    net_wait_act = on;
    setActive(white_dark_obj, on);
}

void ccManagerOption::pageMove(int pls) {
    const int old = page_now;
    // C++ keeps the sign in a remainder, so page_max is added before the second one. From page 0
    // of 2, a step of -1 gives (-1 + 2) % 2 = 1, the last page.
    page_now = ((page_now + pls) % page_max + page_max) % page_max;
    Object* from = at(obj_page_area, size_t(old));
    Object* to = at(obj_page_area, size_t(page_now));
    if (!from || !to || from == to) return;
    page_move_now = true;
    const float out = pls < 0 ? -PAGE_MOVE_X : PAGE_MOVE_X;
    // The tweens may finish after the screen is gone, so the callbacks hold a reference that they
    // test instead of this. The page objects are touched only once that test has passed.
    auto self = ComponentRef<ccManagerOption>(this);
    tweenLocalMoveAxis(tweens(), *from, Axis::X, out, PAGE_MOVE_TIME)
        .setEase(Ease::OutCubic)
        .onComplete([self, from, to, out] {
            ccManagerOption* me = self.get();
            if (!me) return;
            from->setActive(false);
            to->setActive(true);
            if (me->spr)
                me->spr->chgImg(me->page_now_set, ListSA::GAMEPARTS_FONT_1_40PX_1 + me->page_now);
            // The new page starts on the side opposite to the one the old page left by. For a step
            // of +1 the old page goes to x 960, and the new one starts at -960 and slides in to 0.
            Vec3 p = to->localPosition();
            p.x = -out;
            to->setLocalPosition(p);
            tweenLocalMoveAxis(tweens(), *to, Axis::X, 0, PAGE_MOVE_TIME)
                .setEase(Ease::OutCubic)
                .onComplete([self] {
                    // Touches come back only here, after both slides, 0.4 seconds in all. Clearing
                    // the flag earlier would let a second pageMove work on pages still in motion.
                    if (ccManagerOption* m = self.get()) m->page_move_now = false;
                });
        });
}

// --- actions ------------------------------------------------------------------------------------

void ccManagerOption::visit(OPTION_BTN b) {
    gmDat::otherdSet(gmDat::OTHERD_ZANDU, zanduAfter(gmDat::otherdGet(gmDat::OTHERD_ZANDU), b));
    settingChanged();
}

void ccManagerOption::settingChanged() {
    // The slots hold the change at once, but the save file only at a save point: without a
    // pending save, a player who closes the game on this screen would lose the choice.
    gmDat::next_save_flg = true;
}

// The caller has already changed the level, and the redraw must come first because it decides
// whether this arrow is now off. When a press of left_se brings the level to 0, the redraw turns
// that arrow off and the short ending below is taken.
void ccManagerOption::volumePressed(Object* btn) {
    picUpd_volume();
    const Animator* a = btn->get<Animator>();
    if (!a || !a->getBool(ListAnimParam::BTN_OFF)) {
        btnAct(btn, BTN_TYPE::tap);
        return;
    }
    // The step reached the end of the scale and turned this arrow off: an arrow that is off
    // never plays its press to the end, so the press ends here.
    gmDat::sePush(GMSE::m_okn);
    btnEnd();
}

void ccManagerOption::act_btnSele(int bno) {
    const auto b = OPTION_BTN(bno);
    // The link has no press animation to wait for, so the push, the page and the end of the action
    // all happen within this call.
    if (b == BTN::privacy) {
        btnPush(bno);
        browser().openUrl(privacyUrl());
        btnEnd();
        return;
    }
    // The switch is number 16, beyond the button range, so it is looked up by its current look.
    // Other numbers must lie within 0 to 14.
    Object* btn = b == BTN::cardresult ? at(btn_cresult, size_t(btn_crs_flg))
                                       : (bno >= 0 && bno < BTN_NUM ? button(b) : nullptr);
    // Returning before btnPush means an unknown number or an unbound button leaves no action open.
    if (!btn) return;
    btnPush(bno);
    auto self = ComponentRef<ccManagerOption>(this);
    switch (b) {
        case BTN::back:
            btnAct(btn, BTN_TYPE::back, [] { requestState(GSTATE::MAINMENU); });
            break;
        case BTN::page_left:
        case BTN::page_right:
            btnAct(btn, BTN_TYPE::tap, [self, b] {
                if (ccManagerOption* me = self.get()) me->pageMove(b == BTN::page_left ? -1 : 1);
            });
            break;
        case BTN::left_se:
        case BTN::right_se:
            // The level changes at the press and not in a btnAct callback, since volumePressed
            // needs the new level to choose how the press ends.
            gmDat::volSeChg(b == BTN::left_se ? -1 : 1);
            settingChanged();
            volumePressed(btn);
            break;
        case BTN::left_bgm:
        case BTN::right_bgm:
            gmDat::volBgmChg(b == BTN::left_bgm ? -1 : 1);
            settingChanged();
            volumePressed(btn);
            break;
        case BTN::rank_on:
            // The veil goes up before the press animation, not when the flow starts, so no other
            // touch gets in between. signIn must then lift it on every path.
            veil(true);
            btnAct(btn, BTN_TYPE::tap, [self] {
                if (ccManagerOption* me = self.get()) me->signIn();
            });
            break;
        case BTN::ranking:
            btnAct(btn, BTN_TYPE::tap, [] {
                if (rankingSystem* rs = rankingSystem::Instance()) rs->ShowLeaderboardUI();
            });
            break;
        case BTN::cl_save:
        case BTN::cl_load:
            // Both cloud flows share this veil, and b, captured by value, still tells them apart
            // when the callback runs.
            veil(true);
            btnAct(btn, BTN_TYPE::tap, [self, b] {
                if (ccManagerOption* me = self.get())
                    b == BTN::cl_save ? me->cloudSave() : me->cloudLoad();
            });
            break;
        case BTN::web:
        case BTN::goods:
            visit(b);
            btnAct(btn, BTN_TYPE::tap, [b] {
                const Settings& s = settings();
                browser().openUrl(b == BTN::web ? s.home_page : s.goods_page);
            });
            break;
        case BTN::howto:
            btnAct(btn, BTN_TYPE::tap, [] { browser().openUrl(howtoUrl(gmDat::langJp())); });
            break;
        case BTN::cardresult:
            btnAct(btn, BTN_TYPE::tap, [self] {
                // The option is changed and marked for saving even if the screen has gone by then;
                // only the redraw needs the screen.
                gmDat::optChg_ResultSkip();
                settingChanged();
                if (ccManagerOption* me = self.get()) me->picUpd_cresult();
            });
            break;
        case BTN::none:
        case BTN::max:
        case BTN::privacy:
            btnEnd();
            break;
    }
}

// --- service flows ------------------------------------------------------------------------------

void ccManagerOption::signIn() {
    auto self = ComponentRef<ccManagerOption>(this);
    // One ending serves both the service's answer and the missing service. The result is shown
    // even if the screen is gone, while the button swap and the veil need it alive. The veil comes
    // down right after the message call, with no callback on its closing.
    auto answered = [self](bool success) {
        ccManagerOption* me = self.get();
        if (me && success) me->picUpd_rank();
        dialogs().message(success ? MSG_LOGIN_OK : MSG_LOGIN_FAILED, {});
        if (me) me->veil(false);
    };
    rankingSystem* rs = rankingSystem::Instance();
    // With no ranking system no answer would ever come, so the failure is given here; otherwise
    // the veil put up at the press would stay.
    if (!rs) {
        answered(false);
        return;
    }
    rs->actChg(answered);
    settingChanged();
}

void ccManagerOption::cloudSave() {
    auto self = ComponentRef<ccManagerOption>(this);
    // lift is passed along to whichever step ends the flow: at once if the player declines, or as
    // the callback of the result message after the backup, whether it worked or failed.
    auto lift = [self] {
        if (ccManagerOption* me = self.get()) me->veil(false);
    };
    dialogs().yesNo(a_cloudSave::MSG_BACKUP_CONFIRM, [lift](bool yes) {
        if (!yes) {
            lift();
            return;
        }
        a_cloudSave::BackupDataToCloud([lift](bool ok) {
            dialogs().message(ok ? a_cloudSave::MSG_BACKUP_DONE : a_cloudSave::MSG_BACKUP_FAILED,
                              lift);
        });
    });
}

void ccManagerOption::cloudLoad() {
    auto self = ComponentRef<ccManagerOption>(this);
    auto lift = [self] {
        if (ccManagerOption* me = self.get()) me->veil(false);
    };
    dialogs().yesNo(a_cloudSave::MSG_RESTORE_CONFIRM, [lift](bool yes) {
        if (!yes) {
            lift();
            return;
        }
        a_cloudSave::RestoreDataFromCloud([lift](bool ok) {
            const char* text = ok ? a_cloudSave::MSG_RESTORE_DONE : a_cloudSave::MSG_RESTORE_FAILED;
            // The restored data is settled only in the message's callback, not when the download
            // ends. After a failure that callback just lifts the veil, and the player stays on
            // this screen.
            dialogs().message(text, [lift, ok] {
                if (ok) {
                    a_cloudSave::restoreSettle();
                    // The restored volumes are heard at once, not only after the next start.
                    gmDat::soundVolumeChg();
                    // The way back to the main menu is requested before lift runs, so the veil
                    // still covers this screen while the restored state is put in place.
                    requestState(GSTATE::MAINMENU);
                }
                lift();
            });
        });
    });
}

// --- dump ---------------------------------------------------------------------------------------

void ccManagerOption::dumpFields(nlohmann::json& out) const {
    out["btn_now"] = btn_now;
    out["page_now"] = page_now;
    out["page_max"] = page_max;
    out["page_move_now"] = page_move_now;
    out["net_wait_act"] = net_wait_act;
    // This is the object's own switch, apart from net_wait_act above, so the dump shows if the two
    // ever disagree.
    out["veil"] = white_dark_obj && white_dark_obj->activeSelf();
    out["btn_crs_flg"] = btn_crs_flg;
    out["page_shown"] = spriteOf(page_now_set);
    // Two plain strings in braces become a json array, here the current digit's image followed by
    // the total's.
    out["se_shown"] = {spriteOf(digit(se_vol_set, OBJ_FONT_NOW)),
                       spriteOf(digit(se_vol_set, OBJ_FONT_TOTAL))};
    out["bgm_shown"] = {spriteOf(digit(bgm_vol_set, OBJ_FONT_NOW)),
                        spriteOf(digit(bgm_vol_set, OBJ_FONT_TOTAL))};
    nlohmann::json off = nlohmann::json::object();
    nlohmann::json shown = nlohmann::json::object();
    // Entries are keyed by object name, so two buttons sharing a name would leave just the later
    // one in the dump. Unbound entries are left out.
    for (Object* b : btn_obj_set) {
        if (!b) continue;
        // The switch, not the look: a button on the hidden page has not animated to it yet.
        const Animator* a = b->get<Animator>();
        off[b->name()] = a && a->getBool(ListAnimParam::BTN_OFF);
        shown[b->name()] = b->activeSelf();
    }
    out["off"] = std::move(off);
    out["shown"] = std::move(shown);
    // These are the stored levels, without the clamp used for display, so a damaged slot can be
    // seen beside the images in se_shown and bgm_shown.
    out["se"] = gmDat::otherdGet(gmDat::OTHERD_SE);
    out["bgm"] = gmDat::otherdGet(gmDat::OTHERD_BGM);
    out["result_skip"] = gmDat::optGet_ResultSkip();
    out["zandu"] = gmDat::otherdGet(gmDat::OTHERD_ZANDU);
    out["gamecenter"] = gmDat::otherdGet(gmDat::OTHERD_OPT_GAMECENTER);
    out["signed_in"] = signedIn();
}

}  // namespace velandra

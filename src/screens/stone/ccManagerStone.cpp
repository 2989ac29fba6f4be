// ccManagerStone: the frame's order (video, house picture, countdown or fever, fallen stones,
// touches, the back button), dropping and collecting stones, and fevers.
#include "screens/stone/ccManagerStone.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Camera.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/TweenManager.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;

namespace {

// A finger swept across the cup is followed in steps shorter than a stone, so that it collects
// every stone it passes, not only those under it at frame boundaries.
constexpr float kSweepStep = 0.05f;
// 200 steps of 0.05 cover 10 world units; a longer sweep is split into 200 wider steps, which
// bounds the physics queries per frame.
constexpr int kSweepStepsMax = 200;

}  // namespace

// On a 640 x 960 layout the left edge is 320 - 192 = 128 and the top edge 480 - 364 = 116, moved
// down by the safe height.
CRect ccManagerStone::nativeRect() {
    return CRect(float(libGame::gm_width / 2 - NATIVE_W / 2),
                 float(libGame::gm_height / 2 - NATIVE_UP + libGame::safe_height), float(NATIVE_W),
                 float(NATIVE_H));
}

// Online fevers run 20, 24, 28 and so on up to 40 frames; offline a fever is a single frame, so it
// drops one stone.
int ccManagerStone::feverLength(int bonus, bool online) {
    return online ? bonus + FEVER_BASE : 1;
}

// An offline fever leaves the bonus as it was, so growth resumes from there once online.
int ccManagerStone::bonusAfter(int bonus, bool online) {
    return online && bonus < FEVER_BONUS_MAX ? bonus + FEVER_BONUS_STEP : bonus;
}

void ccManagerStone::declareFields(FieldBinder& binder) {
    binder.field("timer_needle_obj", timer_needle_obj);
    binder.field("particle_effect2", particle_effect2);
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("stone_area", stone_area);
    binder.field("stone_obj", stone_obj);
    binder.field("zdad_jp", zdad_jp);
    binder.field("zdad_en", zdad_en);
    binder.field("stone_camera", stone_camera);
    binder.field("fever_label", fever_label);
}

// Without a canvasField the video reference stays null, and each use of native() checks for that,
// so stones and fevers run without a video.
void ccManagerStone::startCC() {
    if (canvasField* field = libSingle<canvasField>::Find())
        movn_scp = ComponentRef<NativeVideoB>(field->movn_scp());
    if (Object* back = btn_obj_set.empty() ? nullptr : btn_obj_set[0]) {
        picData::setObjPos_down(back);
        libSprite::setCollider(back);
    }
    stone_p_set.fill({});
    collected_.fill(false);
    zandu_ad_obj = gmDat::langJp() ? zdad_jp : zdad_en;
    if (NativeVideoB* n = native()) n->reloadNative();
}

// --- the frame ------------------------------------------------------------------------------

void ccManagerStone::updateCC() {
    // Runs before the house picture's countdown, so a video that gets ready on this very frame
    // still cancels the picture.
    nativeUpd();

    // Counts from 180 through 0 to -1 and then stays there, so the picture is switched on once at
    // most.
    if (first_timeout_c >= 0 && --first_timeout_c < 0 && zandu_ad_obj)
        zandu_ad_obj->setActive(true);

    // The two branches exclude each other: during a fever the normal drop timer, the countdown and
    // movend_ctt all stand still.
    if (fever_now_ctt <= 0) {
        if (++st_count >= STONE_TIME_CTT) {
            st_count = 0;
            stonePSet();
            gmDat::sePush(GMSE::i_make);
        }
        if (native_mov_end) ++movend_ctt;
        // Tested before the increment, so a countdown ticks at 0, 30, 60 and so on; 900 frames
        // give 30 ticks.
        if (next_fever_ctt % SOUND_TICK_FRAMES == 0) gmDat::sePush(GMSE::i_time);
        ++next_fever_ctt;
        // The needle goes from 90 to -90 degrees over the countdown: frame 450 of 900 points at 0.
        // The fever branch runs it back up to 90.
        turnNeedle(90.0f - 180.0f * float(next_fever_ctt) / float(next_fever_time));
        if (next_fever_ctt >= next_fever_time) feverTimeSet();
    } else {
        --fever_now_ctt;
        stonePSet();
        turnNeedle(90.0f - 180.0f * float(fever_now_ctt) / float(fever_now_max));
    }

    if (fever_label) fever_label->setActive(fever_now_ctt > 0);

    // Fallen stones leave their slots before touches are read, so they can no longer be collected
    // on this frame.
    removeFallen();
    collectUnderTouch();
    if (const int bno = btnTouched(btn_obj_set); bno >= 0) act_btnSele(bno);
}

// native_wait allows one start per reload; feverTimeSet raises it again when it asks for a new
// video.
void ccManagerStone::nativeUpd() {
    NativeVideoB* n = native();
    if (!native_wait || !n || !n->getMovNSetup()) return;
    native_wait = false;
    first_timeout_c = -1;
    // The video can outlast this screen, so the callback holds a checked reference instead of
    // this. Only a report with done set counts as watched to the end.
    auto self = ComponentRef<ccManagerStone>(this);
    n->playMovieN(nativeRect(), [self](bool done, bool) {
        if (ccManagerStone* s = self.get(); s && done) s->native_mov_end = true;
    });
}

void ccManagerStone::turnNeedle(float angle) {
    if (!timer_needle_obj) return;
    // One turn at a time: the newest target wins at once rather than after older tweens.
    needle_.kill();
    needle_ = libSprite::chgTwRotate(timer_needle_obj, -1, angle, NEEDLE_SECONDS);
}

void ccManagerStone::feverTimeSet() {
    NativeVideoB* n = native();
    const bool online = libGame::networkOk() || (n && n->getMovNPlayNow());
    // Taken before the bonus grows, so the first online fever lasts 20 frames and not 24.
    const int length = feverLength(fever_bonus, online);
    fever_bonus = bonusAfter(fever_bonus, online);

    ++time_out_ctt;
    // movend_ctt counts only frames outside fevers, and time_out_ctt counts fevers since the last
    // reload, so a video that never ends is still replaced at the third.
    if ((native_mov_end && movend_ctt >= RELOAD_AFTER_END) || time_out_ctt >= RELOAD_FEVERS) {
        if (n) n->reloadNative();
        time_out_ctt = 0;
        movend_ctt = 0;
        native_wait = true;
        native_mov_end = false;
    }

    fever_now_ctt = fever_now_max = length;
    gmDat::sePush(GMSE::i_fever);
    next_fever_ctt = 0;
    // Read after the reload block, which clears native_mov_end. A video that ended 100 frames
    // before this fever gives a 300 frame countdown; by the next fever movend_ctt is 400, so the
    // video reloads and the countdown is 900 again.
    next_fever_time = native_mov_end ? NEXT_FEVER_TMIN : NEXT_FEVER_TMAX;
}

// --- stones ---------------------------------------------------------------------------------

int ccManagerStone::liveStones() const {
    return int(std::count_if(stone_p_set.begin(), stone_p_set.end(),
                             [](ObjectId id) { return id.get() != nullptr; }));
}

// Takes the lowest empty slot; with all 512 in use nothing drops. The slot is written only after
// the copy succeeds, so a failed copy leaves it empty.
void ccManagerStone::stonePSet() {
    if (!stone_obj || !stone_area) return;
    const auto free = std::find_if(stone_p_set.begin(), stone_p_set.end(),
                                   [](ObjectId id) { return id.get() == nullptr; });
    if (free == stone_p_set.end()) return;
    const int slot = int(free - stone_p_set.begin());
    Object* stone = picData::objCopy(stone_obj, stone_area, CPoint(0, 0));
    if (!stone) return;
    const float r = float(libGame::rand(100));
    // Spreads the drops sideways: r = 0 gives x = -1, r = 50 gives 0 and r = 99 gives 0.98.
    stone->setWorldPosition({r * 0.02f - 1.0f, DROP_Y, 0});
    stone->setLocalRotation({0, 0, 0});
    // collectAt reads the slot number back out of this name, so the two must keep the same format.
    stone->setName(STONE_NAME + std::to_string(slot));
    stone->setActive(true);
    *free = stone->id();
    // The flag still stands from the slot's last collected stone; left set, it would make
    // stonePDel refuse the new one.
    collected_[size_t(slot)] = false;
}

// A sweep can hit the same stone at several steps. The collected flag is set before the payment,
// so each stone pays once although it keeps its slot while it shrinks.
void ccManagerStone::stonePDel(int slot) {
    if (slot < 0 || slot >= STONE_MAX || collected_[size_t(slot)]) return;
    Object* stone = stone_p_set[size_t(slot)].get();
    if (!stone) return;
    collected_[size_t(slot)] = true;

    gmDat::moneyPush(STONE_GOLD_ONE, true);
    gmDat::otherdChg(gmDat::OTHERD_GET_STONE, 1, std::numeric_limits<int>::max(), 0);
    // Money earned here reaches the save at the next save point (a screen change or a pause)
    // rather than waiting for some other screen to ask for one.
    gmDat::next_save_flg = true;
    gmDat::sePush(GMSE::i_touch);

    // The shrinking stone must stop moving, pushing others and answering touch queries.
    if (auto* body = stone->get<Body2D>()) body->setSimulated(false);
    if (auto* collider = stone->get<Collider2D>()) collider->enabled = false;

    if (particle_effect2) {
        const Vec3 at = stone->localPosition();
        if (Object* fx = picData::objCopy(particle_effect2, stone->parent(), CPoint(at.x, at.y))) {
            const Vec3 p = fx->localPosition();
            fx->setLocalPosition({p.x, p.y, at.z + 2});
            fx->setActive(true);
            tweens().delayedCall(EFFECT_SECONDS, [id = fx->id()] {
                if (Object* o = id.get()) o->destroy();
            });
        }
    }

    auto self = ComponentRef<ccManagerStone>(this);
    // The slot is freed only if it still holds this stone, since it may have been emptied and
    // refilled meanwhile. Ids are captured because the objects can be destroyed before the tween
    // ends.
    libSprite::chgTwScale(stone, std::nullopt, CPoint(0, 0), SHRINK_SECONDS)
        .onComplete([self, slot, id = stone->id()] {
            if (ccManagerStone* s = self.get(); s && s->stone_p_set[size_t(slot)] == id)
                s->stone_p_set[size_t(slot)] = {};
            if (Object* o = id.get()) o->destroy();
        });
}

// Stones that fall out pay nothing. The limit is in local y, unlike the drop height, which is a
// world height.
void ccManagerStone::removeFallen() {
    for (ObjectId& id : stone_p_set) {
        Object* stone = id.get();
        if (stone && stone->localPosition().y < STONE_OUT_Y) {
            stone->destroy();
            id = {};
        }
    }
}

Camera* ccManagerStone::stoneCamera() const {
    if (stone_camera)
        if (Camera* c = stone_camera->get<Camera>()) return c;
    return world() ? world()->mainCamera() : nullptr;
}

void ccManagerStone::collectUnderTouch() {
    const bool held = libTouch::touchDown(0) || libTouch::touchOn(0);
    const Camera* cam = stoneCamera();
    // Letting go forgets the last point, so the next touch starts where it lands instead of
    // sweeping across from the old place.
    if (!held || !cam) {
        held_ = false;
        return;
    }
    const Vec2 at = cam->screenToWorld(libTouch::GetPosition(0).xy(), input().surfaceSize()).xy();
    const Vec2 from = held_ ? heldAt_ : at;
    const Vec2 d{at.x - from.x, at.y - from.y};
    // A move of 0.12 makes ceil(2.4) = 3 steps of 0.04. At least one step is taken, so a resting
    // finger collects stones that roll under it.
    const int steps =
        std::clamp(int(std::ceil(std::hypot(d.x, d.y) / kSweepStep)), 1, kSweepStepsMax);
    // Starts at 1 because the starting point was already tested on the previous frame; on a new
    // touch both ends are the same point.
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        collectAt({from.x + d.x * t, from.y + d.y * t});
    }
    held_ = true;
    heldAt_ = at;
}

void ccManagerStone::collectAt(Vec2 p) {
    PhysicsSystem* physics = PhysicsSystem::of(world());
    if (!physics) return;
    hits_.clear();
    physics->colliders().overlapPoint(p, hits_);
    for (Collider2D* c : hits_) {
        Object* o = c->object();
        if (!o || o->parent() != stone_area) continue;
        // "stone_p<slot>"; the slot is checked against what it holds.
        const std::string& name = o->name();
        const size_t prefix = std::char_traits<char>::length(STONE_NAME);
        if (name.size() <= prefix || name.compare(0, prefix, STONE_NAME) != 0) continue;
        int slot = -1;
        const auto [end, ec] =
            std::from_chars(name.data() + prefix, name.data() + name.size(), slot);
        // The whole rest of the name must be a number: "stone_p12" gives slot 12, "stone_p12x" is
        // skipped. Comparing ids then rejects an object that no longer owns that slot.
        if (ec != std::errc() || end != name.data() + name.size() || slot < 0 ||
            slot >= STONE_MAX || stone_p_set[size_t(slot)] != o->id())
            continue;
        stonePDel(slot);
    }
}

// --- leaving --------------------------------------------------------------------------------

void ccManagerStone::backAct() {
    Object* back = btn_obj_set.empty() ? nullptr : btn_obj_set[0];
    // The back key obeys the same limits as a touch: no button action under way, and the button in
    // its waiting state.
    if (btnActNow() || !libAnim::chkTag(back, ListAnimTag::BTN_WAIT)) return;
    act_btnSele(int(STONE_BTN::back));
}

void ccManagerStone::act_btnSele(int bno) {
    if (bno != int(STONE_BTN::back) || btn_obj_set.empty() || !btn_obj_set[0]) return;
    btnPush(bno);
    // The lambdas capture nothing and look the field up again when they run, so they do not depend
    // on this screen still existing.
    btnAct(btn_obj_set[0], BTN_TYPE::back, [] {
        // The video view sits above the cover; it goes while the display is black.
        requestState(GSTATE::MAINMENU, [] {
            if (canvasField* field = libSingle<canvasField>::Find())
                if (NativeVideoB* n = field->movn_scp()) n->delNative();
        });
    });
}

void ccManagerStone::dumpFields(nlohmann::json& out) const {
    out["st_count"] = st_count;
    out["next_fever_ctt"] = next_fever_ctt;
    out["next_fever_time"] = next_fever_time;
    out["fever_now_ctt"] = fever_now_ctt;
    out["fever_now_max"] = fever_now_max;
    out["fever_bonus"] = fever_bonus;
    out["time_out_ctt"] = time_out_ctt;
    out["first_timeout_c"] = first_timeout_c;
    out["native_wait"] = native_wait;
    out["native_mov_end"] = native_mov_end;
    out["movend_ctt"] = movend_ctt;
    out["stones"] = liveStones();
    int collecting = 0;
    // A flag outlives its stone until the slot is reused, so it counts only together with a live
    // id.
    for (size_t i = 0; i < stone_p_set.size(); ++i)
        collecting += collected_[i] && stone_p_set[i].get();
    out["collecting"] = collecting;
    out["house_ad"] = zandu_ad_obj && zandu_ad_obj->activeSelf();
    const NativeVideoB* n = native();
    out["native_playing"] = n && n->getMovNPlayNow();
    out["needle"] = timer_needle_obj ? timer_needle_obj->localRotation().z : 0.0f;
}

}  // namespace velandra

// gmDat: slot rules, money and gauge, offline accrual, the video offer, settings and effects.
#include "state/gmDat.h"

#include <algorithm>

#include "platform/audio/SoundSink.h"
#include "state/libSave.h"
#include "toolkit/libGame.h"

namespace velandra {

namespace {

// The span test in rewardTimeUpd works in clock ticks, so the hour is held in ticks as well.
constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;
// Entries 0 to 8 are the weights of the nine digits in a slot. The tenth, 10^9, is never used as a
// weight: digitSet needs it as the first value too large for a packed slot.
constexpr int kPow10[gmDat::PACK_DIGITS + 1] = {1,      10,      100,      1000,      10000,
                                                100000, 1000000, 10000000, 100000000, 1000000000};

// Takes 64-bit values so that a caller can add first and clamp after without overflow. The bounds
// passed must fit an int, because the result is narrowed to one.
int clampInt(int64_t v, int64_t lo, int64_t hi) {
    return int(std::min(std::max(v, lo), hi));
}

}  // namespace

bool gmDat::now_lang_jp = true;
std::array<int, gmDat::GET_CARD_MAX> gmDat::get_card_num{};
std::array<int, gmDat::GET_CARD_MAX> gmDat::get_card_rare{};
std::array<int, gmDat::GET_CARD_MAX> gmDat::get_card_sortnum{};
std::array<int, gmDat::GET_CARD_MAX> gmDat::get_card_havenum{};
std::array<int, gmDat::GET_AMARI_MAX> gmDat::get_amari_card{};
int gmDat::get_amari_stone = 0;
int gmDat::get_pack_no = gmDat::PACK_FIRST;
int gmDat::get_pack_num = 0;
int gmDat::list_sele_pack = gmDat::PACK_ALL;
int gmDat::list_sele_cpos = 0;
int gmDat::list_sele_cnum = 0;
bool gmDat::pic_money_upd = true;
int gmDat::pic_money_point = 0;
bool gmDat::next_save_flg = false;
bool gmDat::out_data_flg = false;
bool gmDat::reward_alt_flg = true;
int gmDat::a_count_chk = 0;

// Repeats the start values of the definitions above. A new transient field needs its value in both
// places, or it will carry over a reset.
void gmDat::resetTransient() {
    now_lang_jp = true;
    get_card_num.fill(0);
    get_card_rare.fill(0);
    get_card_sortnum.fill(0);
    get_card_havenum.fill(0);
    get_amari_card.fill(0);
    get_amari_stone = 0;
    get_pack_no = PACK_FIRST;
    get_pack_num = 0;
    list_sele_pack = PACK_ALL;
    list_sele_cpos = 0;
    list_sele_cnum = 0;
    pic_money_upd = true;
    pic_money_point = 0;
    next_save_flg = false;
    out_data_flg = false;
    reward_alt_flg = true;
    a_count_chk = 0;
}

int gmDat::otherdGet(int ono) {
    return libSave::otherdGet(ono);
}

void gmDat::otherdSet(int ono, int num) {
    libSave::otherdSet(ono, num);
}

// The lower bound is applied last, so it wins if the two ever cross.
void gmDat::otherdChg(int ono, int chg, int max, int min) {
    const int64_t v = int64_t(otherdGet(ono)) + chg;
    otherdSet(ono, int(std::max(std::min(v, int64_t(max)), int64_t(min))));
}

// Example: n = 20 from base 900 reads slot 902 (20 / 9 = 2) at weight 10^2 (20 % 9 = 2); a slot of
// 4731 gives 47 % 10 = 7. A negative slot is refused because its remainder would be negative too.
int gmDat::digitGet(int base, int n) {
    if (n < 0) return 0;
    const int v = otherdGet(base + n / PACK_DIGITS);
    if (v < 0) return 0;
    return (v / kPow10[n % PACK_DIGITS]) % 10;
}

void gmDat::digitSet(int base, int n, int digit) {
    if (n < 0) return;
    const int ono = base + n / PACK_DIGITS;
    const int k = n % PACK_DIGITS;
    const int d = clampInt(digit, 0, 9);
    // A slot outside 0-999999999 cannot be a packed set of digits; start it afresh.
    int v = otherdGet(ono);
    if (v < 0 || v >= kPow10[PACK_DIGITS]) v = 0;
    const int old = (v / kPow10[k]) % 10;
    // Adding the difference at one weight leaves the other eight digits alone: writing 5 over the
    // 7 in 4731 gives 4731 + (5 - 7) * 100 = 4531. With v below 10^9, the result stays in that
    // range too.
    otherdSet(ono, v + (d - old) * kPow10[k]);
}

bool gmDat::dataSave() {
    // A flush that failed stays pending, so the next save point tries again.
    const bool ok = libSave::simpleDataSave();
    if (!ok) next_save_flg = true;
    return ok;
}

int gmDat::moneyGet() {
    return otherdGet(OTHERD_MY_MONEY);
}

// A negative pls spends. The balance stops at 0 and no failure is reported, so a caller must check
// moneyGet before a purchase. upd overwrites the refresh request: false also cancels one that
// pmoneyStart made.
void gmDat::moneyPush(int pls, bool upd) {
    otherdChg(OTHERD_MY_MONEY, pls, MONEY_MAX, 0);
    pic_money_upd = upd;
}

void gmDat::pmoneyStart() {
    pic_money_upd = true;
}

// Consumes the request: the first call after it copies the balance into the shown figure and
// returns true, and later calls return false until another request is made.
bool gmDat::pmoneyChk() {
    if (!pic_money_upd) return false;
    pic_money_point = moneyGet();
    pic_money_upd = false;
    return true;
}

int gmDat::pmoneyPtNow() {
    return pic_money_point;
}

// Moves the shown figure alone, not the balance; the next pmoneyChk that finds a request replaces
// it with the real amount.
void gmDat::pmoneyPtChg(int pls) {
    pic_money_point = clampInt(int64_t(pic_money_point) + pls, 0, INT32_MAX);
}

// Each input is clamped before the sum. With no cards and no points the result is 3000 + 70000 =
// 73000; with both at their limits it is 9999 + 7001 + 3000 = 20000, exactly the cap, plus 70000 =
// 90000.
int gmDat::stormMaxFor(int cardKinds, int achievePoints) {
    int64_t base = int64_t(std::min(std::max(cardKinds, 0), STORM_CARD_NUM)) +
                   std::min(std::max(achievePoints, 0), STORM_ACHIEVE_NUM) + STORM_FIRST_NUM;
    base = std::min(base, int64_t(STORM_ALL_MAX));
    return int(base) + STORM_BASE_ADD;
}

// Used as a divisor in stoneTimeUpd, so a larger value fills the gauge more slowly; 15 gives 60 /
// 15 = 4 points a second.
int gmDat::stoneAddSpeed() {
    return 15;
}

void gmDat::stoneTimeUpd() {
    const int64_t span = libSave::timeSpanGet(T_SPAN_STONE);
    // A clock set back gives a negative span, which counts as no time, so the gauge never loses
    // points for it. 90 seconds earn 90 * 60 / 15 = 360 points.
    const int64_t s = span > 0 ? span / kTicksPerSecond : 0;
    const int64_t points = s * 60 / stoneAddSpeed();
    const int64_t cap = otherdGet(OTHERD_STORM_MAX);
    const int64_t now = std::min(int64_t(otherdGet(OTHERD_STORM_NOW)) + points, cap);
    otherdSet(OTHERD_STORM_NOW, int(std::max(now, int64_t(0))));
    // Without this restart the next call would credit the same span again. It changes the stamp in
    // memory; stoneTimeSave puts it in the store.
    libSave::timeReset(T_SPAN_STONE);
}

void gmDat::stoneTimeSave() {
    libSave::timeSave(T_SPAN_STONE);
    next_save_flg = true;
}

void gmDat::rewardTimeUpd() {
    // The span has to be read before the stamp restarts below. Each call restarts it, so the hour
    // must pass between two calls: two gaps of 40 minutes do not add up.
    if (libSave::timeSpanGet(T_SPAN_REWARD) >= kTicksPerHour) otherdSet(OTHERD_REWARDFLG, 1);
    libSave::timeReset(T_SPAN_REWARD);
    libSave::timeSave(T_SPAN_REWARD);
    next_save_flg = true;
}

void gmDat::rewardPush() {
    otherdSet(OTHERD_REWARDFLG, 0);
}

bool gmDat::langJp() {
    return now_lang_jp;
}

bool gmDat::optGet_ResultSkip() {
    return otherdGet(OTHERD_OPT_CRESULT) == 1;
}

// Any value other than 0 switches to 0, so a stray 2, which optGet_ResultSkip reads as off, takes
// two calls to become 1.
void gmDat::optChg_ResultSkip() {
    otherdSet(OTHERD_OPT_CRESULT, otherdGet(OTHERD_OPT_CRESULT) == 0 ? 1 : 0);
}

void gmDat::volSeChg(int chg) {
    otherdChg(OTHERD_SE, chg, VOLUME_MAX, 0);
    soundVolumeChg();
}

void gmDat::volBgmChg(int chg) {
    otherdChg(OTHERD_BGM, chg, VOLUME_MAX, 0);
    soundVolumeChg();
}

bool gmDat::volSeMax() {
    return otherdGet(OTHERD_SE) == VOLUME_MAX;
}
bool gmDat::volBgmMax() {
    return otherdGet(OTHERD_BGM) == VOLUME_MAX;
}
bool gmDat::volSeMin() {
    return otherdGet(OTHERD_SE) == 0;
}
bool gmDat::volBgmMin() {
    return otherdGet(OTHERD_BGM) == 0;
}

// The slots come from the save and may hold any integer, so they are clamped before scaling; step
// 3 of 5 becomes 0.6.
void gmDat::soundVolumeChg() {
    const float bgm = float(clampInt(otherdGet(OTHERD_BGM), 0, VOLUME_MAX)) / float(VOLUME_MAX);
    const float se = float(clampInt(otherdGet(OTHERD_SE), 0, VOLUME_MAX)) / float(VOLUME_MAX);
    soundSink().ChangeVolume(bgm, se);
}

const char* gmDat::seClip(GMSE se) {
    // Indexed by GMSE, so the order must follow the enum. The two null entries hold the places of
    // i_touch and i_make, which return before the table is read.
    static const char* const kClips[int(GMSE::MAX)] = {
        "m_okn",        "m_oky",
        "m_back",       "m_selectpack",
        "m_stormtouch", nullptr,
        nullptr,        "i_time",
        "i_fever",      "achieve_touch",
        "pack_1normal", "pack_2rare",
        "pack_3sr",     "pack_4ss",
        "pack_5sss",    "pack_6secret",
        "pack_open0",   "pack_open1",
        "pack_open2",   "pack_open3",
        "pack_open4",   "mini_congratulations",
    };
    static const char* const kTouch[5] = {"i_touch1", "i_touch2", "i_touch3", "i_touch4",
                                          "i_touch5"};
    static const char* const kMake[3] = {"i_make1", "i_make2", "i_make3"};
    const int i = int(se);
    if (i < 0 || i >= int(GMSE::MAX)) return "";
    // Draws anew on each call, so two calls for the same effect can name different clips.
    if (se == GMSE::i_touch) return kTouch[libGame::rand(5)];
    if (se == GMSE::i_make) return kMake[libGame::rand(3)];
    return kClips[i];
}

void gmDat::sePush(GMSE se_push) {
    const char* clip = seClip(se_push);
    if (clip[0] != '\0') soundSink().PlaySE(clip, 0.0f);
}

void gmDat::bgmPush(bool menu) {
    soundSink().PlayBGM(menu ? "bgm_menu" : "bgm_packopen", 3.0f);
}

}  // namespace velandra

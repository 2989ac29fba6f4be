// gmDat: the process-wide game state: the save-slot map, first-run defaults, the old-save
// migration, money and storm-gauge rules, offline accrual, the hourly video offer, settings,
// sound effects and the results of the last pack purchase.
#pragma once

#include <array>
#include <cstdint>

namespace velandra {

// Sound effects; the clip of each is in gmDat::seClip.
enum class GMSE : int {
    m_okn = 0,
    m_oky,
    m_back,
    m_selectpack,
    m_stormtouch,
    i_touch,
    i_make,
    i_time,
    i_fever,
    achieve_touch,
    pack_1normal,
    pack_2rare,
    pack_3sr,
    pack_4ss,
    pack_5sss,
    pack_6secret,
    pack_open0,
    pack_open1,
    pack_open2,
    pack_open3,
    pack_open4,
    mng_congra,
    MAX,
};

class gmDat {
public:
    static constexpr int NOW_VERSION_THIS = 1;
    static constexpr int T_SPAN_STONE = 0;
    static constexpr int T_SPAN_REWARD = 1;
    static constexpr int TIME_DAT_MAX = 4;
    static constexpr int VOLUME_MAX = 5;
    static constexpr int STORM_FIRST_NUM = 3000;
    static constexpr int STORM_CARD_NUM = 9999;
    static constexpr int STORM_ACHIEVE_NUM = 7001;
    static constexpr int STORM_ALL_MAX = 20000;
    static constexpr int STORM_BASE_ADD = 70000;
    static constexpr int OTHERD_MAX = 2048;

    static constexpr int MONEY_MAX = 99999999;
    static constexpr int COUNT_MAX = 99999999;
    static constexpr int USE_MONEY_MAX = 999999999;
    static constexpr int FIRST_MONEY = 3001;

    // The slot map: the first 26 in declaration order, the rest fixed.
    static constexpr int OTHERD_SE = 0;
    static constexpr int OTHERD_BGM = 1;
    static constexpr int OTHERD_SERVER_DAILY = 2;
    static constexpr int OTHERD_SERVER_FLG = 3;
    static constexpr int OTHERD_SERVER_EFC = 4;
    static constexpr int OTHERD_AD_INTER = 5;
    static constexpr int OTHERD_AD_FIRST = 6;
    static constexpr int OTHERD_GCENTER = 7;
    static constexpr int OTHERD_INTER_CTT = 8;
    static constexpr int OTHERD_DAILY_FLG = 9;
    static constexpr int OTHERD_P3 = 10;
    static constexpr int OTHERD_DAILY_TIME = 11;
    static constexpr int OTHERD_DAILY_HOUR = 12;
    static constexpr int OTHERD_DAILY_WEEK = 13;
    static constexpr int OTHERD_REWARDFLG = 14;
    static constexpr int OTHERD_LANG = 15;
    static constexpr int OTHERD_TWEETF = 16;
    static constexpr int OTHERD_OPT_CRESULT = 17;
    static constexpr int OTHERD_OPT_2 = 18;
    static constexpr int OTHERD_OPT_3 = 19;
    static constexpr int OTHERD_OPT_GAMECENTER = 20;
    static constexpr int OTHERD_BUY_PSELE = 21;
    static constexpr int OTHERD_LIST_PSELE = 22;
    static constexpr int OTHERD_COMP_FLG1 = 23;
    static constexpr int OTHERD_COMP_FLG2 = 24;
    static constexpr int OTHERD_ZANDU = 25;
    static constexpr int OTHERD_GET_PACK = 200;  // + pack code 0-18
    static constexpr int OTHERD_GET_RARE = 240;  // + rarity 0-5
    static constexpr int OTHERD_GET_STONE = 250;
    static constexpr int OTHERD_GET_STORM = 251;
    static constexpr int OTHERD_USE_MONEY = 253;
    static constexpr int OTHERD_VERSION = 261;
    static constexpr int OTHERD_OUTDATA = 262;
    static constexpr int OTHERD_MNG_HL_WINCTT = 280;
    static constexpr int OTHERD_MNG_HL_WIN10 = 281;
    static constexpr int OTHERD_STORM_NOW = 496;
    static constexpr int OTHERD_STORM_MAX = 497;
    static constexpr int OTHERD_MY_MONEY = 499;
    static constexpr int OTHERD_ACHIEVE = 500;    // 500-511, nine digits per slot
    static constexpr int OTHERD_EXCHANGE = 650;   // + rarity 0-5
    static constexpr int OTHERD_FAVCARD = 700;    // 700-729
    static constexpr int OTHERD_OPEN_PACK = 850;  // + pack code 0-18
    static constexpr int OTHERD_NUMSET = 900;     // 900-2011, nine digits per slot
    static constexpr int OTHERD_EX = 2047;

    // Digits per slot of the digit-packed ranges.
    static constexpr int PACK_DIGITS = 9;

    // Pack codes the transient state starts from: the first pack and "all cards" (cardInfo's
    // GCPACK::P83 and GCPACK::MAX; the card rules check that they agree).
    static constexpr int PACK_FIRST = 0;
    static constexpr int PACK_ALL = 19;

    // Purchase result capacity.
    static constexpr int GET_CARD_MAX = 100;
    static constexpr int GET_AMARI_MAX = 6;

    // Transient state, reset at every process start (resetTransient).
    static bool now_lang_jp;
    static std::array<int, GET_CARD_MAX> get_card_num;
    static std::array<int, GET_CARD_MAX> get_card_rare;
    static std::array<int, GET_CARD_MAX> get_card_sortnum;
    static std::array<int, GET_CARD_MAX> get_card_havenum;
    static std::array<int, GET_AMARI_MAX> get_amari_card;
    static int get_amari_stone;
    static int get_pack_no;  // pack code (GCPACK value)
    static int get_pack_num;
    static int list_sele_pack;  // pack code (GCPACK value)
    static int list_sele_cpos;
    static int list_sele_cnum;
    static bool pic_money_upd;
    static int pic_money_point;
    static bool next_save_flg;
    static bool out_data_flg;
    static bool reward_alt_flg;
    static int a_count_chk;

    // init, dataInit and stormMaxUpd read or reset the card collection, so they are defined with
    // the card rules (cards/gmDatCollection.cpp), which build on these slots; so are the reports.
    // Start-up: load or create the save, set the language, run the migration.
    static void init();
    // First-run defaults.
    static void dataInit();
    // Transient state back to its start values.
    static void resetTransient();

    static int otherdGet(int ono);
    static void otherdSet(int ono, int num);
    // slot = max(min(slot + chg, max), min), computed without overflow.
    static void otherdChg(int ono, int chg, int max, int min);
    // Digit-packed ranges: the value for n lives in slot base + n / 9 at the decimal digit of
    // weight 10^(n % 9). Reads give 0-9 whatever the slot holds; a write replaces only that digit.
    static int digitGet(int base, int n);
    static void digitSet(int base, int n, int digit);

    // Flushes the preference store; when that fails, next_save_flg is set again so that the
    // next save point retries (libSave::saveStatus() says why).
    static bool dataSave();

    static int moneyGet();
    static void moneyPush(int pls, bool upd);
    static void pmoneyStart();
    static bool pmoneyChk();
    static int pmoneyPtNow();
    static void pmoneyPtChg(int pls);

    static void stormMaxUpd();
    // The capacity for a number of distinct cards held and collected achievement points.
    static int stormMaxFor(int cardKinds, int achievePoints);
    static int stoneAddSpeed();
    static void stoneTimeUpd();
    static void stoneTimeSave();
    static void rewardTimeUpd();
    static void rewardPush();

    static bool langJp();
    static bool optGet_ResultSkip();
    static void optChg_ResultSkip();
    static void volSeChg(int chg);
    static void volBgmChg(int chg);
    static bool volSeMax();
    static bool volBgmMax();
    static bool volSeMin();
    static bool volBgmMin();
    static void soundVolumeChg();
    static void sePush(GMSE se_push);
    static void bgmPush(bool menu);
    // The clip name of an effect (a random variant for i_touch / i_make); empty when out of range.
    static const char* seClip(GMSE se);

    // Leaderboard and analytics reports, handed to the report sink (state/ReportSink.h).
    static void leaderboardSend(int kind, int num);
    static void mng_highlow_leaderboad(int winc, bool win10);
    static void analytics_PackOpen(int pack_no);
    static void analytics_PackEndChk();

    // Whether the device language is Japanese; read by init(). Set by the shell before init.
    static void setDeviceLangJp(bool jp);

    // Old-release migration bound: allowance + per stone + per banking.
    static constexpr int MIGRATE_ALLOWANCE = 1000000;
    static constexpr int MIGRATE_PER_STONE = 5;
    static constexpr int MIGRATE_PER_STORM = 90000;
    static constexpr int MIGRATE_BONUS = 10007;
    static constexpr int MIGRATE_RESET_CARDS = 99;
};

}  // namespace velandra

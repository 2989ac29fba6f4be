// achieveDat: the achievement table and the state, visibility and progress rules over it.
#include "cards/achieveDat.h"

#include <algorithm>
#include <optional>

#include "cards/cardInfo.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

using Row = achieveDat::Row;

// Per pack, in pack code order: unlocked PT (= the pack's secret number) and QQQ, completion
// target and PT, full-completion PT, secret-card PT.
struct PackRows {
    int openPt, openQqq, compNum, compPt, fullPt, secretPt;
};
constexpr PackRows kPackRows[19] = {
    {83, -1, 30, 10, 100, 10}, {59, -1, 30, 10, 100, 10}, {7, 0, 10, 50, 200, 20},
    {73, -1, 30, 10, 100, 10}, {37, -1, 40, 10, 100, 10}, {6, 0, 20, 50, 200, 20},
    {31, -1, 50, 10, 100, 10}, {8, 0, 30, 50, 200, 20},   {9, 0, 30, 50, 200, 20},
    {43, -1, 50, 10, 100, 10}, {4, 0, 30, 50, 200, 20},   {19, -1, 50, 10, 100, 10},
    {5, 0, 30, 50, 200, 20},   {11, 0, 40, 50, 200, 20},  {13, 0, 40, 50, 200, 20},
    {97, -1, 80, 10, 100, 10}, {2, -1, 80, 100, 300, 30}, {3, -1, 80, 100, 300, 30},
    {1, -1, 80, 100, 300, 30},
};

constexpr std::array<Row, achieveDat::AC_LNUM_MAX> buildTable() {
    std::array<Row, achieveDat::AC_LNUM_MAX> t{};
    constexpr Row head[17] = {
        {2001, 0, 1000, 10, 0},     {2002, 0, 9999, 30, 2001},  {2003, 1, 100, 10, 0},
        {2004, 1, 5000, 30, 2003},  {2005, 2, 30, 10, 0},       {2006, 2, 3000, 30, 2005},
        {2007, 3, 20, 10, 0},       {2008, 3, 1000, 30, 2007},  {2009, 4, 5, 10, 0},
        {2010, 4, 500, 30, 2009},   {2011, 5, 1, 10, -1},       {2012, 5, 20, 30, 2011},
        {1001, 0, 111, 10, 0},      {1002, 0, 999, 50, 1001},   {1003, 0, 3001, 100, 1002},
        {1004, 0, 5003, 500, 1003}, {1005, 0, 9999, 999, 1004},
    };
    for (int i = 0; i < 17; ++i)
        t[i] = head[i];
    for (int p = 0; p < 19; ++p) {
        const PackRows& r = kPackRows[p];
        const int open = 3001 + p, comp = 4001 + 2 * p;
        t[17 + 4 * p] = {open, p, 1, r.openPt, r.openQqq};
        t[18 + 4 * p] = {comp, p, r.compNum, r.compPt, open};
        t[19 + 4 * p] = {comp + 1, p, 100, r.fullPt, comp};
        t[20 + 4 * p] = {5001 + p, p, 1, r.secretPt, -1};
    }
    constexpr Row tail[7] = {
        {6001, 0, 1000, 30, 0}, {6002, 1, 100, 30, 0},  {6003, 2, 10, 30, 0}, {6004, 3, 5, 30, 0},
        {6005, 4, 3, 30, 0},    {6006, 5, 1, 30, 2011}, {7001, 0, 1, 1, -1},
    };
    for (int i = 0; i < 7; ++i)
        t[93 + i] = tail[i];
    return t;
}

// The collection measures one pass over the achievements needs. Nothing a check writes (only
// achievement digits) changes them, so each distinct scan runs at most once per pass: the two
// rows per pack share one completion scan and the five kind rows one count.
class Measures {
public:
    int measure(int cate, int kind) {
        using KI = cardInfo::KINDINFO;
        switch (cate) {
            case achieveDat::ALLKIND:
                if (!allKinds_) allKinds_ = cardInfo::cdataGet(cardInfo::GCPACK::MAX, KI::GET_KIND);
                return *allKinds_;
            case achieveDat::CARDGET:
                return gmDat::otherdGet(gmDat::OTHERD_GET_RARE + kind);
            case achieveDat::PACKOPEN:
                return cardInfo::packOpen_Now(pack(kind)) ? 1 : 0;
            case achieveDat::PACKKIND: {
                std::optional<int>& p = percent_[kind];
                if (!p) p = cardInfo::cdataGet(pack(kind), KI::PACK_PERCENT);
                return *p;
            }
            case achieveDat::SECRET:
                return cardInfo::mycnumGet(cardInfo::packMasterNum(pack(kind))) > 0 ? 1 : 0;
            case achieveDat::EXCHANGE:
                return cardInfo::exchangeGet(kind);
            case achieveDat::SUB:
                return gmDat::otherdGet(gmDat::OTHERD_ZANDU) > 2 ? 1 : 0;
            default:
                return 0;
        }
    }

private:
    static cardInfo::GCPACK pack(int kind) { return static_cast<cardInfo::GCPACK>(kind); }
    std::optional<int> allKinds_;
    std::optional<int> percent_[int(cardInfo::GCPACK::MAX)];
};

int rowOf(int no) {
    return no >= 0 && no < achieveDat::AC_LNUM_MAX ? no : 0;
}

int nownum(int acno, Measures& m) {
    acno = rowOf(acno);
    const Row& row = achieveDat::AC_LIST_SET[acno];
    const int target = row[achieveDat::ACLIST_T_NUM];
    if (achieveDat::myacGet(acno) > achieveDat::AC_CLEAR_F_NO) return target;
    // A damaged slot may hold a negative count; progress never shows below nothing.
    const int got = m.measure(row[achieveDat::ACLIST_T_ID] / 1000, row[achieveDat::ACLIST_T_KIND]);
    return std::clamp(got, 0, target);
}

}  // namespace

const std::array<Row, achieveDat::AC_LNUM_MAX> achieveDat::AC_LIST_SET = buildTable();

int achieveDat::listGet(int acno, int type) {
    if (acno < 0 || acno >= AC_LNUM_MAX) acno = 0;
    if (type < 0 || type >= ACLIST_T_MAX) type = ACLIST_T_KIND;
    return AC_LIST_SET[acno][type];
}

int achieveDat::myacGet(int no) {
    if (no < 0 || no >= AC_LNUM_MAX) return AC_CLEAR_F_NO;
    // A digit above 2 cannot come from play (only from a damaged or foreign save): read it as
    // collected, the furthest state, so nothing ever moves backwards.
    return std::min(gmDat::digitGet(gmDat::OTHERD_ACHIEVE, no), AC_CLEAR_F_END);
}

void achieveDat::myacSet(int no, int acf) {
    if (no < 0 || no >= AC_LNUM_MAX) return;
    gmDat::digitSet(gmDat::OTHERD_ACHIEVE, no, acf);
    gmDat::next_save_flg = true;
}

bool achieveDat::unknownChk(int no) {
    if (myacGet(no) > AC_CLEAR_F_NO) return false;
    const int qqq = listGet(no, ACLIST_T_QQQ);
    if (qqq == -1) return true;
    if (qqq == 0) return false;
    for (int i = 0; i < AC_LNUM_MAX; ++i) {
        if (AC_LIST_SET[i][ACLIST_T_ID] == qqq) return myacGet(i) <= AC_CLEAR_F_NO;
    }
    return true;
}

int achieveDat::acgetNownum(int acno) {
    Measures m;
    return nownum(acno, m);
}

bool achieveDat::acgetChk() {
    Measures m;
    int collectable = 0;
    for (int i = 0; i < AC_LNUM_MAX; ++i) {
        int st = myacGet(i);
        if (st == AC_CLEAR_F_END) continue;
        if (st == AC_CLEAR_F_NO && nownum(i, m) >= AC_LIST_SET[i][ACLIST_T_NUM]) {
            myacSet(i, AC_CLEAR_F_GET);
            st = AC_CLEAR_F_GET;
        }
        if (st == AC_CLEAR_F_GET) ++collectable;
    }
    return collectable > 0;
}

int achieveDat::acgetStormPoint() {
    int sum = 0;
    for (int i = 0; i < AC_LNUM_MAX; ++i) {
        if (myacGet(i) == AC_CLEAR_F_END) sum += AC_LIST_SET[i][ACLIST_T_PT];
    }
    return sum;
}

}  // namespace velandra

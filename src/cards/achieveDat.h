// achieveDat: the hundred collecting achievements, their fixed table, their saved states and
// the measures that decide when each is reached. Progress is read from the collection on demand.
#pragma once

#include <array>

namespace velandra {

class achieveDat {
public:
    static constexpr int AC_LNUM_MAX = 100;

    // Column selectors of AC_LIST_SET.
    static constexpr int ACLIST_T_ID = 0;
    static constexpr int ACLIST_T_KIND = 1;
    static constexpr int ACLIST_T_NUM = 2;
    static constexpr int ACLIST_T_PT = 3;
    static constexpr int ACLIST_T_QQQ = 4;
    static constexpr int ACLIST_T_MAX = 5;

    // Saved state of one achievement.
    static constexpr int AC_CLEAR_F_NO = 0;   // not yet reached
    static constexpr int AC_CLEAR_F_GET = 1;  // reached, points not yet collected
    static constexpr int AC_CLEAR_F_END = 2;  // collected

    // Category of an achievement: its ID div 1000.
    enum AC_CATE {
        ALLKIND = 1,
        CARDGET = 2,
        PACKOPEN = 3,
        PACKKIND = 4,
        SECRET = 5,
        EXCHANGE = 6,
        SUB = 7,
    };

    using Row = std::array<int, ACLIST_T_MAX>;
    // ID, KIND, NUM, PT, QQQ for achievements 0-99.
    static const std::array<Row, AC_LNUM_MAX> AC_LIST_SET;

    // A table cell; a number outside 0-99 reads row 0, a column outside 0-4 reads column 1.
    static int listGet(int acno, int type);
    // Saved state 0-2 (a number outside 0-99 reads 0).
    static int myacGet(int no);
    // Stores the state digit and marks a save as pending (a number outside 0-99 is ignored).
    static void myacSet(int no, int acf);
    // True while the achievement is shown as unknown.
    static bool unknownChk(int no);
    // Progress towards NUM.
    static int acgetNownum(int acno);
    // Marks every newly reached achievement; true when any is collectable.
    static bool acgetChk();
    // Points of all collected achievements.
    static int acgetStormPoint();
};

}  // namespace velandra

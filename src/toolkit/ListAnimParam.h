// ListAnimParam: animator parameter and trigger names, by animator and parameter.
#pragma once

#include "toolkit/NamedText.h"

namespace velandra {

// Holds the animator parameter names as one row list, which hands an identifier and its text to
// whatever macro is passed as X. ListAnimParam below expands it into its table. The text alone
// does not tell rows apart: "t_end" stands in six rows and "hit" in four, so the identifier
// carries the animator part. A row other than the last must end in a backslash with nothing after
// it, or the list stops there.
#define VELANDRA_LIST_ANIM_PARAM(X)            \
    X(BTN_ACH_GET_HIT, "hit")                  \
    X(BTN_ACH_GET_POSSIBLE, "possible")        \
    X(BTN_ACH_GET_START, "start")              \
    X(BTN_EXIT, "exit")                        \
    X(BTN_HIT, "hit")                          \
    X(BTN_OFF, "off")                          \
    X(LIST_CARD_RARITY, "rarity")              \
    X(LIST_CARD_ROTATION, "rotation")          \
    X(LIST_CARD_SYOUSAI_STOP, "stop")          \
    X(LIST_CARD_WAIT, "wait")                  \
    X(MINI_HL_BUTTON_T_END, "t_end")           \
    X(MINI_HL_CONTINUE_T_END, "t_end")         \
    X(MINI_HL_GAMEOVER_T_END, "t_end")         \
    X(MINI_HL_JUDGE_T_END, "t_end")            \
    X(MINI_HL_SELECT_FRAME_T_END, "t_end")     \
    X(MINI_HL_SUCCESS_T_END, "t_end")          \
    X(PACKOPEN_CARD_OPEN, "open")              \
    X(PACKOPEN_CARD_REALITY, "reality")        \
    X(PACKOPEN_GROUP_RARITY_1ST, "rarity_1st") \
    X(PACKOPEN_GROUP_RARITY_2ND, "rarity_2nd") \
    X(PACKOPEN_GROUP_RARITY_3RD, "rarity_3rd") \
    X(PACKOPEN_GROUP_SPEED, "speed")           \
    X(PACKOPEN_SYOUSAI_RARITY, "rarity")       \
    X(SCENE_COMMON_BG_ANIM, "anim")            \
    X(STONE_CUP_TIMER_COLOR_HIT, "hit")        \
    X(STORM_CRYSTAL_EXIT, "exit")              \
    X(STORM_HIT_HIT, "hit")

// The struct gives these rows a scope of their own, because identifiers such as BTN_HIT and
// STORM_HIT_HIT are also rows of the state tag list.
struct ListAnimParam {
    // Every parameter, in table order.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_ANIM_PARAM)
};

}  // namespace velandra

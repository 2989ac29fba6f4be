// ListAnimTag: animator state tags, by animator and state.
#pragma once

#include "toolkit/NamedText.h"

namespace velandra {

// Holds the animator state tags as a row list that passes an identifier and its text to the macro
// given as X, and expands it once, inside ListAnimTag. The text is the tail of the identifier in
// lower case, so LIST_CARD_SYOUSAI_1_SPIN carries "1_spin" and the part before it names the
// animator. Many animators share texts such as "start", "wait" and "exit", so a text means
// something only together with its animator. Rows are joined by backslashes, and a // comment
// within the list would swallow the rows after it, since lines are joined before comments are
// removed.
#define VELANDRA_LIST_ANIM_TAG(X)                     \
    X(BTN_ACH_GET_ALREADY, "already")                 \
    X(BTN_ACH_GET_HIT, "hit")                         \
    X(BTN_ACH_GET_POSSIBLE, "possible")               \
    X(BTN_ACH_GET_START, "start")                     \
    X(BTN_ACH_GET_STILL, "still")                     \
    X(BTN_EXIT, "exit")                               \
    X(BTN_HIT, "hit")                                 \
    X(BTN_OFF, "off")                                 \
    X(BTN_START, "start")                             \
    X(BTN_WAIT, "wait")                               \
    X(CARD_SET_KAITEN, "kaiten")                      \
    X(EXCLAMATION_, "")                               \
    X(LIST_CARD_ROTATION_1NORMAL, "rotation_1normal") \
    X(LIST_CARD_ROTATION_2RARE, "rotation_2rare")     \
    X(LIST_CARD_ROTATION_3SR, "rotation_3sr")         \
    X(LIST_CARD_ROTATION_4SS, "rotation_4ss")         \
    X(LIST_CARD_ROTATION_5SSS, "rotation_5sss")       \
    X(LIST_CARD_ROTATION_6SECRET, "rotation_6secret") \
    X(LIST_CARD_START, "start")                       \
    X(LIST_CARD_SYOUSAI_1_SPIN, "1_spin")             \
    X(LIST_CARD_SYOUSAI_1_STOP, "1_stop")             \
    X(LIST_CARD_SYOUSAI_START, "start")               \
    X(LIST_CARD_WAIT_1NORMAL, "wait_1normal")         \
    X(LIST_CARD_WAIT_2RARE, "wait_2rare")             \
    X(LIST_CARD_WAIT_3SR, "wait_3sr")                 \
    X(LIST_CARD_WAIT_4SS, "wait_4ss")                 \
    X(LIST_CARD_WAIT_5SSS, "wait_5sss")               \
    X(LIST_CARD_WAIT_6SECRET, "wait_6secret")         \
    X(MINI_HL_BUTTON_END, "end")                      \
    X(MINI_HL_BUTTON_EXIT, "exit")                    \
    X(MINI_HL_BUTTON_START, "start")                  \
    X(MINI_HL_BUTTON_WAIT, "wait")                    \
    X(MINI_HL_CONGRATULATIONS_START, "start")         \
    X(MINI_HL_CONGRATULATIONS_WAIT, "wait")           \
    X(MINI_HL_CONTINUE_END, "end")                    \
    X(MINI_HL_CONTINUE_EXIT, "exit")                  \
    X(MINI_HL_CONTINUE_START, "start")                \
    X(MINI_HL_CONTINUE_WAIT, "wait")                  \
    X(MINI_HL_GAMEOVER_END, "end")                    \
    X(MINI_HL_GAMEOVER_EXIT, "exit")                  \
    X(MINI_HL_GAMEOVER_START, "start")                \
    X(MINI_HL_GAMEOVER_WAIT, "wait")                  \
    X(MINI_HL_JUDGE_END, "end")                       \
    X(MINI_HL_JUDGE_EXIT, "exit")                     \
    X(MINI_HL_JUDGE_START, "start")                   \
    X(MINI_HL_JUDGE_WAIT, "wait")                     \
    X(MINI_HL_SELECT_FRAME_END, "end")                \
    X(MINI_HL_SELECT_FRAME_EXIT, "exit")              \
    X(MINI_HL_SELECT_FRAME_START, "start")            \
    X(MINI_HL_SELECT_FRAME_WAIT, "wait")              \
    X(MINI_HL_SUCCESS_END, "end")                     \
    X(MINI_HL_SUCCESS_EXIT, "exit")                   \
    X(MINI_HL_SUCCESS_START, "start")                 \
    X(MINI_HL_SUCCESS_WAIT, "wait")                   \
    X(PACKOPEN_CARD_1NORMAL, "1normal")               \
    X(PACKOPEN_CARD_2RARE, "2rare")                   \
    X(PACKOPEN_CARD_3SR, "3sr")                       \
    X(PACKOPEN_CARD_4SSS, "4sss")                     \
    X(PACKOPEN_CARD_5SSS, "5sss")                     \
    X(PACKOPEN_CARD_6SECRET, "6secret")               \
    X(PACKOPEN_CARD_EXIT, "exit")                     \
    X(PACKOPEN_CARD_OPEN, "open")                     \
    X(PACKOPEN_CARD_START, "start")                   \
    X(PACKOPEN_GROUP_1ST_1NORMAL, "1st_1normal")      \
    X(PACKOPEN_GROUP_1ST_2RARE, "1st_2rare")          \
    X(PACKOPEN_GROUP_2ND_1NOMAL, "2nd_1nomal")        \
    X(PACKOPEN_GROUP_2ND_2RARE, "2nd_2rare")          \
    X(PACKOPEN_GROUP_2ND_3SR, "2nd_3sr")              \
    X(PACKOPEN_GROUP_3ND_1NORMAL, "3nd_1normal")      \
    X(PACKOPEN_GROUP_3ND_2RARE, "3nd_2rare")          \
    X(PACKOPEN_GROUP_3ND_3SR, "3nd_3sr")              \
    X(PACKOPEN_GROUP_3ND_4SS, "3nd_4ss")              \
    X(PACKOPEN_GROUP_3ND_5SSS, "3nd_5sss")            \
    X(PACKOPEN_GROUP_3ND_6SECRET, "3nd_6secret")      \
    X(PACKOPEN_GROUP_EXIT, "exit")                    \
    X(PACKOPEN_GROUP_START, "start")                  \
    X(PACKOPEN_PACK_EXIT, "exit")                     \
    X(PACKOPEN_PACK_OPEN, "open")                     \
    X(PACKOPEN_PACK_SAMPLE_MOVE1, "move1")            \
    X(PACKOPEN_PACK_SAMPLE_START, "start")            \
    X(PACKOPEN_PACK_START, "start")                   \
    X(PACKOPEN_SYOUSAI_1NORMAL, "1normal")            \
    X(PACKOPEN_SYOUSAI_2RARE, "2rare")                \
    X(PACKOPEN_SYOUSAI_3SR, "3sr")                    \
    X(PACKOPEN_SYOUSAI_4SS, "4ss")                    \
    X(PACKOPEN_SYOUSAI_5SSS, "5sss")                  \
    X(PACKOPEN_SYOUSAI_6SECRET, "6secret")            \
    X(PACKOPEN_SYOUSAI_EXIT, "exit")                  \
    X(PACKOPEN_SYOUSAI_START, "start")                \
    X(SCENE_COMMON_BG_CARDOPEN, "cardopen")           \
    X(SCENE_COMMON_BG_SLOWLY, "slowly")               \
    X(SCENE_COMMON_BG_START, "start")                 \
    X(STONE_CUP_TIMER_AREA_LOOP, "loop")              \
    X(STONE_CUP_TIMER_AREA_TEST, "test")              \
    X(STONE_CUP_TIMER_COLOR_HIT, "hit")               \
    X(STONE_CUP_TIMER_COLOR_WAIT, "wait")             \
    X(STORM_ALPHA_LOOP, "loop")                       \
    X(STORM_CRYSTAL_END, "end")                       \
    X(STORM_CRYSTAL_EXIT, "exit")                     \
    X(STORM_CRYSTAL_START, "start")                   \
    X(STORM_HIT_HIT, "hit")                           \
    X(STORM_HIT_WAIT, "wait")                         \
    X(TEST_CARD_ANM_KAITEN, "kaiten")

// Families that vary by rarity number their rows from 1NORMAL to 6SECRET, but the texts differ in
// form. LIST_CARD rows keep the action in the text, as in "rotation_3sr" and "wait_3sr", while
// PACKOPEN_CARD_3SR and PACKOPEN_SYOUSAI_3SR both carry the bare "3sr". The fourth step is "4sss"
// for PACKOPEN_CARD and "4ss" for PACKOPEN_SYOUSAI, so one family's text cannot be built from
// another's. The PACKOPEN_GROUP rows cover two rarities for 1ST, three for 2ND and six for 3ND;
// code that forms a tag from a rarity has to stay within the rows its family has.
struct ListAnimTag {
    // Every tag, in table order.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_ANIM_TAG)
};

}  // namespace velandra

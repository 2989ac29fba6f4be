// ListObjccGet6_Reward: the object names of the scene "ccGet6_Reward".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Lists the object names of one scene as constant and text pairs, ends with the shared root and
// header rows, and expands them into the struct's table. Spellings such as "reward_ratreup" are
// part of the name and must stay equal to the object's name in the scene.
#define VELANDRA_LIST_OBJ_CCGET6REWARD(X)       \
    X(OBJ_BG, "bg")                             \
    X(OBJ_BTN_REWARD_BACK, "btn_reward_back")   \
    X(OBJ_BTN_REWARD_SHOW, "btn_reward_show")   \
    X(OBJ_HEADER, "header")                     \
    X(OBJ_LANG_EN, "lang_en")                   \
    X(OBJ_LANG_JP, "lang_jp")                   \
    X(OBJ_MAINCAMERA, "Main Camera")            \
    X(OBJ_OBJ_LANG_SET, "obj_lang_set")         \
    X(OBJ_PACKTITLE_DECO, "packtitle_deco")     \
    X(OBJ_PACKTITLE_NAME, "packtitle_name")     \
    X(OBJ_REWARD_BG, "reward_bg")               \
    X(OBJ_REWARD_PRESENT, "reward_present")     \
    X(OBJ_REWARD_RATREUP, "reward_ratreup")     \
    X(OBJ_REWARD_SYUTYUSEN, "reward_syutyusen") \
    VELANDRA_LIST_OBJ_ROOT(X)                   \
    VELANDRA_LIST_OBJ_HEADER(X)

// Some names here stand for one object where the atlas has a sprite per language: "reward_bg" is a
// single row, while ListSA has "reward_bg_en" (368) and "reward_bg_jp" (369).
struct ListObjccGet6_Reward {
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCGET6REWARD)
};

}  // namespace velandra

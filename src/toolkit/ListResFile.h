// ListResFile: resource paths (without extension) of the atlas, the clips and the templates.
// TWEEN_SETTINGS names the tweening library's settings asset; our tweens take their defaults
// in code, so nothing loads it.
#pragma once

#include "toolkit/NamedText.h"

namespace velandra {

// Lists resource paths as constant and text pairs and expands them into the struct's table. The
// paths are written in full and not joined from the ListResDir entries, so renaming a folder such
// as "Audio/SE" means changing both lists. The audio constants drop the folder and keep the last
// part of the path: "Audio/BGM/bgm_menu" is AUDIO_BGM_MENU, and "Audio/SE/m_back" is AUDIO_M_BACK.
// ATLAS_GAMEPARTS is the path of the atlas whose sprites ListSA numbers.
#define VELANDRA_LIST_RES_FILE(X)                                \
    X(ATLAS_GAMEPARTS, "img/gameparts")                          \
    X(AUDIO_ACHIEVE_TOUCH, "Audio/SE/achieve_touch")             \
    X(AUDIO_BGM_MENU, "Audio/BGM/bgm_menu")                      \
    X(AUDIO_BGM_PACKOPEN, "Audio/BGM/bgm_packopen")              \
    X(AUDIO_I_FEVER, "Audio/SE/i_fever")                         \
    X(AUDIO_I_MAKE1, "Audio/SE/i_make1")                         \
    X(AUDIO_I_MAKE2, "Audio/SE/i_make2")                         \
    X(AUDIO_I_MAKE3, "Audio/SE/i_make3")                         \
    X(AUDIO_I_TIME, "Audio/SE/i_time")                           \
    X(AUDIO_I_TOUCH1, "Audio/SE/i_touch1")                       \
    X(AUDIO_I_TOUCH2, "Audio/SE/i_touch2")                       \
    X(AUDIO_I_TOUCH3, "Audio/SE/i_touch3")                       \
    X(AUDIO_I_TOUCH4, "Audio/SE/i_touch4")                       \
    X(AUDIO_I_TOUCH5, "Audio/SE/i_touch5")                       \
    X(AUDIO_M_BACK, "Audio/SE/m_back")                           \
    X(AUDIO_M_OKN, "Audio/SE/m_okn")                             \
    X(AUDIO_M_OKY, "Audio/SE/m_oky")                             \
    X(AUDIO_M_SELECTPACK, "Audio/SE/m_selectpack")               \
    X(AUDIO_M_STORMTOUCH, "Audio/SE/m_stormtouch")               \
    X(AUDIO_PACK_1NORMAL, "Audio/SE/pack_1normal")               \
    X(AUDIO_PACK_2RARE, "Audio/SE/pack_2rare")                   \
    X(AUDIO_PACK_3SR, "Audio/SE/pack_3sr")                       \
    X(AUDIO_PACK_4SS, "Audio/SE/pack_4ss")                       \
    X(AUDIO_PACK_5SSS, "Audio/SE/pack_5sss")                     \
    X(AUDIO_PACK_6SECRET, "Audio/SE/pack_6secret")               \
    X(AUDIO_PACK_OPEN0, "Audio/SE/pack_open0")                   \
    X(AUDIO_PACK_OPEN1, "Audio/SE/pack_open1")                   \
    X(AUDIO_PACK_OPEN2, "Audio/SE/pack_open2")                   \
    X(AUDIO_PACK_OPEN3, "Audio/SE/pack_open3")                   \
    X(AUDIO_PACK_OPEN4, "Audio/SE/pack_open4")                   \
    X(TEMPLATE_APP_SCRIPT_SET, "Prefabs/app_script_set")         \
    X(TEMPLATE_DISPLAYFADE_GROUP, "Prefabs/displayfade_group")   \
    X(TEMPLATE_DISPLAYFADE_SIMPLE, "Prefabs/displayfade_simple") \
    X(TWEEN_SETTINGS, "TweenSettings")

// Numbered clips do not share one starting number: "pack_open0" to "pack_open4" count from 0,
// "i_touch1" to "i_touch5" and "i_make1" to "i_make3" from 1. Code that picks a clip by index has
// to allow for that. The file extension is left out of each path, so it must not be added to a new
// row.
struct ListResFile {
    // Every path, in table order.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_RES_FILE)
};

}  // namespace velandra

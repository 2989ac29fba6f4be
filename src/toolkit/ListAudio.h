// ListAudio: the clip names of the music folder "Audio/BGM" and the effect folder "Audio/SE".
#pragma once

#include "toolkit/NamedText.h"

namespace velandra {

// Lists the music and effect clip names in two separate row lists, which ListAudio expands into
// the tables bgm and se. The identifier is the list's prefix followed by the clip name in upper
// case, hence the doubled BGM_BGM_MENU for "bgm_menu".
#define VELANDRA_LIST_AUDIO_BGM(X)      \
    X(BGM_BGM_MENU, "bgm_menu")         \
    X(BGM_BGM_MINIGAME, "bgm_minigame") \
    X(BGM_BGM_PACKOPEN, "bgm_packopen")

// Numbered clips do not share a first number: pack_open runs from 0 to 4, while i_make runs from 1
// to 3, i_touch from 1 to 5 and the rarity clips from pack_1normal to pack_6secret. An index used
// to choose a clip needs the offset of its own group.
#define VELANDRA_LIST_AUDIO_SE(X)                      \
    X(SE_ACHIEVE_TOUCH, "achieve_touch")               \
    X(SE_I_FEVER, "i_fever")                           \
    X(SE_I_MAKE1, "i_make1")                           \
    X(SE_I_MAKE2, "i_make2")                           \
    X(SE_I_MAKE3, "i_make3")                           \
    X(SE_I_TIME, "i_time")                             \
    X(SE_I_TOUCH1, "i_touch1")                         \
    X(SE_I_TOUCH2, "i_touch2")                         \
    X(SE_I_TOUCH3, "i_touch3")                         \
    X(SE_I_TOUCH4, "i_touch4")                         \
    X(SE_I_TOUCH5, "i_touch5")                         \
    X(SE_M_BACK, "m_back")                             \
    X(SE_M_OKN, "m_okn")                               \
    X(SE_M_OKY, "m_oky")                               \
    X(SE_M_SELECTPACK, "m_selectpack")                 \
    X(SE_M_STORMTOUCH, "m_stormtouch")                 \
    X(SE_MINI_CONGRATULATIONS, "mini_congratulations") \
    X(SE_PACK_1NORMAL, "pack_1normal")                 \
    X(SE_PACK_2RARE, "pack_2rare")                     \
    X(SE_PACK_3SR, "pack_3sr")                         \
    X(SE_PACK_4SS, "pack_4ss")                         \
    X(SE_PACK_5SSS, "pack_5sss")                       \
    X(SE_PACK_6SECRET, "pack_6secret")                 \
    X(SE_PACK_OPEN0, "pack_open0")                     \
    X(SE_PACK_OPEN1, "pack_open1")                     \
    X(SE_PACK_OPEN2, "pack_open2")                     \
    X(SE_PACK_OPEN3, "pack_open3")                     \
    X(SE_PACK_OPEN4, "pack_open4")

// Both tables expand in the same struct, so the BGM_ and SE_ prefixes keep their row identifiers
// apart.
struct ListAudio {
    // The music clips.
    VELANDRA_NAMED_TABLE(bgm, VELANDRA_LIST_AUDIO_BGM)

    // The effect clips.
    VELANDRA_NAMED_TABLE(se, VELANDRA_LIST_AUDIO_SE)
};

}  // namespace velandra

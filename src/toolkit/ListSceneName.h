// ListSceneName: scene names; each constant is named and valued with its scene.
#pragma once

#include "toolkit/NamedText.h"

namespace velandra {

#define VELANDRA_LIST_SCENE_SCREEN(X)       \
    X(ccAchieve, "ccAchieve")               \
    X(ccGet1_BuySele, "ccGet1_BuySele")     \
    X(ccGet2_CardGet, "ccGet2_CardGet")     \
    X(ccGet3_BuyResult, "ccGet3_BuyResult") \
    X(ccGet4_Exchange, "ccGet4_Exchange")   \
    X(ccGet5_Newpack, "ccGet5_Newpack")     \
    X(ccGet6_Reward, "ccGet6_Reward")       \
    X(ccList1_PackSele, "ccList1_PackSele") \
    X(ccList2_PackCard, "ccList2_PackCard") \
    X(ccList3_CardOnly, "ccList3_CardOnly") \
    X(ccMainMenu, "ccMainMenu")             \
    X(ccMinigHighlow, "ccMinigHighlow")     \
    X(ccMinigMenu, "ccMinigMenu")           \
    X(ccOption, "ccOption")                 \
    X(ccSplash, "ccSplash")                 \
    X(ccStone, "ccStone")

#define VELANDRA_LIST_SCENE_CONTENT(X) \
    X(TitleScene, "TitleScene")        \
    X(_popen, "_popen")

struct ListSceneName {
    // The screen scenes (the state machine loads all but ccSplash).
    VELANDRA_NAMED_TABLE(screens, VELANDRA_LIST_SCENE_SCREEN)

    // Scenes of the content that the code never loads.
    VELANDRA_NAMED_TABLE(contentOnly, VELANDRA_LIST_SCENE_CONTENT)
};

}  // namespace velandra

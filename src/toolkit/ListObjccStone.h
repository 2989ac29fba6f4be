// ListObjccStone: the object names of the scene "ccStone".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Declares one scene's object names as a row list that the struct below turns into constants and a
// matching array. The macro name is not confined by the namespace, so it must differ from those of
// the other scenes' lists, whereas the row identifiers may repeat between structs.
#define VELANDRA_LIST_OBJ_CCSTONE(X)            \
    X(OBJ_AD_FRAME, "ad_frame")                 \
    X(OBJ_AD_SET, "ad_set")                     \
    X(OBJ_BG, "bg")                             \
    X(OBJ_BTN_BACK, "btn_back")                 \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")           \
    X(OBJ_CANVAS_FRONT, "canvas_front")         \
    X(OBJ_CUP_BACK, "cup_back")                 \
    X(OBJ_CUP_FLOOR, "cup_floor")               \
    X(OBJ_CUP_FRONT, "cup_front")               \
    X(OBJ_CUP_WALL_L, "cup_wall_l")             \
    X(OBJ_CUP_WALL_R, "cup_wall_r")             \
    X(OBJ_FEVER_LABEL, "fever_label")           \
    X(OBJ_HEADER, "header")                     \
    X(OBJ_MAINCAMERA, "Main Camera")            \
    X(OBJ_PARTICLE_EFFECT2, "particle_effect2") \
    X(OBJ_STONE_AREA, "stone_area")             \
    X(OBJ_STONE_CAMERA, "stone_camera")         \
    X(OBJ_STONE_OBJ, "stone_obj")               \
    X(OBJ_TIMER, "timer")                       \
    X(OBJ_TIMER_AREA, "timer_area")             \
    X(OBJ_TIMER_GLASS, "timer_glass")           \
    X(OBJ_TIMER_NEEDLE_OBJ, "timer_needle_obj") \
    X(OBJ_ZDAD_EN, "zdad_en")                   \
    X(OBJ_ZDAD_JP, "zdad_jp")                   \
    VELANDRA_LIST_OBJ_ROOT(X)                   \
    VELANDRA_LIST_OBJ_HEADER(X)

// Texts keep their exact capitals and spaces, as in "Main Camera"; the compiler checks the
// identifiers but not whether a text matches an object.
struct ListObjccStone {
    // Rows keep list order, so entries() starts with OBJ_AD_FRAME and the camera comes later.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCSTONE)
};

}  // namespace velandra

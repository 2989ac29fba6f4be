// ListObjccList3_CardOnly: the object names of the scene "ccList3_CardOnly".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Gives the object names of one scene as constants and as an array that keeps the order of the
// rows. The struct below passes the list to the table macro, which applies it once to declare the
// constants and once to fill the array. Code that needs one object uses its constant, while code
// that checks the whole scene walks entries().
#define VELANDRA_LIST_OBJ_CCLIST3_CARDONLY(X)       \
    X(OBJ_MAIN_CAMERA, "Main Camera")               \
    X(OBJ_BG, "bg")                                 \
    X(OBJ_BIGCARD, "bigcard")                       \
    X(OBJ_BTN_ANGLE_OFF, "btn_angle_off")           \
    X(OBJ_BTN_ANGLE_ON, "btn_angle_on")             \
    X(OBJ_BTN_BACK, "btn_back")                     \
    X(OBJ_BTN_FAV_OFF, "btn_fav_off")               \
    X(OBJ_BTN_FAV_ON, "btn_fav_on")                 \
    X(OBJ_BTN_LEFT, "btn_left")                     \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")               \
    X(OBJ_BTN_RIGHT, "btn_right")                   \
    X(OBJ_BTN_SHARE, "btn_share")                   \
    X(OBJ_BTN_SPIN_OFF, "btn_spin_off")             \
    X(OBJ_BTN_SPIN_ON, "btn_spin_on")               \
    X(OBJ_CANVAS_BG, "canvas_bg")                   \
    X(OBJ_CARD_BASE, "card_base")                   \
    X(OBJ_CARD_CAMERA, "card_camera")               \
    X(OBJ_CARD_MOVE_AREA, "card_move_area")         \
    X(OBJ_CARD_NUMBER_MAIN_1, "card_number_main_1") \
    X(OBJ_CARD_NUMBER_MAIN_2, "card_number_main_2") \
    X(OBJ_CARD_NUMBER_MAIN_3, "card_number_main_3") \
    X(OBJ_CARD_NUMBER_MAIN_4, "card_number_main_4") \
    X(OBJ_CARD_NUMBER_SUB_1, "card_number_sub_1")   \
    X(OBJ_CARD_NUMBER_SUB_2, "card_number_sub_2")   \
    X(OBJ_CARD_NUMBER_SUB_3, "card_number_sub_3")   \
    X(OBJ_CARD_NUMBER_SUB_4, "card_number_sub_4")   \
    X(OBJ_CARD_STAGE, "card_stage")                 \
    X(OBJ_FAV_FULL_EN, "fav_full_en")               \
    X(OBJ_FAV_FULL_JP, "fav_full_jp")               \
    X(OBJ_FAV_FULL_OBJ, "fav_full_obj")             \
    X(OBJ_HEADER, "header")                         \
    X(OBJ_LIGHT_OBJ, "light_obj")                   \
    X(OBJ_LIST_CARD_AXIS, "list_card_axis")         \
    X(OBJ_LIST_CARD_OBJ, "list_card_obj")           \
    X(OBJ_NUMBER_MAIN, "number_main")               \
    X(OBJ_NUMBER_SUB, "number_sub")                 \
    X(OBJ_OBJ_3D_CARD_SET, "obj_3d_card_set")       \
    VELANDRA_LIST_OBJ_ROOT(X)                       \
    VELANDRA_LIST_OBJ_HEADER(X)

// The numbered names count from 1, so a name built from a zero-based index needs one added: index
// 0 belongs to "card_number_main_1" and index 3 to "card_number_main_4".
struct ListObjccList3_CardOnly {
    // An identifier is OBJ_ plus the name in capitals, and a name that itself starts with obj_
    // keeps that part: "obj_3d_card_set" gives OBJ_OBJ_3D_CARD_SET. Shortening it would produce
    // the identifier that ListObjccMinigHighlow uses for the different text "3d_card_set".
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCLIST3_CARDONLY)
};

}  // namespace velandra

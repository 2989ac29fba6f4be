// ListObjccList1_PackSele: the object names of the scene "ccList1_PackSele".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Turns the object names of one scene into compile-time constants, so a misspelt identifier fails
// to compile where a misspelt string would not. Each row is written once and expanded twice by the
// struct below: into a constant, then into an element of the array behind entries(). The two
// shared lists at the end are handed the same X, so their rows join both results after the scene's
// own.
#define VELANDRA_LIST_OBJ_CCLIST1_PACKSELE(X)             \
    X(OBJ_MAIN_CAMERA, "Main Camera")                     \
    X(OBJ_BG, "bg")                                       \
    X(OBJ_BTN_BACK, "btn_back")                           \
    X(OBJ_BTN_LEFT, "btn_left")                           \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")                     \
    X(OBJ_BTN_OK, "btn_ok")                               \
    X(OBJ_BTN_RIGHT, "btn_right")                         \
    X(OBJ_BTN_SHARE, "btn_share")                         \
    X(OBJ_CANVAS_BG, "canvas_bg")                         \
    X(OBJ_HEADER, "header")                               \
    X(OBJ_P_SELE, "p_sele")                               \
    X(OBJ_PACK_INFO, "pack_info")                         \
    X(OBJ_PACK_MESH, "pack_mesh")                         \
    X(OBJ_PACK_RATE, "pack_rate")                         \
    X(OBJ_PACKPIC_AREA_TRANS, "packpic_area_trans")       \
    X(OBJ_RATE_FULL_1, "rate_full_1")                     \
    X(OBJ_RATE_FULL_2, "rate_full_2")                     \
    X(OBJ_RATE_FULL_3, "rate_full_3")                     \
    X(OBJ_RATE_LABEL_EN, "rate_label_en")                 \
    X(OBJ_RATE_LABEL_JP, "rate_label_jp")                 \
    X(OBJ_RATE_PERCENT, "rate_percent")                   \
    X(OBJ_SCENE_EN_PACK_TITLE, "scene_en_pack_title")     \
    X(OBJ_SCENE_JP_PACK_TITLE, "scene_jp_pack_title")     \
    X(OBJ_SCENE_RATE_KETA2_RATE, "scene_rate_keta2_rate") \
    X(OBJ_SCENE_RATE_KETA2_SET, "scene_rate_keta2_set")   \
    X(OBJ_SCENE_RATE_KETA3_SET, "scene_rate_keta3_set")   \
    X(OBJ_TITLE_DECO, "title_deco")                       \
    X(OBJ_TMPL_3D_PACK, "tmpl_3d_pack")                   \
    VELANDRA_LIST_OBJ_ROOT(X)                             \
    VELANDRA_LIST_OBJ_HEADER(X)

// The struct is the scope of the constants, which lets other scenes declare an OBJ_BG or
// OBJ_HEADER of their own.
struct ListObjccList1_PackSele {
    // The first row, for example, becomes the constant OBJ_MAIN_CAMERA with the value "Main
    // Camera" and the element entries()[0], which holds the texts "OBJ_MAIN_CAMERA" and "Main
    // Camera".
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCLIST1_PACKSELE)
};

}  // namespace velandra

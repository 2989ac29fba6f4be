// ListObjccGet2_CardGet: the object names of the scene "ccGet2_CardGet".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Collects the names of one scene's objects as rows of an X-macro, each pairing a constant with
// the text of the name. The list makes nothing itself: whoever expands it supplies X, and the
// struct below hands it to the table macro, which turns the rows into a named table.
// VELANDRA_LIST_OBJ_ROOT passes the same X on, so its shared rows land in the same table after the
// scene's own. Unlike the scenes with a "header" row, this list does not append
// VELANDRA_LIST_OBJ_HEADER.
#define VELANDRA_LIST_OBJ_CCGET2_CARDGET(X)           \
    X(OBJ_1ST, "1st")                                 \
    X(OBJ_2ND, "2nd")                                 \
    X(OBJ_3D_PACKOPEN_CARDSET, "3d_packopen_cardset") \
    X(OBJ_3RD, "3rd")                                 \
    X(OBJ_BG_OBJ, "bg_obj")                           \
    X(OBJ_BIGCARD, "bigcard")                         \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")                 \
    X(OBJ_BTN_SKIP, "btn_skip")                       \
    X(OBJ_CARD, "card")                               \
    X(OBJ_CARD_BASE, "card_base")                     \
    X(OBJ_CARD_NUMBER_MAIN_1, "card_number_main_1")   \
    X(OBJ_CARD_NUMBER_MAIN_2, "card_number_main_2")   \
    X(OBJ_CARD_NUMBER_MAIN_3, "card_number_main_3")   \
    X(OBJ_CARD_NUMBER_MAIN_4, "card_number_main_4")   \
    X(OBJ_CARD_NUMBER_SUB_1, "card_number_sub_1")     \
    X(OBJ_CARD_NUMBER_SUB_2, "card_number_sub_2")     \
    X(OBJ_CARD_NUMBER_SUB_3, "card_number_sub_3")     \
    X(OBJ_CARD_NUMBER_SUB_4, "card_number_sub_4")     \
    X(OBJ_FLASH, "flash")                             \
    X(OBJ_FLIP, "flip")                               \
    X(OBJ_GLOW, "glow")                               \
    X(OBJ_MAIN_CAMERA, "Main Camera")                 \
    X(OBJ_NUMBER_MAIN, "number_main")                 \
    X(OBJ_NUMBER_SUB, "number_sub")                   \
    X(OBJ_PACK_CAMERA, "pack_camera")                 \
    X(OBJ_PIC_CARD_TRANS, "pic_card_trans")           \
    X(OBJ_PIC_PACK_TRANS, "pic_pack_trans")           \
    X(OBJ_RAYS, "rays")                               \
    X(OBJ_SPARK_3, "spark_3")                         \
    X(OBJ_SPARK_4, "spark_4")                         \
    X(OBJ_SPARK_5, "spark_5")                         \
    X(OBJ_SPARK_6, "spark_6")                         \
    X(OBJ_SPEED_LABEL, "speed_label")                 \
    X(OBJ_SPEED_ON, "speed_on")                       \
    X(OBJ_TMPL_CARDOPEN, "tmpl_cardopen")             \
    X(OBJ_TMPL_PACK, "tmpl_pack")                     \
    X(OBJ_URAWAZA_OBJ_SPEED, "urawaza_obj_speed")     \
    VELANDRA_LIST_OBJ_ROOT(X)

// Gives the rows a scope of their own. Constants such as OBJ_CARD_BASE and OBJ_NUMBER_MAIN also
// occur in the list for "ccGet3_BuyResult", and expanding each list inside its own struct keeps
// them from clashing.
struct ListObjccGet2_CardGet {
    // The list macro is passed by name, without parentheses, so it is not expanded until the table
    // macro calls it with an X. No semicolon follows, because the expansion has to end its own
    // declarations.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCGET2_CARDGET)
};

}  // namespace velandra

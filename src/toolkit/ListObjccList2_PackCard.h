// ListObjccList2_PackCard: the object names of the scene "ccList2_PackCard".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Lists one scene's object names as rows of identifier and text, which the struct below expands
// into constants for code and into a walkable array for tools. Adding an object takes one new row,
// and both forms follow. The list is a single macro, so each row before the last must end in a
// backslash; a line comment after a row would swallow the rows that follow it, because lines are
// joined before comments are removed.
#define VELANDRA_LIST_OBJ_CCLIST2_PACKCARD(X)                 \
    X(OBJ_MAIN_CAMERA, "Main Camera")                         \
    X(OBJ_BG, "bg")                                           \
    X(OBJ_BTN_BACK, "btn_back")                               \
    X(OBJ_BTN_LEFT1, "btn_left1")                             \
    X(OBJ_BTN_LEFT2, "btn_left2")                             \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")                         \
    X(OBJ_BTN_RIGHT1, "btn_right1")                           \
    X(OBJ_BTN_RIGHT2, "btn_right2")                           \
    X(OBJ_CARD_BASE, "card_base")                             \
    X(OBJ_CARDLIST_CARDAREA_TRANS, "cardlist_cardarea_trans") \
    X(OBJ_FONT, "font")                                       \
    X(OBJ_FONT1, "font1")                                     \
    X(OBJ_FONT2, "font2")                                     \
    X(OBJ_FONT3, "font3")                                     \
    X(OBJ_HEADER, "header")                                   \
    X(OBJ_ICON_CHANGE, "icon_change")                         \
    X(OBJ_ICON_FAVORITE, "icon_favorite")                     \
    X(OBJ_ICON_NEW, "icon_new")                               \
    X(OBJ_LIST_OVERLAP_GROUP, "list_overlap_group")           \
    X(OBJ_NUMBER_1, "number_1")                               \
    X(OBJ_NUMBER_2, "number_2")                               \
    X(OBJ_NUMBER_3, "number_3")                               \
    X(OBJ_NUMBER_4, "number_4")                               \
    X(OBJ_NUMBER_MAIN, "number_main")                         \
    X(OBJ_NUMBER_SUB, "number_sub")                           \
    X(OBJ_NUMCARD, "numcard")                                 \
    X(OBJ_OBJ_PACKTITLE_NAME_EN, "obj_packtitle_name_en")     \
    X(OBJ_OBJ_PACKTITLE_NAME_JP, "obj_packtitle_name_jp")     \
    X(OBJ_OBJ_PACKTITLE_PACK, "obj_packtitle_pack")           \
    X(OBJ_PAGE_MAX_SET, "page_max_set")                       \
    X(OBJ_PAGE_NOW_SET, "page_now_set")                       \
    X(OBJ_PAGE_NUMBER, "page_number")                         \
    X(OBJ_PAGE_SET_AREA, "page_set_area")                     \
    X(OBJ_PAGE_SLASH, "page_slash")                           \
    X(OBJ_TMPL_NUMCARD, "tmpl_numcard")                       \
    VELANDRA_LIST_OBJ_ROOT(X)                                 \
    VELANDRA_LIST_OBJ_HEADER(X)

// Identifiers must be unique across the scene's own rows and the two shared lists, since a repeat
// would declare the same static member twice. Texts have no such check: two identifiers with one
// text would compile and both appear in entries().
struct ListObjccList2_PackCard {
    // The texts are whole names, and some begin with others: "font" is a row beside "font1",
    // "font2" and "font3", so a prefix comparison would not tell them apart.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCLIST2_PACKCARD)
};

}  // namespace velandra

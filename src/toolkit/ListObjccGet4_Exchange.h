// ListObjccGet4_Exchange: the object names of the scene "ccGet4_Exchange".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Lists the object names of one scene as constant and text pairs, followed by the shared root and
// header rows, and expands them into the struct's table. The six objects "change_1normal" to
// "change_6secret" bear the same names as sprites 123 to 128 in ListSA, but an object name and a
// sprite name are separate texts, and renaming one does not rename the other.
#define VELANDRA_LIST_OBJ_CCGET4EXCHANGE(X)     \
    X(OBJ_BG, "bg")                             \
    X(OBJ_BTN_EXCHG_OK, "btn_exchg_ok")         \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")           \
    X(OBJ_CHANGE_1NORMAL, "change_1normal")     \
    X(OBJ_CHANGE_2RARE, "change_2rare")         \
    X(OBJ_CHANGE_3SR, "change_3sr")             \
    X(OBJ_CHANGE_4SS, "change_4ss")             \
    X(OBJ_CHANGE_5SSS, "change_5sss")           \
    X(OBJ_CHANGE_6SECRET, "change_6secret")     \
    X(OBJ_EXCHG_MULTI, "exchg_multi")           \
    X(OBJ_EXCHG_PLUS, "exchg_plus")             \
    X(OBJ_EXCHG_REFUND_EN, "exchg_refund_en")   \
    X(OBJ_EXCHG_REFUND_JP, "exchg_refund_jp")   \
    X(OBJ_EXCHG_ROW_BG, "exchg_row_bg")         \
    X(OBJ_EXCHG_STONE_BG, "exchg_stone_bg")     \
    X(OBJ_EXCHG_STONE_TEXT, "exchg_stone_text") \
    X(OBJ_EXCHG_TEXT_EN, "exchg_text_en")       \
    X(OBJ_EXCHG_TEXT_JP, "exchg_text_jp")       \
    X(OBJ_FONT_COMMA, "font_comma")             \
    X(OBJ_FONT_GROUP, "font_group")             \
    X(OBJ_HEADER, "header")                     \
    X(OBJ_MAINCAMERA, "Main Camera")            \
    X(OBJ_PLUS_GROUP, "plus_group")             \
    X(OBJ_SET_EXCHANGE, "set_exchange")         \
    X(OBJ_TMPL_EXCHG_MSG, "tmpl_exchg_msg")     \
    VELANDRA_LIST_OBJ_ROOT(X)                   \
    VELANDRA_LIST_OBJ_HEADER(X)

// The camera constant is OBJ_MAINCAMERA here but OBJ_MAIN_CAMERA in the lists for "ccGet2_CardGet"
// and "ccGet3_BuyResult". Code moved between scenes has to change the constant, although the text
// is "Main Camera" in both.
struct ListObjccGet4_Exchange {
    // This list macro is spelled CCGET4EXCHANGE, without the underscore that the struct name has,
    // and the argument must match that spelling.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCGET4EXCHANGE)
};

}  // namespace velandra

// ListObjccGet3_BuyResult: the object names of the scene "ccGet3_BuyResult".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Lists the object names of one scene as X(constant, text) rows and turns them into a table inside
// the struct below. The constant is OBJ_ plus the name in upper case, so a name that itself starts
// with "obj_" gets the prefix twice: "obj_packtitle_pack" becomes OBJ_OBJ_PACKTITLE_PACK. "Main
// Camera" has a space, which becomes an underscore here. The scene's own rows come first, then the
// shared root rows, then the shared header rows, all through the same X.
#define VELANDRA_LIST_OBJ_CCGET3_BUYRESULT(X)                 \
    X(OBJ_BG, "bg")                                           \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")                         \
    X(OBJ_BTN_OK, "btn_ok")                                   \
    X(OBJ_BTN_SHARE, "btn_share")                             \
    X(OBJ_CARDLIST_CARDAREA_TRANS, "cardlist_cardarea_trans") \
    X(OBJ_CARD_BASE, "card_base")                             \
    X(OBJ_EXCHANGE_DIGITS, "exchange_digits")                 \
    X(OBJ_EXCHANGE_LABEL_EN, "exchange_label_en")             \
    X(OBJ_EXCHANGE_LABEL_JP, "exchange_label_jp")             \
    X(OBJ_EXCHANGE_SET, "exchange_set")                       \
    X(OBJ_FONT, "font")                                       \
    X(OBJ_FONT1, "font1")                                     \
    X(OBJ_FONT2, "font2")                                     \
    X(OBJ_FONT3, "font3")                                     \
    X(OBJ_FONT4, "font4")                                     \
    X(OBJ_FONT5, "font5")                                     \
    X(OBJ_FONT6, "font6")                                     \
    X(OBJ_HEADER, "header")                                   \
    X(OBJ_ICON_CHANGE, "icon_change")                         \
    X(OBJ_ICON_FAVORITE, "icon_favorite")                     \
    X(OBJ_ICON_NEW, "icon_new")                               \
    X(OBJ_LIST_OVERLAP_GROUP, "list_overlap_group")           \
    X(OBJ_MAIN_CAMERA, "Main Camera")                         \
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
    X(OBJ_TMPL_NUMCARD, "tmpl_numcard")                       \
    X(OBJ_URAWAZA_OBJ_REPLAY, "urawaza_obj_replay")           \
    VELANDRA_LIST_OBJ_ROOT(X)                                 \
    VELANDRA_LIST_OBJ_HEADER(X)

// Holds only the table, with no state per instance. A new object of this scene needs one more row
// in the list above and no change here.
struct ListObjccGet3_BuyResult {
    // The two shared groups are expanded together with the scene's rows at this point, so both
    // group macros must be defined by now. That is why the common header is included first.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCGET3_BUYRESULT)
};

}  // namespace velandra

// ListObjccAchieve: the object names of the scene "ccAchieve".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Lists the scene's object names as rows of an identifier and its exact text, and runs whatever
// macro is passed as X over each row. The last two rows pass X on to the shared lists, so the
// canvas and header names come from one place and follow the scene's own 39 rows, making 60 in
// all. A new row needs a trailing backslash, or the macro ends there and the rows below it fall
// outside.
#define VELANDRA_LIST_OBJ_CCACHIEVE(X)              \
    X(OBJ_BANNER_BG, "banner_bg")                   \
    X(OBJ_BG, "bg")                                 \
    X(OBJ_BTN, "btn")                               \
    X(OBJ_BTN_ACH_GROUP, "btn_ach_group")           \
    X(OBJ_BTN_BACK, "btn_back")                     \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")               \
    X(OBJ_CHECKMARK, "checkmark")                   \
    X(OBJ_FONT1, "font1")                           \
    X(OBJ_FONT2, "font2")                           \
    X(OBJ_FONT3, "font3")                           \
    X(OBJ_FONT_1DIGIT, "font_1digit")               \
    X(OBJ_FONT_2DIGIT, "font_2digit")               \
    X(OBJ_FONT_3DIGIT, "font_3digit")               \
    X(OBJ_FONT_SLASH, "font_slash")                 \
    X(OBJ_HEADER, "header")                         \
    X(OBJ_ICON1, "icon1")                           \
    X(OBJ_ICON2, "icon2")                           \
    X(OBJ_LIST_AREA, "list_area")                   \
    X(OBJ_LIST_AREA_MASK, "list_area_mask")         \
    X(OBJ_MAINCAMERA, "Main Camera")                \
    X(OBJ_MASK_AREA, "mask_area")                   \
    X(OBJ_NUM_L, "num_l")                           \
    X(OBJ_NUM_R, "num_r")                           \
    X(OBJ_OUTLINE_EN, "outline_en")                 \
    X(OBJ_OUTLINE_JP, "outline_jp")                 \
    X(OBJ_PLUS, "plus")                             \
    X(OBJ_RATE, "rate")                             \
    X(OBJ_RATE_BG, "rate_bg")                       \
    X(OBJ_SCROLL_BAR, "scroll_bar")                 \
    X(OBJ_SCROLL_BG, "scroll_bg")                   \
    X(OBJ_SCROLL_DECO_BOTTOM, "scroll_deco_bottom") \
    X(OBJ_SCROLL_DECO_TOP, "scroll_deco_top")       \
    X(OBJ_SCROLL_GROUP, "scroll_group")             \
    X(OBJ_STORM_ICON, "storm_icon")                 \
    X(OBJ_STORM_PLUS_EFFECT, "storm_plus_effect")   \
    X(OBJ_STORM_PLUS_USE, "storm_plus_use")         \
    X(OBJ_TEXT, "text")                             \
    X(OBJ_TITLE, "title")                           \
    X(OBJ_TMPL_AC_BANNER, "tmpl_ac_banner")         \
    VELANDRA_LIST_OBJ_ROOT(X)                       \
    VELANDRA_LIST_OBJ_HEADER(X)

// Holds no rows of its own: a name is added or changed in the list above, or in the shared lists
// when other scenes carry it too.
struct ListObjccAchieve {
    // The list macro is handed over by name, without arguments, so that the table macro can supply
    // its own X. Identifiers are close but distinct: OBJ_FONT1 is "font1" from this scene,
    // OBJ_FONT_1 is "font_1" from the header.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCACHIEVE)
};

}  // namespace velandra

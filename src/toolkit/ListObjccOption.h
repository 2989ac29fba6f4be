// ListObjccOption: the object names of the scene "ccOption".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Names the objects of one scene for use in code, with one row per object as the only place where
// a text is spelled. The struct below expands the rows into constants, whose misuse the compiler
// can catch, and into the array that entries() exposes to code that knows none of them. The rows
// of the two shared lists follow the scene's own in that array.
#define VELANDRA_LIST_OBJ_CCOPTION(X)               \
    X(OBJ_MAINCAMERA, "Main Camera")                \
    X(OBJ_BG, "bg")                                 \
    X(OBJ_BGM_VOL_SET, "bgm_vol_set")               \
    X(OBJ_BOTTOM_SET, "bottom_set")                 \
    X(OBJ_BTN_BACK, "btn_back")                     \
    X(OBJ_BTN_CARDRESULT_OFF, "btn_cardresult_off") \
    X(OBJ_BTN_CARDRESULT_ON, "btn_cardresult_on")   \
    X(OBJ_BTN_CL_LOAD, "btn_cl_load")               \
    X(OBJ_BTN_CL_SAVE, "btn_cl_save")               \
    X(OBJ_BTN_GOODS, "btn_goods")                   \
    X(OBJ_BTN_HOWTO, "btn_howto")                   \
    X(OBJ_BTN_LEFT_BGM, "btn_left_bgm")             \
    X(OBJ_BTN_LEFT_SE, "btn_left_se")               \
    X(OBJ_BTN_PAGE_LEFT, "btn_page_left")           \
    X(OBJ_BTN_PAGE_RIGHT, "btn_page_right")         \
    X(OBJ_BTN_PRIVACY_EN, "btn_privacy_en")         \
    X(OBJ_BTN_PRIVACY_JP, "btn_privacy_jp")         \
    X(OBJ_BTN_RANK_ON, "btn_rank_on")               \
    X(OBJ_BTN_RANKING, "btn_ranking")               \
    X(OBJ_BTN_RIGHT_BGM, "btn_right_bgm")           \
    X(OBJ_BTN_RIGHT_SE, "btn_right_se")             \
    X(OBJ_BTN_WEB, "btn_web")                       \
    X(OBJ_CAPTION_LINK_EN, "caption_link_en")       \
    X(OBJ_CAPTION_LINK_JP, "caption_link_jp")       \
    X(OBJ_CAPTION_SOUND_EN, "caption_sound_en")     \
    X(OBJ_CAPTION_SOUND_JP, "caption_sound_jp")     \
    X(OBJ_CAPTION_SERVICE_EN, "caption_service_en") \
    X(OBJ_CAPTION_SERVICE_JP, "caption_service_jp") \
    X(OBJ_FONT1, "font1")                           \
    X(OBJ_FONT_NOW, "font_now")                     \
    X(OBJ_FONT_TOTAL, "font_total")                 \
    X(OBJ_HEADER, "header")                         \
    X(OBJ_HOWTO_EN, "howto_en")                     \
    X(OBJ_HOWTO_JP, "howto_jp")                     \
    X(OBJ_LABEL_BGM, "label_bgm")                   \
    X(OBJ_LABEL_SE, "label_se")                     \
    X(OBJ_OPT_CARDRESULT_EN, "opt_cardresult_en")   \
    X(OBJ_OPT_CARDRESULT_JP, "opt_cardresult_jp")   \
    X(OBJ_OPTIONS_LOGO, "options_logo")             \
    X(OBJ_PAGE_1, "page_1")                         \
    X(OBJ_PAGE_2, "page_2")                         \
    X(OBJ_PAGE_AREA, "page_area")                   \
    X(OBJ_PAGE_BG, "page_bg")                       \
    X(OBJ_PAGE_LINE, "page_line")                   \
    X(OBJ_PAGE_NOW_SET, "page_now_set")             \
    X(OBJ_PAGE_NUMBER, "page_number")               \
    X(OBJ_PAGE_ROW, "page_row")                     \
    X(OBJ_PAGE_SLASH, "page_slash")                 \
    X(OBJ_PAGE_TOTAL, "page_total")                 \
    X(OBJ_PRIVACY_SET, "privacy_set")               \
    X(OBJ_RANK_EN, "rank_en")                       \
    X(OBJ_RANK_JP, "rank_jp")                       \
    X(OBJ_ROW_BGM, "row_bgm")                       \
    X(OBJ_ROW_CARDRESULT, "row_cardresult")         \
    X(OBJ_ROW_SE, "row_se")                         \
    X(OBJ_SE_VOL_SET, "se_vol_set")                 \
    X(OBJ_TEXT_EN, "text_en")                       \
    X(OBJ_TEXT_JP, "text_jp")                       \
    X(OBJ_VOL_SLASH, "vol_slash")                   \
    X(OBJ_WHITE_DARK_OBJ, "white_dark_obj")         \
    VELANDRA_LIST_OBJ_ROOT(X)                       \
    VELANDRA_LIST_OBJ_HEADER(X)

// The camera's constant is OBJ_MAINCAMERA here and in ListObjccStone, but OBJ_MAIN_CAMERA in the
// ListObjccList structs and ListObjccMinigHighlow. The text is "Main Camera" in each of them, so
// code moved or templated across scenes must allow for the two identifiers.
struct ListObjccOption {
    // The constants are static constexpr members and so implicitly inline, which lets several
    // source files include this header without duplicate definitions. The identifier stored in
    // each array element is made by stringizing the row's first argument, so renaming a constant
    // also changes the id that entries() reports, while its value stays the same.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCOPTION)
};

}  // namespace velandra

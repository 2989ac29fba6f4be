// ListObjccMinigMenu: the object names of the scene "ccMinigMenu".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Lists the object names of one scene as constant and text pairs and expands them, with the shared
// root and header rows, into the struct's table. The number at the end of a name is not always a
// running index: "highlow_open_1" is followed by "highlow_open_10", with no rows between.
#define VELANDRA_LIST_OBJ_CCMINIGMENU(X)      \
    X(OBJ_BG, "bg")                           \
    X(OBJ_BTN_BACK, "btn_back")               \
    X(OBJ_BTN_HIGHLOW, "btn_highlow")         \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")         \
    X(OBJ_BTN_WEBSITE, "btn_website")         \
    X(OBJ_CAPTION_EN, "caption_en")           \
    X(OBJ_CAPTION_JP, "caption_jp")           \
    X(OBJ_CAPTION_TOTAL, "caption_total")     \
    X(OBJ_CAPTION_WIN10, "caption_win10")     \
    X(OBJ_HEADER, "header")                   \
    X(OBJ_HIGHLOW_DOWN, "highlow_down")       \
    X(OBJ_HIGHLOW_EN, "highlow_en")           \
    X(OBJ_HIGHLOW_HIDDEN, "highlow_hidden")   \
    X(OBJ_HIGHLOW_JP, "highlow_jp")           \
    X(OBJ_HIGHLOW_OPEN, "highlow_open")       \
    X(OBJ_HIGHLOW_OPEN_1, "highlow_open_1")   \
    X(OBJ_HIGHLOW_OPEN_10, "highlow_open_10") \
    X(OBJ_HIGHLOW_TITLE, "highlow_title")     \
    X(OBJ_HIGHLOW_UP, "highlow_up")           \
    X(OBJ_HOWTO_EN, "howto_en")               \
    X(OBJ_HOWTO_JP, "howto_jp")               \
    X(OBJ_MAINCAMERA, "Main Camera")          \
    X(OBJ_RECORD, "record")                   \
    X(OBJ_RECORD_BG, "record_bg")             \
    X(OBJ_RECORD_LINE, "record_line")         \
    X(OBJ_TEXT_WIN_10, "text_win_10")         \
    X(OBJ_TEXT_WIN_TOTAL, "text_win_total")   \
    VELANDRA_LIST_OBJ_ROOT(X)                 \
    VELANDRA_LIST_OBJ_HEADER(X)

// Underscores differ between related names: the caption is "caption_win10" but the text object is
// "text_win_10", and their constants differ in the same way. A name built from the other by
// swapping the prefix would not match.
struct ListObjccMinigMenu {
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCMINIGMENU)
};

}  // namespace velandra

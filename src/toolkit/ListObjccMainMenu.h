// ListObjccMainMenu: the object names of the scene "ccMainMenu".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

#define VELANDRA_LIST_OBJ_CCMAINMENU(X)     \
    X(OBJ_BG, "bg")                         \
    X(OBJ_BTN_ACHIEVE, "btn_achieve")       \
    X(OBJ_BTN_CARDBUY, "btn_cardbuy")       \
    X(OBJ_BTN_CARDLIST, "btn_cardlist")     \
    X(OBJ_BTN_MINIG_MENU, "btn_minig_menu") \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")       \
    X(OBJ_BTN_OPTIONS, "btn_options")       \
    X(OBJ_BTN_STONE, "btn_stone")           \
    X(OBJ_HEADER, "header")                 \
    X(OBJ_MAINCAMERA, "Main Camera")        \
    VELANDRA_LIST_OBJ_ROOT(X)               \
    VELANDRA_LIST_OBJ_HEADER(X)

struct ListObjccMainMenu {
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCMAINMENU)
};

}  // namespace velandra

// ListObjccGet5_Newpack: the object names of the scene "ccGet5_Newpack".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Lists the object names of one scene as constant and text pairs, ends with the shared root and
// header rows, and expands them into the struct's table. The English and Japanese titles are two
// separate objects, "newpack_title_en" and "newpack_title_jp".
#define VELANDRA_LIST_OBJ_CCGET5NEWPACK(X)      \
    X(OBJ_BG, "bg")                             \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")           \
    X(OBJ_BTN_OK, "btn_ok")                     \
    X(OBJ_CANVAS_BG, "canvas_bg")               \
    X(OBJ_HEADER, "header")                     \
    X(OBJ_MAINCAMERA, "Main Camera")            \
    X(OBJ_NEWPACK_BANNER, "newpack_banner")     \
    X(OBJ_NEWPACK_GLOW, "newpack_glow")         \
    X(OBJ_NEWPACK_RAYS, "newpack_rays")         \
    X(OBJ_NEWPACK_TITLE_EN, "newpack_title_en") \
    X(OBJ_NEWPACK_TITLE_JP, "newpack_title_jp") \
    X(OBJ_PACKTITLE_DECO, "packtitle_deco")     \
    X(OBJ_PACKTITLE_NAME, "packtitle_name")     \
    X(OBJ_PACK_OBJ, "pack_obj")                 \
    VELANDRA_LIST_OBJ_ROOT(X)                   \
    VELANDRA_LIST_OBJ_HEADER(X)

// "packtitle_deco" and "packtitle_name" also occur in the list for "ccGet6_Reward". The texts are
// written out in each list, so a rename in one scene leaves the other alone.
struct ListObjccGet5_Newpack {
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCGET5NEWPACK)
};

}  // namespace velandra

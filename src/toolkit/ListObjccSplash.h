// ListObjccSplash: the object names of the scene "ccSplash".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

#define VELANDRA_LIST_OBJ_CCSPLASH(X) \
    X(OBJ_SPLASH_BG, "splash_bg")     \
    X(OBJ_SPLASH_LOGO, "splash_logo") \
    VELANDRA_LIST_OBJ_ROOT(X)

struct ListObjccSplash {
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCSPLASH)
};

}  // namespace velandra

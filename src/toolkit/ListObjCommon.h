// ListObjCommon: object names that more than one scene carries - the layout root of every
// screen and the objects of the shared header template (chapter title and money counter).
// The scene classes (ListObj + scene name) take these rows in beside their own.
#pragma once

#include "toolkit/NamedText.h"

namespace velandra {

#define VELANDRA_LIST_OBJ_ROOT(X) X(OBJ_CANVAS, "canvas")

// The header, from the template "Prefabs/scene_common_chapter_money".
#define VELANDRA_LIST_OBJ_HEADER(X)                   \
    X(OBJ_CHAPTER_ACHIEVEMENT, "chapter_achievement") \
    X(OBJ_CHAPTER_BG, "chapter_bg")                   \
    X(OBJ_CHAPTER_CARDGET, "chapter_cardget")         \
    X(OBJ_CHAPTER_CARDLIST, "chapter_cardlist")       \
    X(OBJ_CHAPTER_IMAGELITE, "chapter_imagelite")     \
    X(OBJ_CHAPTER_MAIN, "chapter_main")               \
    X(OBJ_CHAPTER_MINIGAME, "chapter_minigame")       \
    X(OBJ_CHAPTER_NAMES, "chapter_names")             \
    X(OBJ_CHAPTER_OPTIONS, "chapter_options")         \
    X(OBJ_CHAPTER_RESULT, "chapter_result")           \
    X(OBJ_FONT_1, "font_1")                           \
    X(OBJ_FONT_2, "font_2")                           \
    X(OBJ_FONT_3, "font_3")                           \
    X(OBJ_FONT_4, "font_4")                           \
    X(OBJ_FONT_5, "font_5")                           \
    X(OBJ_FONT_6, "font_6")                           \
    X(OBJ_FONT_7, "font_7")                           \
    X(OBJ_FONT_8, "font_8")                           \
    X(OBJ_MONEY, "money")                             \
    X(OBJ_SCENE_COMMON_CHAPTER_MONEY, "scene_common_chapter_money")

struct ListObjCommon {
    VELANDRA_NAMED_TABLE(root, VELANDRA_LIST_OBJ_ROOT)
    VELANDRA_NAMED_TABLE(header, VELANDRA_LIST_OBJ_HEADER)
};

}  // namespace velandra

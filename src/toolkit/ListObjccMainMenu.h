// ListObjccMainMenu: the object names of the scene "ccMainMenu".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Lists the object names of one scene as constant and text pairs and expands them, with the shared
// root and header rows, into the struct's table. Several rows form numbered or paired families,
// such as "storm_dan0" to "storm_dan9" and "out_data_en_1" to "out_data_en_4" with their "jp"
// twins. Every backslash must be the last character on its line, and a comment between rows must
// use the block form: lines are joined before comments are removed, so a line comment would
// swallow all the rows after it.
#define VELANDRA_LIST_OBJ_CCMAINMENU(X)           \
    X(OBJ_BG, "bg")                               \
    X(OBJ_BTN_AC_EXCLA, "btn_ac_excla")           \
    X(OBJ_BTN_ACHIEVE, "btn_achieve")             \
    X(OBJ_BTN_CARDBUY, "btn_cardbuy")             \
    X(OBJ_BTN_CARDLIST, "btn_cardlist")           \
    X(OBJ_BTN_MINIG_MENU, "btn_minig_menu")       \
    X(OBJ_BTN_OBJ_SET, "btn_obj_set")             \
    X(OBJ_BTN_OPTIONS, "btn_options")             \
    X(OBJ_BTN_STONE, "btn_stone")                 \
    X(OBJ_BTN_STORM_GRASS, "btn_storm_grass")     \
    X(OBJ_FONT_4KETA, "font_4keta")               \
    X(OBJ_FONT_5KETA, "font_5keta")               \
    X(OBJ_HEADER, "header")                       \
    X(OBJ_LABEL, "label")                         \
    X(OBJ_MAINCAMERA, "Main Camera")              \
    X(OBJ_OUT_DATA_BG, "out_data_bg")             \
    X(OBJ_OUT_DATA_EN, "out_data_en")             \
    X(OBJ_OUT_DATA_EN_1, "out_data_en_1")         \
    X(OBJ_OUT_DATA_EN_2, "out_data_en_2")         \
    X(OBJ_OUT_DATA_EN_3, "out_data_en_3")         \
    X(OBJ_OUT_DATA_EN_4, "out_data_en_4")         \
    X(OBJ_OUT_DATA_JP, "out_data_jp")             \
    X(OBJ_OUT_DATA_JP_1, "out_data_jp_1")         \
    X(OBJ_OUT_DATA_JP_2, "out_data_jp_2")         \
    X(OBJ_OUT_DATA_JP_3, "out_data_jp_3")         \
    X(OBJ_OUT_DATA_JP_4, "out_data_jp_4")         \
    X(OBJ_OUT_DATA_OBJ, "out_data_obj")           \
    X(OBJ_STORM_ALPHA, "storm_alpha")             \
    X(OBJ_STORM_DAN0, "storm_dan0")               \
    X(OBJ_STORM_DAN1, "storm_dan1")               \
    X(OBJ_STORM_DAN2, "storm_dan2")               \
    X(OBJ_STORM_DAN3, "storm_dan3")               \
    X(OBJ_STORM_DAN4, "storm_dan4")               \
    X(OBJ_STORM_DAN5, "storm_dan5")               \
    X(OBJ_STORM_DAN6, "storm_dan6")               \
    X(OBJ_STORM_DAN7, "storm_dan7")               \
    X(OBJ_STORM_DAN8, "storm_dan8")               \
    X(OBJ_STORM_DAN9, "storm_dan9")               \
    X(OBJ_STORM_DAN_GROUP, "storm_dan_group")     \
    X(OBJ_STORM_EFFECT1, "storm_effect1")         \
    X(OBJ_STORM_EFFECT2, "storm_effect2")         \
    X(OBJ_STORM_GLASS, "storm_glass")             \
    X(OBJ_STORM_GLASS_TRANS, "storm_glass_trans") \
    X(OBJ_STORM_GRASS_HIT, "storm_grass_hit")     \
    X(OBJ_STORM_LOOPBG, "storm_loopbg")           \
    X(OBJ_STORM_OUTFRAME, "storm_outframe")       \
    X(OBJ_STORM_REFLECTION, "storm_reflection")   \
    X(OBJ_STORM_SPECULAR, "storm_specular")       \
    X(OBJ_STORM_WATER, "storm_water")             \
    X(OBJ_STORM_WATER_LOOP, "storm_water_loop")   \
    X(OBJ_STORM_WATER_MOYA, "storm_water_moya")   \
    X(OBJ_STORM_WATER_TOP, "storm_water_top")     \
    X(OBJ_STPT_BG, "stpt_bg")                     \
    X(OBJ_STPT_MAX_SET, "stpt_max_set")           \
    X(OBJ_STPT_NOW_SET, "stpt_now_set")           \
    X(OBJ_STPT_SET, "stpt_set")                   \
    X(OBJ_TMPL_CRYSTAL, "tmpl_crystal")           \
    X(OBJ_TMPL_SET, "tmpl_set")                   \
    X(OBJ_TMPL_STONE, "tmpl_stone")               \
    VELANDRA_LIST_OBJ_ROOT(X)                     \
    VELANDRA_LIST_OBJ_HEADER(X)

// Similar names here are distinct rows: "storm_glass" and "storm_glass_trans" are spelled with an
// l, "btn_storm_grass" and "storm_grass_hit" with an r. Changing one to match the other would make
// the text name a different object. The object numbers also differ from the sprite numbers: there
// are ten "storm_dan" objects, 0 to 9, but the atlas has only "storm_dan1" to "storm_dan6".
struct ListObjccMainMenu {
    // The rows become members of this struct, so OBJ_BG or OBJ_HEADER here does not collide with
    // the same constant of another scene.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCMAINMENU)
};

}  // namespace velandra

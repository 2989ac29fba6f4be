// ListObjccMinigHighlow: the object names of the scene "ccMinigHighlow".
#pragma once

#include "toolkit/ListObjCommon.h"

namespace velandra {

// Collects the object names of one scene in a single row list, from which the struct below
// generates both the constants and the array returned by entries(). The two cannot drift apart,
// because neither is written by hand. The rows are flat: they record no parent, position or type
// of an object, and a name's place in the list says nothing about the scene's hierarchy. The
// shared lists come last and pass X on, so their rows are expanded in the same way as those
// written here.
#define VELANDRA_LIST_OBJ_CCMINIGHIGHLOW(X)         \
    X(OBJ_3D_CARD_SET, "3d_card_set")               \
    X(OBJ_3D_PACK_BASE, "3d_pack_base")             \
    X(OBJ_BET_NOTE_EN, "bet_note_en")               \
    X(OBJ_BET_NOTE_JP, "bet_note_jp")               \
    X(OBJ_BET_TITLE_EN, "bet_title_en")             \
    X(OBJ_BET_TITLE_JP, "bet_title_jp")             \
    X(OBJ_BG_OBJ, "bg_obj")                         \
    X(OBJ_BIGCARD, "bigcard")                       \
    X(OBJ_BSET_JUDGE, "bset_judge")                 \
    X(OBJ_BSET_SUCCESS, "bset_success")             \
    X(OBJ_BTN_P1_BACK, "btn_p1_back")               \
    X(OBJ_BTN_P1_COIN1, "btn_p1_coin1")             \
    X(OBJ_BTN_P1_COIN2, "btn_p1_coin2")             \
    X(OBJ_BTN_P2_HIGH, "btn_p2_high")               \
    X(OBJ_BTN_P2_LOW, "btn_p2_low")                 \
    X(OBJ_BTN_P3_OK, "btn_p3_ok")                   \
    X(OBJ_BTN_P3_SHARE, "btn_p3_share")             \
    X(OBJ_BTN_P4_MENU, "btn_p4_menu")               \
    X(OBJ_BTN_P4_MOVIE, "btn_p4_movie")             \
    X(OBJ_BTN_P4_RETRY, "btn_p4_retry")             \
    X(OBJ_BTN_P5_END, "btn_p5_end")                 \
    X(OBJ_BTN_P5_NEXT, "btn_p5_next")               \
    X(OBJ_BTN_P6_OK, "btn_p6_ok")                   \
    X(OBJ_BTN_P6_SHARE, "btn_p6_share")             \
    X(OBJ_CARD, "card")                             \
    X(OBJ_CARD_BASE, "card_base")                   \
    X(OBJ_CARD_CAMERA, "card_camera")               \
    X(OBJ_CARD_NUMBER_MAIN_1, "card_number_main_1") \
    X(OBJ_CARD_NUMBER_MAIN_2, "card_number_main_2") \
    X(OBJ_CARD_NUMBER_MAIN_3, "card_number_main_3") \
    X(OBJ_CARD_NUMBER_MAIN_4, "card_number_main_4") \
    X(OBJ_CARD_NUMBER_SUB_1, "card_number_sub_1")   \
    X(OBJ_CARD_NUMBER_SUB_2, "card_number_sub_2")   \
    X(OBJ_CARD_NUMBER_SUB_3, "card_number_sub_3")   \
    X(OBJ_CARD_NUMBER_SUB_4, "card_number_sub_4")   \
    X(OBJ_CLEAR_BG, "clear_bg")                     \
    X(OBJ_CLEAR_GLOW, "clear_glow")                 \
    X(OBJ_CLEAR_TEXT_EN, "clear_text_en")           \
    X(OBJ_CLEAR_TEXT_JP, "clear_text_jp")           \
    X(OBJ_CLEAR_TITLE_EN, "clear_title_en")         \
    X(OBJ_CLEAR_TITLE_JP, "clear_title_jp")         \
    X(OBJ_COIN1_EN, "coin1_en")                     \
    X(OBJ_COIN1_JP, "coin1_jp")                     \
    X(OBJ_COIN1_VALUE, "coin1_value")               \
    X(OBJ_COIN2_EN, "coin2_en")                     \
    X(OBJ_COIN2_JP, "coin2_jp")                     \
    X(OBJ_COIN2_VALUE, "coin2_value")               \
    X(OBJ_COINS, "coins")                           \
    X(OBJ_EN, "en")                                 \
    X(OBJ_END_EN, "end_en")                         \
    X(OBJ_END_JP, "end_jp")                         \
    X(OBJ_FONT, "font")                             \
    X(OBJ_FONT1, "font1")                           \
    X(OBJ_FONT2, "font2")                           \
    X(OBJ_FONT3, "font3")                           \
    X(OBJ_FONT4, "font4")                           \
    X(OBJ_FONT5, "font5")                           \
    X(OBJ_GAMEOVER_BG, "gameover_bg")               \
    X(OBJ_GAMEOVER_EN, "gameover_en")               \
    X(OBJ_GAMEOVER_JP, "gameover_jp")               \
    X(OBJ_HEADER, "header")                         \
    X(OBJ_HIGH_EN, "high_en")                       \
    X(OBJ_HIGH_JP, "high_jp")                       \
    X(OBJ_JP, "jp")                                 \
    X(OBJ_LOW_EN, "low_en")                         \
    X(OBJ_LOW_JP, "low_jp")                         \
    X(OBJ_MAIN_CAMERA, "Main Camera")               \
    X(OBJ_MENU_EN, "menu_en")                       \
    X(OBJ_MENU_JP, "menu_jp")                       \
    X(OBJ_MOVIE_EN, "movie_en")                     \
    X(OBJ_MOVIE_JP, "movie_jp")                     \
    X(OBJ_NEXT_EN, "next_en")                       \
    X(OBJ_NEXT_JP, "next_jp")                       \
    X(OBJ_NEXT_WIN, "next_win")                     \
    X(OBJ_NOW_EN, "now_en")                         \
    X(OBJ_NOW_JP, "now_jp")                         \
    X(OBJ_NUMBER_MAIN, "number_main")               \
    X(OBJ_NUMBER_SUB, "number_sub")                 \
    X(OBJ_OBJ_CONGRA_TEXT, "obj_congra_text")       \
    X(OBJ_OBJ_HIGH_PIC, "obj_high_pic")             \
    X(OBJ_OBJ_HIGH_PIC_EN, "obj_high_pic_en")       \
    X(OBJ_OBJ_HIGH_PIC_JP, "obj_high_pic_jp")       \
    X(OBJ_OBJ_LOW_PIC, "obj_low_pic")               \
    X(OBJ_OBJ_LOW_PIC_EN, "obj_low_pic_en")         \
    X(OBJ_OBJ_LOW_PIC_JP, "obj_low_pic_jp")         \
    X(OBJ_OBJ_NEXT_COIN, "obj_next_coin")           \
    X(OBJ_OBJ_NEXT_TEXTGRP, "obj_next_textgrp")     \
    X(OBJ_OBJ_NOWSELE_PIC, "obj_nowsele_pic")       \
    X(OBJ_OBJ_NOW_COIN, "obj_now_coin")             \
    X(OBJ_OBJ_NOW_WINCOUNT, "obj_now_wincount")     \
    X(OBJ_OBJ_SUCCESS_PIC, "obj_success_pic")       \
    X(OBJ_OFFER, "offer")                           \
    X(OBJ_OFFER_BG, "offer_bg")                     \
    X(OBJ_OFFER_TEXT, "offer_text")                 \
    X(OBJ_PRIZE_EN, "prize_en")                     \
    X(OBJ_PRIZE_JP, "prize_jp")                     \
    X(OBJ_PRIZE_PLATE, "prize_plate")               \
    X(OBJ_RETRY_EN, "retry_en")                     \
    X(OBJ_RETRY_JP, "retry_jp")                     \
    X(OBJ_SCENE1_BET, "scene1_bet")                 \
    X(OBJ_SCENE2_JUDGE, "scene2_judge")             \
    X(OBJ_SCENE3_RES_NEXT, "scene3_res_next")       \
    X(OBJ_SCENE4_GAMEOVER, "scene4_gameover")       \
    X(OBJ_SCENE5_CLEAR, "scene5_clear")             \
    X(OBJ_STATUS, "status")                         \
    X(OBJ_SUCCESS_EN, "success_en")                 \
    X(OBJ_SUCCESS_JP, "success_jp")                 \
    X(OBJ_TMPL_PACKANDCARD, "tmpl_packandcard")     \
    X(OBJ_TRANS_CARD_PIC1, "trans_card_pic1")       \
    X(OBJ_TRANS_CARD_PIC2, "trans_card_pic2")       \
    X(OBJ_TURN, "turn")                             \
    X(OBJ_TURN_EN, "turn_en")                       \
    X(OBJ_TURN_JP, "turn_jp")                       \
    VELANDRA_LIST_OBJ_ROOT(X)                       \
    VELANDRA_LIST_OBJ_HEADER(X)

// Several rows, such as OBJ_BIGCARD, OBJ_CARD_CAMERA and the OBJ_CARD_NUMBER_ group, have the same
// identifier and text in ListObjccList3_CardOnly. They are still separate constants, so renaming
// an object in one scene means editing that scene's list alone, and code shared by both scenes
// depends on the two texts staying equal. The numbers inside names are not one common index: the
// btn_p names run from 1 to 6, while the names from "scene1_bet" to "scene5_clear" stop at 5, so
// one cannot be computed from the other. Names ending in _en and _jp are independent rows too, and
// nothing here requires a partner.
struct ListObjccMinigHighlow {
    // The first row shows both expansions: it declares OBJ_3D_CARD_SET with the value
    // "3d_card_set", and it fills entries()[0] with the texts "OBJ_3D_CARD_SET" and "3d_card_set".
    // The OBJ_ prefix is needed here, as an identifier cannot start with a digit. Element 0 is
    // therefore not the camera, as it is in ListObjccList1_PackSele, so look rows up by identifier
    // or text and not by a fixed index. The array is a static local, so the returned span stays
    // valid for the whole run and the caller has nothing to free.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_OBJ_CCMINIGHIGHLOW)
};

}  // namespace velandra

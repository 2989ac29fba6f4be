// ListSA: the sprite names of the atlas "img/gameparts" by sprite number, and one constant per
// row (GAMEPARTS_ + the name in upper case, other characters dropped) whose value is the row.
#pragma once

#include <span>

namespace velandra {

// X(id, name), one per row in sprite-number order; the row number is the sprite number.
#define VELANDRA_LIST_SA(X)                               \
    /* 0 */                                               \
    X(ACH_BG, "ach_bg")                                   \
    X(ACH_CHECKMARK, "ach_checkmark")                     \
    X(ACH_ICON_STORM, "ach_icon_storm")                   \
    X(ACH_ICON1_1NORMAL, "ach_icon1_1normal")             \
    X(ACH_ICON1_2RARE, "ach_icon1_2rare")                 \
    X(ACH_ICON1_3SR, "ach_icon1_3sr")                     \
    X(ACH_ICON1_4SS, "ach_icon1_4ss")                     \
    X(ACH_ICON1_5SSS, "ach_icon1_5sss")                   \
    X(ACH_ICON1_6SECRET, "ach_icon1_6secret")             \
    X(ACH_ICON1_KIND, "ach_icon1_kind")                   \
    /* 10 */                                              \
    X(ACH_ICON1_PACK_01_83, "ach_icon1_pack_01_83")       \
    X(ACH_ICON1_PACK_02_59, "ach_icon1_pack_02_59")       \
    X(ACH_ICON1_PACK_03_07, "ach_icon1_pack_03_07")       \
    X(ACH_ICON1_PACK_04_73, "ach_icon1_pack_04_73")       \
    X(ACH_ICON1_PACK_05_37, "ach_icon1_pack_05_37")       \
    X(ACH_ICON1_PACK_06_06, "ach_icon1_pack_06_06")       \
    X(ACH_ICON1_PACK_07_31, "ach_icon1_pack_07_31")       \
    X(ACH_ICON1_PACK_08_08, "ach_icon1_pack_08_08")       \
    X(ACH_ICON1_PACK_09_09, "ach_icon1_pack_09_09")       \
    X(ACH_ICON1_PACK_10_43, "ach_icon1_pack_10_43")       \
    /* 20 */                                              \
    X(ACH_ICON1_PACK_11_04, "ach_icon1_pack_11_04")       \
    X(ACH_ICON1_PACK_12_19, "ach_icon1_pack_12_19")       \
    X(ACH_ICON1_PACK_13_05, "ach_icon1_pack_13_05")       \
    X(ACH_ICON1_PACK_14_11, "ach_icon1_pack_14_11")       \
    X(ACH_ICON1_PACK_15_13, "ach_icon1_pack_15_13")       \
    X(ACH_ICON1_PACK_16_97, "ach_icon1_pack_16_97")       \
    X(ACH_ICON1_PACK_17_02, "ach_icon1_pack_17_02")       \
    X(ACH_ICON1_PACK_18_03, "ach_icon1_pack_18_03")       \
    X(ACH_ICON1_PACK_19_01, "ach_icon1_pack_19_01")       \
    X(ACH_ICON1_ZANDU, "ach_icon1_zandu")                 \
    /* 30 */                                              \
    X(ACH_ICON1_UNKNOWN, "ach_icon1_unknown")             \
    X(ACH_ICON2_CHANGE, "ach_icon2_change")               \
    X(ACH_ICON2_GET, "ach_icon2_get")                     \
    X(ACH_ICON2_KIND, "ach_icon2_kind")                   \
    X(ACH_ICON2_RATE, "ach_icon2_rate")                   \
    X(ACH_ICON2_SECRET, "ach_icon2_secret")               \
    X(ACH_ICON2_UNLOCK, "ach_icon2_unlock")               \
    X(ACH_METER_BG, "ach_meter_bg")                       \
    X(ACH_METER_RATE, "ach_meter_rate")                   \
    X(ACH_OUTLINE_EN, "ach_outline_en")                   \
    /* 40 */                                              \
    X(ACH_OUTLINE_JP, "ach_outline_jp")                   \
    X(ACH_SCROLL_BAR, "ach_scroll_bar")                   \
    X(ACH_SCROLL_DECO, "ach_scroll_deco")                 \
    X(ACH_TEXT_EN_CARDS, "ach_text_en_cards")             \
    X(ACH_TEXT_EN_CHANGE, "ach_text_en_change")           \
    X(ACH_TEXT_EN_COLLECTED, "ach_text_en_collected")     \
    X(ACH_TEXT_EN_KIND, "ach_text_en_kind")               \
    X(ACH_TEXT_EN_KINDCARDS, "ach_text_en_kindcards")     \
    X(ACH_TEXT_EN_RATE1, "ach_text_en_rate1")             \
    X(ACH_TEXT_EN_RATE2, "ach_text_en_rate2")             \
    /* 50 */                                              \
    X(ACH_TEXT_EN_SECRET, "ach_text_en_secret")           \
    X(ACH_TEXT_EN_UNLOCK, "ach_text_en_unlock")           \
    X(ACH_TEXT_JP_CHANGE, "ach_text_jp_change")           \
    X(ACH_TEXT_JP_GET, "ach_text_jp_get")                 \
    X(ACH_TEXT_JP_KIND, "ach_text_jp_kind")               \
    X(ACH_TEXT_JP_RATE1, "ach_text_jp_rate1")             \
    X(ACH_TEXT_JP_RATE2, "ach_text_jp_rate2")             \
    X(ACH_TEXT_JP_SECRET, "ach_text_jp_secret")           \
    X(ACH_TEXT_JP_UNLOCK, "ach_text_jp_unlock")           \
    X(ACH_TITLE_1NORMAL, "ach_title_1normal")             \
    /* 60 */                                              \
    X(ACH_TITLE_2RARE, "ach_title_2rare")                 \
    X(ACH_TITLE_3SR, "ach_title_3sr")                     \
    X(ACH_TITLE_4SS, "ach_title_4ss")                     \
    X(ACH_TITLE_5SSS, "ach_title_5sss")                   \
    X(ACH_TITLE_6SECRET, "ach_title_6secret")             \
    X(ACH_TITLE_KINDECARD, "ach_title_kindecard")         \
    X(ACH_TITLE_ZANDU, "ach_title_zandu")                 \
    X(ACH_TITLE_UNKNOWN, "ach_title_unknown")             \
    X(AD_AD, "ad_ad")                                     \
    X(AD_EFFECT_1, "ad_effect_1")                         \
    /* 70 */                                              \
    X(AD_EFFECT_2, "ad_effect_2")                         \
    X(AD_FRAME, "ad_frame")                               \
    X(AD_PR, "ad_pr")                                     \
    X(AD_ZIROVUZEVE_EN, "ad_zirovuzeve_en")               \
    X(AD_ZIROVUZEVE_JP, "ad_zirovuzeve_jp")               \
    X(BG_COMMON_01, "bg_common_01")                       \
    X(BG_COMMON_02, "bg_common_02")                       \
    X(BG_COMMON_03, "bg_common_03")                       \
    X(BTN_ACH_GET, "btn_ach_get")                         \
    X(BTN_ACHIEVEMENT, "btn_achievement")                 \
    /* 80 */                                              \
    X(BTN_ARROW_BIG_NEXT, "btn_arrow_big_next")           \
    X(BTN_ARROW_BIG_PREV, "btn_arrow_big_prev")           \
    X(BTN_ARROW_NEXT5, "btn_arrow_next5")                 \
    X(BTN_ARROW_PREV5, "btn_arrow_prev5")                 \
    X(BTN_ARROW_SMALL, "btn_arrow_small")                 \
    X(BTN_BACK, "btn_back")                               \
    X(BTN_BACK_SMALL, "btn_back_small")                   \
    X(BTN_BUY_PACK1, "btn_buy_pack1")                     \
    X(BTN_BUY_PACK10, "btn_buy_pack10")                   \
    X(BTN_CARDGET, "btn_cardget")                         \
    /* 90 */                                              \
    X(BTN_CARDLIST, "btn_cardlist")                       \
    X(BTN_EXCHANGE, "btn_exchange")                       \
    X(BTN_FAVORITE, "btn_favorite")                       \
    X(BTN_FAVORITE_OFF, "btn_favorite_off")               \
    X(BTN_FAVORITE_ON, "btn_favorite_on")                 \
    X(BTN_GET, "btn_get")                                 \
    X(BTN_HOWTO, "btn_howto")                             \
    X(BTN_IMAGELITE, "btn_imagelite")                     \
    X(BTN_LEFT, "btn_left")                               \
    X(BTN_LIST, "btn_list")                               \
    /* 100 */                                             \
    X(BTN_LIST_1_SPIN, "btn_list_1_spin")                 \
    X(BTN_LIST_1_STOP, "btn_list_1_stop")                 \
    X(BTN_LIST_2_ANGLE, "btn_list_2_angle")               \
    X(BTN_LIST_2_STRAIGHT, "btn_list_2_straight")         \
    X(BTN_LIST_3_REPLAY, "btn_list_3_replay")             \
    X(BTN_OFF, "btn_off")                                 \
    X(BTN_OK, "btn_ok")                                   \
    X(BTN_OK_1, "btn_ok_1")                               \
    X(BTN_OK_2, "btn_ok_2")                               \
    X(BTN_ON, "btn_on")                                   \
    /* 110 */                                             \
    X(BTN_OPTIONS, "btn_options")                         \
    X(BTN_OTHERS, "btn_others")                           \
    X(BTN_PRIVACY, "btn_privacy")                         \
    X(BTN_REWARD_BACK_EN, "btn_reward_back_en")           \
    X(BTN_REWARD_BACK_JP, "btn_reward_back_jp")           \
    X(BTN_REWARD_PRESENT, "btn_reward_present")           \
    X(BTN_REWARD_SHOW_EN, "btn_reward_show_en")           \
    X(BTN_REWARD_SHOW_JP, "btn_reward_show_jp")           \
    X(BTN_RIGHT, "btn_right")                             \
    X(BTN_SHARE, "btn_share")                             \
    /* 120 */                                             \
    X(BTN_SKIP, "btn_skip")                               \
    X(CARD_EFC, "card_efc")                               \
    X(CBG, "cbg")                                         \
    X(CHANGE_1NORMAL, "change_1normal")                   \
    X(CHANGE_2RARE, "change_2rare")                       \
    X(CHANGE_3SR, "change_3sr")                           \
    X(CHANGE_4SS, "change_4ss")                           \
    X(CHANGE_5SSS, "change_5sss")                         \
    X(CHANGE_6SECRET, "change_6secret")                   \
    X(CHANGE_MULTI, "change_multi")                       \
    /* 130 */                                             \
    X(CHANGE_PLUS, "change_plus")                         \
    X(CHANGE_SIMPLE_BG, "change_simple_bg")               \
    X(CHANGE_TEXT_EN, "change_text_en")                   \
    X(CHANGE_TEXT_JP, "change_text_jp")                   \
    X(CHAPTER_ACHIEVEMENT, "chapter_achievement")         \
    X(CHAPTER_BG, "chapter_bg")                           \
    X(CHAPTER_CARDGET, "chapter_cardget")                 \
    X(CHAPTER_CARDLIST, "chapter_cardlist")               \
    X(CHAPTER_IMAGELITE, "chapter_imagelite")             \
    X(CHAPTER_MAIN, "chapter_main")                       \
    /* 140 */                                             \
    X(CHAPTER_OPTIONS, "chapter_options")                 \
    X(CHAPTER_RESULT, "chapter_result")                   \
    X(COLLECTION_COMPLETED, "collection_completed")       \
    X(COLLECTION_RATE, "collection_rate")                 \
    X(CRARE_0_NORMAL, "crare_0_normal")                   \
    X(CRARE_1_RARE, "crare_1_rare")                       \
    X(CRARE_2_SUPER, "crare_2_super")                     \
    X(CRARE_3_SS, "crare_3_ss")                           \
    X(CRARE_4_SSS, "crare_4_sss")                         \
    X(DISPLAYFADE, "displayfade")                         \
    /* 150 */                                             \
    X(EFFECT_CRYSTAL_B, "effect_crystal_b")               \
    X(EFFECT_CRYSTAL_C, "effect_crystal_c")               \
    X(EFFECT_SQUARE_B, "effect_square_b")                 \
    X(FONT_1_40PX_0, "font_1_40px_0")                     \
    X(FONT_1_40PX_1, "font_1_40px_1")                     \
    X(FONT_1_40PX_2, "font_1_40px_2")                     \
    X(FONT_1_40PX_3, "font_1_40px_3")                     \
    X(FONT_1_40PX_4, "font_1_40px_4")                     \
    X(FONT_1_40PX_5, "font_1_40px_5")                     \
    X(FONT_1_40PX_6, "font_1_40px_6")                     \
    /* 160 */                                             \
    X(FONT_1_40PX_7, "font_1_40px_7")                     \
    X(FONT_1_40PX_8, "font_1_40px_8")                     \
    X(FONT_1_40PX_9, "font_1_40px_9")                     \
    X(FONT_1_40PX_COMMA, "font_1_40px_comma")             \
    X(FONT_1_40PX_MINUS, "font_1_40px_minus")             \
    X(FONT_1_40PX_PERCENT, "font_1_40px_percent")         \
    X(FONT_1_40PX_PLUS, "font_1_40px_plus")               \
    X(FONT_1_40PX_QUESTION, "font_1_40px_question")       \
    X(FONT_2_26PX_0, "font_2_26px_0")                     \
    X(FONT_2_26PX_1, "font_2_26px_1")                     \
    /* 170 */                                             \
    X(FONT_2_26PX_2, "font_2_26px_2")                     \
    X(FONT_2_26PX_3, "font_2_26px_3")                     \
    X(FONT_2_26PX_4, "font_2_26px_4")                     \
    X(FONT_2_26PX_5, "font_2_26px_5")                     \
    X(FONT_2_26PX_6, "font_2_26px_6")                     \
    X(FONT_2_26PX_7, "font_2_26px_7")                     \
    X(FONT_2_26PX_8, "font_2_26px_8")                     \
    X(FONT_2_26PX_9, "font_2_26px_9")                     \
    X(FONT_2_26PX_COMMA, "font_2_26px_comma")             \
    X(FONT_2_26PX_QUESTION, "font_2_26px_question")       \
    /* 180 */                                             \
    X(FONT_2_26PX_SLASH, "font_2_26px_slash")             \
    X(GET_BG_PRICE, "get_bg_price")                       \
    X(GET_SSS_EN, "get_sss_en")                           \
    X(GET_SSS_JP, "get_sss_jp")                           \
    X(ICON_EXCLAMATION, "icon_exclamation")               \
    X(IMAGELITE, "imagelite")                             \
    X(LINE, "line")                                       \
    X(LIST_CARD_0EMPTY, "list_card_0empty")               \
    X(LIST_CARD_1NORMAL, "list_card_1normal")             \
    X(LIST_CARD_2RARE, "list_card_2rare")                 \
    /* 190 */                                             \
    X(LIST_CARD_3SR, "list_card_3sr")                     \
    X(LIST_CARD_4SS, "list_card_4ss")                     \
    X(LIST_CARD_5SSS, "list_card_5sss")                   \
    X(LIST_CARD_6SECRET_01_83, "list_card_6secret_01_83") \
    X(LIST_CARD_6SECRET_02_59, "list_card_6secret_02_59") \
    X(LIST_CARD_6SECRET_03_07, "list_card_6secret_03_07") \
    X(LIST_CARD_6SECRET_04_73, "list_card_6secret_04_73") \
    X(LIST_CARD_6SECRET_05_37, "list_card_6secret_05_37") \
    X(LIST_CARD_6SECRET_06_06, "list_card_6secret_06_06") \
    X(LIST_CARD_6SECRET_07_31, "list_card_6secret_07_31") \
    /* 200 */                                             \
    X(LIST_CARD_6SECRET_08_08, "list_card_6secret_08_08") \
    X(LIST_CARD_6SECRET_09_09, "list_card_6secret_09_09") \
    X(LIST_CARD_6SECRET_10_43, "list_card_6secret_10_43") \
    X(LIST_CARD_6SECRET_11_04, "list_card_6secret_11_04") \
    X(LIST_CARD_6SECRET_12_19, "list_card_6secret_12_19") \
    X(LIST_CARD_6SECRET_13_05, "list_card_6secret_13_05") \
    X(LIST_CARD_6SECRET_14_11, "list_card_6secret_14_11") \
    X(LIST_CARD_6SECRET_15_13, "list_card_6secret_15_13") \
    X(LIST_CARD_6SECRET_16_97, "list_card_6secret_16_97") \
    X(LIST_CARD_6SECRET_17_02, "list_card_6secret_17_02") \
    /* 210 */                                             \
    X(LIST_CARD_6SECRET_18_03, "list_card_6secret_18_03") \
    X(LIST_CARD_6SECRET_19_01, "list_card_6secret_19_01") \
    X(LIST_NUMBER_MAIN_0, "list_number_main_0")           \
    X(LIST_NUMBER_MAIN_1, "list_number_main_1")           \
    X(LIST_NUMBER_MAIN_2, "list_number_main_2")           \
    X(LIST_NUMBER_MAIN_3, "list_number_main_3")           \
    X(LIST_NUMBER_MAIN_4, "list_number_main_4")           \
    X(LIST_NUMBER_MAIN_5, "list_number_main_5")           \
    X(LIST_NUMBER_MAIN_6, "list_number_main_6")           \
    X(LIST_NUMBER_MAIN_7, "list_number_main_7")           \
    /* 220 */                                             \
    X(LIST_NUMBER_MAIN_8, "list_number_main_8")           \
    X(LIST_NUMBER_MAIN_9, "list_number_main_9")           \
    X(LIST_NUMBER_SUB_0, "list_number_sub_0")             \
    X(LIST_NUMBER_SUB_1, "list_number_sub_1")             \
    X(LIST_NUMBER_SUB_2, "list_number_sub_2")             \
    X(LIST_NUMBER_SUB_3, "list_number_sub_3")             \
    X(LIST_NUMBER_SUB_4, "list_number_sub_4")             \
    X(LIST_NUMBER_SUB_5, "list_number_sub_5")             \
    X(LIST_NUMBER_SUB_6, "list_number_sub_6")             \
    X(LIST_NUMBER_SUB_7, "list_number_sub_7")             \
    /* 230 */                                             \
    X(LIST_NUMBER_SUB_8, "list_number_sub_8")             \
    X(LIST_NUMBER_SUB_9, "list_number_sub_9")             \
    X(LIST_OVERLAP, "list_overlap")                       \
    X(MESSAGE_BG, "message_bg")                           \
    X(MINI_CR0_NORMAL, "mini_cr0_normal")                 \
    X(MINI_CR1_RARE, "mini_cr1_rare")                     \
    X(MINI_CR2_SUPER, "mini_cr2_super")                   \
    X(MINI_CR3_SS, "mini_cr3_ss")                         \
    X(MINI_CR4_SSS, "mini_cr4_sss")                       \
    X(MININ_0, "minin_0")                                 \
    /* 240 */                                             \
    X(MININ_1, "minin_1")                                 \
    X(MININ_2, "minin_2")                                 \
    X(MININ_3, "minin_3")                                 \
    X(MININ_4, "minin_4")                                 \
    X(MININ_5, "minin_5")                                 \
    X(MININ_6, "minin_6")                                 \
    X(MININ_7, "minin_7")                                 \
    X(MININ_8, "minin_8")                                 \
    X(MININ_9, "minin_9")                                 \
    X(NEWPACK_EN, "newpack_en")                           \
    /* 250 */                                             \
    X(NEWPACK_JP, "newpack_jp")                           \
    X(NUMB_0, "numb_0")                                   \
    X(NUMB_1, "numb_1")                                   \
    X(NUMB_2, "numb_2")                                   \
    X(NUMB_3, "numb_3")                                   \
    X(NUMB_4, "numb_4")                                   \
    X(NUMB_5, "numb_5")                                   \
    X(NUMB_6, "numb_6")                                   \
    X(NUMB_7, "numb_7")                                   \
    X(NUMB_8, "numb_8")                                   \
    /* 260 */                                             \
    X(NUMB_9, "numb_9")                                   \
    X(NUMS_0, "nums_0")                                   \
    X(NUMS_1, "nums_1")                                   \
    X(NUMS_2, "nums_2")                                   \
    X(NUMS_3, "nums_3")                                   \
    X(NUMS_4, "nums_4")                                   \
    X(NUMS_5, "nums_5")                                   \
    X(NUMS_6, "nums_6")                                   \
    X(NUMS_7, "nums_7")                                   \
    X(NUMS_8, "nums_8")                                   \
    /* 270 */                                             \
    X(NUMS_9, "nums_9")                                   \
    X(NUMS_C, "nums_c")                                   \
    X(NUMW_0, "numw_0")                                   \
    X(NUMW_1, "numw_1")                                   \
    X(NUMW_2, "numw_2")                                   \
    X(NUMW_3, "numw_3")                                   \
    X(NUMW_4, "numw_4")                                   \
    X(NUMW_5, "numw_5")                                   \
    X(NUMW_6, "numw_6")                                   \
    X(NUMW_7, "numw_7")                                   \
    /* 280 */                                             \
    X(NUMW_8, "numw_8")                                   \
    X(NUMW_9, "numw_9")                                   \
    X(OPTION_CARDGET_EN, "option_cardget_en")             \
    X(OPTION_CARDGET_JP, "option_cardget_jp")             \
    X(OPTION_PRIVACY_EN, "option_privacy_en")             \
    X(OPTION_PRIVACY_JP, "option_privacy_jp")             \
    X(OPTIONS_BGM, "options_bgm")                         \
    X(OPTIONS_LOGO, "options_logo")                       \
    X(OPTIONS_SE, "options_se")                           \
    X(OUTDATA, "outdata")                                 \
    /* 290 */                                             \
    X(PACK_UNTOUCH, "pack_untouch")                       \
    X(PACK12_ALL, "pack12_all")                           \
    X(PACKTITLE_DECO, "packtitle_deco")                   \
    X(PACKTITLE_NAME_01, "packtitle_name_01")             \
    X(PACKTITLE_NAME_01_83_EN, "packtitle_name_01_83_en") \
    X(PACKTITLE_NAME_01_83_JP, "packtitle_name_01_83_jp") \
    X(PACKTITLE_NAME_02_59_EN, "packtitle_name_02_59_en") \
    X(PACKTITLE_NAME_02_59_JP, "packtitle_name_02_59_jp") \
    X(PACKTITLE_NAME_03_07_EN, "packtitle_name_03_07_en") \
    X(PACKTITLE_NAME_03_07_JP, "packtitle_name_03_07_jp") \
    /* 300 */                                             \
    X(PACKTITLE_NAME_04_73_EN, "packtitle_name_04_73_en") \
    X(PACKTITLE_NAME_04_73_JP, "packtitle_name_04_73_jp") \
    X(PACKTITLE_NAME_05_37_EN, "packtitle_name_05_37_en") \
    X(PACKTITLE_NAME_05_37_JP, "packtitle_name_05_37_jp") \
    X(PACKTITLE_NAME_06_06_EN, "packtitle_name_06_06_en") \
    X(PACKTITLE_NAME_06_06_JP, "packtitle_name_06_06_jp") \
    X(PACKTITLE_NAME_07_31_EN, "packtitle_name_07_31_en") \
    X(PACKTITLE_NAME_07_31_JP, "packtitle_name_07_31_jp") \
    X(PACKTITLE_NAME_08_08_EN, "packtitle_name_08_08_en") \
    X(PACKTITLE_NAME_08_08_JP, "packtitle_name_08_08_jp") \
    /* 310 */                                             \
    X(PACKTITLE_NAME_09_09_EN, "packtitle_name_09_09_en") \
    X(PACKTITLE_NAME_09_09_JP, "packtitle_name_09_09_jp") \
    X(PACKTITLE_NAME_10_43_EN, "packtitle_name_10_43_en") \
    X(PACKTITLE_NAME_10_43_JP, "packtitle_name_10_43_jp") \
    X(PACKTITLE_NAME_11_04_EN, "packtitle_name_11_04_en") \
    X(PACKTITLE_NAME_11_04_JP, "packtitle_name_11_04_jp") \
    X(PACKTITLE_NAME_12_19_EN, "packtitle_name_12_19_en") \
    X(PACKTITLE_NAME_12_19_JP, "packtitle_name_12_19_jp") \
    X(PACKTITLE_NAME_13_05_EN, "packtitle_name_13_05_en") \
    X(PACKTITLE_NAME_13_05_JP, "packtitle_name_13_05_jp") \
    /* 320 */                                             \
    X(PACKTITLE_NAME_14_11_EN, "packtitle_name_14_11_en") \
    X(PACKTITLE_NAME_14_11_JP, "packtitle_name_14_11_jp") \
    X(PACKTITLE_NAME_15_13_EN, "packtitle_name_15_13_en") \
    X(PACKTITLE_NAME_15_13_JP, "packtitle_name_15_13_jp") \
    X(PACKTITLE_NAME_16_97_EN, "packtitle_name_16_97_en") \
    X(PACKTITLE_NAME_16_97_JP, "packtitle_name_16_97_jp") \
    X(PACKTITLE_NAME_17_02_EN, "packtitle_name_17_02_en") \
    X(PACKTITLE_NAME_17_02_JP, "packtitle_name_17_02_jp") \
    X(PACKTITLE_NAME_18_03_EN, "packtitle_name_18_03_en") \
    X(PACKTITLE_NAME_18_03_JP, "packtitle_name_18_03_jp") \
    /* 330 */                                             \
    X(PACKTITLE_NAME_19_01_EN, "packtitle_name_19_01_en") \
    X(PACKTITLE_NAME_19_01_JP, "packtitle_name_19_01_jp") \
    X(PACKTITLE_NAME_20_00_EN, "packtitle_name_20_00_en") \
    X(PACKTITLE_NAME_20_00_JP, "packtitle_name_20_00_jp") \
    X(PACKTITLE_NAME_21_00_EN, "packtitle_name_21_00_en") \
    X(PACKTITLE_NAME_21_00_JP, "packtitle_name_21_00_jp") \
    X(PACKTITLE_VERTICAL_BG01, "packtitle_vertical_bg01") \
    X(PACKTITLE_VERTICAL_BG02, "packtitle_vertical_bg02") \
    X(PACKTITLE_VERTICAL_BG03, "packtitle_vertical_bg03") \
    X(PACKTITLE_VERTICAL_BG04, "packtitle_vertical_bg04") \
    /* 340 */                                             \
    X(PACKTITLE_VERTICAL_BG05, "packtitle_vertical_bg05") \
    X(PACKTITLE_VERTICAL_BG06, "packtitle_vertical_bg06") \
    X(PACKTITLE_VERTICAL_BG07, "packtitle_vertical_bg07") \
    X(PACKTITLE_VERTICAL_BG08, "packtitle_vertical_bg08") \
    X(PACKTITLE_VERTICAL_BG09, "packtitle_vertical_bg09") \
    X(PACKTITLE_VERTICAL_BG10, "packtitle_vertical_bg10") \
    X(PACKTITLE_VERTICAL_BG11, "packtitle_vertical_bg11") \
    X(PACKTITLE_VERTICAL_BG12, "packtitle_vertical_bg12") \
    X(PACKTITLE_VERTICAL_BG13, "packtitle_vertical_bg13") \
    X(PACKTITLE_VERTICAL_BG14, "packtitle_vertical_bg14") \
    /* 350 */                                             \
    X(PACKTITLE_VERTICAL_BG15, "packtitle_vertical_bg15") \
    X(PACKTITLE_VERTICAL_BG16, "packtitle_vertical_bg16") \
    X(PACKTITLE_VERTICAL_BG17, "packtitle_vertical_bg17") \
    X(PACKTITLE_VERTICAL_BG18, "packtitle_vertical_bg18") \
    X(PACKTITLE_VERTICAL_BG19, "packtitle_vertical_bg19") \
    X(PACKTITLE_VERTICAL_BG20, "packtitle_vertical_bg20") \
    X(PACKTITLE_VERTICAL_BG21, "packtitle_vertical_bg21") \
    X(PAGENUMBER_BG, "pagenumber_bg")                     \
    X(PARTICLESTORM_GET_1, "particle storm_get_1")        \
    X(PARTICLE_FRAME, "particle_frame")                   \
    /* 360 */                                             \
    X(PARTICLE_FRAME1, "particle_frame1")                 \
    X(PARTICLE_STAR1, "particle_star1")                   \
    X(PARTICLE_STAR1_ALP, "particle_star1_alp")           \
    X(PARTICLE_STAR2, "particle_star2")                   \
    X(RESULT_ICON_CHANGE, "result_icon_change")           \
    X(RESULT_ICON_FAVORITE, "result_icon_favorite")       \
    X(RESULT_ICON_NEW, "result_icon_new")                 \
    X(REWARD_ARROW, "reward_arrow")                       \
    X(REWARD_BG_EN, "reward_bg_en")                       \
    X(REWARD_BG_JP, "reward_bg_jp")                       \
    /* 370 */                                             \
    X(REWARD_RATREUP_EN, "reward_ratreup_en")             \
    X(REWARD_RATREUP_JP, "reward_ratreup_jp")             \
    X(REWARD_SYUTYUSEN, "reward_syutyusen")               \
    X(ZIROVUZEVE_GOODS, "zirovuzeve_goods")               \
    X(ZIROVUZEVE_WEB, "zirovuzeve_web")                   \
    X(SPACER, "spacer")                                   \
    X(STONE_BG, "stone_bg")                               \
    X(STONE_CUP_HIT, "stone_cup_hit")                     \
    X(STONE_CUP1, "stone_cup1")                           \
    X(STONE_CUP2, "stone_cup2")                           \
    /* 380 */                                             \
    X(STONE_P, "stone_p")                                 \
    X(STORM_ALPHA, "storm_alpha")                         \
    X(STORM_CRYSTAL, "storm_crystal")                     \
    X(STORM_DAN1, "storm_dan1")                           \
    X(STORM_DAN2, "storm_dan2")                           \
    X(STORM_DAN3, "storm_dan3")                           \
    X(STORM_DAN4, "storm_dan4")                           \
    X(STORM_DAN5, "storm_dan5")                           \
    X(STORM_DAN6, "storm_dan6")                           \
    X(STORM_LOOPBG, "storm_loopbg")                       \
    /* 390 */                                             \
    X(STORM_OUTFRAME, "storm_outframe")                   \
    X(STORM_REFLECTION, "storm_reflection")               \
    X(STORM_SECTION_MAX, "storm_section_max")             \
    X(STORM_SECTION_NOW, "storm_section_now")             \
    X(STORM_SPECULAR, "storm_specular")                   \
    X(STORM_STONE, "storm_stone")                         \
    X(STORM_WATER_LOOP, "storm_water_loop")               \
    X(STORM_WATER_MOYA, "storm_water_moya")               \
    X(STORM_WATER_TOP, "storm_water_top")                 \
    X(TIMER_AREA, "timer_area")                           \
    /* 400 */                                             \
    X(TIMER_BG_LOOP, "timer_bg_loop")                     \
    X(TIMER_GLASS, "timer_glass")                         \
    X(TIMER_NEEDLE, "timer_needle")                       \
    X(TIT_ZIROVUZEVE, "tit_zirovuzeve")

// Row order is the contract here. Inserting or removing a row renumbers all later sprites, and the
// block comments with row numbers do not follow by themselves. Several families lie in unbroken
// runs: "font_1_40px_0" is 153, so its digit 7 is 153 + 7 = 160, and "list_number_main_0" is 212,
// so its digit 9 is 221. Pack titles lie in pairs, English first: the English title of pack p is
// 294 + 2 * (p - 1), so pack 21 has 334 and its Japanese title 335. A row put inside such a run
// breaks this arithmetic.
struct ListSA {
    enum : int {
// Pastes GAMEPARTS_ onto the id and ignores the name, so CBG becomes GAMEPARTS_CBG. The id column
// exists because the text is not always a valid identifier: "particle storm_get_1" has a space,
// and its id is PARTICLESTORM_GET_1. The helper macro is needed only for this one expansion and is
// undefined right after it.
#define VELANDRA_LIST_SA_ID(id, name) GAMEPARTS_##id,
        // No enumerator has a value of its own, so they count up from 0 in row order:
        // GAMEPARTS_ACH_BG is 0, GAMEPARTS_TIT_ZIROVUZEVE is 403, and COUNT, which must stay last,
        // becomes 404. The enum is unscoped, so its constants convert to int and can go straight
        // into getn. Families by pack do not all have the same length: the "ach_icon1_pack" rows
        // (10 to 28) and "list_card_6secret" rows (193 to 211) stop at pack 19, while the title
        // pairs and "packtitle_vertical_bg" rows (336 to 356) run to 21, so an offset for pack 20
        // or 21 leaves the shorter families.
        VELANDRA_LIST_SA(VELANDRA_LIST_SA_ID)
#undef VELANDRA_LIST_SA_ID
            COUNT
    };

    // Name of sprite number no. Numbers outside 0 ... COUNT - 1 give "" (callers pass only
    // valid numbers; the empty name simply finds no sprite).
    static const char* getn(int no);
    // Every name in sprite-number order.
    static std::span<const char* const> names();
};

}  // namespace velandra

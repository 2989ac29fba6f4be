// ccMinigMenu: the mini-game menu - the player's two High-Low records, and buttons back to the
// main menu, to the game's how-to page on the maker's site and into the High-Low game.
#pragma once

#include <string>
#include <vector>

#include "shell/ccAllManager.h"

namespace velandra {

class ccMinigMenu final : public ComponentOf<ccMinigMenu, ccAllManager> {
public:
    enum class MINIGMENU_BTN : int { none = -1, back = 0, website, highlow, max };
    static constexpr int BTN_NUM = int(MINIGMENU_BTN::max);
    // The total wins are shown up to this; the record itself goes on counting.
    static constexpr int WIN_TOTAL_SHOWN_MAX = 999'999;
    // The how-to page of the mini-game, below the maker's web host.
    static constexpr const char* HOWTO_PAGE_JP = "tuto/velandra/#minigame";
    static constexpr const char* HOWTO_PAGE_EN = "tuto/velandra/index_en.html#minigame";

    // The three buttons in MINIGMENU_BTN order, bound by the scene.
    std::vector<Object*> btn_obj_set;
    // Text fields: total wins banked, and the number of games that reached ten wins.
    Object* text_win_total = nullptr;
    Object* text_win_10 = nullptr;
    // Captions in both languages, in pairs: [2i] Japanese, [2i + 1] English.
    std::vector<Object*> lang_obj_set;

    // The record texts as the screen shows them.
    static std::string winTotalText(int wins);
    static std::string win10Text(int games);
    // The address of the how-to page in the game's language.
    static std::string howtoUrl(bool jp);

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    // Runs button bno through the button protocol.
    void act_btnSele(int bno);

private:
    Object* button(MINIGMENU_BTN b) const;
};

}  // namespace velandra

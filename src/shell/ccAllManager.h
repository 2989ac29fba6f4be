// ccAllManager: the base of every screen controller - the layout root, the header with the
// chapter title and the rolling money counter, and the button protocol (one press at a time,
// its sound, its press animation and a completion when the animation reaches "exit").
#pragma once

#include <array>
#include <functional>

#include "shell/canvasField.h"
#include "shell/gmManager.h"

namespace velandra {

class Object;

class ccAllManager : public gmManager {
public:
    // A button's kind chooses its sound and whether the screen stays blocked after the press:
    // ok and back lead to another screen, tap and psele act within this one.
    enum class BTN_TYPE : int { ok = 0, back = 1, tap = 2, psele = 3 };

    static constexpr const char* OBJ_CANVAS = "canvas";
    static constexpr const char* OBJ_CANVAS_FRONT = "canvas_front";
    static constexpr const char* OBJ_HEADER = "scene_common_chapter_money";
    static constexpr const char* OBJ_CHAPTER_NAMES = "chapter_names";
    static constexpr const char* OBJ_CHAPTER_MAIN = "chapter_main";
    static constexpr const char* OBJ_MONEY = "money";
    static constexpr int MONEY_DIGITS = 8;
    // The header sits this far below the top edge of the usable area.
    static constexpr int HEADER_TOP_GAP = 26;
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* TAG_EXIT = "exit";
    static constexpr const char* TAG_WAIT = "wait";

    // The title object of the header for a screen state; nullptr for a state without one.
    static const char* titleOf(canvasField::GSTATE st);
    // Every title object a header may show, for the content checks.
    static const std::array<const char*, 8>& titleObjects();

    // The money counter in the header; null when the screen has none.
    Object* obj_common_money = nullptr;
    // The button whose action runs; -1 for none.
    int btn_now = -1;
    // The money value the counter shows.
    int pic_point = -1;

    void btnPush(int bno) { btn_now = bno; }
    void btnEnd() { btn_now = -1; }
    bool btnActNow() const { return btn_now >= 0; }

    // Plays the type's sound, sets the press trigger on obj and, when its animation reaches
    // "exit", unblocks the screen for tap and psele and then calls end_act.
    void btnAct(Object* obj, BTN_TYPE type, std::function<void()> end_act = {});
    // Draws mn on the counter's eight places, leading zeros included.
    void picUpd_money(int mn);

    // The screen's own start and per-frame logic.
    virtual void startCC() {}
    virtual void updateCC() {}

    void startEx() override;
    void updateEx() override;

protected:
    ccAllManager() = default;
    ccAllManager(const ccAllManager&) = default;

    // The state the screen stands for (the state machine's current state; the main menu
    // before the state machine exists).
    static canvasField::GSTATE screenState();

private:
    void setupHeader(Object* header);
    std::array<Object*, MONEY_DIGITS> moneyDigits_{};
};

}  // namespace velandra

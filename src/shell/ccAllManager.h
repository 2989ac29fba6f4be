// ccAllManager: the base of every screen controller - the layout root, the header with the
// chapter title and the rolling money counter, and the button protocol (one press at a time,
// its sound, its press animation and a completion when the animation reaches "exit").
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include <nlohmann/json_fwd.hpp>

#include "shell/canvasField.h"
#include "shell/gmManager.h"

namespace velandra {

class Object;
class libSprite;

class ccAllManager : public gmManager {
public:
    // A button's kind chooses its sound and whether the screen stays blocked after the press:
    // ok and back lead to another screen, tap and psele act within this one.
    enum class BTN_TYPE : int { ok = 0, back = 1, tap = 2, psele = 3 };

    // The stone screen keeps its header on a canvas of its own in front of the stones.
    static constexpr const char* OBJ_CANVAS_FRONT = "canvas_front";
    static constexpr int MONEY_DIGITS = 8;
    static constexpr int SPRITE_NUM = 8;

    // The title object of the header for a screen state; nullptr for a state without one.
    static const char* titleOf(canvasField::GSTATE st);
    // Every title object a header may show, for the content checks.
    static const std::array<const char*, 8>& titleObjects();

    // The screen's sprite manager, made when the screen starts.
    std::unique_ptr<libSprite> spr;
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
    // "exit", unblocks the screen for tap and psele and then calls end_act. Without obj there
    // is nothing to press: the press ends at once, silently, and end_act is not called.
    void btnAct(Object* obj, BTN_TYPE type, std::function<void()> end_act = {});
    // The button of set that touch 0 went down on this frame: the first, in index order, that
    // is usable (usable[i] when flags are given; a button without a flag is not), whose
    // animation waits and whose own collider holds the touch. -1 when no touch began, a press
    // runs or nothing was hit. Every screen finds its presses here. Colliders, not layout
    // rectangles, because a collider is tested where its object is drawn, through the camera
    // that draws it, after every transform: buttons in a moving scroll list, turned or scaled
    // ones, and models in the 3D world alike. A button without a collider of its own gets a
    // box the size of its layout rectangle when it is first tested.
    int btnTouched(std::span<Object* const> set, std::span<const bool> usable = {}) const;
    // Asks the state machine for a change to st (dark_cb runs while the display is black); logs
    // when there is no state machine to ask.
    static void requestState(canvasField::GSTATE st, std::function<void()> dark_cb = {});
    // Draws mn on the counter's eight places, leading zeros included.
    void picUpd_money(int mn);

    // The screen's own start and per-frame logic.
    virtual void startCC() {}
    virtual void updateCC() {}
    // The screen's own state for `dump state` (counters, page, state, flags), written into the
    // object given; a screen with nothing of its own leaves it empty.
    virtual void dumpFields(nlohmann::json& /*out*/) const {}

    void startEx() override;
    void updateEx() override;

    ~ccAllManager() override;

protected:
    ccAllManager();
    // A copy has the settings only: no sprite manager, no header, no press running.
    ccAllManager(const ccAllManager& o);

    // The state the screen stands for (the state machine's current state; the main menu
    // before the state machine exists).
    static canvasField::GSTATE screenState();

private:
    void setupHeader(Object* header);
    std::array<Object*, MONEY_DIGITS> moneyDigits_{};
};

}  // namespace velandra

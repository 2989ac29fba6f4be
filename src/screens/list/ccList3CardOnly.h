// ccList3CardOnly: one card as the big 3D card, spinning or still, upright or tilted, under a
// light that follows the device's tilt while the card stands still. The player pages through
// the owned cards of a list (or the cards just bought), marks favourites and shares the card.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "shell/ccAllManager.h"

namespace velandra {

class ccList3CardOnly final : public ComponentOf<ccList3CardOnly, ccAllManager> {
public:
    enum class CLIST_CO_BTN : int {
        none = -1,
        back = 0,
        left,
        right,
        share,
        fav_off,
        fav_on,
        spin_off,
        spin_on,
        angle_off,
        angle_on,
        max,
    };
    static constexpr int BTN_NUM = int(CLIST_CO_BTN::max);
    // Buttons from here on sit at the top edge, the others at the bottom.
    static constexpr int FIRST_TOP_BTN = int(CLIST_CO_BTN::fav_off);
    static constexpr float SLIDE_DIST = 10;
    static constexpr float ANGLE_TILT = 25;
    static constexpr float ANGLE_TIME = 0.1f;
    // The light over the card, and how far it follows the tilt.
    static constexpr Vec3 LIGHT_POS{-5, 8, 60};
    static constexpr float LIGHT_RANGE = 40;
    static constexpr float TILT_MAX = 0.25f;
    // How long the refusal of a favourite past the limit stays before it fades.
    static constexpr float FAV_FULL_SHOW = 1.2f;
    static constexpr float FAV_FULL_FADE = 0.3f;

    // Where the light stands for a tilt (each axis clamped) while the card stands still.
    static Vec3 lightPos(Vec2 accel);
    // The cards of a list code: the owned cards of a pack or of all cards, ascending; the
    // favourites in slot order, owned or not.
    static std::vector<int> listBuild(int code);

    // Layout fields, bound by the scene.
    Object* list_card_obj = nullptr;
    Object* list_card_axis = nullptr;
    Object* obj_3d_card_set = nullptr;
    Object* card_move_area = nullptr;
    Object* light_obj = nullptr;
    // The camera of the card, fitted to the display's width.
    Object* card_camera = nullptr;
    std::vector<Object*> btn_obj_set;  // CLIST_CO_BTN order
    // The refusal of a favourite past the limit, with its caption pair (Japanese, English).
    Object* fav_full_obj = nullptr;
    std::vector<Object*> lang_obj_set;

    int pack_sele = 0;
    int page_now = 0;
    int page_max = 0;
    bool page_move_now = false;
    std::vector<int> list_cards;
    bool pic_rotation = true;
    bool pic_angle = true;
    bool pic_list_card = true;
    bool fav_act = false;

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;
    void act_btnSele(int bno);
    // Turns by pls (wrapping), paints the card and sets the buttons.
    void pageChg(int pls);

    // The card shown; 0 with none.
    int cardNow() const;

private:
    Object* button(CLIST_CO_BTN b) const;
    void picUpd_Btn();
    void favToggle();
    void favFull();
    void goBack();
    void slide(int pls);
    void fitCamera();

    bool leaving_ = false;
    Tween fav_full_tw_;
};

}  // namespace velandra

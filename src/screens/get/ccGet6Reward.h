// ccGet6Reward: the reward screen - ten free packs of the pack chosen on the purchase screen,
// with the better special odds, for a rewarded video watched to its end.
#pragma once

#include <vector>

#include "shell/ccAllManager.h"

namespace velandra {

class ccGet6Reward final : public ComponentOf<ccGet6Reward, ccAllManager> {
public:
    enum class G_REWARD_BTN : int { none = -1, back = 0, showad, max };
    static constexpr int BTN_NUM = int(G_REWARD_BTN::max);
    static constexpr int FREE_PACKS = 10;
    // The pack titles: sprite 295 + 2p in Japanese, 294 + 2p in English.
    static constexpr int SPRITE_PACKTITLE_EN = 294;

    // The language groups, Japanese first.
    std::vector<Object*> obj_lang_set;
    // True while the show button is shown as unavailable.
    bool mov_btn_check = true;

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;
    void act_btnSele(int bno);
    Object* button(G_REWARD_BTN b) const;

    // The title sprite of pack p in the language asked for.
    static int packTitleSprite(int p, bool jp) {
        return SPRITE_PACKTITLE_EN + 2 * p + (jp ? 1 : 0);
    }

private:
    void movieDone(bool rewarded);
    std::vector<Object*> btn_obj_set_;
};

}  // namespace velandra

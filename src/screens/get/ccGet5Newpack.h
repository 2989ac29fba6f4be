// ccGet5Newpack: the new-pack screen - unlocks the pack whose condition is now met, at its
// start, and announces it with its model and title before the purchase screen.
#pragma once

#include "screens/get/ccGetOkScreen.h"

namespace velandra {

class ccGet5Newpack final : public ComponentOf<ccGet5Newpack, ccGetOkScreen> {
public:
    enum class G_NEWPACK_BTN : int { none = -1, ok = 0, max };
    static constexpr int BTN_NUM = int(G_NEWPACK_BTN::max);
    // The unlock sound follows the screen's appearance by this many real seconds.
    static constexpr float SOUND_DELAY = 0.5f;

    Object* pack_obj = nullptr;
    // The titles, Japanese then English.
    Object* newpack_title_jp = nullptr;
    Object* newpack_title_en = nullptr;
    int newpack_no = 0;

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void dumpFields(nlohmann::json& out) const override;
};

}  // namespace velandra

// ccGet4Exchange: the exchange screen - after a purchase with surplus copies, how many of each
// rarity were exchanged and the money they brought, while the header's counter runs up.
#pragma once

#include <vector>

#include "screens/get/ccGetOkScreen.h"
#include "toolkit/CPoint.h"

namespace velandra {

class ccGet4Exchange final : public ComponentOf<ccGet4Exchange, ccGetOkScreen> {
public:
    enum class G_MESSAGE_BTN : int { none = -1, exchg_ok = 0, max };
    static constexpr int BTN_NUM = int(G_MESSAGE_BTN::max);
    static constexpr int RARE_NUM = 6;
    // The digit pictures "font_1_40px_0" ... "font_1_40px_9".
    static constexpr int SPRITE_DIGIT_0 = 153;
    // The refund line has this many digit places (and one comma).
    static constexpr int REFUND_DIGITS = 6;
    // The header's counter starts running up this many real seconds after the screen starts.
    static constexpr float MONEY_DELAY = 1.0f;

    // Where the rows stand: n rows centred on y = 120, from 80 apart for six to 112 for two.
    static int rowSpacing(int n) { return 80 + 8 * (RARE_NUM - n); }
    static int rowFirstY(int n) { return 120 + (rowSpacing(n) * (n - 1)) / 2; }
    // The refund line for a k-digit refund: the plus sign's and the digits' positions.
    static int refundWidth(int k) { return 12 * k + (k >= 4 ? 4 : 0); }
    static CPoint plusPos(int k) { return {float(12 - refundWidth(k)), 0}; }
    static CPoint digitsPos(int k) { return {float(refundWidth(k) + 28), 24}; }

    Object* set_exchange = nullptr;
    Object* tmpl_exchg_msg = nullptr;
    Object* exchg_text_jp = nullptr;
    Object* exchg_text_en = nullptr;
    Object* exchg_stone_text = nullptr;

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void dumpFields(nlohmann::json& out) const override;

private:
    void setRows();
    void setRefund();
    void setDigit(Object* o, int digit);

    struct Row {
        int rare;
        int count;
        int y;
    };
    std::vector<Row> rows_;
};

}  // namespace velandra

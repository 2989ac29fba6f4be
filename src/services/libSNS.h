// libSNS: sharing - the messages of the share buttons, the link to the game's page, and the
// common share step: a screenshot of what the player sees, the hashtags, then the share sheet.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace velandra {

class ccAllManager;

class libSNS {
public:
    static constexpr const char* IMAGE_NAME = "capture_img.png";
    static constexpr const char* HASHTAG_SUFFIX = " #velan #vld #ベランドラ ";
    // How long the share waits for the screenshot file before it goes ahead without it.
    static constexpr float CAPTURE_WAIT_LIMIT = 2.0f;
    static constexpr const char* CAPTURE_LATE_WARNING =
        "待機時間が上限に達しました！正常にスクリーンショットが保存できていません！";

    // The game's page on the maker's info host.
    static std::string appLink(int app_no);
    // The message with the game's hashtags.
    static std::string withHashtags(std::string_view str);
    // The purchase result's message: counts by rarity (normal ... secret), listed rarest first,
    // the rarities without a card left out.
    static std::string cardResultText(bool jp, std::string_view pack_name, int packs,
                                      const std::array<int, 6>& counts);

    // A pack's collection rate: the rate, kinds held of the pack's size, and copies held.
    static std::string packInfoText(bool jp, std::string_view pack_name, int rate, int kinds,
                                    int size, int copies);
    // One card: its number and its rarity's name ("RARE" ...), the same in both languages.
    static std::string cardInfoText(int cnum);

    // The High-Low result's message: the wins, the stake and what the wins pay.
    static std::string mngHighlowText(int bet, int bonus, int winc);

    // Shares the last purchase from the result screen.
    static void shareCardResult(ccAllManager& manager);
    // Shares a list's collection rate from the card list; the favourites count as all cards.
    static void sharePackInfo(ccAllManager& manager, int pack_no);
    // Shares one card from the card viewer.
    static void shareCardInfo(ccAllManager& manager, int cnum);
    // Shares a High-Low result from the game's screen.
    static void shareMngHighlow(ccAllManager& manager, int bet, int bonus, int winc);
    // The common share step, run as a routine of manager.
    static void sharePush(ccAllManager& manager, const std::string& str);
    // Saves a screenshot of the next frame drawn as imageName in the share folder, then calls
    // callback once the file is there or CAPTURE_WAIT_LIMIT has passed; a routine of manager.
    static void Capture(ccAllManager& manager, const std::string& imageName,
                        std::function<void()> callback);
};

// The routine of one capture, on the controller's object: it ends with the controller.
class ShareCapture final : public BehaviourOf<ShareCapture> {
public:
    std::string path;
    std::function<void()> callback;
    void update() override;

private:
    float waited_ = 0;
};

}  // namespace velandra

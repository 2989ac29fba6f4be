// libSNS: the messages, the capture routine and the hand-over to the share sheet.
#include "services/libSNS.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/Settings.h"
#include "platform/services/ShareSheet.h"
#include "services/ShareNotice.h"
#include "shell/ccAllManager.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

// Rarest first, as the message lists them.
constexpr int kListOrder[] = {cardInfo::GCRARE_SECRET, cardInfo::GCRARE_SSS, cardInfo::GCRARE_SS,
                              cardInfo::GCRARE_SR,     cardInfo::GCRARE_R,   cardInfo::GCRARE_NR};
// Indexed by the GCRARE value, from normal up to secret, unlike kListOrder, which runs the other
// way.
constexpr const char* kRareNames[] = {"NR", "R", "SR", "SS", "SSS", "Secret"};
// The card share's rarity names, spelt as the game has always shown them.
constexpr const char* kRareLongNames[] = {"NORMAL",    "RARE",       "SUPER RARE",
                                          "DOUBLE S.", "TRIPPLE S.", "SECRET RARE."};

}  // namespace

std::string libSNS::appLink(int app_no) {
    std::string url = settings().info_host;
    // Guarantees exactly one added slash when the configured host lacks it; an empty host gives a
    // link starting with a slash.
    if (url.empty() || url.back() != '/') url += '/';
    return url + "app/?info=app&ano=" + std::to_string(app_no) + "&type=an";
}

std::string libSNS::withHashtags(std::string_view str) {
    return std::string(str) + HASHTAG_SUFFIX;
}

std::string libSNS::cardResultText(bool jp, std::string_view pack_name, int packs,
                                   const std::array<int, 6>& counts) {
    std::string list;
    // Counts of {0, 2, 0, 1, 0, 0} give " 1 of SS, 2 of R," in English: the walk follows
    // kListOrder, not the array, and skips zeros.
    for (const int r : kListOrder) {
        const int c = counts[size_t(r)];
        if (c <= 0) continue;
        const std::string n = std::to_string(c);
        list += jp ? std::string(" ") + kRareNames[r] + n + "枚,"
                   : " " + n + " of " + kRareNames[r] + ",";
    }
    const std::string name(pack_name), num = std::to_string(packs);
    if (jp) return "「" + name + "」を" + num + "パック開封し" + list + "を手に入れました。 ";
    return "I opened " + num + " packs of '" + name + "' , then I got" + list + ". ";
}

// The wins come last in the parameters but first in the text: bet 100, bonus 800 and winc 3 give
// "[HIGH&LOW] 3 Win!! 100->800 #highlow ".
std::string libSNS::mngHighlowText(int bet, int bonus, int winc) {
    return "[HIGH&LOW] " + std::to_string(winc) + " Win!! " + std::to_string(bet) + "->" +
           std::to_string(bonus) + " #highlow ";
}

void libSNS::shareMngHighlow(ccAllManager& manager, int bet, int bonus, int winc) {
    sharePush(manager, mngHighlowText(bet, bonus, winc));
}

void libSNS::shareCardResult(ccAllManager& manager) {
    // A pack holds three cards, so 4 packs read 12 entries. The clamp keeps the count between zero
    // and the whole packs that fit in GET_CARD_MAX.
    const int cards = std::clamp(gmDat::get_pack_num, 0, gmDat::GET_CARD_MAX / 3) * 3;
    std::array<int, 6> counts{};
    for (int i = 0; i < cards; ++i) {
        const int r = cardDat::cnumRare(gmDat::get_card_sortnum[size_t(i)]);
        // A rarity outside the six slots is left uncounted rather than written past the array.
        if (r >= 0 && r < cardInfo::GCRARE_MAX) ++counts[size_t(r)];
    }
    const auto pack = cardInfo::GCPACK(gmDat::get_pack_no);
    sharePush(manager, cardResultText(gmDat::langJp(), cardInfo::packNameGet(pack),
                                      gmDat::get_pack_num, counts));
}

// Rate 25, kinds 30, size 120 and copies 47 give "name 25%(30/120) , 47" in English. The rate is
// printed as passed, not worked out from the other two.
std::string libSNS::packInfoText(bool jp, std::string_view pack_name, int rate, int kinds, int size,
                                 int copies) {
    const std::string name(pack_name), r = std::to_string(rate), k = std::to_string(kinds),
                                       n = std::to_string(size), c = std::to_string(copies);
    if (jp)
        return "「" + name + "」 カード収集率 " + r + "%(" + k + "/" + n + ") カード所持枚数" + c +
               "枚";
    return name + " " + r + "%(" + k + "/" + n + ") , " + c;
}

std::string libSNS::cardInfoText(int cnum) {
    // The clamp keeps the index inside kRareLongNames; a negative rarity is shown as NORMAL.
    const int r = std::clamp(cardDat::cnumRare(cnum), 0, cardInfo::GCRARE_MAX - 1);
    return std::to_string(cnum) + " [" + kRareLongNames[r] + "]";
}

void libSNS::sharePackInfo(ccAllManager& manager, int pack_no) {
    using GCPACK = cardInfo::GCPACK;
    using KI = cardInfo::KINDINFO;
    const auto pack = GCPACK(pack_no);
    // The favourites have no statistics of their own: they are shown against all cards.
    const GCPACK code = pack_no == int(GCPACK::FAVORITE) ? GCPACK::MAX : pack;
    // The name comes from pack but the figures come from code, so the favourites keep their own
    // title beside the totals of all cards.
    sharePush(manager, packInfoText(gmDat::langJp(), cardInfo::packNameGet(pack),
                                    cardInfo::cdataGet(code, KI::PACK_PERCENT),
                                    cardInfo::cdataGet(code, KI::GET_KIND),
                                    cardInfo::cdataGet(code, KI::PACK_KIND),
                                    cardInfo::cdataGet(code, KI::GET_NUM)));
}

void libSNS::shareCardInfo(ccAllManager& manager, int cnum) {
    sharePush(manager, cardInfoText(cnum));
}

void libSNS::sharePush(ccAllManager& manager, const std::string& str) {
    // A second press while the screenshot is awaited would open a second share.
    if (manager.object()->get<ShareCapture>()) return;
    const std::string msg = withHashtags(str);
    const std::string folder = shareSheet().imageFolder();
    // An empty folder means this platform offers no sharing, so it stops before a capture is
    // requested or a routine added.
    if (folder.empty()) {
        logWarning("share: nothing to share with on this platform");
        return;
    }
    const std::string path = (std::filesystem::path(folder) / IMAGE_NAME).string();
    // The lambda runs in a later frame, from ShareCapture::update(), so it holds its own copies of
    // the message and path instead of references to these locals. The link is built only then,
    // from the settings in force at that moment.
    Capture(manager, IMAGE_NAME, [msg, path, world = manager.world()] {
        const ShareItem item{msg, appLink(settings().app_no), path};
        const bool handed = shareSheet().share(item);
        if (world) ShareNotice::show(*world, item, handed);
    });
}

void libSNS::Capture(ccAllManager& manager, const std::string& imageName,
                     std::function<void()> callback) {
    const std::string folder = shareSheet().imageFolder();
    const std::string path = (std::filesystem::path(folder) / imageName).string();
    // An old picture must not pass for the new one.
    std::error_code ec;
    // The error code form keeps a failed delete from throwing; the result is not looked at.
    std::filesystem::remove(path, ec);
    screenCapture().requestCapture(path);
    // From here until it removes itself, this component is also what sharePush() looks for to turn
    // away a second press.
    auto* routine = manager.object()->add<ShareCapture>();
    routine->path = path;
    routine->callback = std::move(callback);
}

// Polls once per update for the file, since its existence is the only sign used that the capture
// is done.
void ShareCapture::update() {
    std::error_code ec;
    const bool there = std::filesystem::exists(path, ec);
    if (!there && waited_ < libSNS::CAPTURE_WAIT_LIMIT) {
        const Engine* e = world() ? world()->engine() : nullptr;
        // Unscaled time lets the wait run out even when game time is slowed or stopped. With no
        // engine to ask, a fixed step is added, so the limit is still reached.
        waited_ += e ? e->time().unscaledDt : Engine::kStep;
        return;
    }
    // Running out of time is only logged: the callback still runs, and the share goes ahead with a
    // path that has no file behind it.
    if (!there) logWarning(libSNS::CAPTURE_LATE_WARNING);
    // The routine goes before the share runs, so that a share started from the callback
    // finds none in its way.
    auto done = std::move(callback);
    // The callback was moved into a local beforehand because this component's members must not be
    // used once it is removed.
    object()->remove(this);
    if (done) done();
}

}  // namespace velandra

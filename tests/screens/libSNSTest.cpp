// Sharing the purchase result: the exact message with its hashtags and the link in both
// languages, one JSON line a share, the screenshot's file and its wait, and the notice.
#include <filesystem>
#include <fstream>

#include "GetScreensKit.h"
#include "platform/core/Visuals.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/Settings.h"
#include "screens/get/ccGet3BuyResult.h"
#include "services/ShareNotice.h"
#include "services/libSNS.h"

namespace velandra::shelltest {
namespace {

namespace fs = std::filesystem;

// Serves a capture request at once, as a backend that draws would at the next frame.
class WritingCapture final : public ScreenCapture {
public:
    WritingCapture() { setScreenCapture(this); }
    ~WritingCapture() override { setScreenCapture(nullptr); }
    void requestCapture(const std::string& path) override {
        std::ofstream(path) << "png";
        ++requests;
    }
    int requests = 0;
};

class ShareResult : public GetScreens {
protected:
    void SetUp() override {
        GetScreens::SetUp();
        options_.dataDir = data_.path().string();
        Settings s;
        s.info_host = "https://info.test/";
        s.app_no = 4242;
        setSettings(s);
    }
    // Books a purchase whose sorted cards are the given counts of each rarity, rarest first.
    void buyWith(int packs, const std::vector<std::pair<int, int>>& rareCounts) {
        buy(packs);
        int i = 0;
        for (const auto& [r, n] : rareCounts)
            for (int k = 0; k < n; ++k)
                gmDat::get_card_sortnum[size_t(i++)] = cardOf(r);
        ASSERT_EQ(i, 3 * packs);
        change(GSTATE::GET_RESULT);
        frames(2);
    }
    // The share lines printed since the last call.
    std::vector<Json> shares() {
        std::vector<Json> lines;
        std::istringstream in(out_.str());
        for (std::string l; std::getline(in, l);) {
            const Json j = Json::parse(l, nullptr, false);
            if (j.is_object() && j.contains("share")) lines.push_back(j["share"]);
        }
        out_.str("");
        return lines;
    }
    ccGet3BuyResult* result() { return dynamic_cast<ccGet3BuyResult*>(controller()); }
    TempDir data_;
};

TEST_F(ShareResult, TheMessageListsTheRaritiesRarestFirstInTheGamesLanguage) {
    struct Case {
        const char* lang;
        int packs;
        std::vector<std::pair<int, int>> cards;
        const char* text;
    };
    // The pack's English name is spelt as the game's name table has it.
    const Case cases[] = {
        {"en",
         1,
         {{cardInfo::GCRARE_NR, 3}},
         "I opened 1 packs of 'Electroninc Pedigree' , then I got 3 of NR,.  #velan #vld "
         "#ベランドラ "},
        {"en",
         10,
         {{cardInfo::GCRARE_SSS, 2}, {cardInfo::GCRARE_NR, 28}},
         "I opened 10 packs of 'Electroninc Pedigree' , then I got 2 of SSS, 28 of NR,.  #velan "
         "#vld #ベランドラ "},
        {"ja",
         10,
         {{cardInfo::GCRARE_SECRET, 1},
          {cardInfo::GCRARE_SS, 2},
          {cardInfo::GCRARE_R, 7},
          {cardInfo::GCRARE_NR, 20}},
         "「電子の眷属」を10パック開封し Secret1枚, SS2枚, R7枚, NR20枚,を手に入れました。  "
         "#velan #vld #ベランドラ "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        options_.lang = c.lang;
        WritingCapture capture;
        buyWith(c.packs, c.cards);
        shares();
        effects();
        exec("tap @btn_share");
        frames(1);
        EXPECT_EQ(effects(), Clips{"m_okn"});
        frames(20);  // the press, the capture and the frame it waits for
        const std::vector<Json> got = shares();
        ASSERT_EQ(got.size(), 1u) << "one share a press";
        EXPECT_EQ(got[0]["text"], std::string(c.text));
        EXPECT_EQ(got[0]["link"], "https://info.test/app/?info=app&ano=4242&type=an");
        EXPECT_EQ(got[0]["image"], (data_.path() / "capture_img.png").string());
        EXPECT_EQ(capture.requests, 1);
        EXPECT_FALSE(log_.has(libSNS::CAPTURE_LATE_WARNING));
        // The player is told where it went.
        Object* notice = find("share_notice");
        ASSERT_TRUE(notice);
        const Object* title = notice->findInTree(ShareNotice::OBJ_TITLE, true);
        EXPECT_EQ(title->get<Text>()->text,
                  ShareNotice::titleFor(std::string(c.lang) == "ja", true));
        EXPECT_NE(notice->findInTree(ShareNotice::OBJ_PATH, true)
                      ->get<Text>()
                      ->text.find(got[0]["image"].get<std::string>()),
                  std::string::npos);
        EXPECT_FALSE(result()->btnActNow()) << "share gives the screen back";
        frames(int(ShareNotice::SHOW_SECONDS * 60) + 2);
        EXPECT_FALSE(find("share_notice")) << "the notice goes";
        driver_.reset();
    }
}

// Without a screenshot the share still goes ahead after two seconds, with a warning, and an old
// screenshot never passes for the new one.
TEST_F(ShareResult, AMissingScreenshotDelaysTheShareTwoSecondsAndIsLogged) {
    buyWith(1, {{cardInfo::GCRARE_NR, 3}});
    std::ofstream(data_.path() / "capture_img.png") << "old";
    shares();
    exec("tap @btn_share");
    frames(20);
    EXPECT_FALSE(fs::exists(data_.path() / "capture_img.png")) << "the old picture went first";
    exec("tap @btn_share");  // pressed again while the first share waits: still one share
    frames(20);
    frames(80);
    EXPECT_TRUE(shares().empty());
    EXPECT_FALSE(log_.has(libSNS::CAPTURE_LATE_WARNING));
    frames(20);
    EXPECT_EQ(shares().size(), 1u);
    EXPECT_TRUE(log_.has(libSNS::CAPTURE_LATE_WARNING));
}

}  // namespace
}  // namespace velandra::shelltest

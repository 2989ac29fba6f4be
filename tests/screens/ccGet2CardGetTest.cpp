// The pack opening in the running game: the order the packs open in and the cards each shows,
// the fly-in's timing at both speeds, the speed toggle, skip and the back key, and the reveal
// sound of each rarity.
#include <algorithm>
#include <cmath>
#include <optional>

#include "GetScreensKit.h"
#include "platform/anim/Animator.h"
#include "platform/core/Visuals.h"
#include "screens/get/ccGet2CardGet.h"
#include "toolkit/Data_card_material.h"
#include "toolkit/libSprite.h"

namespace velandra::shelltest {
namespace {

using CardGet = ccGet2CardGet;

class Opening : public GetScreens {
protected:
    // Books the purchase and shows the opening; the fly-in starts with the first frame after.
    void open(int num) {
        buy(num);
        change(GSTATE::GET_CARDPIC);
        ASSERT_TRUE(opening());
    }
    CardGet* opening() { return dynamic_cast<CardGet*>(controller()); }
    Object* cardObject() { return opening() ? opening()->cset_obj.get() : nullptr; }
    // Runs frames until pred holds, at most n; the frames it took, or nullopt.
    template <class Pred>
    std::optional<int> runUntil(Pred pred, int n) {
        for (int f = 0; f < n; ++f) {
            if (pred()) return f;
            frames(1);
        }
        return std::nullopt;
    }
    // The card background the painter gives card cnum.
    static const Material& background(const Data_card_material& m, int cnum) {
        const int r = cardDat::cnumRare(cnum);
        if (r != cardInfo::GCRARE_SECRET) return m.mt_cardbg_rare[size_t(r)];
        return m.mt_cardbg_secret[size_t(cardInfo::packSecretNumchk(cnum))];
    }
};

// Each pack opens in the fan's order with the cards of its own purchase place, and the result
// screen follows the last.
TEST_F(Opening, PacksOpenInOrderWithTheirOwnCardsThenTheResultFollows) {
    for (int num : {1, 10}) {
        SCOPED_TRACE(num);
        open(num);
        const Data_card_material* materials = field()->material_scp();
        ASSERT_TRUE(materials);
        std::vector<int> slots;
        for (int k = 0; k < num; ++k) {
            SCOPED_TRACE(k);
            // The cards show when the pack bursts; the pack is then at the front.
            ASSERT_TRUE(runUntil([&] { return cardObject() && cardObject()->activeSelf(); }, 600));
            Object* cards = cardObject();
            EXPECT_EQ(cards->name(), "card_et" + std::to_string(k));
            for (int slot = 0; slot < std::max(num, 1); ++slot) {
                Object* pack = find("pic_pack_trans/pack_get" + std::to_string(slot));
                ASSERT_TRUE(pack);
                const Vec3 at = pack->localPosition();
                if (std::fabs(at.z - 59) < 0.01f && std::fabs(at.y - 0.3f) < 0.01f)
                    slots.push_back(slot);
            }
            const Json f = fields();
            for (int i = 0; i < 3; ++i) {
                const int place = 3 * k + i;
                EXPECT_EQ(f["pic_rare"][size_t(i)], gmDat::get_card_rare[size_t(place)]);
                Object* base = libSprite::searchObj("card_base",
                                                    cards->findChild(i == 0   ? "1st"
                                                                     : i == 1 ? "2nd"
                                                                              : "3rd"),
                                                    true);
                ASSERT_TRUE(base && base->get<Model>());
                EXPECT_EQ(base->get<Model>()->material.texture,
                          background(*materials, gmDat::get_card_num[size_t(place)]).texture)
                    << "card " << gmDat::get_card_num[size_t(place)];
            }
            ASSERT_TRUE(runUntil([&] { return !cardObject(); }, 600)) << "the cards leave";
        }
        const std::vector<int> expected =
            num == 1 ? std::vector<int>{0} : std::vector<int>{7, 8, 9, 5, 6, 0, 1, 2, 3, 4};
        EXPECT_EQ(slots, expected);
        ASSERT_TRUE(runUntil([&] { return field()->nowCoverAct(); }, 5));
        EXPECT_EQ(field()->next_state, GSTATE::GET_RESULT);
        EXPECT_EQ(opening()->btn_now, int(CardGet::G_CARDGET_BTN::picend));
        driver_.reset();
    }
}

// A single pack lands in the one-pack slot; ten fan out, turn grey together and the first
// opens 2.6 s after the start, its burst sound 0.1 s later; double speed halves it all.
TEST_F(Opening, TheFlyInKeepsItsTimesAndDoubleSpeedHalvesThem) {
    struct Case {
        int num;
        bool fast;
        int openFrame;  // the card object is made: the first pack starts opening
    };
    for (const Case c : {Case{10, false, 156}, Case{10, true, 78}, Case{1, false, 120}}) {
        SCOPED_TRACE(::testing::Message() << c.num << (c.fast ? " fast" : ""));
        open(c.num);
        effects();
        if (c.fast) exec("tap @urawaza_obj_speed");
        Clips heard;
        const std::optional<int> made = runUntil(
            [&] {
                for (const std::string& clip : effects())
                    heard.push_back(clip);
                return bool(cardObject());
            },
            400);
        const Clips flyIn = {c.fast ? "m_okn" : "", c.num == 1 ? "pack_open1" : "pack_open0"};
        EXPECT_EQ(heard, c.fast ? flyIn : Clips{flyIn[1]}) << "the fan's sound, one or ten";
        ASSERT_TRUE(made);
        EXPECT_NEAR(*made, c.openFrame, 2);
        Object* last = find("pic_pack_trans/pack_get" + std::to_string(c.num - 1));
        ASSERT_TRUE(last);
        const CardGet::FanSlot s = c.num == 1 ? CardGet::SINGLE_SLOT : CardGet::FAN_SLOTS[9];
        // The last pack rests where it landed (a single pack opens from there a moment later),
        // grey among ten, white alone.
        EXPECT_NEAR(last->localPosition().x, -s.x, 1e-3) << "mirrored for the camera";
        EXPECT_NEAR(last->localPosition().y, s.y, 1e-3);
        EXPECT_NEAR(last->localPosition().z, s.z, 1e-3);
        EXPECT_NEAR(last->localRotation().z, -s.tilt, 1e-3);
        EXPECT_NEAR(last->localScale().x, 3, 1e-3);
        EXPECT_NEAR(last->get<Model>()->material.color.r, c.num == 10 ? 0.6f : 1.0f, 1e-3);
        EXPECT_NEAR(find("pic_pack_trans")->localPosition().z, 20, 1e-3);
        const int burstAt = c.fast ? 3 : 6;
        frames(burstAt);
        heard = effects();
        EXPECT_NE(std::find(heard.begin(), heard.end(), "pack_open2"), heard.end());
        driver_.reset();
    }
}

// The toggle doubles the running sequence and the card animation together, and undoes it.
TEST_F(Opening, TheSpeedToggleDrivesTheSequenceAndTheCardsAtOnce) {
    open(10);
    ASSERT_TRUE(runUntil([&] { return cardObject() && cardObject()->activeSelf(); }, 400));
    const Animator* cards = cardObject()->get<Animator>();
    ASSERT_TRUE(cards);
    EXPECT_FLOAT_EQ(cards->getFloat("speed"), 1);
    effects();
    exec("tap @urawaza_obj_speed");
    frames(2);
    EXPECT_EQ(effects(), Clips{"m_okn"});
    EXPECT_EQ(fields()["open_speed"], 2.0);
    EXPECT_FLOAT_EQ(cards->getFloat("speed"), 2);
    EXPECT_TRUE(find("canvas/urawaza_obj_speed/speed_on")->activeSelf());
    exec("tap @urawaza_obj_speed");
    frames(2);
    EXPECT_EQ(fields()["open_speed"], 1.0);
    EXPECT_FLOAT_EQ(cards->getFloat("speed"), 1);

    // One pack's cards take half the frames at double speed.
    auto packFrames = [&] {
        const std::string name = cardObject()->name();
        const std::optional<int> gone = runUntil([&] { return !cardObject(); }, 800);
        EXPECT_TRUE(gone) << name;
        return runUntil([&] { return cardObject() && cardObject()->activeSelf(); }, 800)
                   .value_or(0) +
               gone.value_or(0);
    };
    packFrames();  // finishes the first pack at speed 1, up to the second's burst
    const int slow = packFrames();
    exec("tap @urawaza_obj_speed");
    frames(1);
    const int fast = packFrames();
    // Half, but for the frames each hand-over between states and steps takes at any speed.
    EXPECT_GE(fast, slow / 2);
    EXPECT_LE(fast, slow / 2 + 10) << slow;
}

// Skip and the back key leave at once, even during the fly-in; nothing is bought or undone.
TEST_F(Opening, SkipAndTheBackKeyGoStraightToTheResult) {
    for (const char* how : {"tap @btn_skip", "back"}) {
        SCOPED_TRACE(how);
        open(10);
        const int money = gmDat::otherdGet(gmDat::OTHERD_MY_MONEY);
        const int copies = cardInfo::mycnumGet(gmDat::get_card_num[0]);
        frames(30);
        effects();
        exec(how);
        frames(1);
        EXPECT_EQ(effects(), Clips{"m_oky"});
        EXPECT_EQ(opening()->btn_now, int(CardGet::G_CARDGET_BTN::skip));
        exec("back");  // a second press while the first runs is not heard
        ASSERT_TRUE(runUntil([&] { return field()->nowCoverAct(); }, 20));
        EXPECT_EQ(field()->next_state, GSTATE::GET_RESULT);
        EXPECT_EQ(effects(), Clips{});
        EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_MY_MONEY), money);
        EXPECT_EQ(cardInfo::mycnumGet(gmDat::get_card_num[0]), copies);
        driver_.reset();
    }
}

// Every rarity is revealed with its own sound, from the card animation's events; the two
// rarest are announced before they turn.
TEST_F(Opening, EachRarityIsRevealedWithItsOwnSound) {
    const char* sounds[] = {"pack_1normal", "pack_2rare", "pack_3sr",
                            "pack_4ss",     "pack_5sss",  "pack_6secret"};
    for (int r = 0; r < cardInfo::GCRARE_MAX; ++r) {
        SCOPED_TRACE(r);
        buy(1);
        forceRarities(0, {r, r, r});
        change(GSTATE::GET_CARDPIC);
        ASSERT_TRUE(runUntil([&] { return cardObject() && cardObject()->activeSelf(); }, 400));
        Clips heard;
        runUntil(
            [&] {
                for (const std::string& c : effects())
                    heard.push_back(c);
                return !cardObject();
            },
            800);
        Clips expected = {"pack_open3"};  // the burst
        for (int i = 0; i < 3; ++i) {
            if (r >= cardInfo::GCRARE_SSS) expected.push_back("pack_open1");
            expected.push_back(sounds[r]);
        }
        expected.push_back("pack_open3");  // the cards leave
        EXPECT_EQ(heard, expected);
        driver_.reset();
    }
}

}  // namespace
}  // namespace velandra::shelltest

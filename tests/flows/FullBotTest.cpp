// The patient bot: two days of visits make progress, every money that came in is accounted
// for, a seed repeats its run, and the report shows what the run did.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/BalanceReport.h"
#include "shell/FullBot.h"
#include "state/gmDat.h"

namespace velandra {
namespace {

// Twenty seconds of mini-games a visit, enough to play both.
constexpr int kPlayFrames = 1200;

// Each call builds its own options and bot, so runs share only what the process keeps globally.
// Any error text fails the test, but as an EXPECT it still hands the figures back.
FullRunFigures playFor(uint64_t seed, double hours) {
    GameOptions o;
    FullBot bot(o, seed, kPlayFrames);
    std::ostringstream err;
    FullRunFigures f = bot.run(hours, err);
    EXPECT_EQ(err.str(), "");
    return f;
}

TEST(FullBot, TwoDaysOfVisitsMakeProgressAndTheMoneyAddsUp) {
    const FullRunFigures f = playFor(3, 48);
    // Visits lie at most six hours apart, so the last one has to start after hour 42; the same gap
    // gives at least 48 / 6 = 8 visits.
    EXPECT_GT(f.hours, 48 - 6) << "the last visit starts within the two days";
    EXPECT_GE(f.sessions, 48 / 6) << "a visit every two to six hours";
    EXPECT_FALSE(f.complete);
    ASSERT_FALSE(f.curve.empty());
    EXPECT_GT(f.curve.back().kinds, 1000);
    for (size_t i = 1; i < f.curve.size(); ++i)
        EXPECT_GE(f.curve[i].kinds, f.curve[i - 1].kinds) << "kinds are never lost";

    bool p83 = false, p59 = false;
    for (const auto& m : f.milestones) {
        // The flags gather over the whole list, so milestone order does not matter; P83 counts
        // only with session 1, P59 in any session.
        p83 |= m.what == "pack P83 unlocked" && m.sessions == 1;
        p59 |= m.what == "pack P59 unlocked";
    }
    EXPECT_TRUE(p83) << "the first pack opens on the first visit";
    EXPECT_TRUE(p59);

    // The start money belongs to no source, so the sum begins with it. A source's figure is a net
    // one: High-Low may be negative, hence the check for nonzero below.
    long long in = gmDat::FIRST_MONEY;
    for (const auto& [source, money] : f.moneyBySource)
        in += money;
    EXPECT_GT(f.moneyBySource.at("glass"), 0);
    EXPECT_GT(f.moneyBySource.at("exchange"), 0);
    EXPECT_NE(f.moneyBySource.at("highlow"), 0) << "High-Low was played";
    EXPECT_GT(f.moneyBySource.at("stones"), 0) << "the stone screen was played";
    EXPECT_EQ(in, f.moneySpent + f.moneyLeft) << "money in = money spent + money held";
    long long bought = 0;
    for (long long n : f.packsBought)
        bought += n;
    EXPECT_GE(f.freePacks, 10) << "the hourly video was watched";
    EXPECT_GT(bought, f.freePacks);
}

TEST(FullBot, ASeedRepeatsItsRunAndTheReportShowsIt) {
    FullRunFigures a = playFor(4, 8), b = playFor(4, 8);
    // Real running time differs between equal runs, so it is levelled before the reports are
    // compared.
    a.wallSeconds = b.wallSeconds = 1;
    EXPECT_EQ(fullRunJson(a), fullRunJson(b));

    const std::string md = balanceMarkdown({a, b}, "curve.svg");
    for (const char* part : {"![kinds held over game time](curve.svg)", "| pack P59 unlocked |",
                             "## Money by source", "| glass |", "| P83 ", "| secret |"})
        EXPECT_NE(md.find(part), std::string::npos) << part;
    const std::string svg = kindsCurveSvg({a, b});
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    size_t lines = 0;
    // Stepping one past each match keeps find from returning the same one forever.
    for (size_t at = 0; (at = svg.find("<polyline", at)) != std::string::npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 2u) << "one curve per run";
}

}  // namespace
}  // namespace velandra

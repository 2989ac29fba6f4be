// A first-run save with recording game service and analytics installed behind the rules' reports,
// and a ranking system serving as the process's instance for the test.
#pragma once

#include <memory>

#include "../cards/CardsFixture.h"
#include "ServiceFakes.h"
#include "platform/services/Settings.h"
#include "services/ServiceReports.h"
#include "services/rankingSystem.h"

namespace velandra::testing {

class ServicesTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        setGameService(&game_);
        setAnalytics(&analytics_);
        setReportSink(&serviceReports());
        startRanking();
    }
    // A fresh ranking component, as at the next start of the game.
    void startRanking() {
        ranking_.reset();
        ranking_ = std::make_unique<rankingSystem>();
        ASSERT_TRUE(ranking_->start());
    }
    rankingSystem& ranking() { return *ranking_; }
    void optIn() { gmDat::otherdSet(gmDat::OTHERD_OPT_GAMECENTER, 1); }

    FakeGameService game_;
    RecordingAnalytics analytics_;
    std::unique_ptr<rankingSystem> ranking_;
};

}  // namespace velandra::testing

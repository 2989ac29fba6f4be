#include "platform/services/GameService.h"

namespace velandra {

namespace {
class AbsentGameService final : public GameService {
public:
    void signIn(Done done) override {
        if (done) done(false);
    }
    void reportScore(const std::string&, int64_t) override {}
    void showLeaderboards() override {}
    void openSavedGame(const std::string&, SavedGameConflict, Opened done) override {
        if (done) done(false, SavedGameRef{});
    }
    void commitSavedGame(const SavedGameRef&, std::vector<uint8_t>, Done done) override {
        if (done) done(false);
    }
    void readSavedGame(const SavedGameRef&, Read done) override {
        if (done) done(false, {});
    }
};
AbsentGameService g_absent;
GameService* g_service = &g_absent;
}  // namespace

GameService& gameService() {
    return *g_service;
}
void setGameService(GameService* service) {
    g_service = service ? service : &g_absent;
}

}  // namespace velandra

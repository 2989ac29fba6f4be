// GameService: the absent default that refuses every request and the facade over it.
#include "platform/services/GameService.h"

#include "platform/core/Context.h"

namespace velandra {

namespace {
// Stands in while no service is installed: requests with a completion fail at once, inside the
// call, and the others do nothing. gameService() falls back to this shared object, so callers need
// no null check.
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
}  // namespace

GameService& gameService() {
    // The lookup happens on every call, so a newly set service is seen at the next call.
    GameService* found = context().gameService;
    return found ? *found : g_absent;
}
void setGameService(GameService* service) {
    context().gameService = service;
}

}  // namespace velandra

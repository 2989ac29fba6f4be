// GameService: the platform game service the game signs in to: leaderboards and saved games.
// Every answer comes through a completion that the service may call at once or on a later
// frame, always on the main thread and exactly once per request. Until the platform registers
// a service (and on a platform without one) an absent service answers every request with failure.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velandra {

// How an open resolves versions of a saved game that conflict.
enum class SavedGameConflict {
    LongestPlaytime,  // keep the version with the longest play time
    Base,             // keep the version the conflicting ones started from
};

// An opened saved game, as handed back by openSavedGame.
struct SavedGameRef {
    std::string name;
};

class GameService {
public:
    using Done = std::function<void(bool ok)>;
    using Opened = std::function<void(bool ok, const SavedGameRef& game)>;
    using Read = std::function<void(bool ok, std::vector<uint8_t> data)>;

    virtual ~GameService() = default;
    // Signs the local player in (with saved games enabled).
    virtual void signIn(Done done) = 0;
    // Reports a score to one board; the answer is of no interest to the game.
    virtual void reportScore(const std::string& boardId, int64_t score) = 0;
    // Opens the service's screen of all leaderboards.
    virtual void showLeaderboards() = 0;
    // Opens (creating when absent) a saved game by name, from the cache or the network.
    virtual void openSavedGame(const std::string& name, SavedGameConflict conflict,
                               Opened done) = 0;
    // Replaces the data of an opened saved game, changing none of its metadata.
    virtual void commitSavedGame(const SavedGameRef& game, std::vector<uint8_t> data,
                                 Done done) = 0;
    virtual void readSavedGame(const SavedGameRef& game, Read done) = 0;
};

// The current service; never null. Passing nullptr restores the absent one.
GameService& gameService();
void setGameService(GameService* service);

}  // namespace velandra

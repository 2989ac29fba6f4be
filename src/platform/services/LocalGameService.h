// LocalGameService: the desktop's game service. Sign-in is local and succeeds unless the service
// is told to fail (then sign-in and every saved-game request fail, as an unreachable service
// would); boards keep each id's best score in leaderboards.json; saved games are files in a
// savedgames folder of the data folder, so copying that folder moves a saved game to another
// machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/GameService.h"

namespace velandra {

class LocalGameService final : public GameService {
public:
    static constexpr const char* BOARDS_FILE = "leaderboards.json";
    static constexpr const char* SAVED_GAMES_DIR = "savedgames";
    static constexpr const char* SAVED_GAME_EXT = ".sav";

    using Board = std::pair<std::string, int64_t>;  // board id, best score
    using Presenter = std::function<void(const std::vector<Board>&)>;

    explicit LocalGameService(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {}

    void signIn(Done done) override;
    void reportScore(const std::string& boardId, int64_t score) override;
    // Hands the boards to the presenter the game installed (nothing happens without one).
    void showLeaderboards() override;
    // Names are plain words (letters, digits, '_' and '-', at most 64): anything else fails,
    // so a name can never lead outside the saved-games folder.
    void openSavedGame(const std::string& name, SavedGameConflict conflict, Opened done) override;
    void commitSavedGame(const SavedGameRef& game, std::vector<uint8_t> data, Done done) override;
    // A saved game that was opened but never committed reads as no bytes.
    void readSavedGame(const SavedGameRef& game, Read done) override;

    void setPresenter(Presenter p) { presenter_ = std::move(p); }
    void setFailing(bool failing) { failing_ = failing; }
    bool failing() const { return failing_; }
    // Best score per board id, sorted by id; an unreadable file reads as no boards.
    std::vector<Board> boards() const;
    std::filesystem::path savedGamePath(const std::string& name) const;
    static bool validSavedGameName(const std::string& name);

private:
    std::filesystem::path dir_;
    Presenter presenter_;
    bool failing_ = false;
};

}  // namespace velandra

// LocalGameService: local sign-in, boards and saved games kept as files in the data folder.
#include "platform/services/LocalGameService.h"

#include <nlohmann/json.hpp>

#include "platform/core/FileRead.h"
#include "platform/core/PrivateFile.h"

namespace velandra {

namespace {

// Far beyond a few board ids and a save; a larger file is not ours and is not read.
constexpr size_t kMaxBoardsBytes = kMiB;
constexpr size_t kMaxSavedGameBytes = 16 * kMiB;

// With exceptions turned off, a failed parse gives a discarded value, which is not an object.
// Empty or malformed text and any other JSON type therefore all come back as an empty object, and
// callers can search it without checks of their own.
nlohmann::json readBoards(const std::filesystem::path& file) {
    const FileBytes text = readRegularFile(file.string(), kMaxBoardsBytes);
    nlohmann::json doc = nlohmann::json::parse(text.bytes, nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

}  // namespace

void LocalGameService::signIn(Done done) {
    if (done) done(!failing_);
}

// Reads the whole file, changes one entry and writes it all back, so the other boards survive.
// With 500 stored, a report of 400 or 500 returns without writing and 620 replaces it.
void LocalGameService::reportScore(const std::string& boardId, int64_t score) {
    const std::filesystem::path file = dir_ / BOARDS_FILE;
    nlohmann::json doc = readBoards(file);
    auto it = doc.find(boardId);
    // The type test must come before the conversion. An entry that is not an integer counts as no
    // score and is overwritten.
    if (it != doc.end() && it->is_number_integer() && it->get<int64_t>() >= score) return;
    doc[boardId] = score;
    // The replace handler swaps broken UTF-8 in a board id for a substitute character; the default
    // handler would throw here.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    writePrivateFileAtomic(file, text.data(), text.size());
}

void LocalGameService::showLeaderboards() {
    if (presenter_) presenter_(boards());
}

std::vector<LocalGameService::Board> LocalGameService::boards() const {
    std::vector<Board> out;
    const nlohmann::json doc = readBoards(dir_ / BOARDS_FILE);
    for (const auto& [id, score] : doc.items()) {
        if (score.is_number_integer()) out.emplace_back(id, score.get<int64_t>());
    }
    return out;
}

bool LocalGameService::validSavedGameName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!word) return false;
    }
    return true;
}

// Joins the name unchecked, so callers that touch the disk validate it first: "slot-1" becomes
// savedgames/slot-1.sav under the data folder.
std::filesystem::path LocalGameService::savedGamePath(const std::string& name) const {
    return dir_ / SAVED_GAMES_DIR / (name + SAVED_GAME_EXT);
}

// One local version per name: there is never a conflict to resolve.
void LocalGameService::openSavedGame(const std::string& name, SavedGameConflict, Opened done) {
    // Opening touches no file; it only checks the name and hands it back as the reference.
    const bool ok = !failing_ && validSavedGameName(name);
    if (done) done(ok, ok ? SavedGameRef{name} : SavedGameRef{});
}

void LocalGameService::commitSavedGame(const SavedGameRef& game, std::vector<uint8_t> data,
                                       Done done) {
    // The order of the tests matters: the path is built and written only once the name has passed.
    const bool ok = !failing_ && validSavedGameName(game.name) &&
                    writePrivateFileAtomic(savedGamePath(game.name), data.data(), data.size());
    if (done) done(ok);
}

void LocalGameService::readSavedGame(const SavedGameRef& game, Read done) {
    std::vector<uint8_t> data;
    bool ok = !failing_ && validSavedGameName(game.name);
    if (ok) {
        const FileBytes file =
            readRegularFile(savedGamePath(game.name).string(), kMaxSavedGameBytes);
        // A missing file is a success with empty data, while other read failures report false.
        ok = file.ok || file.missing;
        data.assign(file.bytes.begin(), file.bytes.end());
    }
    if (done) done(ok, std::move(data));
}

}  // namespace velandra

#include "platform/services/LocalGameService.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

namespace velandra {

namespace {

// Writes the bytes beside the target, syncs them and renames over the target, so a crash leaves
// either the old file or the new one.
bool writeFileAtomic(const std::filesystem::path& target, const void* bytes, size_t size) {
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    const std::string tmp = target.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(bytes);
    size_t left = size;
    bool ok = true;
    while (left > 0 && ok) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) {
            p += n;
            left -= size_t(n);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

bool readFile(const std::filesystem::path& file, std::vector<uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

nlohmann::json readBoards(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

}  // namespace

void LocalGameService::signIn(Done done) {
    if (done) done(true);
}

void LocalGameService::reportScore(const std::string& boardId, int64_t score) {
    const std::filesystem::path file = dir_ / BOARDS_FILE;
    nlohmann::json doc = readBoards(file);
    auto it = doc.find(boardId);
    if (it != doc.end() && it->is_number_integer() && it->get<int64_t>() >= score) return;
    doc[boardId] = score;
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    writeFileAtomic(file, text.data(), text.size());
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

std::filesystem::path LocalGameService::savedGamePath(const std::string& name) const {
    return dir_ / SAVED_GAMES_DIR / (name + SAVED_GAME_EXT);
}

// One local version per name: there is never a conflict to resolve.
void LocalGameService::openSavedGame(const std::string& name, SavedGameConflict, Opened done) {
    const bool ok = validSavedGameName(name);
    if (done) done(ok, ok ? SavedGameRef{name} : SavedGameRef{});
}

void LocalGameService::commitSavedGame(const SavedGameRef& game, std::vector<uint8_t> data,
                                       Done done) {
    const bool ok = validSavedGameName(game.name) &&
                    writeFileAtomic(savedGamePath(game.name), data.data(), data.size());
    if (done) done(ok);
}

void LocalGameService::readSavedGame(const SavedGameRef& game, Read done) {
    std::vector<uint8_t> data;
    bool ok = validSavedGameName(game.name);
    if (ok) {
        std::error_code ec;
        const std::filesystem::path file = savedGamePath(game.name);
        if (std::filesystem::exists(file, ec)) ok = readFile(file, data);
    }
    if (done) done(ok, std::move(data));
}

}  // namespace velandra

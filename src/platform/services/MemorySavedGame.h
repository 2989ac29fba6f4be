// MemorySavedGame: a game service whose saved games are one byte buffer in memory. It lets a
// payload from elsewhere (a file given to the save tool) take the cloud restore's own road.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/services/GameService.h"

namespace velandra {

class MemorySavedGame final : public GameService {
public:
    explicit MemorySavedGame(std::vector<uint8_t> data = {}) : data(std::move(data)) {}

    // The bytes every saved game reads; a commit replaces them.
    std::vector<uint8_t> data;

    void signIn(Done done) override { done(true); }
    void reportScore(const std::string&, int64_t) override {}
    void showLeaderboards() override {}
    void openSavedGame(const std::string& name, SavedGameConflict, Opened done) override {
        done(true, SavedGameRef{name});
    }
    void commitSavedGame(const SavedGameRef&, std::vector<uint8_t> bytes, Done done) override {
        data = std::move(bytes);
        done(true);
    }
    void readSavedGame(const SavedGameRef&, Read done) override { done(true, data); }
};

}  // namespace velandra

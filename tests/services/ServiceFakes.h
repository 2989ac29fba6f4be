// Recording stand-ins of the platform services for tests. The game service can hold its answers
// back until the test releases them, as the real one answers on a later frame.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/GameService.h"

namespace velandra::testing {

class FakeGameService final : public GameService {
public:
    // What the next requests answer.
    bool signInOk = true;
    bool openOk = true;
    bool commitOk = true;
    bool readOk = true;
    // When set, answers wait in a queue until release() runs them.
    bool deferred = false;

    int signIns = 0;
    int leaderboardScreens = 0;
    std::vector<std::pair<std::string, int64_t>> scores;
    std::vector<std::pair<std::string, SavedGameConflict>> opens;
    std::map<std::string, std::vector<uint8_t>> saved;  // name -> data

    void signIn(Done done) override {
        ++signIns;
        answer([this, done] { done(signInOk); });
    }
    void reportScore(const std::string& boardId, int64_t score) override {
        scores.emplace_back(boardId, score);
    }
    void showLeaderboards() override { ++leaderboardScreens; }
    void openSavedGame(const std::string& name, SavedGameConflict conflict, Opened done) override {
        opens.emplace_back(name, conflict);
        answer([this, name, done] { done(openOk, openOk ? SavedGameRef{name} : SavedGameRef{}); });
    }
    void commitSavedGame(const SavedGameRef& game, std::vector<uint8_t> data, Done done) override {
        answer([this, game, data = std::move(data), done] {
            if (commitOk) saved[game.name] = data;
            done(commitOk);
        });
    }
    void readSavedGame(const SavedGameRef& game, Read done) override {
        answer([this, game, done] {
            auto it = saved.find(game.name);
            done(readOk, readOk && it != saved.end() ? it->second : std::vector<uint8_t>{});
        });
    }

    // Runs the held answers, including those they cause; returns how many ran.
    int release() {
        int n = 0;
        while (!queue_.empty()) {
            auto f = std::move(queue_.front());
            queue_.pop_front();
            f();
            ++n;
        }
        return n;
    }
    size_t pending() const { return queue_.size(); }

private:
    void answer(std::function<void()> f) {
        if (deferred) {
            queue_.push_back(std::move(f));
        } else {
            f();
        }
    }
    std::deque<std::function<void()>> queue_;
};

class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string kind;  // "level_start", "level_complete" or the custom event's name
        int level = -1;
        AnalyticsParams params;
    };
    std::vector<Event> events;

    void levelStart(int level, const AnalyticsParams& p) override {
        events.push_back({"level_start", level, p});
    }
    void levelComplete(int level, const AnalyticsParams& p) override {
        events.push_back({"level_complete", level, p});
    }
    void customEvent(const std::string& name, const AnalyticsParams& p) override {
        events.push_back({name, -1, p});
    }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const Event& e : events)
            out.push_back(e.kind);
        return out;
    }
};

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace velandra::testing

// LeaderboardView: the desktop game service's screen of all leaderboards, drawn by the game over
// every screen: each board's name, the player's best score and rank on it, and a way back (the
// close button or the back key). While it shows, the screens below take no input.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectId.h"

namespace velandra {

class Object;
class World;

class LeaderboardView final : public BehaviourOf<LeaderboardView> {
public:
    static constexpr const char* OBJ_SELF = "leaderboards";
    static constexpr const char* OBJ_ROOT = "leaderboard_view";
    static constexpr const char* OBJ_CLOSE = "leaderboard_close";
    // With the dialogs: above the screen change's cover, under a playing video.
    static constexpr int SORTING_ORDER = 1400;
    static constexpr int BOARDS = 5;

    using Board = std::pair<std::string, int64_t>;  // board id, best score

    // One row of the view: a board of the game, with the player's score when one was sent.
    struct Row {
        std::string id;
        bool scored = false;
        int64_t best = 0;
        int rank = 0;  // 0: not ranked
    };

    static LeaderboardView* attach(World& world, Object* parent);

    // The game's five boards in order, with the scores the service holds by board id. Only
    // the player is on a local board: a board with a score ranks them first.
    static std::vector<Row> rowsOf(const std::vector<Board>& boards);
    // A board's name in the game's language; "" outside the five.
    static const char* boardName(int type, bool jp);

    // Shows the boards (again, when shown already).
    void open(const std::vector<Board>& boards);
    void close();
    bool shown() const { return root_.get() != nullptr; }
    // Shown, or closed this frame: the screens below leave this frame's input.
    bool blocking() const;
    const std::vector<Row>& rows() const { return rows_; }

    void update() override;

private:
    long frameNow() const;

    std::vector<Row> rows_;
    long openedFrame_ = -1;
    long closedFrame_ = -1;
    ObjectId root_;
    ObjectId close_;
};

}  // namespace velandra

// LeaderboardView: the rows from the service's boards, the objects and the way back.
#include "services/LeaderboardView.h"

#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "services/rankData.h"
#include "shell/LayoutSpace.h"
#include "state/gmDat.h"
#include "toolkit/UiParts.h"
#include "toolkit/libGame.h"
#include "toolkit/libTouch.h"

namespace velandra {

namespace {

// Builds the leaderboard screen as a tree of UI objects and takes it down again. open() turns the
// service's pairs of board id and score into rows through rowsOf(), draws them, and keeps the ids
// of the root and the close button. update() looks those ids up again to learn whether the screen
// is up and was dismissed. The frames of opening and closing are remembered so that one press does
// not act on two screens.
constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.86f};
constexpr Vec2 kPanelSize{600, 760};
constexpr float kRowHeight = 108;
constexpr float kFirstRowY = 218;

std::string rankText(const LeaderboardView::Row& r, bool jp) {
    if (r.rank <= 0) return jp ? "記録なし" : "no score yet";
    return jp ? std::to_string(r.rank) + "位" : "rank " + std::to_string(r.rank);
}

}  // namespace

LeaderboardView* LeaderboardView::attach(World& world, Object* parent) {
    Object* root = world.create(OBJ_SELF, parent);
    return root->add<LeaderboardView>();
}

const char* LeaderboardView::boardName(int type, bool jp) {
    switch (rankData::RankingType(type)) {
        case rankData::RankingType::kind:
            return jp ? "集めたカードの種類" : "Kinds of cards held";
        case rankData::RankingType::num:
            return jp ? "集めたカードの枚数" : "Cards held";
        case rankData::RankingType::exchg_sss:
            return jp ? "SSS・シークレットの交換数" : "SSS and secret cards exchanged";
        case rankData::RankingType::mng_win_count:
            return jp ? "ハイ＆ロー 通算勝利数" : "High-Low wins in total";
        case rankData::RankingType::mng_win10:
            return jp ? "ハイ＆ロー 10連勝達成回数" : "High-Low 10-win streaks";
    }
    return "";
}

std::vector<LeaderboardView::Row> LeaderboardView::rowsOf(const std::vector<Board>& boards) {
    std::vector<Row> rows;
    // The loop index is both the RankingType value and the row's position. open() passes that
    // position back to boardName(), so the rows must stay in this order.
    for (int t = 0; t < BOARDS; ++t) {
        Row r;
        r.id = rankData::RANKING_KEY_DICT(rankData::RankingType(t));
        for (const Board& b : boards) {
            // The search runs on after a match, so with a repeated id the last entry wins: 10 then
            // 25 leaves 25. Entries with an unknown id are ignored.
            if (b.first != r.id) continue;
            r.scored = true;
            r.best = b.second;
            r.rank = 1;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// Without a world or engine this gives 0, which still differs from the -1 both stored frames start
// with.
long LeaderboardView::frameNow() const {
    const World* w = world();
    const Engine* e = w ? w->engine() : nullptr;
    return e ? long(e->frameCount()) : 0;
}

bool LeaderboardView::blocking() const {
    return shown() || closedFrame_ == frameNow();
}

void LeaderboardView::open(const std::vector<Board>& boards) {
    if (Object* old = root_.get()) old->destroy();
    World* w = world();
    if (!w || !object()) return;
    rows_ = rowsOf(boards);
    // update() ignores input in this frame, so the press that opened the screen cannot also close
    // it.
    openedFrame_ = frameNow();
    const bool jp = gmDat::langJp();

    Object* root = w->create(OBJ_ROOT, object());
    root->setSize({640, 960});
    root->add<Canvas>()->sortingOrder = SORTING_ORDER;
    root_ = root->id();
    ui::box(*w, "leaderboard_shade", root, {}, {4000, 4000}, kShade);
    Object* edge = ui::box(*w, "leaderboard_panel", root, {0, 0, 0}, kPanelSize, ui::OUTLINE);
    // Six units smaller than the box behind it, which leaves a 3-unit outline on each side.
    ui::box(*w, "leaderboard_panel_face", edge, {}, kPanelSize - Vec2{6, 6}, ui::PANEL);
    ui::label(*w, "leaderboard_title", edge, {0, kPanelSize.y / 2 - 48, 0}, {540, 56}, 38, ui::GOLD,
              jp ? "ランキング" : "LEADERBOARDS", true);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        // Row centres run 218, 110, 2, -106, -214. Each row is 96 high, so the last ends at -262,
        // just above the close button's top edge at -276.
        const float y = kFirstRowY - kRowHeight * float(i);
        Object* row = ui::box(*w, "leaderboard_row", edge, {0, y, 0}, {548, kRowHeight - 12},
                              ui::PANEL_LIGHT);
        ui::label(*w, "leaderboard_name", row, {-10, 22, 0}, {508, 36}, 24, ui::QUIET,
                  boardName(int(i), jp), true)
            ->get<Text>()
            ->align = TextAlign::Left;
        ui::label(*w, "leaderboard_rank", row, {-124, -18, 0}, {260, 44}, 28, ui::INK,
                  rankText(r, jp), true)
            ->get<Text>()
            ->align = TextAlign::Left;
        ui::label(*w, "leaderboard_score", row, {124, -18, 0}, {260, 44}, 34, ui::GOLD,
                  r.scored ? libGame::CommaNum(r.best) : "-", true)
            ->get<Text>()
            ->align = TextAlign::Right;
    }
    close_ = ui::button(*w, OBJ_CLOSE, edge, {0, -kPanelSize.y / 2 + 64, 0}, {240, 80},
                        ui::PANEL_LIGHT, ui::INK, jp ? "閉じる" : "Close")
                 ->id();
}

void LeaderboardView::close() {
    // closedFrame_ is set only when a screen was really there, so a needless close() does not hold
    // back input below.
    if (Object* root = root_.get()) {
        root->destroy();
        closedFrame_ = frameNow();
    }
    root_ = close_ = {};
}

void LeaderboardView::update() {
    if (!shown() || openedFrame_ == frameNow()) return;
    const Object* btn = close_.get();
    if (input().backPressed() ||
        (btn && libTouch::touchDown(0) && libTouch::touchCheck(layoutRectOf(*btn), 0)))
        close();
}

}  // namespace velandra

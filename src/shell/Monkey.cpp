// Monkey: the careless player's choices, the restarts and the checks.
#include "shell/Monkey.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/store/FileStore.h"
#include "services/AdStandIn.h"
#include "services/AdVideoOverlay.h"
#include "shell/BotEyes.h"
#include "shell/MonkeyChecks.h"
#include "toolkit/libGame.h"

namespace velandra {

namespace {

// How often each thing happens, as weights of one choice.
enum Act { TapButton, TapAnywhere, Drag, Back, Pause, ClockJump, Network, Ads, ACT_MAX };
constexpr int kWeight[ACT_MAX] = {50, 14, 10, 10, 4, 5, 3, 3};
// The layout reference, with a margin outside it (taps off the canvas happen too).
constexpr float kLayoutW = 640, kLayoutH = 960, kMargin = 40;
constexpr size_t kRecent = 12;
constexpr const char* kDialogs[] = {"dialog_yes", "dialog_no", "dialog_ok"};
// Steps whose target is chosen when they run, from what the screen shows then.
constexpr const char* kTapButton = "?button";
constexpr const char* kTapAnywhere = "?anywhere";
constexpr const char* kDialog = "?dialog";

}  // namespace

Monkey::Monkey(const GameOptions& options, std::ostream& out, std::ostream& err, int killEvery)
    : options_(options),
      out_(out),
      err_(err),
      rng_(options.seed ^ 0x6d6f6e6b6579ULL),
      killEvery_(std::max(killEvery, 1)) {}

Monkey::~Monkey() = default;

bool Monkey::boot(UtcTicks start) {
    GameOptions o = options_;
    // Each run of the game draws its own cards, as a player's restarts would.
    o.seed = options_.seed + uint64_t(restarts_) * 0x9e3779b97f4a7c15ULL;
    driver_.reset();
    // What the game prints for scripts (shares) is no concern of the monkey's.
    driver_ = std::make_unique<HeadlessDriver>(o, quiet_, err_, nullptr, start);
    if (!driver_->start()) return fail("the game did not start again on its data folder");
    if (const FileStore* fs = driver_->game().fileStore()) {
        const LoadReport& r = fs->loadReport();
        if (!r.damaged.empty()) return fail("the save was damaged: " + r.damaged.front());
        if (!r.unreadable.empty()) return fail("the save could not be read: " + r.unreadable);
        if (restarts_ > 0 && r.source == LoadReport::Source::Fresh)
            return fail("the save was gone after a kill");
    }
    screen_.clear();
    stuck_ = 0;
    paused_ = false;
    steps_.clear();
    return true;
}

float Monkey::randomX() {
    return rng_.rangeFloat(-kMargin, kLayoutW + kMargin);
}

float Monkey::randomY() {
    return rng_.rangeFloat(-kMargin, kLayoutH + kMargin);
}

std::string Monkey::dialogAnswer() {
    std::vector<const char*> answers;
    for (const char* d : kDialogs)
        if (bot::shown(driver_->game(), d)) answers.push_back(d);
    if (answers.empty()) return {};
    return std::string("tap @") + answers[size_t(rng_.rangeInt(0, int(answers.size())))];
}

std::string Monkey::tapButton() {
    // Any shown object with a collider that would take a press now; the glass, the packs and
    // the cards count as much as the buttons.
    std::vector<std::string> names;
    for (const Object* o : bot::pressable(driver_->game()))
        if (!o->name().empty()) names.push_back(o->name());
    if (names.empty()) return tapAnywhere();
    return "tap @" + names[size_t(rng_.rangeInt(0, int(names.size())))];
}

std::string Monkey::tapAnywhere() {
    return "tap " + std::to_string(randomX()) + " " + std::to_string(randomY());
}

void Monkey::planDrag() {
    float x = randomX(), y = randomY();
    steps_.push_back({0, "down " + std::to_string(x) + " " + std::to_string(y)});
    const int moves = rng_.rangeInt(1, 8);
    for (int i = 0; i < moves; ++i) {
        x += rng_.rangeFloat(-120, 120);
        y += rng_.rangeFloat(-160, 160);
        steps_.push_back({rng_.rangeInt(1, 4), "move " + std::to_string(x) + " " + std::to_string(y)});
    }
    steps_.push_back({rng_.rangeInt(0, 3), "up"});
}

void Monkey::planPause() {
    steps_.push_back({0, "pause"});
    // Away from a few seconds to a day.
    steps_.push_back({rng_.rangeInt(1, 30), "clock +" + std::to_string(rng_.rangeInt(1, 86400))});
    steps_.push_back({rng_.rangeInt(0, 30), "resume"});
}

void Monkey::plan() {
    // A dialog waits for an answer: most often the player gives one.
    if (!dialogAnswer().empty() && rng_.rangeInt(0, 3) != 0) {
        steps_.push_back({rng_.rangeInt(5, 40), kDialog});
        return;
    }
    int total = 0;
    for (int w : kWeight)
        total += w;
    int pick = rng_.rangeInt(0, total);
    int act = 0;
    while (pick >= kWeight[act])
        pick -= kWeight[act++];
    const int wait = rng_.rangeInt(2, 40);
    switch (Act(act)) {
        case TapButton:
            steps_.push_back({wait, kTapButton});
            break;
        case TapAnywhere:
            steps_.push_back({wait, kTapAnywhere});
            break;
        case Drag:
            steps_.push_back({wait, ""});
            planDrag();
            break;
        case Back:
            steps_.push_back({wait, "back"});
            break;
        case Pause:
            steps_.push_back({wait, ""});
            planPause();
            break;
        case ClockJump: {
            // Mostly forwards (an evening away), sometimes back (a clock set wrong).
            const bool back = rng_.rangeInt(0, 4) == 0;
            const int s = back ? rng_.rangeInt(1, 7200) : rng_.rangeInt(1, 4 * 3600);
            steps_.push_back({wait, std::string("clock ") + (back ? "-" : "+") + std::to_string(s)});
            break;
        }
        case Network:
            steps_.push_back({wait, libGame::networkOk() ? "network off" : "network on"});
            break;
        case Ads:
            steps_.push_back({wait, rng_.rangeInt(0, 3) == 0 ? "#ads fail" : "#ads ok"});
            break;
        case ACT_MAX:
            break;
    }
}

bool Monkey::fail(const std::string& why) {
    err_ << "velandra: monkey seed " << options_.seed << ", frame " << frame_ << ", screen "
         << (driver_ ? driver_->game().screenName() : std::string("-")) << ": " << why << '\n';
    err_ << "  the last commands:";
    for (const std::string& c : recent_)
        err_ << " [" << c << "]";
    err_ << "\n  repeat with: --headless --monkey " << frame_ + 1 << " --seed " << options_.seed
         << " on a fresh --data-dir\n";
    return false;
}

bool Monkey::check(const char* when) {
    const std::string broken = monkeyInvariantBroken(driver_->game());
    return broken.empty() || fail(std::string(when) + ": " + broken);
}

int Monkey::run(long frames) {
    if (!boot(HeadlessDriver::START_TICKS)) return 1;
    for (frame_ = 0; frame_ < frames; ++frame_) {
        Game& game = driver_->game();
        if (rng_.rangeInt(0, killEvery_) == 0 && game.screenName() != Game::SPLASH_NAME) {
            // Killed: nothing is flushed; the player comes back some time later.
            const UtcTicks later =
                driver_->clock().nowUtc() + int64_t(rng_.rangeInt(1, 3 * 3600)) * kTicksPerSecond;
            recent_.push_back("kill");
            ++restarts_;
            if (!boot(later) || !check("after a restart")) return 1;
            continue;
        }
        if (steps_.empty()) plan();
        Step& next = steps_.front();
        if (next.delay > 0) {
            --next.delay;
        } else {
            std::string cmd = next.cmd;
            steps_.pop_front();
            if (cmd == kTapButton) cmd = tapButton();
            if (cmd == kTapAnywhere) cmd = tapAnywhere();
            if (cmd == kDialog) cmd = dialogAnswer();
            if (!cmd.empty()) {
                recent_.push_back(cmd);
                if (recent_.size() > kRecent) recent_.pop_front();
                // The ads have no script word: the monkey tells the stand-in networks itself.
                if (cmd.rfind("#ads ", 0) == 0) {
                    setAdFill(cmd == "#ads ok" ? AdFill::ok : AdFill::fail);
                } else {
                    std::string why;
                    if (!driver_->exec(cmd, why)) {
                        fail(cmd + ": " + why);
                        return 1;
                    }
                    if (cmd == "pause" || cmd == "resume") paused_ = cmd == "pause";
                }
            }
        }
        driver_->frames(1);

        const std::string screen = game.changing() ? std::string() : game.screenName();
        if (!screen.empty() && screen != screen_) {
            screen_ = screen;
            ++screens_[screen];
            if (!check("after the change to this screen")) return 1;
        }
        // A screen nobody can leave: nothing to press for half a minute while nothing covers it.
        if (frame_ % 30 == 0) {
            const bool covered = paused_ || game.changing() ||
                                 bot::shown(game, AdVideoOverlay::OBJ_CLOSE) ||
                                 game.screenName() == Game::SPLASH_NAME;
            stuck_ = covered || monkeyScreenTakesInput(game) ? 0 : stuck_ + 30;
            if (stuck_ >= STUCK_FRAMES) {
                fail("no input taken for 30 s");
                return 1;
            }
        }
    }
    if (!check("at the end")) return 1;
    nlohmann::json seen = screens_;
    out_ << nlohmann::json{{"monkey", "clean"},  {"frames", frames},  {"seed", options_.seed},
                           {"restarts", restarts_}, {"screens", seen}}
                .dump()
         << '\n';
    return 0;
}

int runMonkey(GameOptions options, long frames, std::ostream& out, std::ostream& err) {
    seedFromEntropyUnlessGiven(options);
    if (options.dataDir.empty()) {
        // Never the player's own save: the monkey kills the game on its folder.
        std::string tmpl = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                           std::string("/velandra-monkey-XXXXXX");
        if (!::mkdtemp(tmpl.data())) {
            err << "velandra: the monkey cannot make a data folder in " << tmpl << '\n';
            return 1;
        }
        options.dataDir = tmpl;
        err << "velandra: monkey data folder " << tmpl << '\n';
    }
    err << "velandra: monkey seed " << options.seed << '\n';
    Monkey monkey(options, out, err);
    return monkey.run(frames);
}

}  // namespace velandra

// HeadlessDriver: script parsing and the commands.
#include "shell/HeadlessDriver.h"

#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/FileRead.h"
#include "platform/core/World.h"
#include "platform/render/BakedDir.h"
#include "platform/store/FileStore.h"
#include "shell/DumpDiff.h"
#include "shell/LayoutSpace.h"
#include "shell/ScriptWords.h"
#include "shell/StateDump.h"
#include "state/libSave.h"
#include "toolkit/ListAudio.h"
#include "toolkit/ListResDir.h"
#include "toolkit/libGame.h"
#include "toolkit/libTouch.h"

namespace velandra {

namespace {

// Lengths the clips have when the baked sound files are not there.
constexpr float kMusicSeconds = 60.0f;
constexpr float kEffectSeconds = 0.5f;
// The longest a script may move the clock at once.
constexpr double kMaxClockSeconds = 100.0 * 365 * 24 * 3600;

// A phone's touches come at the rendering resolution, a window's mouse in screen pixels.
Vec2 surfaceFor(const BootDevice& d, bool touch) {
    if (!touch) return {float(d.screenWidth), float(d.screenHeight)};
    const libGame::DispFit fit = libGame::dispFit(float(d.screenWidth), float(d.screenHeight));
    return {float(fit.w), float(fit.h)};
}

}  // namespace

// The share sheet and browser go in before the game is built, so it can find them from its first
// step. The game gets the addresses of clock_, input_ and mixer_, so the driver must stay where it
// is for as long as game_ lives.
HeadlessDriver::HeadlessDriver(const GameOptions& options, std::ostream& out, std::ostream& err,
                               PrefStore* store, UtcTicks start, bool touch)
    : out_(out),
      err_(err),
      clock_(start),
      input_(touch, surfaceFor(options.device, touch)),
      mixer_(bakedDir()),
      share_(options.dataDir.empty() ? FileStore::defaultFolder() : options.dataDir, out),
      browser_(out) {
    setShareSheet(&share_);
    // A browser already installed is left in place, and the flag tells the destructor whether
    // there is one to take out.
    ownBrowser_ = !context().browser;
    if (ownBrowser_) setBrowser(&browser_);
    for (const NamedText& c : ListAudio::bgm())
        mixer_.addClip(ListResDir::AUDIO_BGM, c.value, kMusicSeconds);
    for (const NamedText& c : ListAudio::se())
        mixer_.addClip(ListResDir::AUDIO_SE, c.value, kEffectSeconds);
    game_ = std::make_unique<Game>(options, GamePlatform{&clock_, &input_, &mixer_, store});
    game_->engine().addHook(FramePhase::Audio,
                            [this](const FrameTime& t) { mixer_.advance(t.unscaledDt); });
}

HeadlessDriver::~HeadlessDriver() {
    // The game goes first, while the clock, input, mixer and share sheet it was given still exist.
    game_.reset();
    setShareSheet(nullptr);
    if (ownBrowser_ && context().browser == &browser_) setBrowser(nullptr);
}

bool HeadlessDriver::start() {
    if (!game_->start()) {
        // The reason is in the log already (the save's refusal, or the scene's content error).
        err_ << "velandra: the game cannot start (see the message above)\n";
        return false;
    }
    input_.setLayoutMap(libTouch::layoutMap());
    reportSave();
    return true;
}

// Compares the count of failures, not the ok flag, so one failure is told once however often this
// runs. If a save failed and a later one succeeded before this call, the count is noted and
// nothing is said.
void HeadlessDriver::reportSave() {
    const libSave::SaveStatus& status = libSave::saveStatus();
    if (status.failures == failuresSeen_) return;
    failuresSeen_ = status.failures;
    if (!status.ok)
        err_ << "velandra: the game could not be saved: " << status.error
             << ". What was saved before is kept; the next save point tries again.\n";
}

// The output is flushed before the notice is written, so the dumps come ahead of it where both
// streams share a terminal. The notice does not change the status: a run with unsaved progress can
// still return 0.
int HeadlessDriver::finish(int status) {
    out_.flush();
    if (const std::string notice = game_->quitNotice(); !notice.empty())
        err_ << "velandra: " << notice << '\n';
    return status;
}

// --- commands -----------------------------------------------------------------------------------

void HeadlessDriver::runOneFrame() {
    game_->runFrame();
    if (afterFrame_) afterFrame_();
}

void HeadlessDriver::frames(int n) {
    for (int i = 0; i < n; ++i)
        runOneFrame();
}

// Looks before it runs a frame, so a screen already reached costs none and maxFrames = 0 is a
// plain check. With maxFrames = 2 it looks up to three times and runs at most two frames.
bool HeadlessDriver::until(const std::string& screen, int maxFrames) {
    for (int i = 0;; ++i) {
        if (game_->screenName() == screen && !game_->changing()) return true;
        if (i >= maxFrames) return false;
        runOneFrame();
    }
}

Vec2 HeadlessDriver::pixels(float x, float y) const {
    return input_.fromLayout({x, y});
}

// Both events are queued here and no frame runs, so the script has to run frames before the game
// can react. lastPx_ is kept for a later up without a point.
void HeadlessDriver::tap(float x, float y) {
    lastPx_ = pixels(x, y);
    input_.down(lastPx_);
    input_.up(lastPx_);
}

bool HeadlessDriver::expect(const std::string& line, std::string& why) {
    const std::vector<std::string> w = scriptWords(line);
    if (w.size() < 3 || (w[1] != "state" && w[1] != "slots")) {
        why = "expect takes state or slots and the JSON of that dump";
        return false;
    }
    // The JSON is the rest of the line, spaces in its strings and all.
    const size_t from = line.find(w[1], line.find(w[0]) + w[0].size()) + w[1].size();
    // With exceptions off, bad JSON comes back as a discarded value, which becomes a script error
    // instead of a throw.
    const nlohmann::json want = nlohmann::json::parse(line.substr(from), nullptr, false);
    if (want.is_discarded()) {
        why = "expect " + w[1] + ": what follows is not whole JSON (is the line cut short?)";
        return false;
    }
    // The dump is parsed too, so the comparison is between values: spacing and the order of object
    // keys do not count.
    const nlohmann::json got =
        nlohmann::json::parse(w[1] == "state" ? dumpState(*game_) : dumpSlots());
    const std::string diff = firstDifference(want, got);
    if (diff.empty()) return true;
    why = "the " + w[1] + " differs at frame " + std::to_string(game_->engine().frameCount()) +
          ": " + diff;
    return false;
}

// True means the line was carried out, or was blank or a comment; false comes with why filled in.
// Argument mistakes are found before the command acts, so a mistyped line leaves the game as it
// was.
bool HeadlessDriver::exec(const std::string& line, std::string& why) {
    const std::vector<std::string> w = scriptWords(line);
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& cmd = w[0];
    // w holds the command as well, hence size - 1. arity(2, 3) on "down 5" writes "takes 2 to 3
    // arguments".
    auto arity = [&](size_t lo, size_t hi) {
        if (w.size() - 1 >= lo && w.size() - 1 <= hi) return true;
        why = "\"" + cmd + "\" takes " + std::to_string(lo) +
              (hi != lo ? " to " + std::to_string(hi) : std::string()) + " argument" +
              (hi == 1 ? "" : "s");
        return false;
    };
    // Reads w[1] and w[2] unchecked, so arity has to pass first; the callers rely on || stopping
    // there. x and y are written only when both numbers are good.
    auto point = [&](float& x, float& y) {
        double dx = 0, dy = 0;
        if (!scriptNumber(w[1], dx) || !scriptNumber(w[2], dy)) {
            why = "\"" + cmd +
                  (cmd == "tilt" ? "\" takes an acceleration X Y (in g)"
                                 : "\" takes a layout point X Y");
            return false;
        }
        x = float(dx);
        y = float(dy);
        return true;
    };

    if (cmd == "frames") {
        int n = 0;
        if (!arity(1, 1)) return false;
        if (!scriptCount(w[1], n)) {
            why = "frames takes a count from 0 to " + std::to_string(SCRIPT_MAX_FRAMES);
            return false;
        }
        frames(n);
        return true;
    }
    if (cmd == "tap") {
        // Tested before arity, as this form has one argument where a point has two.
        if (w.size() == 2 && w[1][0] == '@') {
            const std::string name = w[1].substr(1);
            Object* o = name.empty() ? nullptr : game_->engine().world().find(name);
            if (!o) {
                why = "no active object \"" + name + "\" on screen";
                return false;
            }
            // The object only supplies a point: from here on it is an ordinary tap at that place.
            const CPoint c = layoutCentreOf(*o);
            tap(c.x, c.y);
            return true;
        }
        float x = 0, y = 0;
        if (!arity(2, 2) || !point(x, y)) return false;
        tap(x, y);
        return true;
    }
    // An up without a point is left for the group further down, which uses lastPx_.
    if (cmd == "down" || cmd == "move" || (cmd == "up" && w.size() > 1)) {
        float x = 0, y = 0;
        int finger = 0;
        if (!arity(2, 3) || !point(x, y)) return false;
        if (w.size() == 4 && (!scriptInt(w[3], finger) || finger < 0 || finger > 9)) {
            why = "\"" + cmd + "\" takes a finger number from 0 to 9 after the point";
            return false;
        }
        const Vec2 px = pixels(x, y);
        // Only finger 0 is remembered, since that is the one a bare up lifts.
        if (finger == 0) lastPx_ = px;
        if (cmd == "down") input_.down(px, finger);
        if (cmd == "move") input_.move(px, finger);
        if (cmd == "up") input_.up(px, finger);
        return true;
    }
    if (cmd == "expect") return expect(line, why);
    if (cmd == "window") {
        int wpx = 0, hpx = 0;
        if (!arity(2, 2)) return false;
        if (!scriptInt(w[1], wpx) || !scriptInt(w[2], hpx) || wpx < 1 || hpx < 1 || wpx > 16384 ||
            hpx > 16384) {
            why = "window takes a width and a height from 1 to 16384 pixels";
            return false;
        }
        libGame::setScreenSize(wpx, hpx);
        return true;
    }
    if (cmd == "cancel") {
        int finger = 0;
        if (!arity(0, 1)) return false;
        if (w.size() == 2 && (!scriptInt(w[1], finger) || finger < 0 || finger > 9)) {
            why = "cancel takes a finger number from 0 to 9";
            return false;
        }
        input_.cancel(finger);
        return true;
    }
    if (cmd == "tilt") {
        float x = 0, y = 0;
        if (!arity(2, 2) || !point(x, y)) return false;
        input_.setAcceleration({x, y});
        return true;
    }
    if (cmd == "up" || cmd == "back" || cmd == "pause" || cmd == "resume" || cmd == "quit") {
        if (!arity(0, 0)) return false;
        if (cmd == "up") input_.up(lastPx_);
        if (cmd == "back") input_.back();
        if (cmd == "pause" || cmd == "resume") game_->setPaused(cmd == "pause");
        // Only raises the flag; runScript looks at it after the line and stops with status 0.
        if (cmd == "quit") quit_ = true;
        return true;
    }
    if (cmd == "network") {
        if (!arity(1, 1)) return false;
        if (w[1] != "on" && w[1] != "off") {
            why = "network takes on or off";
            return false;
        }
        libGame::setNetworkOk(w[1] == "on");
        return true;
    }
    if (cmd == "clock") {
        double s = 0;
        if (!arity(1, 1)) return false;
        const char sign = w[1][0];
        if ((sign != '+' && sign != '-') || !scriptNumber(w[1].substr(1), s) ||
            s > kMaxClockSeconds) {
            why = "clock takes +S or -S (seconds, at most a century)";
            return false;
        }
        // Rounded to the nearest tick before the sign is applied, so +1.5 and -1.5 move the clock
        // by the same amount and cancel out.
        const auto ticks = UtcTicks(std::llround(s * double(kTicksPerSecond)));
        clock_.advance(sign == '+' ? ticks : -ticks);
        return true;
    }
    if (cmd == "until") {
        int n = UNTIL_DEFAULT_FRAMES;
        canvasField::GSTATE st;
        if (!arity(1, 2)) return false;
        // Checked first so that a misspelt name fails at once rather than after the 600 frames of
        // the default limit.
        if (w[1] != Game::SPLASH_NAME && !canvasField::stateFromName(w[1], st)) {
            why = "unknown screen state \"" + w[1] + "\"";
            return false;
        }
        if (w.size() == 3 && (!scriptCount(w[2], n))) {
            why = "until takes a frame limit from 0 to " + std::to_string(SCRIPT_MAX_FRAMES);
            return false;
        }
        if (!until(w[1], n)) {
            why = w[1] + " not reached within " + std::to_string(n) + " frames (screen is " +
                  game_->screenName() + ")";
            return false;
        }
        return true;
    }
    if (cmd == "dump") {
        if (!arity(1, 1)) return false;
        if (w[1] == "state")
            out_ << dumpState(*game_) << '\n';
        else if (w[1] == "slots")
            out_ << dumpSlots() << '\n';
        else if (w[1] == "tree")
            out_ << dumpTree(game_->engine().world()) << '\n';
        else {
            why = "dump takes state, slots or tree";
            return false;
        }
        return true;
    }
    if (cmd == "shot") {
        if (!arity(1, 1)) return false;
        // Stands when shot_ is empty, and is replaced by the function's own reason when it gives
        // one. Either way the command returns true: a missing picture is written to the output and
        // does not stop the script.
        std::string reason = "no renderer in this build";
        if (!shot_ || !shot_(*game_, w[1], reason))
            out_ << "shot " << w[1] << ": not available (" << reason << ")\n";
        return true;
    }
    why = "unknown command \"" + cmd + "\"";
    return false;
}

// Stops at the first line that fails. Blank and comment lines count too, so lineNo matches the
// script as an editor shows it.
int HeadlessDriver::runScript(const std::string& text, const std::string& source) {
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        std::string why;
        const bool done = exec(line, why);
        // Runs before the result is looked at, so a save failure during a command that failed is
        // still told.
        reportSave();
        if (!done) {
            if (source.empty())
                err_ << "script line " << lineNo << ": " << why << '\n';
            else
                err_ << source << ':' << lineNo << ": " << why << '\n';
            return finish(1);
        }
        if (quit_) break;
    }
    return finish(0);
}

// An unreadable file returns 1 without finish, as no command has run. The path is not passed on as
// source, so a failing command is told as "script line N: why".
int HeadlessDriver::runFile(const std::string& path) {
    const FileBytes text = readRegularFile(path, SCRIPT_MAX_BYTES);
    if (!text.ok) {
        err_ << "velandra: cannot read the script " << path << " (" << text.why << ")\n";
        return 1;
    }
    return runScript(text.bytes);
}

}  // namespace velandra

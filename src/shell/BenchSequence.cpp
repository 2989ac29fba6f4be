// BenchSequence: the script's commands, stepped a frame at a time.
#include "shell/BenchSequence.h"

#include <cstdio>
#include <ostream>
#include <sstream>

#include "platform/core/FileRead.h"
#include "platform/core/World.h"
#include "platform/input/InputQueue.h"
#include "shell/Game.h"
#include "shell/HeadlessDriver.h"
#include "shell/LayoutSpace.h"
#include "shell/ScriptWords.h"
#include "shell/StateDump.h"
#include "toolkit/libTouch.h"

namespace velandra {

namespace {

// Plays a script or a bot in the windowed game by queuing input before each frame. loadScript
// checks every command and keeps the line as text; beforeFrame splits it again and runs commands
// until one has to wait, while instant turns touches into pixel input. Because the script was
// checked first, beforeFrame indexes words and ignores the results of scriptCount. A failure
// during play is printed, kept in failed_ and ends the sequence.
bool toFloat(const std::string& s, float& out) {
    double v = 0;
    const bool ok = scriptNumber(s, v);
    out = float(v);
    return ok;
}

bool knownScreen(const std::string& name) {
    canvasField::GSTATE st;
    return name == Game::SPLASH_NAME || canvasField::stateFromName(name, st);
}

// Whether the line can run in the window; why when not.
bool runsInWindow(const std::vector<std::string>& w, std::string& why) {
    // Needs at least one word; loadScript skips blank lines before it calls.
    const std::string& c = w[0];
    const size_t args = w.size() - 1;
    int n = 0;
    float x = 0, y = 0;
    if (c == "frames" && args == 1 && scriptCount(w[1], n)) return true;
    if (c == "until" && (args == 1 || (args == 2 && scriptCount(w[2], n))) && knownScreen(w[1]))
        return true;
    // The length test refuses a bare "@", which names no object.
    if (c == "tap" && args == 1 && w[1].size() > 1 && w[1][0] == '@') return true;
    if (c == "tap" && args == 2 && toFloat(w[1], x) && toFloat(w[2], y)) return true;
    if ((c == "down" || c == "move") && args == 2 && toFloat(w[1], x) && toFloat(w[2], y))
        return true;
    if ((c == "back" || c == "quit" || c == "up") && args == 0) return true;
    if (c == "dump" && args == 1 && w[1] == "state") return true;
    why = "\"" + c +
          "\" does not run in the window (there: frames N, until STATE [N], tap @NAME, tap X Y,"
          " down X Y, move X Y, up, back, dump state, quit)";
    return false;
}

}  // namespace

bool BenchSequence::loadScript(const std::string& path, std::string& why) {
    const FileBytes text = readRegularFile(path, SCRIPT_MAX_BYTES);
    if (!text.ok) {
        why = "cannot read the script " + path + " (" + text.why + ")";
        return false;
    }
    std::istringstream in(text.bytes);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number in a message matches the script as an
        // editor shows it.
        ++lineNo;
        const std::vector<std::string> w = scriptWords(line);
        if (w.empty() || w[0][0] == '#') continue;
        if (!runsInWindow(w, why)) {
            why = path + " line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        lines_.push_back(line);
    }
    return true;
}

// Returns false in every case, so that beforeFrame can report and end the sequence in one return
// statement.
bool BenchSequence::fail(const std::string& why) {
    std::fprintf(stderr, "velandra: bench sequence: %s\n", why.c_str());
    failed_ = true;
    return false;
}

bool BenchSequence::instant(Game& game, InputQueue& input, const std::vector<std::string>& w,
                            std::string& why) {
    if (w[0] == "back") {
        input.back();
        return true;
    }
    if (w[0] == "dump") {
        out_ << dumpState(game) << std::endl;
        return true;
    }
    // "up" carries no position, so the finger lifts where the last touch was queued.
    if (w[0] == "up") {
        input.up(lastPx_);
        return true;
    }
    Vec2 at;
    // Of the commands that get this far, two words can only be "tap @NAME"; the others bring X and
    // Y.
    if (w.size() == 2) {
        const Object* o = game.engine().world().find(w[1].substr(1));
        if (!o) {
            why = "no active object \"" + w[1].substr(1) + "\" on screen";
            return false;
        }
        const CPoint c = layoutCentreOf(*o);
        at = {c.x, c.y};
    } else if (!toFloat(w[1], at.x) || !toFloat(w[2], at.y)) {
        why = w[0] + " takes a layout point X Y";
        return false;
    }
    const Vec2 px = libTouch::layoutMap().toPixels(at);
    lastPx_ = px;
    if (w[0] == "move") {
        input.move(px);
    } else {
        input.down(px);
        // A tap queues both down and up before the same frame; "down" leaves the finger on the
        // screen until a later "up".
        if (w[0] == "tap") input.up(px);
    }
    return true;
}

bool BenchSequence::beforeFrame(Game& game, InputQueue& input) {
    std::string why;
    if (bot_) {
        const std::string cmd = bot_->next(game);
        // An empty command is a frame without input and still returns true, so a bot's sequence
        // ends only when a command fails.
        return cmd.empty() || instant(game, input, scriptWords(cmd), why) || fail(cmd + ": " + why);
    }
    // Commands that take no time run one after another before the same frame; the loop is left on
    // a wait, a quit, a failure or the end of the script.
    for (;;) {
        if (!until_.empty()) {
            if (game.screenName() == until_ && !game.changing()) {
                until_.clear();
                // What remains of the limit must go, or the test below would take it for a
                // "frames" wait.
                waitFrames_ = 0;
            } else {
                // The screen is looked at before the limit is counted: "until X 2" lets two frames
                // pass and fails on the third look.
                if (waitFrames_-- <= 0)
                    return fail(until_ + " not reached (screen is " + game.screenName() + ")");
                return true;
            }
        }
        if (waitFrames_ > 0) {
            --waitFrames_;
            return true;
        }
        if (next_ >= lines_.size()) return false;
        const std::vector<std::string> w = scriptWords(lines_[next_++]);
        if (w[0] == "quit") return false;
        if (w[0] == "frames") {
            scriptCount(w[1], waitFrames_);
        } else if (w[0] == "until") {
            until_ = w[1];
            waitFrames_ = HeadlessDriver::UNTIL_DEFAULT_FRAMES;
            if (w.size() == 3) scriptCount(w[2], waitFrames_);
        } else if (!instant(game, input, w, why)) {
            return fail(lines_[next_ - 1] + ": " + why);
        }
    }
}

}  // namespace velandra

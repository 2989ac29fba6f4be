// The desktop and the headless driver fold raw input the same way: one table of raw streams
// goes through SdlInput (as synthetic SDL events, no window) and through ScriptedInput (as the
// script commands feed it), and both must give the expected phases frame by frame, and the
// same positions, deltas and trails.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless/ScriptedInput.h"
#include "platform/sdl/SdlInput.h"

namespace velandra {
namespace {

// Powers of two keep the window <-> surface arithmetic exact.
constexpr Vec2 kSurface{512, 1024};

enum class Op { Down, Move, Up, Back, Frame };
struct Raw {
    Op op;
    int finger = 0;
    Vec2 px{};
};

Raw down(float x, float y, int f = 0) {
    return {Op::Down, f, {x, y}};
}
Raw move(float x, float y, int f = 0) {
    return {Op::Move, f, {x, y}};
}
Raw up(float x, float y, int f = 0) {
    return {Op::Up, f, {x, y}};
}
const Raw kBack{Op::Back};
const Raw kFrame{Op::Frame};

std::string str(Vec2 v) {
    char b[48];
    std::snprintf(b, sizeof b, "%g,%g", double(v.x), double(v.y));
    return b;
}

char letter(TouchPhase p) {
    return "BMSEC"[int(p)];
}

// What the game reads in one frame: each touch's phase and position (touch mode) or the mouse
// button's (mouse mode: B pressed, H held, E released), and the back key. `detail` adds the
// deltas, the trails and the pointer, which the two backends must also agree on.
std::string frameOf(const Input& in, bool detail) {
    std::string s;
    auto add = [&](char phase, Vec2 at, int index) {
        if (!s.empty()) s += ' ';
        s += phase + str(at);
        if (!detail) return;
        if (in.touchMode()) s += " d" + str(in.touch(index).delta);
        s += " [";
        for (Vec2 p : in.trail(index))
            s += str(p) + ";";
        s += "]";
    };
    if (in.touchMode()) {
        for (int i = 0; i < in.touchCount(); ++i)
            add(letter(in.touch(i).phase), in.touch(i).position, i);
    } else if (in.mouseDown() || in.mouseHeld() || in.mouseUp()) {
        add(in.mouseDown() ? 'B' : in.mouseHeld() ? 'H' : 'E', in.mousePosition(), 0);
    }
    if (in.backPressed()) s += s.empty() ? "back" : " back";
    if (detail && !in.touchMode()) s += " @" + str(in.mousePosition());
    return s;
}

// Runs the stream, then frames until nothing is left, one entry per frame.
template <class Feed>
std::vector<std::string> run(InputQueue& in, const std::vector<Raw>& stream, Feed feed,
                             bool detail) {
    std::vector<std::string> frames;
    auto frame = [&] {
        in.beginFrame();
        frames.push_back(frameOf(in, detail));
    };
    for (const Raw& r : stream) {
        if (r.op == Op::Frame)
            frame();
        else
            feed(r);
    }
    frame();
    for (int spare = 0; in.pending() > 0 && spare < 16; ++spare)
        frame();
    frame();  // and the frame after the last change
    return frames;
}

std::vector<std::string> throughScript(bool touchMode, const std::vector<Raw>& stream,
                                       bool detail) {
    ScriptedInput in(touchMode, kSurface);
    return run(
        in, stream,
        [&](const Raw& r) {
            switch (r.op) {
                case Op::Down:
                    in.down(r.px, r.finger);
                    break;
                case Op::Move:
                    in.move(r.px, r.finger);
                    break;
                case Op::Up:
                    in.up(r.px, r.finger);
                    break;
                case Op::Back:
                    in.back();
                    break;
                case Op::Frame:
                    break;
            }
        },
        detail);
}

std::vector<std::string> throughSdl(bool touchMode, const std::vector<Raw>& stream, bool detail) {
    SdlInput in(touchMode);
    in.setMapping({1, 1}, {0, 0, kSurface.x, kSurface.y}, kSurface);
    return run(
        in, stream,
        [&](const Raw& r) {
            SDL_Event e{};
            // Surface pixels (y up) -> window coordinates (y down), and 0-1 fractions for fingers.
            const float wx = r.px.x, wy = kSurface.y - r.px.y;
            if (r.op == Op::Back) {
                e.type = SDL_KEYDOWN;
                e.key.keysym.sym = SDLK_ESCAPE;
            } else if (touchMode) {
                e.type = r.op == Op::Down ? SDL_FINGERDOWN
                         : r.op == Op::Up ? SDL_FINGERUP
                                          : SDL_FINGERMOTION;
                e.tfinger.fingerId = SDL_FingerID(1000 + r.finger);
                e.tfinger.x = wx / kSurface.x;
                e.tfinger.y = wy / kSurface.y;
            } else if (r.op == Op::Move) {
                e.type = SDL_MOUSEMOTION;
                e.motion.x = int(wx);
                e.motion.y = int(wy);
            } else {
                e.type = r.op == Op::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = int(wx);
                e.button.y = int(wy);
            }
            EXPECT_TRUE(in.handle(e, kSurface));
        },
        detail);
}

struct Stream {
    const char* what;
    std::vector<Raw> raw;
    // Frame by frame; the last entry is the first frame after everything was taken in.
    std::vector<std::string> touch, mouse;  // mouse empty: a stream for fingers only
};

// clang-format off
const Stream kStreams[] = {
    {"tap", {down(10, 20), up(10, 20)},
     {"B10,20", "E10,20", ""},
     {"B10,20", "E10,20", ""}},
    {"tap over frames", {down(10, 20), kFrame, kFrame, up(10, 20)},
     {"B10,20", "S10,20", "E10,20", ""},
     {"B10,20", "H10,20", "E10,20", ""}},
    {"drag, a move a frame", {down(10, 20), kFrame, move(30, 20), kFrame, move(50, 40), kFrame,
                              up(50, 40)},
     {"B10,20", "M30,20", "M50,40", "E50,40", ""},
     {"B10,20", "H30,20", "H50,40", "E50,40", ""}},
    // The press is seen where it landed, the moves as one drag frame, the release after it.
    {"down, move, move, up before one frame", {down(10, 20), move(30, 20), move(50, 40),
                                               up(50, 40)},
     {"B10,20", "M50,40", "E50,40", ""},
     {"B10,20", "H50,40", "E50,40", ""}},
    {"moves and release of a held touch in one frame", {down(10, 20), kFrame, move(30, 20),
                                                        move(50, 40), up(60, 40)},
     {"B10,20", "M50,40", "E60,40", ""},
     {"B10,20", "H50,40", "E60,40", ""}},
    {"a release where the touch lands moves it", {down(10, 20), kFrame, up(90, 20)},
     {"B10,20", "E90,20", ""},
     {"B10,20", "E90,20", ""}},
    {"two taps in one frame", {down(10, 20), up(10, 20), down(70, 80), up(70, 80)},
     {"B10,20", "E10,20", "B70,80", "E70,80", ""},
     {"B10,20", "E10,20", "B70,80", "E70,80", ""}},
    {"a second press of a held touch is ignored", {down(10, 20), down(70, 80), kFrame,
                                                  up(10, 20)},
     {"B10,20", "E10,20", ""},
     {"B10,20", "E10,20", ""}},
    {"a move after the release", {down(10, 20), up(10, 20), move(90, 90)},
     {"B10,20", "E10,20", "", ""},
     {"B10,20", "E10,20", "", ""}},
    {"a release of a touch that is not down", {up(10, 20), move(30, 30), kFrame, down(40, 40)},
     {"", "B40,40", "S40,40"},
     {"", "B40,40", "H40,40"}},
    {"two back presses in one frame, a tap between", {kBack, down(10, 20), kBack, up(10, 20)},
     {"B10,20 back", "E10,20 back", ""},
     {"B10,20 back", "E10,20 back", ""}},
    {"two fingers down in one frame", {down(10, 20, 0), down(70, 80, 1), kFrame, up(10, 20, 0),
                                       kFrame, up(70, 80, 1)},
     {"B10,20 B70,80", "E10,20 S70,80", "E70,80", ""},
     {}},
    {"fingers do not hold each other back", {down(10, 20, 0), down(70, 80, 1), move(30, 20, 0),
                                             up(70, 80, 1), move(50, 20, 0), kFrame, up(50, 20, 0)},
     {"B10,20 B70,80", "M50,20 E70,80", "E50,20", ""},
     {}},
    {"a lifted finger leaves the numbering, a new one comes last", {down(10, 20, 0), kFrame, down(70, 80, 1),
                                                    up(10, 20, 0), kFrame, move(75, 80, 1),
                                                    down(5, 5, 0)},
     {"B10,20", "E10,20 B70,80", "M75,80 B5,5", "S75,80 S5,5"},
     {}},
};
// clang-format on

TEST(InputFolding, BothBackendsGiveTheSamePhasesFrameByFrame) {
    for (const Stream& s : kStreams) {
        for (bool touchMode : {true, false}) {
            const std::vector<std::string>& want = touchMode ? s.touch : s.mouse;
            if (want.empty()) continue;
            SCOPED_TRACE(testing::Message() << s.what << (touchMode ? ", touch" : ", mouse"));
            EXPECT_EQ(throughScript(touchMode, s.raw, false), want);
            EXPECT_EQ(throughSdl(touchMode, s.raw, false), throughScript(touchMode, s.raw, false));
            EXPECT_EQ(throughSdl(touchMode, s.raw, true), throughScript(touchMode, s.raw, true));
        }
    }
}

}  // namespace
}  // namespace velandra

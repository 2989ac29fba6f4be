// RunRecorder: lines as the run goes.
#include "shell/RunRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/store/PrefStore.h"
#include "shell/Game.h"
#include "shell/StateDump.h"
#include "state/libSave.h"
#include "toolkit/libTouch.h"

namespace velandra {

namespace {

// Real time may run ahead of the frames by this much before the recording says so.
constexpr int64_t kCatchUpTicks = kTicksPerSecond;
constexpr int64_t kTicksPerMs = kTicksPerSecond / 1000;

// A file of the player's own, created or emptied; null with errno when it cannot be.
std::FILE* openPrivate(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "w");
    if (!f) ::close(fd);
    return f;
}

// Nine significant digits: the float comes back exactly, and "312.5" stays "312.5".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}

}  // namespace

RunRecorder::RunRecorder(std::string path, UtcClock& wall, int checkEvery)
    : path_(std::move(path)), wall_(wall), clock_(wall.nowUtc()), checkEvery_(checkEvery) {}

RunRecorder::~RunRecorder() {
    if (input_) input_->setTakenObserver(nullptr);
    if (file_) std::fclose(file_);
}

bool RunRecorder::begin(const GameOptions& options, bool touch, const PrefStore& store,
                        std::string& why) {
    RecordingHeader h;
    h.version = VELANDRA_VERSION;
    h.seed = options.seed;
    h.lang = options.japanese() ? "ja" : "en";
    h.device = options.device;
    h.touch = touch;
    h.network = options.network;
    h.ads = options.ads;
    h.started = clock_.nowUtc();
    const std::string savePath = path_ + ".save";
    if (store.getInt(libSave::KEY_DATA_INIT, 0) != 0) {
        h.saveFile = std::filesystem::path(savePath).filename().string();
        const std::vector<uint8_t> bytes = encodeStartSave(store);
        std::FILE* f = openPrivate(savePath);
        const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        const int e = errno;
        if (!f || std::fclose(f) != 0 || !ok) {
            why = "cannot write " + savePath + " (" + std::strerror(f ? e : errno) + ")";
            return false;
        }
    }
    file_ = openPrivate(path_);
    if (!file_) {
        why = "cannot write " + path_ + " (" + std::strerror(errno) + ")";
        return false;
    }
    write(h.text());
    return error_.empty() || (why = error_, false);
}

void RunRecorder::attach(Game& game, InputQueue& input) {
    game_ = &game;
    input_ = &input;
    paceClockWithFrames(game.engine(), clock_);
    input.setTakenObserver([this](const InputQueue::Event& e) { taken(e); });
}

void RunRecorder::write(const std::string& line) {
    if (!file_ || !error_.empty()) return;
    if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0)
        error_ = "the recording " + path_ + " could not be written on (" + std::strerror(errno) +
                 "); it ends before that";
}

void RunRecorder::framesUpTo(uint64_t frame) {
    if (frame <= written_) return;
    write("frames " + std::to_string(frame - written_) + "\n");
    written_ = frame;
}

void RunRecorder::catchUpClock(int64_t atLeastTicks, bool forwardOnly) {
    const int64_t ahead = wall_.nowUtc() - clock_.nowUtc();
    if (std::llabs(ahead) < atLeastTicks || (forwardOnly && ahead < 0)) return;
    const int64_t ms = ahead / kTicksPerMs;  // whole milliseconds keep the text short and exact
    if (ms == 0) return;
    framesUpTo(game_->engine().frameCount());
    char buf[48];
    std::snprintf(buf, sizeof buf, "clock %c%lld.%03lld\n", ms < 0 ? '-' : '+',
                  (long long)(std::llabs(ms) / 1000), (long long)(std::llabs(ms) % 1000));
    write(buf);
    clock_.advance(ms * kTicksPerMs);
}

void RunRecorder::beforeFrame() {
    if (!game_) return;
    const uint64_t frame = game_->engine().frameCount();
    if (checkEvery_ > 0 && frame > 0 && frame % uint64_t(checkEvery_) == 0 && frame != lastCheck_) {
        lastCheck_ = frame;
        framesUpTo(frame);
        write("expect state " + dumpState(*game_) + "\n");
    }
    catchUpClock(kCatchUpTicks, false);
}

void RunRecorder::windowSize(int w, int h) {
    if (!game_ || (w == windowW_ && h == windowH_)) return;
    windowW_ = w;
    windowH_ = h;
    framesUpTo(game_->engine().frameCount());
    write("window " + std::to_string(w) + " " + std::to_string(h) + "\n");
}

void RunRecorder::setPaused(bool paused) {
    if (!game_ || game_->engine().paused() == paused) return;
    // A game that resumes reads the time it was away: the clock is caught up first.
    if (!paused) catchUpClock(kTicksPerMs, true);
    framesUpTo(game_->engine().frameCount());
    write(paused ? "pause\n" : "resume\n");
}

void RunRecorder::finish() {
    if (!game_ || !file_) return;
    framesUpTo(game_->engine().frameCount());
    write("expect state " + dumpState(*game_) + "\n");
    write("expect slots " + dumpSlots() + "\n");
    write("quit\n");
    // The input may go before the recorder (the window's does): nothing is left pointing here.
    input_->setTakenObserver(nullptr);
    input_ = nullptr;
    std::fclose(file_);
    file_ = nullptr;
}

int RunRecorder::finger(int64_t id, bool down) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] != id) continue;
        if (!down) fingers_[i] = -1;
        return int(i);
    }
    // A new touch: the lowest free number. Touches the queue lets down are at most a few.
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == -1) return fingers_[i] = id, int(i);
    fingers_.push_back(id);
    return int(fingers_.size() - 1);
}

void RunRecorder::taken(const InputQueue::Event& e) {
    // The event is taken in by the frame now running: the replay pushes it before that frame.
    framesUpTo(game_->engine().frameCount() - 1);
    using Kind = InputQueue::Kind;
    if (e.kind == Kind::Back) {
        write("back\n");
        return;
    }
    const bool lifted = e.kind == Kind::Up || e.kind == Kind::Cancel;
    const int f = input_->touchMode() ? finger(e.id, !lifted) : 0;
    std::string fingerText;
    if (f) fingerText.append(" ").append(std::to_string(f));
    if (e.kind == Kind::Cancel) {
        write("cancel" + fingerText + "\n");
        return;
    }
    const Vec2 at = libTouch::layoutMap().toLayout(e.px);
    const char* word = e.kind == Kind::Down ? "down" : e.kind == Kind::Move ? "move" : "up";
    write(std::string(word) + " " + number(at.x) + " " + number(at.y) + fingerText + "\n");
}

}  // namespace velandra

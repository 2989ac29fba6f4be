// The real game driven in-process for the shell's tests: a copy of the content folder to which
// a test may add scenes, a store that counts its flushes, a log catcher and a test screen
// controller that counts what the frame protocol lets through.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../services/ServiceFakes.h"
#include "platform/core/Content.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "shell/HeadlessDriver.h"
#include "shell/LayoutSpace.h"
#include "shell/ccAllManager.h"
#include "shell/libSingle.h"

namespace velandra::shelltest {

using testing::TempDir;

class LogCatcher final : public LogSink {
public:
    LogCatcher() { setLogSink(this); }
    ~LogCatcher() override { setLogSink(nullptr); }
    void write(LogLevel, const std::string& message) override { lines.push_back(message); }
    bool has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// A store in memory that counts flushes and can look around when one happens.
class CountingStore final : public MemoryStore {
public:
    bool flush() override {
        ++flushes;
        if (onFlush) onFlush();
        return true;
    }
    int flushes = 0;
    std::function<void()> onFlush;
};

// A screen controller that records what reaches it.
class TestScreen final : public ComponentOf<TestScreen, ccAllManager> {
public:
    Object* btn = nullptr;
    int starts = 0, updates = 0, backs = 0, pauses = 0, resumes = 0;

    void declareFields(FieldBinder& b) override { b.field("btn", btn); }
    void startCC() override { ++starts; }
    void updateCC() override { ++updates; }
    void backAct() override { ++backs; }
    void onPause() override { ++pauses; }
    void onResume() override { ++resumes; }
};

// A screen with the shared header and one button, run by TestScreen.
inline const char* kTestScreenScene = R"({
  "objects": [{
    "name": "canvas", "size": [640, 960], "components": [{ "type": "canvas" }],
    "children": [
      { "name": "header",
        "components": [{ "type": "template", "path": "Prefabs/scene_common_chapter_money" }] },
      { "name": "btn", "position": [0, -200, 0], "size": [200, 100],
        "components": [{ "type": "picture", "sprite": "btn_ok" },
                       { "type": "animator", "controller": "button" }] }
    ]
  }],
  "controller": { "type": "TestScreen", "object": "canvas", "fields": { "btn": "canvas/btn" } }
})";

class ShellGame : public ::testing::Test {
protected:
    // The splash hands over at frame 30; the change then runs 0.59 s = 36 frames, so the menu
    // is uncovered at the end of frame 65.
    static constexpr int kMenuFrame = 65;

    void SetUp() override {
        std::filesystem::copy(VELANDRA_CONTENT_DIR, content_.path(),
                              std::filesystem::copy_options::recursive);
        options_.contentDir = content_.path().string();
        options_.lang = "en";
    }
    void TearDown() override { driver_.reset(); }

    // Adds a scene to the content copy (before or after boot: scenes load when asked for).
    void addScene(const std::string& name, const std::string& json = kTestScreenScene) {
        std::ofstream(content_.path() / "scenes" / (name + ".json")) << json;
    }

    // Boots the game into its splash screen.
    void boot(UtcTicks start = HeadlessDriver::START_TICKS) {
        // The old game goes first: its teardown puts the process-wide services back.
        driver_.reset();
        driver_ = std::make_unique<HeadlessDriver>(options_, out_, err_, &store_, start);
        driver_->game().engine().content().registry().registerBehaviour<TestScreen>("TestScreen");
        ASSERT_TRUE(driver_->start());
    }
    void bootToMenu() {
        boot();
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
    }
    // Changes to state st and runs frames until the change is over.
    void change(canvasField::GSTATE st) {
        field()->chgState(st);
        ASSERT_TRUE(field()->nowCoverAct());
        finishChange();
    }
    // Runs frames until the change in progress is over.
    void finishChange() {
        for (int i = 0; i < 60 && field()->nowCoverAct(); ++i)
            frames(1);
        ASSERT_FALSE(field()->nowCoverAct());
    }

    void frames(int n) { driver_->frames(n); }
    // Runs one script line as the driver would.
    void exec(const std::string& line) {
        std::string why;
        ASSERT_TRUE(driver_->exec(line, why)) << line << ": " << why;
    }
    // The driver's `dump state`.
    nlohmann::json state() {
        out_.str("");
        exec("dump state");
        return nlohmann::json::parse(out_.str());
    }
    // The effects started since the last call, in channel order; the channels are then freed.
    std::vector<std::string> newEffects() {
        HeadlessMixer& mix = driver_->mixer();
        std::vector<std::string> clips;
        for (int ch = 1; ch < mix.channelCount(); ++ch) {
            if (mix.isPlaying(ch)) clips.push_back(mix.clipName(mix.channelClip(ch)));
            mix.stop(ch);
        }
        return clips;
    }
    canvasField* field() { return libSingle<canvasField>::Find(); }
    Engine& engine() { return driver_->game().engine(); }
    Behaviour* controller() { return engine().sceneController(); }
    TestScreen* screen() { return dynamic_cast<TestScreen*>(controller()); }
    Object* find(const std::string& path) { return engine().world().find(path); }

    TempDir content_;
    GameOptions options_;
    CountingStore store_;
    std::ostringstream out_, err_;
    LogCatcher log_;
    std::unique_ptr<HeadlessDriver> driver_;
};

}  // namespace velandra::shelltest

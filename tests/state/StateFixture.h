// Fixtures for the save and game-state tests: a memory store that counts flushes, a virtual
// clock, a sound sink that records what it is asked to play, a store over a disk that outlives
// it, and a scratch folder on disk.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/SoundSink.h"
#include "platform/core/Rng.h"
#include "platform/core/UtcClock.h"
#include "platform/store/MemoryStore.h"
#include "state/gmDat.h"
#include "state/libSave.h"
#include "toolkit/libGame.h"

namespace velandra::testing {

// 2026-01-01 00:00:00 UTC.
inline constexpr UtcTicks kStartTicks = kUnixEpochTicks + 1'767'225'600LL * kTicksPerSecond;

class CountingStore final : public MemoryStore {
public:
    bool flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

class RecordingSink final : public SoundSink {
public:
    void PlaySE(const std::string& seName, float delay) override { se.emplace_back(seName, delay); }
    void PlayBGM(const std::string& bgmName, float rate) override {
        bgm.emplace_back(bgmName, rate);
    }
    void StopBGM() override {}
    void ChangeVolume(float bgmVolume, float seVolume) override {
        volumes.emplace_back(bgmVolume, seVolume);
    }

    std::vector<std::pair<std::string, float>> se;
    std::vector<std::pair<std::string, float>> bgm;
    std::vector<std::pair<float, float>> volumes;  // (music, effects)
};

// A store over a disk that outlives it: writes reach the disk only at a flush, and a new store
// on the same disk starts from what was flushed, as the next start of the game does.
class DiskStore final : public MemoryStore {
public:
    explicit DiskStore(PrefMap& disk) : MemoryStore(disk), disk_(disk) {}
    bool flush() override {
        disk_ = values_;
        return true;
    }

private:
    PrefMap& disk_;
};

// Answers rangeInt with queued offsets from min (then 0) and keeps the range sizes asked for.
class QueueRng final : public Rng {
public:
    explicit QueueRng(std::vector<int> answers = {}) : answers_(std::move(answers)) {}
    int rangeInt(int min, int maxExclusive) override {
        asked.push_back(maxExclusive - min);
        return min + (next_ < answers_.size() ? answers_[next_++] : 0);
    }
    float rangeFloat(float min, float) override { return min; }
    float value() override { return 0.0f; }
    std::vector<int> asked;

private:
    std::vector<int> answers_;
    size_t next_ = 0;
};

// A fresh folder under the test temp dir, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "velandra-test-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Game state over a memory store and a virtual clock, with the sound sink recorded.
class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        libSave::setStore(&store_);
        libSave::setClock(&clock_);
        setSoundSink(&sink_);
    }
    void TearDown() override { gmDat::resetTransient(); }
    static int slot(int ono) { return gmDat::otherdGet(ono); }
    // A save written by an earlier start: the first-run marker plus the given slots.
    void storeSave(std::initializer_list<std::pair<int, int>> slots) {
        store_.setInt(libSave::KEY_DATA_INIT, 1);
        for (const auto& [ono, v] : slots)
            store_.setInt(libSave::otherKey(ono), v);
    }

    CountingStore store_;
    VirtualClock clock_{kStartTicks};
    RecordingSink sink_;
};

}  // namespace velandra::testing

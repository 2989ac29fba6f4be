// Fakes for the sound player's tests: a preference store in memory, a mixer that records what
// it was asked to play, and a log catcher.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/headless/HeadlessMixer.h"
#include "platform/store/PrefStore.h"

namespace velandra::test {

// In-memory services for tests, keeping what they were given in public containers that a test can
// fill beforehand and read afterwards. The store keeps ints, floats and strings in separate maps,
// so one key can hold a value of each type at once, and deleting it clears all three. The mixer
// notes a call and then passes it on to the headless one. The log catcher is the installed sink
// from its construction to its destruction.
class MemoryPrefStore final : public PrefStore {
public:
    bool hasKey(const std::string& key) const override {
        return ints.count(key) || floats.count(key) || strings.count(key);
    }
    // A key stored under another type counts as absent here: after a setFloat, hasKey is true for
    // that key, yet getInt still returns def.
    int getInt(const std::string& key, int def) const override {
        auto it = ints.find(key);
        return it == ints.end() ? def : it->second;
    }
    float getFloat(const std::string& key, float def) const override {
        auto it = floats.find(key);
        return it == floats.end() ? def : it->second;
    }
    std::string getString(const std::string& key, const std::string& def) const override {
        auto it = strings.find(key);
        return it == strings.end() ? def : it->second;
    }
    void setInt(const std::string& key, int value) override { ints[key] = value; }
    void setFloat(const std::string& key, float value) override { floats[key] = value; }
    void setString(const std::string& key, const std::string& value) override {
        strings[key] = value;
    }
    void deleteKey(const std::string& key) override {
        ints.erase(key);
        floats.erase(key);
        strings.erase(key);
    }
    void deleteAll() override {
        ints.clear();
        floats.clear();
        strings.clear();
    }
    bool flush() override { return true; }

    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
};

class RecordingMixer final : public HeadlessMixer {
public:
    struct Play {
        int channel;
        std::string clip;
        bool loop;
    };
    void play(int channel, ClipId clip, bool loop) override {
        // Stores the clip's name rather than its id, so that tests can compare against readable
        // text.
        plays.push_back({channel, clipName(clip), loop});
        HeadlessMixer::play(channel, clip, loop);
    }
    std::vector<Play> plays;
};

class LogCatcher final : public LogSink {
public:
    LogCatcher() { setLogSink(this); }
    // Sets null, not the sink that was there before, so two catchers should not overlap in
    // lifetime.
    ~LogCatcher() override { setLogSink(nullptr); }
    void write(LogLevel, const std::string& message) override { lines.push_back(message); }
    std::vector<std::string> lines;
};

}  // namespace velandra::test

// HeadlessMixer: a mixer without a sound device. Channels stay busy for their clip's length as
// virtual time advances, so the sound player's channel choice runs exactly as with real audio.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

namespace velandra {

// Length of a PCM WAV file from its header; false (seconds untouched) when the file is
// missing, truncated or not a WAV file the player could use.
bool readWavLength(const std::string& path, float& seconds);

class HeadlessMixer : public Mixer {
public:
    // root: the folder holding the resource folders; clips are "<root>/<folder>/<name>.wav".
    // An empty root reads no files (clips then come from addClip only).
    explicit HeadlessMixer(std::string root = "");

    // A clip known without a file, for the folder's next loadFolder. A file of the same name
    // takes precedence, since its header gives the real length.
    void addClip(std::string_view folder, std::string_view name, float seconds);
    // Moves virtual time on; a one-shot channel stops once its clip's length has passed.
    void advance(float seconds);

    std::vector<ClipInfo> loadFolder(std::string_view folder) override;
    float clipLength(ClipId clip) const override;
    int addChannel() override;
    void play(int channel, ClipId clip, bool loop) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    float volume(int channel) const override;

    // For tests and state dumps.
    int channelCount() const { return int(channels_.size()); }
    // The clip last started on the channel (kept after it stops), kNoClip before any.
    ClipId channelClip(int channel) const;
    bool channelLoops(int channel) const;
    // "" for an unknown id.
    const std::string& clipName(ClipId clip) const;

private:
    struct Clip {
        std::string folder, name;
        float seconds = 0;
    };
    struct Channel {
        ClipId clip = kNoClip;
        bool loop = false;
        bool playing = false;
        float elapsed = 0;
        float volume = 1;
    };
    ClipId findOrAdd(std::string_view folder, std::string_view name);
    bool validClip(ClipId c) const { return c >= 0 && c < ClipId(clips_.size()); }
    Channel* channel(int ch);
    const Channel* channel(int ch) const;

    std::string root_;
    std::vector<Clip> clips_;
    std::vector<Channel> channels_;
};

}  // namespace velandra

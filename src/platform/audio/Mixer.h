// Mixer: the audio output the sound player drives - clips loaded from resource folders, and
// channels that each play one clip, looping or once, at their own volume.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velandra {

// A loaded clip; ids are the mixer's own and stay valid for its lifetime.
using ClipId = int;
inline constexpr ClipId kNoClip = -1;

struct ClipInfo {
    std::string name;  // file name without extension ("bgm_menu")
    ClipId id = kNoClip;
};

class Mixer {
public:
    virtual ~Mixer() = default;

    // Loads every clip of a resource folder ("Audio/SE") and lists them, sorted by name.
    // A missing folder, or a file that cannot be decoded, contributes nothing.
    virtual std::vector<ClipInfo> loadFolder(std::string_view folder) = 0;
    // Length in seconds; 0 for kNoClip or an unknown id.
    virtual float clipLength(ClipId clip) const = 0;

    // A new silent channel at volume 1; returns its number (0, 1, 2 ... in order). Calls with
    // a number no addChannel returned do nothing and read as a silent channel.
    virtual int addChannel() = 0;
    // Starts clip from its beginning, replacing whatever the channel played. A looping channel
    // plays until stopped; a one-shot one stops by itself at the clip's end. kNoClip does
    // nothing.
    virtual void play(int channel, ClipId clip, bool loop) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
    // Volume as a fraction, clamped to 0-1; it applies at once, also to a clip in progress.
    virtual void setVolume(int channel, float volume) = 0;
    virtual float volume(int channel) const = 0;
};

// The current mixer; never null. The default one has no clips and never plays; passing nullptr
// restores it.
Mixer& mixer();
void setMixer(Mixer* m);

}  // namespace velandra

// SdlMixer: the mixer over SDL2_mixer - clips decoded into memory, one mixer channel per
// channel asked for. On a machine whose sound device cannot be opened it falls back quietly to
// SDL's dummy driver, which consumes the sound in real time, so channels still report busy for
// their clips' lengths and the game runs the same. The device opens on a thread of its own
// while the window comes up; the first call waits for it.
#pragma once

#include <SDL_mixer.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Mixer.h"

namespace velandra {

class SdlMixer final : public Mixer {
public:
    // root: the folder holding the resource folders; clips are "<root>/<folder>/<name>.wav".
    explicit SdlMixer(std::string root);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // False when not even the dummy driver opened (everything then stays silent).
    bool open() const;
    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy" ...); empty when closed.
    std::string driver() const;
    // Holds every channel (the window is hidden) or lets them go on.
    void pauseAll(bool paused);

    std::vector<ClipInfo> loadFolder(std::string_view folder) override;
    float clipLength(ClipId clip) const override;
    int addChannel() override;
    void play(int channel, ClipId clip, bool loop) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    float volume(int channel) const override;

private:
    struct Clip {
        std::string folder, name;
        Mix_Chunk* chunk = nullptr;
        float seconds = 0;
    };
    bool validChannel(int ch) const { return ch >= 0 && ch < int(volumes_.size()); }
    void openDevice();   // on the opening thread
    void ready() const;  // waits for the opening thread once

    std::string root_;
    bool open_ = false;
    bool ownsAudio_ = false;  // this mixer initialised SDL's audio subsystem
    int frequency_ = 0, channelsOut_ = 0, bytesPerFrame_ = 0;
    std::vector<Clip> clips_;
    std::vector<float> volumes_;
    mutable std::thread opening_;
};

}  // namespace velandra

// SoundSink: what the game rules and the screen flow ask of the sound player. The sound
// player component registers itself here; until then (and in rule tests) a silent sink answers.
#pragma once

#include <string>

namespace velandra {

class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void PlaySE(const std::string& seName, float delay) = 0;
    virtual void PlayBGM(const std::string& bgmName, float fadeSpeedRate) = 0;
    virtual void StopBGM() = 0;
    // Volumes are fractions 0.0-1.0.
    virtual void ChangeVolume(float bgmVolume, float seVolume) = 0;
};

// The current sink; never null. Passing nullptr restores the silent sink.
SoundSink& soundSink();
void setSoundSink(SoundSink* sink);

}  // namespace velandra

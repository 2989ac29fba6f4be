// AudioBake: reads the sound recipes under content/audio and writes the clips as 16-bit PCM
// WAV files (44.1 kHz) under <out>/Audio/BGM and <out>/Audio/SE, plus <out>/Audio/clips.json.
#pragma once

#include <string>

namespace velandra::baker {

bool bakeAudio(const std::string& audioDir, const std::string& outDir, std::string& error);

}  // namespace velandra::baker

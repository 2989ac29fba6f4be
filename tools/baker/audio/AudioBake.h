// AudioBake: reads the sound recipes under content/audio and writes the clips as 16-bit PCM
// WAV files (44.1 kHz) under <out>/Audio/BGM and <out>/Audio/SE, plus <out>/Audio/clips.json.
#pragma once

#include <string>
#include <vector>

namespace velandra::baker {

struct Clip {
    std::string name;
    bool music = false;  // music loops seamlessly; effects play once
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1 … 1
};

// Builds every clip of the recipes in a stable order (music files by name, then effects in
// file order). False with a message naming the recipe when one is malformed.
bool synthesiseClips(const std::string& audioDir, std::vector<Clip>& out, std::string& error);

// 16-bit little-endian PCM WAV bytes of a clip.
std::vector<unsigned char> encodeWav(const Clip& clip);

bool bakeAudio(const std::string& audioDir, const std::string& outDir, std::string& error);

}  // namespace velandra::baker

// Synth: the small additive/noise synthesiser behind every sound clip. A voice is one
// oscillator (or a set of partials) with an attack, an exponential decay, a linear release and
// an optional pitch glide; noise voices are filtered by one-pole low- and high-pass filters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velandra::baker {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Partial {
    double ratio = 1;  // frequency relative to the voice's
    double gain = 1;
    double decay = 1;  // multiplies the voice's decay time
};

struct Voice {
    Wave wave = Wave::Sine;
    double freq = 440, freqEnd = 0;                    // freqEnd 0: no glide
    double start = 0, dur = 0.2;                       // seconds
    double attack = 0.005, decay = 0, release = 0.05;  // decay 0: hold the level
    double gain = 0.5;
    double pan = 0;                    // -1 left … 1 right (stereo clips only)
    double lowpass = 0, highpass = 0;  // Hz, noise and any wave; 0: off
    double vibratoHz = 0, vibratoCents = 0;
    std::vector<Partial> partials;  // empty: the plain wave
    uint32_t seed = 1;              // noise source
};

// Adds the voice into interleaved `out` of `channels` channels. When `wrap` is true, samples
// past the end continue at the start, which makes a buffer of a loop's length seamless.
void renderVoice(const Voice& v, std::vector<float>& out, int channels, bool wrap);

bool parseWave(const std::string& name, Wave& out);

// Equal-tempered frequency of a note such as "A4", "F#3" or "Bb2"; false when malformed.
bool noteFrequency(const std::string& note, double& hz);

}  // namespace velandra::baker

// The synthesiser's oscillators, envelopes and filters.
#include "baker/audio/Synth.h"

#include <cctype>
#include <cmath>

namespace velandra::baker {
namespace {

constexpr double kTau = 6.283185307179586;

// Level of the voice at t seconds, built from three factors. The attack rises linearly to 1, the
// decay falls exponentially from the end of the attack, and the release scales whatever level is
// left, so it reaches zero at v.dur even when the decay has not. With dur 0.2 and release 0.05, t
// = 0.175 leaves 0.025 s and halves the level.
double envelope(const Voice& v, double t) {
    if (t < 0 || t > v.dur) return 0;
    double a = v.attack > 0 ? std::min(1.0, t / v.attack) : 1.0;
    if (v.decay > 0 && t > v.attack) a *= std::exp(-(t - v.attack) / v.decay);
    const double toEnd = v.dur - t;
    if (v.release > 0 && toEnd < v.release) a *= toEnd / v.release;
    return a;
}

double oscillator(Wave w, double phase) {
    // Phase counts cycles, not radians, so dropping the whole part keeps the position within one
    // period.
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTau * p);
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square:
            return p < 0.5 ? 0.8 : -0.8;
        case Wave::Saw:
            return 2 * p - 1;
        // Noise has no phase; renderVoice draws it from its own generator.
        case Wave::Noise:
            return 0;
    }
    return 0;
}

}  // namespace

void renderVoice(const Voice& v, std::vector<float>& out, int channels, bool wrap) {
    const long frames = long(out.size()) / channels;
    if (frames <= 0) return;
    const long first = long(std::lround(v.start * kSampleRate));
    const long count = long(std::lround(v.dur * kSampleRate));
    // The squared gains add up to 1, so loudness holds across the pan range; centre gives about
    // 0.707 on both sides. v.pan must stay within -1 to 1 for the roots to be real.
    const double left = channels == 2 ? std::sqrt(0.5 * (1 - v.pan)) : 1.0;
    const double right = channels == 2 ? std::sqrt(0.5 * (1 + v.pan)) : 1.0;
    // With a filter off, lpA is 1 and the low-pass hands its input straight through.
    const double lpA = v.lowpass > 0 ? 1 - std::exp(-kTau * v.lowpass / kSampleRate) : 1.0;
    const double hpA = v.highpass > 0 ? std::exp(-kTau * v.highpass / kSampleRate) : 0.0;
    std::vector<double> phases(v.partials.empty() ? 1 : v.partials.size(), 0.0);
    // The same seed repeats the same noise, which keeps bakes reproducible. The added constant
    // gives seed 0 a non-zero state, as xorshift cannot leave zero.
    uint32_t noise = v.seed * 747796405u + 2891336453u;
    double lp = 0, hpIn = 0, hpOut = 0;
    for (long i = 0; i < count; ++i) {
        long f = first + i;
        if (f >= frames) {
            if (!wrap) break;
            // The remainder also covers a voice longer than the buffer, which then overlaps
            // itself.
            f %= frames;
        }
        const double t = double(i) / kSampleRate;
        double hz = v.freq;
        // The glide is even in pitch rather than in hertz: 400 to 100 Hz passes 200 Hz at half
        // time.
        if (v.freqEnd > 0 && v.dur > 0) hz = v.freq * std::pow(v.freqEnd / v.freq, t / v.dur);
        if (v.vibratoHz > 0)
            hz *= std::pow(2.0, v.vibratoCents / 1200.0 * std::sin(kTau * v.vibratoHz * t));
        double s = 0;
        if (v.wave == Wave::Noise) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            s = (noise & 0xFFFF) / 32767.5 - 1.0;
        } else if (v.partials.empty()) {
            // Phase is accumulated because hz can change every sample; computing it as hz * t
            // would bend the pitch under glide or vibrato.
            phases[0] += hz / kSampleRate;
            s = oscillator(v.wave, phases[0]);
        } else {
            for (size_t k = 0; k < v.partials.size(); ++k) {
                const Partial& p = v.partials[k];
                phases[k] += hz * p.ratio / kSampleRate;
                double g = p.gain;
                // A voice decay of 0.5 s and a partial decay of 0.5 give this partial a 0.25 s
                // time constant.
                if (v.decay > 0 && p.decay > 0) g *= std::exp(-t / (v.decay * p.decay));
                s += g * oscillator(v.wave, phases[k]);
            }
        }
        lp += lpA * (s - lp);
        s = lp;
        if (v.highpass > 0) {
            hpOut = hpA * (hpOut + s - hpIn);
            hpIn = s;
            s = hpOut;
        }
        // Partials carry their own decays, so the voice envelope only shapes attack/release.
        double env = envelope(v, t);
        // The condition must match the one in envelope(), since the division cancels exactly the
        // factor applied there.
        if (!v.partials.empty() && v.decay > 0 && t > v.attack)
            env /= std::exp(-(t - v.attack) / v.decay);
        const double y = s * env * v.gain;
        // Voices are summed without clipping, so overlapping ones can exceed the -1 to 1 range.
        out[size_t(f) * channels] += float(y * left);
        if (channels == 2) out[size_t(f) * channels + 1] += float(y * right);
    }
}

// Names are case-sensitive, and an unknown one leaves out untouched.
bool parseWave(const std::string& name, Wave& out) {
    if (name == "sine")
        out = Wave::Sine;
    else if (name == "triangle")
        out = Wave::Triangle;
    else if (name == "square")
        out = Wave::Square;
    else if (name == "saw")
        out = Wave::Saw;
    else if (name == "noise")
        out = Wave::Noise;
    else
        return false;
    return true;
}

bool noteFrequency(const std::string& note, double& hz) {
    static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2) return false;
    const char letter = char(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return false;
    // Semitones are counted from C, where octave numbers change, hence A is 9 and not 0.
    int semis = kSemis[letter - 'A'];
    size_t i = 1;
    if (note[i] == '#')
        semis += 1, ++i;
    else if (note[i] == 'b')
        semis -= 1, ++i;
    if (i >= note.size()) return false;
    bool neg = note[i] == '-';
    if (neg) ++i;
    // Exactly one octave digit must end the string; the length test comes first so that "A-" fails
    // before a digit is read.
    if (i + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) return false;
    const int octave = (note[i] - '0') * (neg ? -1 : 1);
    // A4 gives (4 + 1) * 12 + 9 = 69, the 440 Hz reference; Bb2 gives 36 + 10 = 46, about 116.5
    // Hz.
    const int midi = (octave + 1) * 12 + semis;
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

}  // namespace velandra::baker

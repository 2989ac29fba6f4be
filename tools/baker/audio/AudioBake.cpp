// Sound recipes to clips: effect voice lists, the music sequencer and the WAV writer.
#include "baker/audio/AudioBake.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "baker/audio/Synth.h"

namespace velandra::baker {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

// Turns the JSON sound recipes into normalised sample buffers and writes them as WAV files with an
// index. bakeAudio drives it: synthesiseClips reads the recipes into a job list, worker threads
// build one clip per job, and the finished clips are encoded and saved in job order. Music and
// effects share the voice parser, the echo and the normaliser, but music places notes on a beat
// grid and treats its buffer as a loop. Errors travel back as text, and nothing is written unless
// every clip was built.
bool readJson(const fs::path& path, ordered_json& out, std::string& error) {
    std::ifstream in(path);
    out = in ? ordered_json::parse(in, nullptr, false) : ordered_json();
    if (!in || out.is_discarded()) {
        error = path.string() + ": missing or not valid JSON";
        return false;
    }
    return true;
}

// Takes a positive number as hertz or a string as a note name. hz may already have been
// overwritten when a number is rejected.
bool frequencyOf(const ordered_json& v, double& hz) {
    if (v.is_number()) {
        hz = v.get<double>();
        return hz > 0;
    }
    return v.is_string() && noteFrequency(v.get<std::string>(), hz);
}

// One voice from its JSON description; `base` supplies the fields the JSON leaves out.
bool parseVoice(const ordered_json& j, const Voice& base, Voice& v, std::string& error) {
    // Callers may pass the same voice as base and v, since the fields are then overwritten one by
    // one. j is const, and operator[] on a const json needs the key to exist, hence the contains
    // checks.
    v = base;
    if (j.contains("wave") && !parseWave(j["wave"].get<std::string>(), v.wave)) {
        error = "unknown wave \"" + j["wave"].get<std::string>() + "\"";
        return false;
    }
    if (j.contains("f") && !frequencyOf(j["f"], v.freq)) {
        error = "bad frequency " + j["f"].dump();
        return false;
    }
    if (j.contains("to") && !frequencyOf(j["to"], v.freqEnd)) {
        error = "bad glide target " + j["to"].dump();
        return false;
    }
    v.start = j.value("at", v.start);
    v.dur = j.value("dur", v.dur);
    v.attack = j.value("attack", v.attack);
    v.decay = j.value("decay", v.decay);
    v.release = j.value("release", v.release);
    v.gain = j.value("gain", v.gain);
    v.pan = j.value("pan", v.pan);
    v.lowpass = j.value("lp", v.lowpass);
    v.highpass = j.value("hp", v.highpass);
    v.seed = j.value("seed", v.seed);
    if (j.contains("vib")) {
        v.vibratoHz = j["vib"].at(0).get<double>();
        v.vibratoCents = j["vib"].at(1).get<double>();
    }
    if (j.contains("partials")) {
        // A list in the JSON replaces the base's partials instead of adding to them. The third
        // number of an entry is optional and defaults to 1.
        v.partials.clear();
        for (const auto& p : j["partials"])
            v.partials.push_back(Partial{p.at(0).get<double>(), p.at(1).get<double>(),
                                         p.size() > 2 ? p.at(2).get<double>() : 1.0});
    }
    return true;
}

// A voice with "arp": {"step": s, "semis": [...]} becomes one voice per step, each shifted by
// its semitones and started `step` seconds after the previous one.
bool expandVoices(const ordered_json& list, uint32_t seed, std::vector<Voice>& out,
                  std::string& error) {
    for (const ordered_json& j : list) {
        Voice v;
        // The default seed depends on how many voices came before, so inserting one changes the
        // seeds of those after it unless they set their own.
        v.seed = seed + uint32_t(out.size()) * 7919u;
        if (!parseVoice(j, v, v, error)) return false;
        if (!j.contains("arp")) {
            out.push_back(v);
            continue;
        }
        const ordered_json& arp = j["arp"];
        const double step = arp.value("step", 0.1);
        const double decayGain = arp.value("fade", 1.0);
        int k = 0;
        for (const auto& semi : arp.value("semis", ordered_json::array())) {
            Voice n = v;
            // Twelve semitones double the frequency, so 12 turns 440 into 880. The glide target is
            // scaled by the same ratio to keep its interval; a freqEnd of 0 means no glide and is
            // left alone.
            const double ratio = std::pow(2.0, semi.get<double>() / 12.0);
            n.freq *= ratio;
            if (n.freqEnd > 0) n.freqEnd *= ratio;
            n.start += step * k;
            // The fade compounds from step to step: 0.5 gives gains of 1, 0.5 and 0.25 times the
            // voice's own.
            n.gain *= std::pow(decayGain, k);
            n.seed += uint32_t(k);
            out.push_back(n);
            ++k;
        }
    }
    return true;
}

// Feedback echo. On a loop the delay line runs round the buffer until its tail has settled, so
// the echoes of the last bar sound over the first one.
void applyEcho(const ordered_json& e, std::vector<float>& s, int channels, bool loop) {
    const long frames = long(s.size()) / channels;
    const long d = long(std::lround(e.value("time", 0.3) * kSampleRate));
    // Feedback stays below 1 so that each repeat is quieter than the one before and the loop
    // passes can settle.
    const double fb = std::clamp(e.value("feedback", 0.3), 0.0, 0.9);
    const double mix = e.value("mix", 0.3);
    // A delay as long as the buffer or longer adds no echo. The check also keeps src + frames
    // inside the buffer when a loop wraps.
    if (d <= 0 || d >= frames) return;
    std::vector<float> wet(s.size(), 0.0f);
    // One pass is enough without a loop, because wet[src] lies earlier and is already done. On a
    // loop the first bars read the end of wet, which is still empty in the first pass, so later
    // passes recompute them with the tail in place.
    const int passes = loop ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (long f = 0; f < frames; ++f) {
            long src = f - d;
            if (src < 0 && !loop)
                src = -1;
            else if (src < 0)
                src += frames;
            for (int c = 0; c < channels; ++c) {
                // Ping-pong: the echo crosses to the other channel in stereo.
                const int from = channels == 2 ? 1 - c : c;
                const double prev = src >= 0 ? wet[size_t(src) * channels + from] : 0.0;
                const double dry = src >= 0 ? s[size_t(src) * channels + from] : 0.0;
                // The first echo has 1 - fb of the dry level and each further one fb times the
                // last. With feedback 0.3 and mix 0.3 they are heard at 0.21, then 0.063.
                wet[size_t(f) * channels + c] = float(fb * prev + (1 - fb) * dry);
            }
        }
    }
    // The mix is added only after all passes, since they read s as the dry signal.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] += float(mix * wet[i]);
}

// One gain for all samples keeps the balance between channels. It can raise or lower the level: a
// loudest sample of 0.4 with peak 0.8 doubles everything. Silence is left as it is, which avoids
// dividing by zero.
void normalise(std::vector<float>& s, double peak) {
    float m = 0;
    for (float x : s)
        m = std::max(m, std::fabs(x));
    if (m <= 0) return;
    const float g = float(peak / m);
    for (float& x : s)
        x *= g;
}

bool buildEffect(const std::string& name, const ordered_json& r, uint32_t seed, Clip& clip,
                 std::string& error) {
    clip.name = name;
    clip.channels = 1;
    const double length = r.value("length", 0.5);
    // The buffer never grows, so the recipe's length has to include the release and echo tails;
    // what runs past it is lost.
    clip.samples.assign(size_t(std::lround(length * kSampleRate)), 0.0f);
    std::vector<Voice> voices;
    if (!expandVoices(r.value("voices", ordered_json::array()), seed, voices, error)) {
        error = "effects.json: " + name + ": " + error;
        return false;
    }
    for (const Voice& v : voices)
        renderVoice(v, clip.samples, 1, false);
    if (r.contains("echo")) applyEcho(r["echo"], clip.samples, 1, false);
    // A short fade at the very end guarantees that the clip stops on silence.
    const size_t fade = std::min<size_t>(clip.samples.size(), kSampleRate / 200);
    for (size_t i = 0; i < fade; ++i)
        clip.samples[clip.samples.size() - 1 - i] *= float(i) / float(fade);
    normalise(clip.samples, r.value("peak", 0.8));
    return true;
}

bool buildMusic(const fs::path& file, const ordered_json& r, Clip& clip, std::string& error) {
    const std::string where = file.filename().string();
    clip.name = file.stem().string();
    clip.music = true;
    clip.channels = r.value("channels", 2) == 1 ? 1 : 2;
    const double beat = 60.0 / r.value("bpm", 90.0);
    const double beats = r.value("bars", 8) * r.value("beatsPerBar", 4);
    // Frames are rounded before the channel count is applied, so the buffer holds whole frames.
    // The defaults give 8 * 4 = 32 beats of 60 / 90 s, about 21.33 s.
    clip.samples.assign(size_t(std::lround(beats * beat * kSampleRate)) * clip.channels, 0.0f);
    std::map<std::string, std::pair<Voice, double>> instruments;  // voice, legato
    for (auto it = r["instruments"].begin(); it != r["instruments"].end(); ++it) {
        Voice v;
        if (!parseVoice(it.value(), v, v, error)) {
            error = where + ": instrument " + it.key() + ": " + error;
            return false;
        }
        instruments[it.key()] = {v, it.value().value("legato", 0.9)};
    }
    // One counter runs through all tracks and replaces the instrument's seed for each pitch, so
    // adding a note changes the seeds of those that follow.
    uint32_t seed = r.value("seed", 1u);
    for (const ordered_json& track : r.value("tracks", ordered_json::array())) {
        auto inst = instruments.find(track.value("instrument", ""));
        if (inst == instruments.end()) {
            error = where + ": a track names an unknown instrument";
            return false;
        }
        std::istringstream notes(track.value("notes", ""));
        std::string token;
        double at = track.value("offset", 0.0);
        while (notes >> token) {
            const size_t colon = token.find(':');
            if (colon == std::string::npos) {
                error = where + ": note \"" + token + "\" needs :beats";
                return false;
            }
            std::string lengthText = token.substr(colon + 1);
            double velocity = 1.0;
            const size_t atSign = lengthText.find('@');
            if (atSign != std::string::npos) {
                // Velocity has to be read before the resize below cuts it off the text.
                velocity = std::atof(lengthText.c_str() + atSign + 1);
                lengthText.resize(atSign);
            }
            const double len = std::atof(lengthText.c_str());
            const std::string pitches = token.substr(0, colon);
            // atof gives 0 for text it cannot read, so a garbled length is reported here too.
            if (len <= 0) {
                error = where + ": note \"" + token + "\" has no length";
                return false;
            }
            size_t b = 0;
            // "r" is a rest: no voice is made, but the time still advances below. "x" plays the
            // instrument at its own frequency.
            while (pitches != "r" && b <= pitches.size()) {
                size_t e = pitches.find('+', b);
                const std::string p = pitches.substr(b, e == std::string::npos ? e : e - b);
                Voice v = inst->second.first;
                if (p != "x" && !noteFrequency(p, v.freq)) {
                    error = where + ": bad pitch \"" + p + "\"";
                    return false;
                }
                // A glide keeps the instrument's own interval whatever the note.
                if (v.freqEnd > 0)
                    v.freqEnd = v.freq * inst->second.first.freqEnd / inst->second.first.freq;
                v.start = at * beat;
                // Legato scales only the beat length and the release is added unscaled: half a
                // second at 0.9 with a release of 0.1 gives 0.55 s.
                v.dur = len * beat * inst->second.second + v.release;
                v.gain *= velocity;
                v.seed = ++seed;
                renderVoice(v, clip.samples, clip.channels, true);
                if (e == std::string::npos) break;
                b = e + 1;
            }
            // Advances once per token, after all its pitches, so the notes of a chord share one
            // start.
            at += len;
        }
    }
    // There is no end fade as in buildEffect, since it would leave a dip where the loop starts
    // again.
    if (r.contains("echo")) applyEcho(r["echo"], clip.samples, clip.channels, true);
    normalise(clip.samples, r.value("peak", 0.7));
    return true;
}

}  // namespace

bool synthesiseClips(const std::string& audioDir, std::vector<Clip>& out, std::string& error) {
    out.clear();
    const fs::path dir(audioDir);
    std::vector<fs::path> music;
    for (const auto& e : fs::directory_iterator(dir / "music"))
        if (e.path().extension() == ".json") music.push_back(e.path());
    // Directory order is unspecified; sorting keeps the clip order and the index stable.
    std::sort(music.begin(), music.end());
    ordered_json effects;
    if (!readJson(dir / "effects.json", effects, error)) return false;

    // Every clip is independent of the others, so they are made side by side; each keeps its
    // own seed, so the result does not depend on the order the threads finish in.
    struct Job {
        fs::path musicFile;
        std::string effectName;
        ordered_json recipe;
        uint32_t seed = 0;
    };
    std::vector<Job> jobs;
    for (const fs::path& f : music) {
        Job j;
        j.musicFile = f;
        if (!readJson(f, j.recipe, error)) return false;
        jobs.push_back(std::move(j));
    }
    uint32_t seed = 1;
    // Effects are seeded by position in the file, 1, 1001, 2001 and so on, so inserting one
    // changes the default seeds of the later ones.
    for (auto it = effects.begin(); it != effects.end(); ++it, seed += 1000)
        jobs.push_back(Job{{}, it.key(), it.value(), seed});
    // Both vectors get their full size before the threads start. Each job writes only its own slot
    // and nothing is resized meanwhile, so no lock is needed.
    out.resize(jobs.size());
    std::vector<std::string> errors(jobs.size());
    std::vector<std::thread> workers;
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown, so at least one worker is
    // forced.
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) {
                const Job& j = jobs[i];
                if (!j.musicFile.empty())
                    buildMusic(j.musicFile, j.recipe, out[i], errors[i]);
                else
                    buildEffect(j.effectName, j.recipe, j.seed, out[i], errors[i]);
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    // The first error in job order is reported, whichever thread failed first.
    for (const std::string& e : errors) {
        if (!e.empty()) {
            error = e;
            return false;
        }
    }
    return true;
}

std::vector<unsigned char> encodeWav(const Clip& clip) {
    std::vector<unsigned char> b;
    // Shifting out the low byte first gives the little-endian order that WAV needs on any host.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<unsigned char>(t[i]));
    };
    const uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    b.reserve(44 + dataBytes);
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and length: 44 header bytes plus data, minus
    // 8.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(uint16_t(clip.channels));
    u32(kSampleRate);
    u32(uint32_t(kSampleRate * clip.channels * 2));
    u16(uint16_t(clip.channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float s : clip.samples) {
        // Clamping first keeps the value within 16 bits. Full scale is 32767 both ways, and 0.5
        // becomes 16383.5, rounded to 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return b;
}

bool bakeAudio(const std::string& audioDir, const std::string& outDir, std::string& error) {
    std::vector<Clip> clips;
    if (!synthesiseClips(audioDir, clips, error)) return false;
    const fs::path root = fs::path(outDir) / "Audio";
    fs::create_directories(root / "BGM");
    fs::create_directories(root / "SE");
    ordered_json index;
    // Creating both objects up front keeps the two keys in the index, in this order, even when a
    // group has no clips.
    index["bgm"] = ordered_json::object();
    index["se"] = ordered_json::object();
    for (const Clip& c : clips) {
        const std::string rel = std::string(c.music ? "BGM/" : "SE/") + c.name + ".wav";
        const std::vector<unsigned char> bytes = encodeWav(c);
        std::ofstream f(root / rel, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!f) {
            error = (root / rel).string() + ": cannot be written";
            return false;
        }
        const double seconds = double(c.samples.size()) / c.channels / kSampleRate;
        index[c.music ? "bgm" : "se"][c.name] = {{"file", rel},
                                                 {"channels", c.channels},
                                                 {"seconds", std::round(seconds * 1000.0) / 1000.0},
                                                 {"loop", c.music}};
    }
    // The index is written last, so a WAV that fails to write returns before clips.json is
    // touched.
    std::ofstream f(root / "clips.json", std::ios::binary | std::ios::trunc);
    f << index.dump(1) << "\n";
    if (!f) error = (root / "clips.json").string() + ": cannot be written";
    return bool(f);
}

}  // namespace velandra::baker

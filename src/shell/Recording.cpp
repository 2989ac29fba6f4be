// Recording: the header's lines, the start save's bytes, the paced clock.
#include "shell/Recording.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"
#include "services/a_cloudSave.h"
#include "shell/ScriptWords.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra {

namespace {

// Turns the start of a recorded run into text and bytes and back: settings as comment lines,
// instants as UTC text with seven decimals, the save as fixed-size little-endian data. Writer and
// reader must change together, since the parser demands each key the writer puts out and the save
// is read by position alone. Parsing fills the header as it goes, so after a failure it may hold
// some of the values.
constexpr int kStamps = gmDat::TIME_DAT_MAX;

const char* adsName(AdFill a) {
    return a == AdFill::ok ? "ok" : a == AdFill::fail ? "fail" : "never";
}

// The type of v sets the width, which is why callers cast to int32_t or int64_t first. A negative
// value keeps its two's complement bytes: int32_t -2 goes out as FE FF FF FF.
template <class T>
void putLe(std::vector<uint8_t>& out, T v) {
    for (size_t k = 0; k < sizeof v; ++k)
        out.push_back(uint8_t(uint64_t(v) >> (8 * k)));
}

// The caller must keep at + n within b and n at 8 or less. The result is not sign-extended: FE FF
// FF FF gives 4294967294, and the caller's casts to uint32_t and int32_t turn that back into -2.
uint64_t getLe(std::span<const uint8_t> b, size_t at, size_t n) {
    uint64_t v = 0;
    for (size_t k = 0; k < n; ++k)
        v |= uint64_t(b[at + k]) << (8 * k);
    return v;
}

// One header line's value; false with why when it is not a sound one.
bool readValue(RecordingHeader& h, const std::string& key, const std::vector<std::string>& v,
               const std::string& rest, std::string& why) {
    // Takes exactly one word from the list; otherwise why names the choices, such as "input" takes
    // mouse touch.
    auto one = [&](std::initializer_list<const char*> allowed) {
        if (v.size() == 1)
            for (const char* a : allowed)
                if (v[0] == a) return true;
        why = "\"" + key + "\" takes";
        for (const char* a : allowed)
            why += std::string(" ") + a;
        return false;
    };
    if (key == "version") {
        if (v.size() != 1) return why = "\"version\" takes the game's version", false;
        h.version = v[0];
    } else if (key == "seed") {
        // The command-line parser does the work on a scratch GameOptions, so a seed obeys the same
        // rules in both places. The arguments are built before the word count is tested, hence the
        // empty string when there is no word.
        std::vector<std::string> args{"--seed", v.empty() ? "" : v[0]};
        size_t i = 0;
        GameOptions o;
        if (v.size() != 1 || parseCommonFlag(args, i, o, why) != FlagParse::Taken)
            return why = "\"seed\" takes a whole number from 0 to 2^64-1", false;
        h.seed = o.seed;
    } else if (key == "lang") {
        if (!one({"ja", "en"})) return false;
        h.lang = v[0];
    } else if (key == "device") {
        std::vector<std::string> args{"--device"};
        args.insert(args.end(), v.begin(), v.end());
        size_t i = 0;
        GameOptions o;
        // The count is tested before the parser runs, so a fifth word is refused instead of being
        // left over unread.
        if (v.size() != 4 || parseCommonFlag(args, i, o, why) != FlagParse::Taken)
            return why =
                       "\"device\" takes W H TOP BOTTOM in pixels, with insets that leave some "
                       "height",
                   false;
        h.device = o.device;
    } else if (key == "input") {
        if (!one({"mouse", "touch"})) return false;
        h.touch = v[0] == "touch";
    } else if (key == "network") {
        if (!one({"on", "off"})) return false;
        h.network = v[0] == "on";
    } else if (key == "ads") {
        if (!one({"ok", "fail", "never"})) return false;
        h.ads = v[0] == "ok" ? AdFill::ok : v[0] == "fail" ? AdFill::fail : AdFill::never;
    } else if (key == "started") {
        // An instant contains spaces, so the uncut rest of the line is read here, not the words. A
        // trailing space makes it fail.
        if (!utcFromText(rest, h.started))
            return why = "\"started\" takes a UTC time as YYYY-MM-DD HH:MM:SS.FFFFFFF UTC", false;
    } else if (key == "save") {
        // The replay joins this name to the recording's folder, and an absolute path would replace
        // that folder in the join.
        if (v.size() != 1 || v[0].find('/') != std::string::npos)
            return why = "\"save\" takes the name of the file beside the recording, or none", false;
        h.saveFile = v[0] == "none" ? "" : v[0];
    }
    return true;
}

}  // namespace

// The "# replay:" line is for people: its first word is no known key, so the parser passes over it
// like a remark.
std::string RecordingHeader::text() const {
    std::ostringstream o;
    o << FIRST_LINE << '\n'
      << "# replay: velandra --headless --replay FILE (the save it began from is its .save)\n"
      << "# version " << version << '\n'
      << "# seed " << seed << '\n'
      << "# lang " << lang << '\n'
      << "# device " << device.screenWidth << ' ' << device.screenHeight << ' ' << device.insetTop
      << ' ' << device.insetBottom << '\n'
      << "# input " << (touch ? "touch" : "mouse") << '\n'
      << "# network " << (network ? "on" : "off") << '\n'
      << "# ads " << adsName(ads) << '\n'
      << "# started " << utcText(started) << '\n'
      << "# save " << (saveFile.empty() ? "none" : saveFile) << '\n';
    return o.str();
}

// version, touch, started and saveFile have no place in GameOptions; a caller that needs them
// reads the header itself.
GameOptions RecordingHeader::options() const {
    GameOptions o;
    o.seed = seed;
    o.seedGiven = true;
    o.lang = lang;
    o.network = network;
    o.ads = ads;
    o.device = device;
    return o;
}

bool parseRecordingHeader(const std::string& text, RecordingHeader& out, int& line,
                          std::string& why) {
    static const char* const kKeys[] = {"version", "seed", "lang",    "device", "input",
                                        "network", "ads",  "started", "save"};
    std::vector<std::string> seen;
    std::istringstream in(text);
    line = 0;
    for (std::string l; std::getline(in, l);) {
        ++line;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (line == 1) {
            if (l == RecordingHeader::FIRST_LINE) continue;
            why = "not a recording (it does not begin with \"" +
                  std::string(RecordingHeader::FIRST_LINE) + "\")";
            return false;
        }
        // The header ends at the first line that is empty or does not begin with '#', so a setting
        // placed after such a line is not seen.
        if (l.empty() || l[0] != '#') break;
        std::vector<std::string> w = scriptWords(l.substr(1));
        if (w.empty()) continue;
        const std::string key = w[0];
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            continue;  // a remark of the person who cut the recording down
        w.erase(w.begin());
        const size_t at = l.find(key) + key.size();
        const size_t from = l.find_first_not_of(' ', at);
        if (!readValue(out, key, w, from == std::string::npos ? "" : l.substr(from), why))
            return false;
        // A key given twice is accepted, and its later value overwrites the earlier one.
        seen.push_back(key);
    }
    if (line == 0) {
        why = "the recording is empty";
        line = 1;
        return false;
    }
    // On a missing key, line stays at the last line read, which is where the header ended.
    for (const char* k : kKeys) {
        if (std::find(seen.begin(), seen.end(), k) == seen.end()) {
            why = std::string("the header has no \"# ") + k + "\" line";
            return false;
        }
    }
    return true;
}

std::string utcText(UtcTicks ticks) {
    using namespace std::chrono;
    const int64_t sinceEpoch = ticks - kUnixEpochTicks;
    int64_t secs = sinceEpoch / kTicksPerSecond, frac = sinceEpoch % kTicksPerSecond;
    // Division rounds towards zero, so instants before 1970 need a borrow: one tick before the
    // epoch gives secs 0 and frac -1, which become secs -1 and frac kTicksPerSecond - 1, the last
    // tick of 1969.
    if (frac < 0) frac += kTicksPerSecond, --secs;
    const sys_seconds at{seconds{secs}};
    const sys_days day = floor<days>(at);
    const year_month_day ymd{day};
    const hh_mm_ss hms{at - day};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d.%07lld UTC", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), int(hms.hours().count()),
                  int(hms.minutes().count()), int(hms.seconds().count()), (long long)frac);
    return buf;
}

bool utcFromText(const std::string& text, UtcTicks& out) {
    using namespace std::chrono;
    int y = 0, h = 0, mi = 0, s = 0, n = 0;
    unsigned mo = 0, d = 0;
    char frac[8] = {};
    // %n does not count as a conversion, so a full match returns 7. n stays 0 when " UTC" is
    // missing and falls short of the size when text follows it. The fraction needs all seven
    // digits because it is added as a tick count: a lone "5" would mean 5 ticks, not half a
    // second.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u %2d:%2d:%2d.%7[0-9] UTC%n", &y, &mo, &d, &h, &mi, &s,
                    frac, &n) != 7 ||
        size_t(n) != text.size() || std::string(frac).size() != 7)
        return false;
    const year_month_day ymd{year{y}, month{mo}, day{d}};
    if (!ymd.ok() || y < 1 || h > 23 || mi > 59 || s > 59) return false;
    const int64_t secs =
        int64_t(sys_days(ymd).time_since_epoch().count()) * 86400 + h * 3600 + mi * 60 + s;
    out = kUnixEpochTicks + secs * kTicksPerSecond + std::stoll(frac);
    // out has been written even when this range test fails, so it may be used only after true.
    return out >= 0 && out <= kMaxUtcTicks;
}

// Both the length test in applyStartSave and the replay's read limit rest on this sum, so another
// time stamp makes older save files the wrong size.
size_t startSaveBytes() {
    return size_t(a_cloudSave::PAYLOAD_BYTES) + size_t(kStamps) * 8;
}

std::vector<uint8_t> encodeStartSave(const PrefStore& store) {
    std::vector<uint8_t> out;
    out.reserve(startSaveBytes());
    for (int i = 0; i < a_cloudSave::PAYLOAD_SLOTS; ++i)
        putLe(out, int32_t(store.getInt(libSave::otherKey(i), 0)));
    for (int n = 0; n < kStamps; ++n) {
        UtcTicks t = 0;
        // A missing or unreadable stamp becomes 0, which applyStartSave takes as no stamp.
        if (!libSave::timeFromText(store.getString(libSave::timeKey(n), ""), t)) t = 0;
        putLe(out, int64_t(t));
    }
    return out;
}

bool applyStartSave(std::span<const uint8_t> bytes, PrefStore& store, std::string& why) {
    if (bytes.size() != startSaveBytes()) {
        why = "holds " + std::to_string(bytes.size()) + " bytes; a recording's save is " +
              std::to_string(startSaveBytes());
        return false;
    }
    const size_t stamps = size_t(a_cloudSave::PAYLOAD_BYTES);
    // All the stamps are checked before the first write, so a refused save leaves the store
    // untouched.
    for (int n = 0; n < kStamps; ++n) {
        const auto t = int64_t(getLe(bytes, stamps + size_t(n) * 8, 8));
        if (t < 0 || t > kMaxUtcTicks) {
            why = "time stamp " + std::to_string(n) + " is no instant";
            return false;
        }
    }
    store.setInt(libSave::KEY_DATA_INIT, 1);
    store.setString(libSave::KEY_MYID_DATA, libSave::newInstallId());
    for (int i = 0; i < a_cloudSave::PAYLOAD_SLOTS; ++i)
        store.setInt(libSave::otherKey(i), int32_t(uint32_t(getLe(bytes, size_t(i) * 4, 4))));
    // A zero stamp writes no key, so a stamp that was absent when the save was encoded is absent
    // again here.
    for (int n = 0; n < kStamps; ++n)
        if (const auto t = int64_t(getLe(bytes, stamps + size_t(n) * 8, 8)); t != 0)
            store.setString(libSave::timeKey(n), libSave::timeToText(t));
    return true;
}

void paceClockWithFrames(Engine& engine, VirtualClock& clock) {
    // The hook holds a reference to the clock, so the clock must outlive the hook. Add it once for
    // each engine, or each frame steps the clock more than once.
    engine.addHook(
        FramePhase::Input, [&clock](const FrameTime&) { clock.stepFrame(); }, -1);
}

}  // namespace velandra

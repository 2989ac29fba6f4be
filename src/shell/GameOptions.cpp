// GameOptions: strict parsing of the shared flags.
#include "shell/GameOptions.h"

#include <charconv>
#include <cstdlib>
#include <random>

#include "platform/core/Log.h"

namespace velandra {

namespace {

// std::from_chars takes no leading space or plus sign, and p == end refuses anything left over, so
// the whole string has to be the number. With "12x" it stops at the x and the result is false, but
// out already holds 12: use out only after true.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

// The first variable that is set and not empty decides alone, in the order a POSIX locale lookup
// uses. With LC_ALL=en_US.UTF-8 and LANG=ja_JP.UTF-8 the answer is false, as LANG is never looked
// at.
bool localeJapanese() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return std::string(v).rfind("ja", 0) == 0;
    }
    return false;
}

}  // namespace

bool GameOptions::japanese() const {
    if (lang == "ja") return true;
    if (lang == "en") return false;
    return localeJapanese();
}

// i must be a valid index into args. It moves only on Taken, by the flag and its values, so a
// caller can loop on it; on Bad it still stands at the flag.
FlagParse parseCommonFlag(const std::vector<std::string>& args, size_t& i, GameOptions& opts,
                          std::string& err) {
    const std::string& flag = args[i];
    auto values = [&](size_t n) {
        // The last value sits at i + n: with three args and i = 1, one value fits (2 < 3) and two
        // do not.
        if (i + n < args.size()) return true;
        err = flag + " needs " + std::to_string(n) + (n == 1 ? " value" : " values");
        return false;
    };
    if (flag == "--data-dir") {
        if (!values(1)) return FlagParse::Bad;
        opts.dataDir = args[i + 1];
        // An empty dataDir stands for the player's own folder, so an empty value would quietly
        // send the saves there.
        if (opts.dataDir.empty()) {
            err = "--data-dir needs a folder";
            return FlagParse::Bad;
        }
        i += 2;
        return FlagParse::Taken;
    }
    if (flag == "--seed") {
        if (!values(1)) return FlagParse::Bad;
        if (!parseNumber(args[i + 1], opts.seed)) {
            err = "--seed takes a whole number from 0 to 2^64-1, not \"" + args[i + 1] + "\"";
            return FlagParse::Bad;
        }
        // Set even for --seed 1, which equals the default, so that seedFromEntropyUnlessGiven
        // keeps it.
        opts.seedGiven = true;
        i += 2;
        return FlagParse::Taken;
    }
    if (flag == "--lang") {
        if (!values(1)) return FlagParse::Bad;
        if (args[i + 1] != "ja" && args[i + 1] != "en") {
            err = "--lang takes ja or en, not \"" + args[i + 1] + "\"";
            return FlagParse::Bad;
        }
        opts.lang = args[i + 1];
        i += 2;
        return FlagParse::Taken;
    }
    if (flag == "--network") {
        if (!values(1)) return FlagParse::Bad;
        if (args[i + 1] != "on" && args[i + 1] != "off") {
            err = "--network takes on or off, not \"" + args[i + 1] + "\"";
            return FlagParse::Bad;
        }
        opts.network = args[i + 1] == "on";
        i += 2;
        return FlagParse::Taken;
    }
    if (flag == "--ads") {
        if (!values(1)) return FlagParse::Bad;
        const std::string& v = args[i + 1];
        if (v != "ok" && v != "fail" && v != "never") {
            err = "--ads takes ok, fail or never, not \"" + v + "\"";
            return FlagParse::Bad;
        }
        opts.ads = v == "ok" ? AdFill::ok : v == "fail" ? AdFill::fail : AdFill::never;
        i += 2;
        return FlagParse::Taken;
    }
    if (flag == "--service") {
        if (!values(1)) return FlagParse::Bad;
        if (args[i + 1] != "ok" && args[i + 1] != "fail") {
            err = "--service takes ok or fail, not \"" + args[i + 1] + "\"";
            return FlagParse::Bad;
        }
        opts.serviceOk = args[i + 1] == "ok";
        i += 2;
        return FlagParse::Taken;
    }
    if (flag == "--device") {
        if (!values(4)) return FlagParse::Bad;
        int v[4];
        for (int k = 0; k < 4; ++k) {
            // v is signed, so "-5" parses and it is the range check that refuses it. The upper
            // limit also keeps the sum of two insets at 32768 at most.
            if (!parseNumber(args[i + 1 + size_t(k)], v[k]) || v[k] < 0 || v[k] > 16384) {
                err = "--device takes W H TOP BOTTOM in pixels (0-16384), not \"" +
                      args[i + 1 + size_t(k)] + "\"";
                return FlagParse::Bad;
            }
        }
        // For 1080 1920 100 80 the insets take 180 of 1920 and pass; 1000 and 920 would leave no
        // height and are refused.
        if (v[0] == 0 || v[1] == 0 || v[2] + v[3] >= v[1]) {
            err = "--device needs a screen of at least 1 x 1 pixels whose insets leave some height";
            return FlagParse::Bad;
        }
        opts.device = {v[0], v[1], v[2], v[3]};
        i += 5;
        return FlagParse::Taken;
    }
    return FlagParse::NotMine;
}

void seedFromEntropyUnlessGiven(GameOptions& opts) {
    if (!opts.seedGiven) {
        std::random_device entropy;
        // Each call gives 32 bits; the cast has to come before the shift, since shifting a 32-bit
        // value by 32 is undefined.
        opts.seed = uint64_t(entropy()) << 32 | uint64_t(entropy());
    }
    logSink().write(LogLevel::Info,
                    "rng seed " + std::to_string(opts.seed) +
                        (opts.seedGiven ? " (from --seed)" : " (--seed replays this run)"));
}

// The defaults quoted here are plain text: a change to one in GameOptions has to be repeated by
// hand.
const char* commonFlagsHelp() {
    return "  --data-dir D           save folder (default $XDG_DATA_HOME/velandra)\n"
           "  --seed N               random seed of the run (default: drawn from the system in\n"
           "                         the window, 1 with --headless; the log and dump state\n"
           "                         show the seed in use)\n"
           "  --lang ja|en           language (default: from the locale)\n"
           "  --network on|off       whether the network is reachable (default on)\n"
           "  --ads ok|fail|never    the stand-in ad networks load videos, fail to load them,\n"
           "                         or never answer (default ok)\n"
           "  --service ok|fail      the stand-in game service signs in and keeps saved games,\n"
           "                         or fails sign-in, backup and restore (default ok)\n"
           "  --device W H TOP BOTTOM  simulated screen in pixels and its unsafe insets\n";
}

}  // namespace velandra

// DumpDiff: a walk of both documents in step.
#include "shell/DumpDiff.h"

namespace velandra {

namespace {

// Walks two JSON values together, depth first, and describes the first place where they part.
// firstDifference calls itself on each child with a longer path, and the first non-empty answer
// goes straight back up. joined builds the path for object keys, and shown shortens the values for
// the message.
constexpr size_t kShown = 60;

std::string shown(const nlohmann::json& v) {
    if (v.is_null()) return "nothing";
    std::string s = v.dump();
    if (s.size() > kShown) s = s.substr(0, kShown) + "...";
    return s;
}

std::string joined(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

}  // namespace

std::string firstDifference(const nlohmann::json& expected, const nlohmann::json& actual,
                            const std::string& path) {
    if (expected == actual) return "";
    if (expected.is_object() && actual.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            const auto it = actual.find(key);
            // A key the game lacks is passed on as null, which the message shows as "nothing".
            const std::string d = firstDifference(
                value, it == actual.end() ? nlohmann::json() : *it, joined(path, key));
            if (!d.empty()) return d;
        }
        for (const auto& [key, value] : actual.items())
            if (!expected.contains(key)) return firstDifference(nullptr, value, joined(path, key));
    }
    if (expected.is_array() && actual.is_array()) {
        // The longer length counts, so extra entries are found: [1,2] against [1,2,3] gives "[2]:
        // expected nothing, the game has 3".
        const size_t n = std::max(expected.size(), actual.size());
        for (size_t i = 0; i < n; ++i) {
            const nlohmann::json none;
            const std::string d = firstDifference(
                i < expected.size() ? expected[i] : none, i < actual.size() ? actual[i] : none,
                (path.empty() ? "" : path) + "[" + std::to_string(i) + "]");
            if (!d.empty()) return d;
        }
    }
    // Unequal plain values and values of different types end here; an empty path means the
    // documents differ at their root.
    return (path.empty() ? std::string("the dump") : path) + ": expected " + shown(expected) +
           ", the game has " + shown(actual);
}

}  // namespace velandra

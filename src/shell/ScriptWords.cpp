// ScriptWords: splitting and number parsing of script lines.
#include "shell/ScriptWords.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace velandra {

// Splits at runs of whitespace, so a blank line gives an empty vector.
std::vector<std::string> scriptWords(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

bool scriptInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // Requiring p == end rejects "12x", though out already holds 12 by then; out counts only on
    // true.
    return ec == std::errc() && p == end && !s.empty();
}

bool scriptCount(const std::string& s, int& out) {
    return scriptInt(s, out) && out >= 0 && out <= SCRIPT_MAX_FRAMES;
}

bool scriptNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // Trailing text fails the end check; "inf", "nan" and an overflow such as "1e999" fail
    // isfinite.
    return end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace velandra

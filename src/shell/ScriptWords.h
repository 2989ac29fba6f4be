// ScriptWords: how a line of a headless script reads - its words, counts and numbers - for the
// driver and for the bench sequence that plays scripts in the window.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velandra {

// Bounds that keep a mistyped script from running for hours or reading a huge file.
constexpr int SCRIPT_MAX_FRAMES = 100'000'000;
constexpr size_t SCRIPT_MAX_BYTES = size_t(4) << 20;

std::vector<std::string> scriptWords(const std::string& line);
// A whole number, all of s.
bool scriptInt(const std::string& s, int& out);
// A frame count: a whole number from 0 to SCRIPT_MAX_FRAMES.
bool scriptCount(const std::string& s, int& out);
// A finite decimal number, all of s.
bool scriptNumber(const std::string& s, double& out);

}  // namespace velandra

// DumpDiff: where two state dumps part - the first key, array entry or value that differs,
// named by its path ("fields.money", "slots[12]"), for a replay that says where it went another
// way than the run it replays.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace velandra {

// "PATH: expected A, the game has B" for the first difference in key order; empty when
// the two are equal. Long values are cut short.
std::string firstDifference(const nlohmann::json& expected, const nlohmann::json& actual,
                            const std::string& path = "");

}  // namespace velandra

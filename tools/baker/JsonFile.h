// JsonFile: reads a recipe file into a JSON value, reporting the file when it cannot.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace velandra::baker {

// Works for nlohmann::json and nlohmann::ordered_json (which keeps the file's key order).
template <class Json>
bool readJsonFile(const std::filesystem::path& path, Json& out, std::string& error) {
    std::ifstream in(path);
    out = in ? Json::parse(in, nullptr, false) : Json();
    if (!in || out.is_discarded()) {
        error = path.string() + ": missing or not valid JSON";
        return false;
    }
    return true;
}

}  // namespace velandra::baker

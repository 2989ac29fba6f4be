// Settings: the platform identifiers the game needs (leaderboard ids, the maker's web host), read
// from settings.json in the data folder. Each id has a placeholder default, so a missing file or a
// missing key still gives a game that runs; a bad file gives the defaults and one clear message.
#pragma once

#include <filesystem>
#include <string>

namespace velandra {

struct Settings {
    static constexpr const char* FILE_NAME = "settings.json";

    // Game service board ids, by leaderboard (key "leaderboards" in the file).
    struct Leaderboards {
        std::string kind = "local_kind";
        std::string num = "local_num";
        std::string exchg_sss = "local_exchg_sss";
        std::string mng_win_count = "local_mng_win_count";
        std::string mng_win10 = "local_mng_win10";
    } leaderboards;

    // The maker's web site (key "web_host"): an http or https address, the root of its pages.
    std::string web_host = "https://example.com/";

    // The maker's info host for the game's page (key "info_host", an address as web_host) and
    // the game's number on it (key "app_no", 1 or more).
    std::string info_host = "https://example.com/";
    int app_no = 1;

    // The maker's home page and goods shop (keys "home_page", "goods_page"; addresses as
    // web_host), opened from the options screen.
    std::string home_page = "https://example.com/";
    std::string goods_page = "https://example.com/goods/";

    // The address of a page of the maker's site: web_host and path with one "/" between them.
    std::string webPage(const std::string& path) const;
};

struct SettingsLoad {
    Settings settings;
    // Empty when the file was absent or sound; otherwise one line naming the file and the fault.
    std::string message;
};

// Reads FILE_NAME from the folder. Never fails: faults fall back to the defaults.
SettingsLoad loadSettings(const std::filesystem::path& dataDir);

// The settings in force (the defaults until the game installs the loaded ones).
const Settings& settings();
void setSettings(const Settings& s);

}  // namespace velandra

// settings.json: defaults when absent, the file's ids when sound, defaults and one message naming
// the file when not.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "ServiceFakes.h"
#include "platform/services/Settings.h"

namespace velandra::testing {
namespace {

// Replaces the file with exactly these bytes, as binary mode keeps line ends untranslated. The
// temporary stream is closed at the end of the statement, so the text is on file before a
// following loadSettings reads it.
void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A missing file is the normal case and no mistake, so the message stays empty. The same holds
// when the folder itself does not exist.
TEST(SettingsFile, AbsentGivesPlaceholdersSilently) {
    TempDir dir;
    const SettingsLoad got = loadSettings(dir.path());
    EXPECT_EQ(got.message, "");
    EXPECT_EQ(got.settings.leaderboards.kind, "local_kind");
    EXPECT_EQ(got.settings.leaderboards.mng_win10, "local_mng_win10");
    EXPECT_EQ(loadSettings(dir.path() / "no" / "such" / "folder").message, "");
}

// Ids are taken one by one: "num" is not in the file and keeps its default, and the unknown key
// "other" is passed over without a message.
TEST(SettingsFile, ReadsTheIdsItHas) {
    TempDir dir;
    write(dir.path() / "settings.json",
          R"({"leaderboards": {"kind": "CgkI1234567890abcd", "exchg_sss": "X2"}, "other": 5})");
    const SettingsLoad got = loadSettings(dir.path());
    EXPECT_EQ(got.message, "");
    EXPECT_EQ(got.settings.leaderboards.kind, "CgkI1234567890abcd");
    EXPECT_EQ(got.settings.leaderboards.exchg_sss, "X2");
    EXPECT_EQ(got.settings.leaderboards.num, "local_num");
}

// What can be kept depends on where the damage lies. Broken JSON loses everything, so the "A" in
// the first case is not taken, while a wrong "num" costs only itself and the sound "K" beside it
// stays.
TEST(SettingsFile, BadFilesFallBackWithOneMessage) {
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
        const char* kind;  // the kind id that results
    };
    const Case cases[] = {
        {"broken JSON", R"({"leaderboards": {"kind": "A",)", "not a JSON object", "local_kind"},
        {"empty file", "", "not a JSON object", "local_kind"},
        {"array", "[1, 2]", "not a JSON object", "local_kind"},
        {"section not an object", R"({"leaderboards": 3})", "\"leaderboards\"", "local_kind"},
        {"id not a text", R"({"leaderboards": {"kind": "K", "num": 7}})", "\"leaderboards.num\"",
         "K"},
        {"empty id", R"({"leaderboards": {"kind": ""}})", "\"leaderboards.kind\"", "local_kind"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto file = dir.path() / "settings.json";
        write(file, c.text);
        const SettingsLoad got = loadSettings(dir.path());
        // The message has to carry the full path of the file, the part that is wrong, and no line
        // break, so that it can be shown or logged as one line.
        EXPECT_NE(got.message.find(file.string()), std::string::npos)
            << c.what << ": " << got.message;
        EXPECT_NE(got.message.find(c.mentions), std::string::npos) << c.what << ": " << got.message;
        EXPECT_EQ(got.message.find('\n'), std::string::npos) << c.what;
        EXPECT_EQ(got.settings.leaderboards.kind, c.kind) << c.what;
        // Holds in all the cases, since none of them supplies a usable "num"; the number 7 is
        // refused and not turned into text.
        EXPECT_EQ(got.settings.leaderboards.num, "local_num") << c.what;
    }
}

// A FIFO would hang the boot and /dev/zero would eat the memory: both fail at once instead.
TEST(SettingsFile, OnlyARegularFileOfBoundedSizeIsRead) {
    // make receives the path where settings.json is expected and puts something there that must
    // not be read as settings.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* mentions;
    };
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so the
    // kind of file must be checked before reading, and for the link on its target. The last case
    // is valid JSON of 1,048,576 + 9 = 1,048,585 bytes, so only its size can be the reason for
    // refusing it.
    const Case cases[] = {
        {"FIFO", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "not a regular file"},
        {"/dev/zero", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "not a regular file"},
        {"folder", [](const auto& f) { std::filesystem::create_directory(f); },
         "not a regular file"},
        {"over 1 MiB",
         [](const auto& f) { write(f, "{\"a\": \"" + std::string(1 << 20, 'x') + "\"}"); },
         "larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.path() / "settings.json";
        c.make(file);
        // The steady clock does not jump when the system time is set. The limit catches a load
        // that is slow but ends; one that blocks for good would never reach the check.
        const auto t0 = std::chrono::steady_clock::now();
        const SettingsLoad got = loadSettings(dir.path());
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        EXPECT_NE(got.message.find(file.string() + ": cannot be read"), std::string::npos)
            << got.message;
        EXPECT_NE(got.message.find(c.mentions), std::string::npos) << got.message;
        EXPECT_EQ(got.settings.leaderboards.kind, "local_kind");
    }
}

TEST(SettingsFile, TheWebHostMustBeAWebAddress) {
    EXPECT_EQ(Settings{}.web_host.rfind("https://", 0), 0u) << "the placeholder opens too";
    struct Case {
        const char* host;
        bool taken;
    };
    const Case cases[] = {
        {"https://maker.example/", true},
        {"HTTPS://maker.example", true},
        {"http://maker.example:8080/site", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)//", false},
        {"https://", false},
        {"https:///path", false},
        {"https://maker.example/a b", false},
        {"https://maker.example/\\u0007", false},  // a control character, escaped in JSON
        {"maker.example", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        TempDir dir;
        // The host is pasted into the JSON as it stands, so each entry in the table must already
        // be valid inside a JSON string. The sound id "N" beside it shows that a refused host does
        // not discard the rest of the file.
        write(dir.path() / "settings.json",
              std::string(R"({"web_host": ")") + c.host + R"(", "leaderboards": {"num": "N"}})");
        const SettingsLoad got = loadSettings(dir.path());
        EXPECT_EQ(got.settings.web_host, c.taken ? c.host : Settings{}.web_host);
        // Compares two truth values, so the test fails both when a refused host gives no message
        // and when an accepted one does.
        EXPECT_EQ(
            got.message.find("\"web_host\" must be an http or https address") != std::string::npos,
            !c.taken)
            << got.message;
        EXPECT_EQ(got.settings.leaderboards.num, "N") << "the other settings still load";
    }
    TempDir dir;
    write(dir.path() / "settings.json", R"({"web_host": 7})");
    EXPECT_NE(loadSettings(dir.path()).message.find("\"web_host\""), std::string::npos);
}

// The share link's host and the game's number on it: taken when sound, else the defaults.
TEST(SettingsFile, TheInfoHostAndAppNumberAreCheckedLikeTheWebHost) {
    struct Case {
        const char* json;
        const char* host;
        int app_no;
        const char* fault;  // empty: none
    };
    // The table holds pointers into this object's strings, so it must be declared before the table
    // and stay unchanged while the cases run.
    const Settings d;
    // The two settings are judged apart: in the second case the bad host falls back while app_no 3
    // is still taken. For app_no, zero, a number in quotes and 1e12, which is beyond a 32-bit int,
    // all give the default.
    const Case cases[] = {
        {R"({"info_host": "https://info.example/", "app_no": 4242})", "https://info.example/", 4242,
         ""},
        {R"({"info_host": "javascript:x//", "app_no": 3})", d.info_host.c_str(), 3,
         "\"info_host\" must be an http or https address"},
        {R"({"app_no": 0})", d.info_host.c_str(), d.app_no, "\"app_no\""},
        {R"({"app_no": "12"})", d.info_host.c_str(), d.app_no, "\"app_no\""},
        {R"({"app_no": 1e12})", d.info_host.c_str(), d.app_no, "\"app_no\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        TempDir dir;
        write(dir.path() / "settings.json", c.json);
        const SettingsLoad got = loadSettings(dir.path());
        EXPECT_EQ(got.settings.info_host, c.host);
        EXPECT_EQ(got.settings.app_no, c.app_no);
        // An empty text starts with its closing zero, so this is false for the cases without a
        // fault, and those must load with no message at all.
        if (*c.fault) {
            EXPECT_NE(got.message.find(c.fault), std::string::npos) << got.message;
        } else {
            EXPECT_EQ(got.message, "");
        }
    }
}

// The home page and the goods shop are whole addresses, refused like a bad web host.
TEST(SettingsFile, TheHomeAndGoodsPagesAreCheckedLikeTheWebHost) {
    // Unlike the table of the info host, the expected pages are held as strings of their own, so
    // the defaults are copied in.
    struct Case {
        const char* json;
        std::string home, goods;
        const char* fault;  // empty: none
    };
    const Settings d;
    // The first case has one https and one http page, both accepted. The other two set a single
    // bad page, so both pages must come out as defaults: one because it was refused, the other
    // because it is absent.
    const Case cases[] = {
        {R"({"home_page": "https://maker.test/", "goods_page": "http://shop.test/v"})",
         "https://maker.test/", "http://shop.test/v", ""},
        {R"({"home_page": "file:///etc/passwd"})", d.home_page, d.goods_page, "\"home_page\""},
        {R"({"goods_page": "https://shop.test/a b"})", d.home_page, d.goods_page,
         "\"goods_page\" must be an http or https address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        TempDir dir;
        write(dir.path() / "settings.json", c.json);
        const SettingsLoad got = loadSettings(dir.path());
        EXPECT_EQ(got.settings.home_page, c.home);
        EXPECT_EQ(got.settings.goods_page, c.goods);
        if (*c.fault) {
            EXPECT_NE(got.message.find(c.fault), std::string::npos) << got.message;
        } else {
            EXPECT_EQ(got.message, "");
        }
    }
}

TEST(SettingsFile, PagesJoinTheHostWithOneSlash) {
    struct Case {
        const char *host, *path, *url;
    };
    // One slash is added when neither side has one and dropped when both do: ".../site/" and
    // "/privacypolicy.html" give ".../site/privacypolicy.html". An empty path leaves the host as
    // it is.
    const Case cases[] = {
        {"https://m.example/", "tuto/velandra/#minigame",
         "https://m.example/tuto/velandra/#minigame"},
        {"https://m.example", "tuto/", "https://m.example/tuto/"},
        {"https://m.example/site/", "/privacypolicy.html",
         "https://m.example/site/privacypolicy.html"},
        {"https://m.example/", "", "https://m.example/"},
    };
    for (const Case& c : cases) {
        Settings s;
        // Set directly and not through loadSettings, so only the joining is tested here and no
        // address check takes part.
        s.web_host = c.host;
        EXPECT_EQ(s.webPage(c.path), c.url) << c.host << " + " << c.path;
    }
}

}  // namespace
}  // namespace velandra::testing

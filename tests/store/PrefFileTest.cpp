// The preference file's text form: lossless round trip and rejection of every damaged copy.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/store/PrefFile.h"

namespace velandra {
namespace {

// Gathers the values most likely to be lost in a text form: both int limits, an infinity, an empty
// key, an empty string, and bytes that would break a line or a field if written raw.
PrefMap sample() {
    PrefMap m;
    m["data_init"] = 1;
    m["other_data0"] = INT_MIN;
    m["other_data2047"] = INT_MAX;
    m["BGM_VOLUME_KEY"] = 0.1f;
    m["SE_VOLUME_KEY"] = -3.4e38f;
    m["inf"] = INFINITY;
    m["my_id"] = std::string("0f1e2d3c-4b5a-4978-8a6b-5c4d3e2f1a0b");
    m["empty"] = std::string();
    m[""] = 5;
    // The literal %20 in the key must not come back as a space, and the value imitates a checksum
    // line of its own. The length 48 covers the 47 characters and the closing NUL, so the value
    // also ends in a zero byte.
    m["odd key\n%20 \xff"] =
        std::string("line\nbreak, spaces  %, \x01\x7f\xc3\xa9 and crc32 00000000\n", 48);
    // The explicit lengths keep the bytes after the inner NULs, which would otherwise end both
    // strings.
    m[std::string("nul\0key", 7)] = std::string("a\0b", 3);
    return m;
}

TEST(PrefFileTest, EverythingRoundTrips) {
    const PrefMap m = sample();
    const std::string text = PrefFile::serialize(m);
    PrefMap back;
    const PrefFile::ParseResult r = PrefFile::parse(text, back);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(back, m);
    // Writing the parsed map again must give identical bytes, so nothing depends on how the map
    // was built.
    EXPECT_EQ(PrefFile::serialize(back), text);

    // NaN is unequal to itself, so inside sample() it would make the map comparison above fail
    // even after a perfect round trip.
    PrefMap nan;
    nan["x"] = NAN;
    ASSERT_TRUE(PrefFile::parse(PrefFile::serialize(nan), back).ok());
    EXPECT_TRUE(std::isnan(std::get<float>(back.at("x"))));

    // The map still holds the NaN entry here, so this also shows that parsing an empty save clears
    // it.
    ASSERT_TRUE(PrefFile::parse(PrefFile::serialize({}), back).ok());
    EXPECT_TRUE(back.empty());
}

TEST(PrefFileTest, EveryTruncationAndEveryChangedByteIsRejected) {
    PrefMap m;
    m["other_data499"] = 3001;
    m["time_data0"] = std::string("4611686018427387904");
    m["v"] = 0.5f;
    const std::string text = PrefFile::serialize(m);
    PrefMap out;
    // Stops one byte short of the full text, which is valid. Even the loss of the last newline
    // must be noticed.
    for (size_t n = 0; n < text.size(); ++n) {
        const PrefFile::ParseResult r = PrefFile::parse(std::string_view(text).substr(0, n), out);
        EXPECT_FALSE(r.ok()) << "accepted the first " << n << " bytes";
        EXPECT_TRUE(out.empty());
    }
    for (size_t i = 0; i < text.size(); ++i) {
        std::string bad = text;
        // Flipping this bit changes the case of a letter, so a checksum digit 'a' becomes 'A' and
        // must be refused although it has the same hex value. Elsewhere '1' becomes a control
        // character and a newline becomes '*'.
        bad[i] = char(bad[i] ^ 0x20);
        EXPECT_FALSE(PrefFile::parse(bad, out).ok()) << "accepted a change at byte " << i;
        EXPECT_TRUE(out.empty());
    }
    EXPECT_FALSE(PrefFile::parse(text + "x", out).ok());
    // Two sound files in a row are not a sound file: nothing may follow the checksum line.
    EXPECT_FALSE(PrefFile::parse(text + text, out).ok());
}

// Builds a file around `body` with a correct checksum, as a faulty writer might.
std::string signedFile(const std::string& header, const std::string& body) {
    // The checksum covers header and body together. Because it is right, the parser cannot stop at
    // BadChecksum and has to judge the version or the entry itself.
    std::string s = header + body;
    char trailer[32];
    std::snprintf(trailer, sizeof trailer, "crc32 %08x\n", unsigned(PrefFile::crc32(s)));
    return s + trailer;
}

TEST(PrefFileTest, DamageIsNamed) {
    using E = PrefFile::ParseError;
    const std::string good = PrefFile::serialize({{"a", 1}});
    struct Case {
        const char* what;
        std::string bytes;
        E error;
    };
    // A start that could still grow into the header is Truncated, any other start is NotPrefs.
    // Cutting 12 bytes from the good file leaves "crc" of its 15-byte checksum line. The flipped
    // byte keeps the old checksum, and 2147483648 is one more than an int can hold.
    const Case cases[] = {
        {"empty", "", E::Empty},
        {"garbage", "\x89PNG\r\n\x1a\n", E::NotPrefs},
        {"a JSON document", "{\"data_init\": 1, \"other_data0\": 5}\n", E::NotPrefs},
        {"a newer version", signedFile("velandra-prefs 2\n", "count 0\n"), E::UnknownVersion},
        {"version text", signedFile("velandra-prefs one\n", "count 0\n"), E::NotPrefs},
        {"cut in the header", "velandra-pr", E::Truncated},
        {"cut after the header", "velandra-prefs 1", E::Truncated},
        {"cut in the body", good.substr(0, good.size() - 12), E::Truncated},
        {"flipped byte", std::string(good).replace(good.find("i a 1"), 5, "i a 2"), E::BadChecksum},
        {"int that is not", signedFile("velandra-prefs 1\n", "count 1\ni a abc\n"), E::BadEntry},
        {"int too large", signedFile("velandra-prefs 1\n", "count 1\ni a 2147483648\n"),
         E::BadEntry},
        {"float that is not", signedFile("velandra-prefs 1\n", "count 1\nf a 1.5x\n"), E::BadEntry},
        {"unknown type", signedFile("velandra-prefs 1\n", "count 1\nx a 1\n"), E::BadEntry},
        {"raw space in value", signedFile("velandra-prefs 1\n", "count 1\ns a b c\n"), E::BadEntry},
        {"bad escape", signedFile("velandra-prefs 1\n", "count 1\ns a %g0\n"), E::BadEntry},
        {"short escape", signedFile("velandra-prefs 1\n", "count 1\ns a %0\n"), E::BadEntry},
        {"repeated key", signedFile("velandra-prefs 1\n", "count 2\ni a 1\ni a 2\n"), E::BadEntry},
        {"count too high", signedFile("velandra-prefs 1\n", "count 2\ni a 1\n"), E::BadEntry},
        {"count too low", signedFile("velandra-prefs 1\n", "count 0\ni a 1\n"), E::BadEntry},
        {"no count", signedFile("velandra-prefs 1\n", "i a 1\n"), E::BadEntry},
    };
    for (const Case& c : cases) {
        // The stale entry shows that a failed parse empties the map instead of leaving old values
        // that a caller might take for loaded ones.
        PrefMap out{{"stale", 1}};
        const PrefFile::ParseResult r = PrefFile::parse(c.bytes, out);
        EXPECT_EQ(int(r.error), int(c.error)) << c.what << ": " << r.detail;
        EXPECT_TRUE(out.empty()) << c.what;
    }
    PrefMap out;
    // The version is reported even though the file is rejected, and it comes from the header
    // alone, as there is not even a count line.
    EXPECT_EQ(PrefFile::parse(signedFile("velandra-prefs 2\n", ""), out).version, 2);
}

}  // namespace
}  // namespace velandra

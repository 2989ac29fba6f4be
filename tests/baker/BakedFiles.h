// Helpers for the baker tests: reading baked files and the few header fields they check.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velandra::bakertest {

// Locates the baked and source folders and reads just enough of JSON, PNG and WAV files for the
// tests. The binary readers load a whole file through readBytes and pick fields at fixed offsets,
// big-endian for PNG and little-endian for WAV. Bad input is reported in the result, not by an
// exception: callers check ok, or is_object for JSON.
inline std::filesystem::path bakedDir() {
    return VELANDRA_BAKED_DIR;
}
inline std::filesystem::path contentDir() {
    return VELANDRA_CONTENT_DIR;
}

inline std::vector<unsigned char> readBytes(const std::filesystem::path& p) {
    // A file that cannot be opened yields an empty vector, which the size checks of the header
    // readers then refuse.
    std::ifstream in(p, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

inline nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    // With exceptions off, a missing or malformed file gives a discarded value, for which
    // is_object is false.
    return nlohmann::json::parse(in, nullptr, false);
}

inline uint32_t be32(const std::vector<unsigned char>& b, size_t at) {
    // No bounds check: the caller guarantees four bytes from at. The casts come before the shifts
    // because a byte of 0x80 or more shifted by 24 would overflow an int.
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
inline uint32_t le32(const std::vector<unsigned char>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}
inline uint16_t le16(const std::vector<unsigned char>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

struct PngSize {
    bool ok = false;
    uint32_t w = 0, h = 0;
};

// Width and height from the IHDR chunk, which a valid PNG carries first.
inline PngSize pngSize(const std::filesystem::path& p) {
    const std::vector<unsigned char> b = readBytes(p);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngSize s;
    // 24 bytes cover the signature (8), chunk length (4), chunk name (4), width (4) and height
    // (4).
    if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return s;
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return s;
    s = PngSize{true, be32(b, 16), be32(b, 20)};
    return s;
}

// The names of every chunk, in order (a varying chunk such as tIME would break reproducibility).
inline std::vector<std::string> pngChunks(const std::filesystem::path& p) {
    const std::vector<unsigned char> b = readBytes(p);
    std::vector<std::string> out;
    for (size_t at = 8; at + 8 <= b.size();) {
        const uint32_t len = be32(b, at);
        out.emplace_back(b.begin() + long(at) + 4, b.begin() + long(at) + 8);
        // Length, name and checksum take 12 bytes besides the data. IHDR at 8 with 13 data bytes
        // puts the next chunk at 33.
        at += 12 + size_t(len);
    }
    return out;
}

struct Wav {
    bool ok = false;
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;  // interleaved
};

inline Wav readWav(const std::filesystem::path& p) {
    const std::vector<unsigned char> b = readBytes(p);
    Wav w;
    // Accepts only the plain 44-byte header with format 1, PCM; a file with another chunk before
    // the data is refused.
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt " || le16(b, 20) != 1)
        return w;
    w.channels = le16(b, 22);
    w.rate = int(le32(b, 24));
    w.bits = le16(b, 34);
    if (std::string(b.begin() + 36, b.begin() + 40) != "data") return w;
    const uint32_t bytes = le32(b, 40);
    // The data must end exactly at the end of the file. Samples are read after this check, so a
    // refused file has none.
    if (44 + size_t(bytes) != b.size()) return w;
    for (size_t at = 44; at + 1 < b.size(); at += 2)
        w.samples.push_back(int16_t(le16(b, at)));
    w.ok = true;
    return w;
}

}  // namespace velandra::bakertest

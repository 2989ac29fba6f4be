// PrefFile: writer and strict reader of the preference file.
#include "platform/store/PrefFile.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace velandra::PrefFile {

namespace {

// Runs each byte value through eight shift steps of the reflected CRC-32, lowest bit first. As a
// constexpr it fills the table at compile time, and crc32() then needs one lookup per byte.
constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

constexpr char kHex[] = "0123456789abcdef";

// Space, line feed and "%" must not count as plain: the first two separate fields and lines, and
// the last starts an escape.
bool plainByte(unsigned char c) {
    return c > 0x20 && c < 0x7F && c != '%';
}

// Writes other bytes as "%" and two hex digits, high half first: a space, 0x20, becomes "%20".
// Escaped text therefore never contains a separator, whatever the key or value holds.
void appendEscaped(std::string& out, std::string_view s) {
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (plainByte(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

int hexVal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes appendEscaped and refuses a raw byte that the writer would have escaped. On false, out
// may hold a part of the text.
bool unescape(std::string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '%') {
            // Both digits must lie inside the text: "%2" has size 2, and 0 + 2 >= 2 refuses it.
            if (i + 2 >= s.size()) return false;
            const int hi = hexVal(s[i + 1]), lo = hexVal(s[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += char(hi * 16 + lo);
            i += 2;
        } else if (plainByte(c)) {
            out += char(c);
        } else {
            return false;
        }
    }
    return true;
}

std::string floatText(float v) {
    char buf[48];
    // Nine significant digits are enough to bring any finite float back to the same value.
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}

template <class T>
bool parseInt(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up, so "12x" fails, as do an overflowing number and a leading
    // plus sign or space.
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseFloat(std::string_view s, float& out) {
    // Our writer never needs more; anything longer is not ours.
    if (s.empty() || s.size() > 40) return false;
    // strtof needs a closing zero, which a string_view does not promise. At most 40 bytes are
    // copied, so the terminator fits in the buffer.
    char buf[48];
    s.copy(buf, s.size());
    buf[s.size()] = '\0';
    char* end = nullptr;
    out = std::strtof(buf, &end);
    return end == buf + s.size();
}

// Splits off the text up to the next space; false when there is none.
bool takeField(std::string_view& rest, std::string_view& field) {
    const size_t sp = rest.find(' ');
    if (sp == std::string_view::npos) return false;
    field = rest.substr(0, sp);
    rest.remove_prefix(sp + 1);
    return true;
}

// Needs a line feed, so an unfinished last line gives false and stays in rest, where parse() can
// notice it.
bool nextLine(std::string_view& rest, std::string_view& line) {
    const size_t nl = rest.find('\n');
    if (nl == std::string_view::npos) return false;
    line = rest.substr(0, nl);
    rest.remove_prefix(nl + 1);
    return true;
}

ParseResult fail(ParseError e, std::string detail, int version = 0) {
    ParseResult r;
    r.error = e;
    r.version = version;
    r.detail = std::move(detail);
    return r;
}

// Splits off the type and the key; what remains is the value. An empty string value is valid, as
// the line then ends in the space after the key, but an empty number is refused.
bool parseEntry(std::string_view line, PrefMap& out) {
    std::string_view type, keyText;
    if (!takeField(line, type) || !takeField(line, keyText)) return false;
    std::string key;
    if (!unescape(keyText, key)) return false;
    PrefValue v;
    if (type == "i") {
        int i = 0;
        if (!parseInt(line, i)) return false;
        v = i;
    } else if (type == "f") {
        float f = 0;
        if (!parseFloat(line, f)) return false;
        v = f;
    } else if (type == "s") {
        std::string s;
        if (!unescape(line, s)) return false;
        v = std::move(s);
    } else {
        return false;
    }
    return out.emplace(std::move(key), std::move(v)).second;  // a repeated key is not ours
}

}  // namespace

uint32_t crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes)
        c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The map is ordered, so equal contents give equal bytes. Both the count and the checksum are
// written so that parse() can detect a cut or changed file.
std::string serialize(const PrefMap& values) {
    std::string out;
    out.reserve(64 + values.size() * 24);
    out += MAGIC;
    out += ' ';
    out += std::to_string(VERSION);
    out += "\ncount ";
    out += std::to_string(values.size());
    out += '\n';
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i ";
            appendEscaped(out, key);
            out += ' ';
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "f ";
            appendEscaped(out, key);
            out += ' ';
            out += floatText(*f);
        } else {
            out += "s ";
            appendEscaped(out, key);
            out += ' ';
            appendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    char trailer[32];
    // The checksum covers everything up to and including the last entry's line feed, the same
    // range parse() checks; its own line is not part of it.
    std::snprintf(trailer, sizeof trailer, "crc32 %08x\n", unsigned(crc32(out)));
    out += trailer;
    return out;
}

// Checks from the outside in: header, version, trailer, checksum, and only then the entries. A cut
// file is thus told apart from a foreign or damaged one, and out is empty after every failure.
ParseResult parse(std::string_view bytes, PrefMap& out) {
    out.clear();
    if (bytes.empty()) return fail(ParseError::Empty, "");
    std::string_view rest = bytes;
    std::string_view line;
    // Header: magic and version. A file cut inside its first line is still recognisable.
    const bool haveHeader = nextLine(rest, line);
    if (!haveHeader) line = bytes;
    std::string_view headerRest = line, magic;
    if (!takeField(headerRest, magic) || magic != MAGIC) {
        // An unfinished first line that is itself a beginning of MAGIC counts as a cut file, not
        // as a foreign one.
        if (!haveHeader && MAGIC.substr(0, std::min(MAGIC.size(), line.size())) == line)
            return fail(ParseError::Truncated, "the file ends inside its header");
        return fail(ParseError::NotPrefs, "not a preference file");
    }
    int version = 0;
    if (!parseInt(headerRest, version)) {
        if (!haveHeader) return fail(ParseError::Truncated, "the file ends inside its header");
        return fail(ParseError::NotPrefs, "the header has no version number");
    }
    // The version is checked before the trailer, because another version may be laid out
    // differently after its header.
    if (version != VERSION)
        return fail(ParseError::UnknownVersion,
                    "format version " + std::to_string(version) + " is not known", version);
    if (!haveHeader) return fail(ParseError::Truncated, "the file ends after its header", version);
    // Trailer: the last line, over every byte before it.
    const size_t trailerAt = bytes.rfind("crc32 ");
    // The text must start a line. A key named "crc32" can also be followed by a space, but a space
    // comes before it, so it is not taken for the trailer when the real one is cut off.
    if (bytes.back() != '\n' || trailerAt == std::string_view::npos || trailerAt == 0 ||
        bytes[trailerAt - 1] != '\n')
        return fail(ParseError::Truncated, "the file ends before its checksum", version);
    std::string_view crcText = bytes.substr(trailerAt + 6);
    crcText.remove_suffix(1);
    // Exactly eight lower-case hex digits, as written: any other spelling is damage.
    uint32_t stored = 0;
    bool crcOk = crcText.size() == 8;
    for (size_t i = 0; crcOk && i < crcText.size(); ++i) {
        const int v = hexVal(crcText[i]);
        // hexVal also takes capitals, which escapes may use, so they are refused here separately.
        crcOk = v >= 0 && !(crcText[i] >= 'A' && crcText[i] <= 'F');
        stored = stored * 16 + uint32_t(v);
    }
    if (!crcOk)
        return crcText.size() < 8
                   ? fail(ParseError::Truncated, "the checksum line is incomplete", version)
                   : fail(ParseError::BadChecksum, "the checksum line is malformed", version);
    if (crc32(bytes.substr(0, trailerAt)) != stored)
        return fail(ParseError::BadChecksum, "the checksum does not match the contents", version);
    // Body: the count line, then exactly that many entries.
    std::string_view body = bytes.substr(0, trailerAt).substr(bytes.size() - rest.size());
    std::string_view countField;
    size_t count = 0;
    if (!nextLine(body, line) || !takeField(line, countField) || countField != "count" ||
        !parseInt(line, count))
        return fail(ParseError::BadEntry, "the entry count is missing", version);
    size_t seen = 0;
    while (nextLine(body, line)) {
        // Reaching count with a line still left means there are too many entries. With a count of
        // 2, a third line stops here as entry 3.
        if (seen == count || !parseEntry(line, out)) {
            out.clear();
            return fail(ParseError::BadEntry, "entry " + std::to_string(seen + 1) + " is malformed",
                        version);
        }
        ++seen;
    }
    // Catches too few entries, and text left after the last line feed.
    if (seen != count || !body.empty()) {
        out.clear();
        return fail(ParseError::BadEntry, "the entry count does not match", version);
    }
    ParseResult r;
    r.version = version;
    return r;
}

const char* describe(ParseError e) {
    switch (e) {
        case ParseError::None:
            return "sound";
        case ParseError::Empty:
            return "empty";
        case ParseError::NotPrefs:
            return "not a preference file";
        case ParseError::UnknownVersion:
            return "written in an unknown format version";
        case ParseError::Truncated:
            return "cut short";
        case ParseError::BadChecksum:
            return "damaged (checksum mismatch)";
        case ParseError::BadEntry:
            return "damaged (malformed entry)";
    }
    // Reached only by a value outside the cases above; with no default label, compilers can warn
    // when a new error is not handled.
    return "unreadable";
}

}  // namespace velandra::PrefFile

// PrefFile: the preference file's text form. A header with the format version and entry count,
// one typed entry per line (bytes outside printable ASCII escaped as %XX, so any key and value
// round-trips), and a CRC-32 trailer over everything before it, so truncation or garbling is
// caught before a single value is believed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/store/MemoryStore.h"

namespace velandra {

namespace PrefFile {

inline constexpr int VERSION = 1;
inline constexpr std::string_view MAGIC = "velandra-prefs";

std::string serialize(const PrefMap& values);

enum class ParseError {
    None,
    Empty,
    NotPrefs,        // not this format at all
    UnknownVersion,  // this format, but a version we cannot read
    Truncated,       // ends before its checksum trailer
    BadChecksum,     // the bytes do not match the trailer
    BadEntry,        // checksum right but an entry malformed: written by a faulty writer
};

struct ParseResult {
    ParseError error = ParseError::None;
    int version = 0;  // the version named in the header, when there is one
    std::string detail;
    bool ok() const { return error == ParseError::None; }
};

// Reads a whole file's bytes. On failure `out` is left empty.
ParseResult parse(std::string_view bytes, PrefMap& out);

const char* describe(ParseError e);

uint32_t crc32(std::string_view bytes);

}  // namespace PrefFile

}  // namespace velandra

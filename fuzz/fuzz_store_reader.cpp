// Fuzz target for the preference-file reader: any bytes must parse or be refused without a
// fault, and whatever is accepted must write back to a file that reads the same. Each input is
// also tried with a correct checksum trailer put on it, so the entry parser behind the checksum
// gets explored too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/store/PrefFile.h"

namespace {

using namespace velandra;

void check(std::string_view bytes) {
    PrefMap values;
    const PrefFile::ParseResult r = PrefFile::parse(bytes, values);
    if (!r.ok()) {
        if (!values.empty()) std::abort();  // a refused file must yield nothing
        return;
    }
    const std::string text = PrefFile::serialize(values);
    PrefMap again;
    // Compared as text: NaN floats are not equal to themselves.
    if (!PrefFile::parse(text, again).ok() || PrefFile::serialize(again) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    std::string signedBytes(bytes.substr(0, bytes.rfind("crc32 ")));
    char trailer[32];
    std::snprintf(trailer, sizeof trailer, "crc32 %08x\n", unsigned(PrefFile::crc32(signedBytes)));
    check(signedBytes + trailer);
    return 0;
}

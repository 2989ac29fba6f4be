// FontLocator: fontconfig queries in order of preference, then the installed package's list.
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>

namespace velandra {

namespace {

// The first font file matching the fontconfig pattern, preferring one whose file name is
// `fileName` when given.
std::string query(const char* pattern, const char* fileName) {
    // The pattern, object set and font set belong to this function and are destroyed at its end;
    // only a pattern that cannot be parsed returns earlier.
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return {};
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pat, os);
    std::string first, named;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        // Copied, because the string belongs to the font set destroyed below.
        const std::string path(reinterpret_cast<const char*>(file));
        const std::string ext = std::filesystem::path(path).extension().string();
        // The comparison is case-sensitive, so a file ending in .TTF is passed over.
        if (ext != ".ttf" && ext != ".otf" && ext != ".ttc") continue;
        if (first.empty()) first = path;
        if (fileName && std::filesystem::path(path).filename() == fileName) named = path;
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return named.empty() ? first : named;
}

// Searches the list of files dpkg keeps for an installed package. Without such a list the stream
// fails to open, the loop does not run and the result is empty.
std::string fromPackageList(const char* package, const char* fileName) {
    std::ifstream list(std::string("/var/lib/dpkg/info/") + package + ".list");
    for (std::string line; std::getline(list, line);)
        if (std::filesystem::path(line).filename() == fileName && std::filesystem::exists(line))
            return line;
    return {};
}

}  // namespace

std::string locateJapaneseFont() {
    std::string path;
    if (FcInit()) {
        // The file name is a preference, not a condition: if IPAGothic matches without an
        // ipag.ttf, its first font file is taken and the later patterns are not tried.
        for (const auto& [pattern, file] :
             {std::pair{"IPAGothic", "ipag.ttf"}, std::pair{"IPAexGothic", "ipaexg.ttf"},
              std::pair{"Noto Sans CJK JP", static_cast<const char*>(nullptr)},
              std::pair{":lang=ja", static_cast<const char*>(nullptr)}}) {
            path = query(pattern, file);
            if (!path.empty()) break;
        }
    }
    // Also reached when fontconfig fails to initialise.
    if (path.empty()) path = fromPackageList("fonts-ipafont-gothic", "ipag.ttf");
    return path;
}

}  // namespace velandra

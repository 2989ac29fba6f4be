// velandra_baker: bakes the game's pictures and sounds from the recipes under content/.
//   velandra_baker --content DIR --out DIR [--only atlas|textures|audio]
//   velandra_baker --content DIR --contact-sheet OUT.png [--textures]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "baker/ArtBake.h"
#include "baker/Recipes.h"
#include "baker/audio/AudioBake.h"

// glib and fontconfig keep their caches until exit on purpose; under the sanitizer build that
// would read as leaks and fail the build step.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

// Returns exit status 2 for a bad command line, which lets a build script tell it from the 1 that
// fail() returns for a failed bake.
int usage() {
    std::fprintf(stderr,
                 "usage: velandra_baker --content DIR --out DIR [--only atlas|textures|audio]\n"
                 "       velandra_baker --content DIR --contact-sheet OUT.png [--textures]\n");
    return 2;
}

int fail(const std::string& error) {
    std::fprintf(stderr, "velandra_baker: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content, out, only, sheet;
    bool sheetTextures = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in usage().
        // The value itself is taken as it stands, even if it begins with dashes.
        const bool hasValue = i + 1 < argc;
        if (a == "--content" && hasValue)
            content = argv[++i];
        else if (a == "--out" && hasValue)
            out = argv[++i];
        else if (a == "--only" && hasValue)
            only = argv[++i];
        else if (a == "--contact-sheet" && hasValue)
            sheet = argv[++i];
        else if (a == "--textures")
            sheetTextures = true;
        else
            return usage();
    }
    // A contact sheet names its own output file, so --out is required only for a bake.
    if (content.empty() || (out.empty() && sheet.empty())) return usage();
    // A misspelt --only stops here; otherwise it would match no step below and the run would
    // report success without baking anything.
    if (!only.empty() && only != "atlas" && only != "textures" && only != "audio") return usage();

    using namespace velandra::baker;
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    const std::string artDir = content + "/art";
    ArtRecipes art;
    // With --only audio the art recipes are not loaded and art stays empty, which works because
    // the atlas and texture steps are then skipped. A contact sheet draws on them whatever --only
    // says.
    const bool needArt = !sheet.empty() || only != "audio";
    if (needArt && !loadArtRecipes(artDir, art, error)) return fail(error);
    // The contact sheet replaces the bake: --out and --only have no effect on what is written.
    if (!sheet.empty()) {
        if (!writeContactSheet(art, sheetTextures, sheet, error)) return fail(error);
    } else {
        // An empty --only runs atlas, textures and audio in that order, and the first failure ends
        // the run before the later steps start.
        if ((only.empty() || only == "atlas") && !bakeAtlas(art, out, error)) return fail(error);
        if ((only.empty() || only == "textures") && !bakeTextures(art, artDir, out, error))
            return fail(error);
        if ((only.empty() || only == "audio") && !bakeAudio(content + "/audio", out, error))
            return fail(error);
    }
    // The steady clock keeps the elapsed time right if the system time is changed during a bake.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    std::printf("velandra_baker: %s done in %.0f ms\n", only.empty() ? "all" : only.c_str(), ms);
    return 0;
}

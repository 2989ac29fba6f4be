// SystemInfo: interface and route checks, data folder search, the URL opener.
#include "platform/sdl/SystemInfo.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velandra {

namespace {

// Answers questions about the host: network, data folders and web pages. systemNetworkReachable
// needs both a running interface and a route from hasDefaultRoute, except in a browser page, where
// it asks the browser. findDataPaths starts from a binary folder such as binaryDir returns, and
// openWebPage hands on only what isWebAddress accepts.
[[maybe_unused]] bool hasDefaultRoute() {
    // Columns: Iface Destination Gateway Flags ...; destination 00000000 is the default.
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // header
    while (std::getline(routes, line)) {
        std::istringstream in(line);
        std::string iface, dest;
        if (in >> iface >> dest && dest == "00000000" && iface != "lo") return true;
    }
    // IPv6 only: a default route is the all-zero destination with prefix length 0.
    std::ifstream routes6("/proc/net/ipv6_route");
    while (std::getline(routes6, line))
        if (line.rfind("00000000000000000000000000000000 00", 0) == 0 &&
            line.find(" lo") == std::string::npos)
            return true;
    return false;
}

}  // namespace

bool systemNetworkReachable() {
#ifdef __EMSCRIPTEN__
    // A browser page sees no interfaces; the browser says whether it is online.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // An entry may have no address, so the pointer is tested before its family is read.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK) &&
             (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
    freeifaddrs(list);
    // An interface can be up on a network with no way out, hence the route check as well.
    return up && hasDefaultRoute();
#endif
}

std::string binaryDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir(base);
    SDL_free(base);
    return dir;
}

DataPaths findDataPaths(const std::string& binDir) {
    namespace fs = std::filesystem;
    auto pick = [&](const char* marker, std::initializer_list<fs::path> candidates) {
        std::error_code ec;
        // Empty candidates are skipped, as the marker would otherwise be looked up in the working
        // directory. If no folder holds it, the last candidate is returned unchecked.
        for (const fs::path& dir : candidates)
            if (!dir.empty() && fs::exists(dir / marker, ec))
                return dir.lexically_normal().string();
        return fs::path(*(candidates.end() - 1)).lexically_normal().string();
    };
    const fs::path bin(binDir);
    const fs::path share = bin.empty() ? fs::path() : bin / ".." / "share" / "velandra";
    DataPaths p;
    // For /opt/game/bin/ this tries /opt/game/bin/content, then /opt/game/share/velandra/content,
    // then the folder fixed at build time.
    p.contentDir = pick("scenes", {bin.empty() ? fs::path() : bin / "content", share / "content",
                                   fs::path(VELANDRA_CONTENT_DIR)});
    p.bakedDir = pick("img/gameparts.json", {bin.empty() ? fs::path() : bin / "baked",
                                             share / "baked", fs::path(VELANDRA_BAKED_DIR)});
    return p;
}

bool isWebAddress(const std::string& url) {
    std::string scheme;
    for (char c : url) {
        if (c == ':') break;
        scheme += char(std::tolower(static_cast<unsigned char>(c)));
    }
    const size_t rest = scheme.size() + 3;
    if ((scheme != "http" && scheme != "https") || url.compare(scheme.size(), 3, "://") != 0 ||
        url.size() <= rest)
        return false;
    // No spaces or control characters: the address goes to another program whole.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool openWebPage(const std::string& url) {
    return isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace velandra

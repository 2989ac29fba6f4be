// SystemInfo: what the desktop tells the game about itself - whether the network is reachable,
// where the game's data lies, and the browser for web pages.
#pragma once

#include <string>

#include "platform/services/Browser.h"

namespace velandra {

// True when an interface other than the loopback is up with an address and the system has a
// default route: the network may be reached (nothing is sent to find out).
bool systemNetworkReachable();

// Where the content and the baked files are. An installed game keeps them in
// <prefix>/share/velandra beside <prefix>/bin; a build tree has baked/ next to the binary and
// the source content where the build says. The first folder that holds the file wins.
struct DataPaths {
    std::string contentDir;
    std::string bakedDir;
};
DataPaths findDataPaths(const std::string& binaryDir);
// The folder of the running binary (with a trailing slash), or "" when unknown.
std::string binaryDir();

// Opens an http or https address in the desktop's browser. Any other scheme is refused (false),
// so that a settings file cannot make the game open a local file or start a program.
bool openWebPage(const std::string& url);
// The part of openWebPage that decides; exposed for tests.
bool isWebAddress(const std::string& url);

// The game's browser on the desktop: openWebPage.
class SystemBrowser final : public Browser {
public:
    bool openUrl(const std::string& url) override { return openWebPage(url); }
};

}  // namespace velandra

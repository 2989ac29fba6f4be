// Browser: the platform's way to show a web page. The desktop hands the address to the
// system's URL opener; until a backend registers one (headless runs, rule tests) nothing opens.
#pragma once

#include <string>

namespace velandra {

class Browser {
public:
    virtual ~Browser() = default;
    // Asks the platform to show url; false when it was not handed on (refused or no browser).
    virtual bool openUrl(const std::string& url) = 0;
};

// The current browser; never null. Passing nullptr restores the one that opens nothing.
Browser& browser();
void setBrowser(Browser* b);

}  // namespace velandra

// Browser: the platform's way to show a web page. The desktop hands the address to the
// system's URL opener; a headless run prints each address as one JSON line; until a backend
// registers one (rule tests) nothing opens.
#pragma once

#include <iosfwd>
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

// A headless run: {"open_url": ...} as one line on out.
class JsonLineBrowser final : public Browser {
public:
    explicit JsonLineBrowser(std::ostream& out) : out_(out) {}
    bool openUrl(const std::string& url) override;

private:
    std::ostream& out_;
};

}  // namespace velandra

// ScreenCapture: how the game asks for a screenshot - the next frame drawn is written to a PNG
// file. The backend that draws registers itself; until then requests are dropped (the asker
// waits for the file and gives up, as it would on a device whose capture failed).
#pragma once

#include <string>
#include <utility>

namespace velandra {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Replaces a request not yet served.
    virtual void requestCapture(const std::string& path) = 0;
};

// The current capturer; never null. Passing nullptr restores the one that drops requests.
ScreenCapture& screenCapture();
void setScreenCapture(ScreenCapture* capture);

// A capture request waiting for the next frame; the part every backend shares.
class PendingCapture : public ScreenCapture {
public:
    void requestCapture(const std::string& path) override { path_ = path; }
    // The path asked for, emptied by the call; empty when there is no request.
    std::string take() { return std::exchange(path_, std::string()); }

private:
    std::string path_;
};

}  // namespace velandra

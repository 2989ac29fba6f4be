// ScreenCapture: the global capturer with its dropping default.
#include "platform/render/ScreenCapture.h"

namespace velandra {

namespace {
class DroppingCapture final : public ScreenCapture {
public:
    void requestCapture(const std::string&) override {}
};
DroppingCapture g_drop;
ScreenCapture* g_capture = &g_drop;
}  // namespace

ScreenCapture& screenCapture() {
    return *g_capture;
}

void setScreenCapture(ScreenCapture* capture) {
    g_capture = capture ? capture : &g_drop;
}

}  // namespace velandra

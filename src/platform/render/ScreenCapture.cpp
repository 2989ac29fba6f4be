// ScreenCapture: the global capturer with its dropping default.
#include "platform/render/ScreenCapture.h"

#include "platform/core/Context.h"

namespace velandra {

namespace {
class DroppingCapture final : public ScreenCapture {
public:
    void requestCapture(const std::string&) override {}
};
DroppingCapture g_drop;
}  // namespace

ScreenCapture& screenCapture() {
    ScreenCapture* found = context().capture;
    return found ? *found : g_drop;
}

void setScreenCapture(ScreenCapture* capture) {
    context().capture = capture;
}

}  // namespace velandra

// registerScreens: the screen controllers by the type names their scenes use.
#include "screens/registerScreens.h"

#include "platform/core/ContentRegistry.h"
#include "screens/get/ccGet1BuySele.h"
#include "screens/get/packSele.h"
#include "screens/main/ccManagerMain.h"
#include "screens/minigame/ccMinigMenu.h"

namespace velandra {

void registerScreens(ContentRegistry& registry) {
    registry.registerBehaviour<ccGet1BuySele>("ccGet1BuySele");
    registry.registerBehaviour<packSele>("packSele");
    registry.registerBehaviour<ccManagerMain>("ccManagerMain");
    registry.registerBehaviour<ccMinigMenu>("ccMinigMenu");
}

}  // namespace velandra

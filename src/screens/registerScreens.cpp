// registerScreens: the screen controllers by the type names their scenes use.
#include "screens/registerScreens.h"

#include "platform/core/ContentRegistry.h"
#include "screens/get/ccGet2CardGet.h"
#include "screens/get/ccGet3BuyResult.h"
#include "screens/main/ccManagerMain.h"
#include "screens/minigame/ccMinigMenu.h"

namespace velandra {

void registerScreens(ContentRegistry& registry) {
    registry.registerBehaviour<ccGet2CardGet>("ccGet2CardGet");
    registry.registerBehaviour<ccGet3BuyResult>("ccGet3BuyResult");
    registry.registerBehaviour<ccManagerMain>("ccManagerMain");
    registry.registerBehaviour<ccMinigMenu>("ccMinigMenu");
}

}  // namespace velandra

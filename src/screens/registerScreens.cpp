// registerScreens: the screen controllers by the type names their scenes use.
#include "screens/registerScreens.h"

#include "platform/core/ContentRegistry.h"
#include "screens/get/ccGet1BuySele.h"
#include "screens/get/ccGet2CardGet.h"
#include "screens/get/ccGet3BuyResult.h"
#include "screens/get/ccGet4Exchange.h"
#include "screens/get/ccGet5Newpack.h"
#include "screens/get/ccGet6Reward.h"
#include "screens/get/packSele.h"
#include "screens/main/ccManagerMain.h"
#include "screens/minigame/ccMinigMenu.h"
#include "screens/stone/ccManagerStone.h"

namespace velandra {

void registerScreens(ContentRegistry& registry) {
    registry.registerBehaviour<ccGet1BuySele>("ccGet1BuySele");
    registry.registerBehaviour<packSele>("packSele");
    registry.registerBehaviour<ccGet2CardGet>("ccGet2CardGet");
    registry.registerBehaviour<ccGet3BuyResult>("ccGet3BuyResult");
    registry.registerBehaviour<ccGet4Exchange>("ccGet4Exchange");
    registry.registerBehaviour<ccGet5Newpack>("ccGet5Newpack");
    registry.registerBehaviour<ccGet6Reward>("ccGet6Reward");
    registry.registerBehaviour<ccManagerMain>("ccManagerMain");
    registry.registerBehaviour<ccMinigMenu>("ccMinigMenu");
    registry.registerBehaviour<ccManagerStone>("ccManagerStone");
}

}  // namespace velandra

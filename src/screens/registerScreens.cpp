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
#include "screens/list/ccManagerAchieve.h"
#include "screens/list/ccList1PackSele.h"
#include "screens/list/ccList2PackCard.h"
#include "screens/list/ccList3CardOnly.h"
#include "screens/main/ccManagerMain.h"
#include "screens/minigame/ccMinigHighlow.h"
#include "screens/minigame/ccMinigMenu.h"
#include "screens/options/ccManagerOption.h"
#include "screens/stone/ccManagerStone.h"

namespace velandra {

// Binds controller classes to string keys in the registry the caller passes in, so that content
// can ask for a controller by type name. Each call pairs a class with a key spelled like it; the
// compiler checks the class but not the string, so a misspelt key still builds and only fails to
// match later. Nothing is kept here, so the registry has to be filled before a scene that names
// one of these types is built.
void registerScreens(ContentRegistry& registry) {
    // The keys belong to the scene data as well: renaming a class must not change its string
    // unless the scenes change too.
    registry.registerBehaviour<ccGet1BuySele>("ccGet1BuySele");
    registry.registerBehaviour<packSele>("packSele");
    registry.registerBehaviour<ccGet2CardGet>("ccGet2CardGet");
    registry.registerBehaviour<ccGet3BuyResult>("ccGet3BuyResult");
    registry.registerBehaviour<ccGet4Exchange>("ccGet4Exchange");
    registry.registerBehaviour<ccGet5Newpack>("ccGet5Newpack");
    registry.registerBehaviour<ccGet6Reward>("ccGet6Reward");
    registry.registerBehaviour<ccManagerMain>("ccManagerMain");
    registry.registerBehaviour<ccMinigMenu>("ccMinigMenu");
    registry.registerBehaviour<ccManagerAchieve>("ccManagerAchieve");
    registry.registerBehaviour<ccList1PackSele>("ccList1PackSele");
    registry.registerBehaviour<ccList2PackCard>("ccList2PackCard");
    registry.registerBehaviour<ccList3CardOnly>("ccList3CardOnly");
    registry.registerBehaviour<ccMinigHighlow>("ccMinigHighlow");
    registry.registerBehaviour<ccManagerOption>("ccManagerOption");
    registry.registerBehaviour<ccManagerStone>("ccManagerStone");
}

}  // namespace velandra

// libInit: boot in its fixed order.
#include "shell/libInit.h"

#include "platform/core/Engine.h"
#include "services/libAdg.h"
#include "shell/canvasField.h"
#include "shell/rankingSystemHost.h"
#include "state/gmDat.h"
#include "state/libSave.h"
#include "toolkit/libGame.h"
#include "toolkit/libSound.h"

namespace velandra {

BootDisplay libInit::LoadManagerScene(Engine& engine, const BootDevice& device, PrefStore& prefs,
                                      Mixer& mix) {
    gmDat::init();
    // A value below 30, such as 12, clears the flag and selects network A. From 30 on the flag
    // keeps the value it has after gmDat::init, so init must run first.
    if (libSave::clock().localSeconds() < REWARD_ALT_SECONDS) gmDat::reward_alt_flg = false;

    World& w = engine.world();
    auto own = [&w](const char* name) {
        Object* o = w.create(name);
        // Without this the first scene load would take the object and its component away.
        o->keepAcrossScenes();
        return o;
    };
    own(OBJ_SOUND)->add<libSound>(prefs, mix);
    own(OBJ_FIELD)->add<canvasField>();
    own(OBJ_ADS)->add<libAdg>();
    own(OBJ_RANKING)->add<rankingSystemHost>();

    const float scw = float(device.screenWidth), sch = float(device.screenHeight);
    const libGame::DispFit fit = libGame::dispFit(scw, sch);
    BootDisplay display{fit.w, fit.h, libGame::gfps};
    // The area starts above the bottom inset and loses both insets in height: a 1920 pixel screen
    // with 60 at the top and 40 at the bottom gives y 40 and height 1820.
    libGame::setSafeArea(0, float(device.insetBottom), scw,
                         sch - float(device.insetTop) - float(device.insetBottom));
    libGame::setScreenSize(device.screenWidth, device.screenHeight);
    libGame::setGmdisp(device.screenWidth, device.screenHeight, fit.w, fit.h, fit.asp);

    return display;
}

}  // namespace velandra

// libInit: the boot routine, run once per process before the first scene - the save and the
// language, the rewarded-video network of this run, the four process-wide components and the
// display metrics.
#pragma once

namespace velandra {

class Engine;
class Mixer;
class PrefStore;

// The device as boot finds it: the screen in pixels and its unsafe insets at top and bottom.
struct BootDevice {
    int screenWidth = 640;
    int screenHeight = 960;
    int insetTop = 0;
    int insetBottom = 0;
};

// What boot asks of the backend: render at reference density, not at the panel's resolution.
struct BootDisplay {
    int renderWidth = 640;
    int renderHeight = 960;
    int frameRate = 60;
};

class libInit {
public:
    // Local clock seconds from this value on choose ad network B for rewarded videos.
    static constexpr int REWARD_ALT_SECONDS = 30;
    static constexpr const char* OBJ_SOUND = "libSound";
    static constexpr const char* OBJ_FIELD = "canvasField";
    static constexpr const char* OBJ_ADS = "libAdg";
    static constexpr const char* OBJ_RANKING = "rankingSystem";

    // The sound player keeps its volumes in prefs and plays through mix. The save store, the
    // clock and the device language must be in place (libSave, gmDat) before the call.
    static BootDisplay LoadManagerScene(Engine& engine, const BootDevice& device, PrefStore& prefs,
                                        Mixer& mix);
};

}  // namespace velandra

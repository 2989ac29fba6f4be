// ccManagerSplash: the three steps of the start-up countdown.
#include "shell/ccManagerSplash.h"

#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/libSound.h"

namespace velandra {

// Each step runs once, because the counter rises by one per update and only startCC resets it.
// PushStart has to come before chgState, which refuses a change while the overlay does not exist.
void ccManagerSplash::updateCC() {
    ++wait_count;
    if (wait_count == SOUND_FRAME) {
        if (libSound* sound = libSingle<libSound>::Instance()) sound->init();
        gmDat::soundVolumeChg();
    } else if (wait_count == FIELD_FRAME) {
        if (canvasField* field = libSingle<canvasField>::Instance()) field->PushStart();
    } else if (wait_count == MENU_FRAME) {
        if (canvasField* field = libSingle<canvasField>::Instance())
            field->chgState(canvasField::GSTATE::MAINMENU);
    }
}

}  // namespace velandra

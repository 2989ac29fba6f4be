// gmManager: the frame checks in front of every screen's own update.
#include "shell/gmManager.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "services/LeaderboardView.h"
#include "shell/GameDialogs.h"
#include "shell/canvasField.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"

namespace velandra {

void gmManager::start() {
    wait_time = 0;
    startEx();
}

void gmManager::update() {
    // A screen change covers the display: no input, no logic, and the wait does not run down.
    if (const canvasField* field = libSingle<canvasField>::Find(); field && field->nowCoverAct())
        return;
    // A dialog or the service's board screen is modal: the screen waits under it.
    if (const GameDialogs* d = libSingle<GameDialogs>::Find(); d && d->blocking()) return;
    if (const LeaderboardView* v = libSingle<LeaderboardView>::Find(); v && v->blocking()) return;
    if (wait_time > 0) {
        --wait_time;
        return;
    }
    if (backPush()) backAct();
    updateEx();
}

void gmManager::onPause(bool paused) {
    if (!paused) {
        onResume();
        return;
    }
    onPause();
    if (gmDat::next_save_flg) {
        gmDat::next_save_flg = false;
        gmDat::dataSave();
    }
}

void gmManager::init(std::string_view canvas_name) {
    World* w = world();
    now_canvas = w ? w->find(canvas_name) : nullptr;
}

bool gmManager::backPush() {
    return input().backPressed();
}

}  // namespace velandra

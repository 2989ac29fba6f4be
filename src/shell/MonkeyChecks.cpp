// MonkeyChecks: the invariants, read from the raw slots (the accessors clamp, which would hide
// a value gone out of range).
#include "shell/MonkeyChecks.h"

#include <string>

#include "cards/cardInfo.h"
#include "platform/core/Engine.h"
#include "shell/BotEyes.h"
#include "shell/Game.h"
#include "shell/canvasField.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

// Checks the save's raw slots first and then whether the engine shows the scene that the state
// machine's current state maps to. The first rule that fails comes back as a sentence, and an
// empty string means that none did. The save part needs no game, so it can be called by itself,
// while the scene part says nothing during a screen change or on the splash screen. Whether a
// screen takes input is a separate yes or no that never enters the invariants.
std::string outOf(const char* what, long long v, long long lo, long long hi) {
    return std::string(what) + " is " + std::to_string(v) + ", outside " + std::to_string(lo) +
           "-" + std::to_string(hi);
}

}  // namespace

std::string saveInvariantBroken() {
    const int money = gmDat::otherdGet(gmDat::OTHERD_MY_MONEY);
    if (money < 0 || money > gmDat::MONEY_MAX) return outOf("money", money, 0, gmDat::MONEY_MAX);
    const int cap = gmDat::otherdGet(gmDat::OTHERD_STORM_MAX);
    const int now = gmDat::otherdGet(gmDat::OTHERD_STORM_NOW);
    // The upper bound comes from the save too, so a negative cap is caught here as well: with cap
    // -1 and now 0 the test 0 > -1 fails the save.
    if (now < 0 || now > cap) return outOf("the glass", now, 0, cap);
    for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
        if (const int c = cardInfo::mycnumGet(n); c < 0 || c > cardInfo::CARDCTT_MAX)
            return outOf(("copies of card " + std::to_string(n)).c_str(), c, 0,
                         cardInfo::CARDCTT_MAX);
    // Favourites are kept packed from the first slot, each card once.
    bool gap = false;
    for (int i = 0; i < cardInfo::FAVCARD_MAX; ++i) {
        const int f = gmDat::otherdGet(gmDat::OTHERD_FAVCARD + i);
        const std::string which = "favourite " + std::to_string(i);
        if (f == 0) {
            gap = true;
            continue;
        }
        if (f < 1 || f > cardInfo::ALLCARD_MAX)
            return outOf(which.c_str(), f, 1, cardInfo::ALLCARD_MAX);
        // Slots holding cards 5, 0, 7 stop here at index 2, because the 0 at index 1 set gap.
        // Empty slots at the end are fine.
        if (gap) return which + " (card " + std::to_string(f) + ") follows an empty slot";
        for (int j = 0; j < i; ++j)
            if (gmDat::otherdGet(gmDat::OTHERD_FAVCARD + j) == f)
                return which + " repeats card " + std::to_string(f);
    }
    return {};
}

namespace {

std::string sceneBroken(const Game& game) {
    if (game.changing() || game.screenName() == Game::SPLASH_NAME) return {};
    const canvasField* field = game.field();
    if (!field) return "no state machine";
    const char* scene = canvasField::sceneOf(field->now_state);
    const std::string state = canvasField::stateName(field->now_state);
    if (!scene) return "state " + state + " has no scene";
    // The null test above has to come first, because scene is appended to a std::string here.
    if (game.engine().sceneName() != scene)
        return "state " + state + " shows scene " + game.engine().sceneName() + ", not " + scene;
    if (!game.engine().sceneController()) return "scene " + std::string(scene) + " has no controller";
    return {};
}

}  // namespace

std::string monkeyInvariantBroken(const Game& game) {
    if (std::string s = saveInvariantBroken(); !s.empty()) return s;
    return sceneBroken(game);
}

bool monkeyScreenTakesInput(Game& game) {
    if (game.changing()) return false;
    return !bot::pressable(game).empty();
}

}  // namespace velandra

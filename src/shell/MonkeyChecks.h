// MonkeyChecks: what must hold in any game, whatever a player did - the save's values within
// their ranges and the screen the state machine names actually up. A soak run checks them after
// every screen change and after every restart.
#pragma once

#include <string>

namespace velandra {

class Game;

// The first broken invariant, said plainly; "" when all hold.
std::string monkeyInvariantBroken(const Game& game);
// Only the save's part of it: money, the glass, the copies and the favourites.
std::string saveInvariantBroken();

// A screen that takes input now: some shown object with a collider that is not a button
// waiting in "off" or mid-press. Covered screens (a change running) take none.
bool monkeyScreenTakesInput(Game& game);

}  // namespace velandra

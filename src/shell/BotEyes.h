// BotEyes: what the game's bots see of the screen, as a player would - which objects are
// shown, which buttons wait for a press and are not "off", and the running screen's own
// fields - and the driver command of a finger on a button.
#pragma once

#include <initializer_list>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace velandra {

class Game;
class Object;

namespace bot {

const Object* shown(Game& game, const char* name);
// A button the player may press now: shown, waiting for a press and not "off".
bool ready(Game& game, const char* name);
// "tap @name".
std::string tap(const char* name);
// The first of names the player may press, as a tap; "" when none.
std::string firstReady(Game& game, std::initializer_list<const char*> names);
// The running screen's fields, as `dump state` shows them.
nlohmann::json screenFields(const Game& game);

}  // namespace bot
}  // namespace velandra

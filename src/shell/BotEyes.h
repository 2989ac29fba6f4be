// BotEyes: what the game's bots see of the screen, as a player would - which objects are
// shown, which buttons wait for a press and are not "off", and the running screen's own
// fields - and the driver command of a finger on a button.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace velandra {

class Game;
class Object;

namespace bot {

const Object* shown(Game& game, const char* name);
// Whether an object takes a press now: it has a touch area and, when it is an animated
// button, waits for a press and is not "off".
bool takesPress(const Object& o);
// A button the player may press now: shown, waiting for a press and not "off".
bool ready(Game& game, const char* name);
// Every shown object that takes a press now, in tree order.
std::vector<const Object*> pressable(Game& game);
// "tap @name".
std::string tap(const char* name);
// The first of names the player may press, as a tap; "" when none.
std::string firstReady(Game& game, std::initializer_list<const char*> names);
// The running screen's fields, as `dump state` shows them.
nlohmann::json screenFields(const Game& game);
// The rewarded-video screen as a player meets it: shows the video when it is on offer and
// watches it to its end; gives up and goes back when none comes after VIDEO_PATIENCE looks
// (looks counts them, reset while a video plays).
constexpr int VIDEO_PATIENCE = 150;
std::string rewardVideo(Game& game, int& looks);

}  // namespace bot
}  // namespace velandra

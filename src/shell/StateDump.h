// StateDump: the game's state as one line of JSON each - the screen with money, gauge, the
// pending save and how the last save went; the 2048 save slots; the object tree with animator
// states.
#pragma once

#include <string>

namespace velandra {

class Game;
class World;

std::string dumpState(const Game& game);
std::string dumpSlots();
// Every root of the world (the current scene and the trees kept across scenes).
std::string dumpTree(const World& world);

}  // namespace velandra

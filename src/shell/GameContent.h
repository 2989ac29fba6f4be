// GameContent: registers every game component and screen controller that content files may
// name, so that the game, the tests and the tools load content the same way.
#pragma once

namespace velandra {

class Content;

void registerGameContent(Content& content);

}  // namespace velandra

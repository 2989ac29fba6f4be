// GameContent: registers the shell's components that content files may name (the splash
// controller, fades, templates, ad stand-ins, card pictures), so that the game, the tests and
// the tools load content the same way. The screens register themselves (screens/registerScreens).
#pragma once

namespace velandra {

class Content;

void registerGameContent(Content& content);

}  // namespace velandra

// registerScreens: the one place that names every screen controller to the content, so that a
// scene file can say "controller": { "type": "ccManagerMain" }. A new screen adds its line here.
#pragma once

namespace velandra {

class ContentRegistry;

void registerScreens(ContentRegistry& registry);

}  // namespace velandra

// TemplateInclude: lets a scene or template place a copy of a shared template, so that content
// every screen carries (the header with the chapter title and the money counter) is written
// once:  { "name": "header", "components": [{ "type": "template", "path": "Prefabs/x" }] }
// puts a copy of the template "x" under that object when the content is built; an optional
// "sprites": { "<object>": "<sprite>" } sets the sprites of pictures in that copy, and
// "shown": ["<object>", ...] makes objects of it active.
#pragma once

namespace velandra {

class Content;

// Registers "template" with content's registry; content must outlive its use.
void registerTemplateInclude(Content& content);

}  // namespace velandra

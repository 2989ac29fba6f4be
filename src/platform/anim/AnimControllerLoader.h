// AnimControllerLoader: reads an animator controller file (content/anim/<name>.json) into an
// AnimController. A bad file gives one ContentError naming the file, the line and the problem.
//
// {
//   "parameters": [ {"name": "hit", "type": "trigger"},
//                   {"name": "off", "type": "bool", "default": false},      // also "int", "float"
//                   {"name": "speed", "type": "float", "default": 1} ],
//   "entry": "start",                                   // optional: the first state by default
//   "states": [
//     { "name": "press", "tag": "hit", "length": 0.1,   // seconds of one pass
//       "loop": false, "speed": 1.0 or "speed",         // a number or a float parameter
//       "tracks": [ { "target": "label",                // child path; absent = the object itself
//                     "property": "scale",              // position scale rotation alpha colour
//                                                       // sprite active
//                     "interp": "linear",               // or "step" (sprite, active: always)
//                     "relative": true,                 // combine with the value at state start
//                     "keys": [[0, 1], [0.04, 0.94]] } ],  // [seconds, value]
//       "events": [ {"time": 0.05, "function": "animSe", "int": 3, "float": 0, "string": ""} ] }
//   ],
//   "transitions": [                                    // priority order: the first that can fire
//     { "from": "wait", "to": "press", "when": ["hit"] },     // "*" = from any state
//     { "from": "press", "to": "exit", "exit_time": 1 },       // normalised time of the pass
//     { "from": "*", "to": "off", "when": ["off", "rank >= 2", "!locked"], "allow_self": false } ]
// }
//
// Key values: position [x, y] or [x, y, z]; scale a number (uniform) or [x, y] or [x, y, z];
// rotation a number (degrees about z) or [x, y, z]; alpha a number; colour [r, g, b] or
// [r, g, b, a] (0-1); sprite a name; active true/false. Conditions: "name" (trigger set, bool
// true), "!name" (bool false), "name <op> number" with == != > < >= <= (ints; floats take the
// four inequalities).
#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimController.h"
#include "platform/core/JsonDoc.h"

namespace velandra {

// Builds the controller described by doc; nullptr with err set on the first problem.
std::shared_ptr<const AnimController> loadAnimController(const JsonDoc& doc, std::string name,
                                                         ContentError& err);

// Reads and parses a controller file (see JsonDoc::load for the file errors).
std::shared_ptr<const AnimController> loadAnimControllerFile(const std::string& path,
                                                             std::string name, ContentError& err);

}  // namespace velandra

// Scene: a scene file once parsed - its object tree as detached templates, and the
// controller it names with the layout fields to bind. Engine::loadScene makes it live.
//
// content/scenes/<name>.json:
//   { "objects": [ <object>, ... ],
//     "controller": { "type": "ccManagerMain", "object": "canvas",
//                     "fields": { "btn_obj_set": ["canvas/btn_a", "canvas/btn_b"] } } }
// <object>:
//   { "name": "canvas", "active": true, "position": [x, y, z], "rotation": [x, y, z],
//     "scale": [x, y, z], "size": [w, h],
//     "components": [ { "type": "picture", "sprite": "btn_ok" }, ... ],
//     "children": [ <object>, ... ] }
// The controller goes on the object at "object" (a path from the roots), or on a new root
// named after its type when "object" is absent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonDoc.h"
#include "platform/core/Object.h"

namespace velandra {

struct SceneDesc {
    std::string name;
    JsonDoc doc;                                 // kept for the lines of binding errors
    std::vector<std::unique_ptr<Object>> roots;  // detached templates of the roots
    std::string controllerType;                  // empty: the scene has no controller
    std::string controllerObject;                // path of its object; empty: a new root
};

}  // namespace velandra

namespace velandra {

// The object at a "/"-joined path whose first part names one of roots; nullptr if none.
Object* findPathIn(const std::vector<std::unique_ptr<Object>>& roots, std::string_view path);

}  // namespace velandra

// TemplateInclude: the "template" loader, with a guard against templates including themselves.
#include "shell/TemplateInclude.h"

#include <string>
#include <vector>

#include "platform/core/Content.h"
#include "platform/core/ContentNode.h"
#include "platform/core/Object.h"
#include "platform/core/Visuals.h"

namespace velandra {

namespace {
// Templates being built right now, innermost last.
std::vector<std::string>& building() {
    // One list for the whole process, created at first use; the reference lets nested loaders see
    // the paths pushed by the outer ones.
    static std::vector<std::string> stack;
    return stack;
}
}  // namespace

void registerTemplateInclude(Content& content) {
    content.registry().registerComponent(
        "template", [&content](Object& target, const ContentNode& node) {
            std::string path;
            if (!node.onlyKeys({"type", "path", "sprites", "shown"}) || !node.require("path", path))
                return false;
            for (const std::string& p : building())
                if (p == path)
                    return node["path"].fail("template \"" + path + "\" includes itself");
            building().push_back(path);
            ContentError err;
            const Object* proto = content.prefab(path, err);
            building().pop_back();
            if (!proto) return node["path"].fail(err.describe());
            Object* copy = target.addChild(proto->clone());
            // "sprites": {"object": "sprite"} repaints pictures of this copy, so that a screen
            // can show its own title in the shared header.
            const ContentNode sprites = node["sprites"];
            if (!sprites.requireObject(true)) return false;
            for (const auto& [name, value] : sprites.json().items()) {
                const ContentNode entry = sprites[name.c_str()];
                Object* o = copy ? copy->findInTree(name, true) : nullptr;
                Picture* pic = o ? o->get<Picture>() : nullptr;
                if (!pic) return entry.fail("the template has no picture \"" + name + "\"");
                if (!value.is_string()) return entry.fail("must name a sprite");
                pic->sprite = value.get<std::string>();
            }
            // "shown": ["object", ...] makes objects of the copy active.
            const ContentNode shown = node["shown"];
            if (!shown.missing() && !shown.isArray()) return shown.fail("must list objects");
            for (size_t i = 0; i < shown.size(); ++i) {
                const Json& name = shown[i].json();
                Object* o = copy && name.is_string() ? copy->findInTree(name.get<std::string>(), true)
                                                     : nullptr;
                if (!o) return shown[i].fail("the template has no such object");
                o->setActive(true);
            }
            return true;
        });
}

}  // namespace velandra

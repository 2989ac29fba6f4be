// TemplateInclude: the "template" loader, with a guard against templates including themselves.
#include "shell/TemplateInclude.h"

#include <string>
#include <vector>

#include "platform/core/Content.h"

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
            if (!node.onlyKeys({"type", "path"}) || !node.require("path", path)) return false;
            // If A includes B and B includes A, the list reads A, B when A comes up again, and the
            // build fails here instead of recursing without end.
            for (const std::string& p : building())
                if (p == path)
                    return node["path"].fail("template \"" + path + "\" includes itself");
            building().push_back(path);
            ContentError err;
            const Object* proto = content.prefab(path, err);
            // Popped before the null check, so a failed template does not stay listed and block a
            // later use of the same path.
            building().pop_back();
            if (!proto) return node["path"].fail(err.describe());
            target.addChild(proto->clone());
            return true;
        });
}

}  // namespace velandra

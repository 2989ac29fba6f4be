// Content: file locations, parsing of scenes and templates into detached trees, caches.
#include "platform/core/Content.h"

#include <cctype>

#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"

namespace velandra {

namespace {
// Deeper nesting than this is a broken file, not a layout.
constexpr int kMaxDepth = 64;

// "Prefabs/a/b" and "a/b" name the same template.
std::string_view prefabKey(std::string_view pathOrName) {
    // Must stay lower case, since only the caller's characters are folded. "Prefabs/a/b" loses 8
    // characters and becomes "a/b"; the rest keeps its case. The result is a view into the
    // argument, so it must not outlive that text.
    constexpr std::string_view prefix = "prefabs/";
    if (pathOrName.size() > prefix.size()) {
        bool same = true;
        for (size_t i = 0; i < prefix.size() && same; ++i)
            same = std::tolower((unsigned char)pathOrName[i]) == prefix[i];
        if (same) pathOrName.remove_prefix(prefix.size());
    }
    return pathOrName;
}
}  // namespace

// The engine's types go in before anything can be parsed. Other component and controller types
// must be added through registry() before content naming them is requested, as an unknown type
// fails the load.
Content::Content(std::string root) : root_(std::move(root)) {
    registerVisualComponents(registry_);
    registerCameraComponent(registry_);
}

Content::~Content() = default;

std::string Content::scenePath(std::string_view name) const {
    return root_ + "/scenes/" + std::string(name) + ".json";
}

std::string Content::prefabPath(std::string_view pathOrName) const {
    return root_ + "/prefabs/" + std::string(prefabKey(pathOrName)) + ".json";
}

// --- objects -------------------------------------------------------------------------------

std::unique_ptr<Object> Content::buildObject(const ContentNode& node) const {
    // The name is a placeholder, because buildInto requires one from the node. On failure the
    // half-built tree is freed here.
    auto o = Object::create("");
    if (!buildInto(*o, node, 0)) return nullptr;
    return o;
}

// Fills o in a fixed order: transform, components, children, active flag. A false return can leave
// o partly filled, so callers discard it.
bool Content::buildInto(Object& o, const ContentNode& node, int depth) const {
    // The root has depth 0, so depth 64 still loads and 65 fails. This also bounds the recursion.
    if (depth > kMaxDepth) return node.fail("objects nested too deeply");
    if (!node.requireObject()) return false;
    if (!node.onlyKeys(
            {"name", "active", "position", "rotation", "scale", "size", "components", "children"}))
        return false;
    std::string name;
    bool active = true;
    // Seeded from the object itself, because read leaves its output alone for an absent key and
    // the setters below run regardless.
    Vec3 position = o.localPosition(), rotation = o.localRotation(), scale = o.localScale();
    Vec2 size = o.size();
    if (!node.require("name", name) || !node.read("active", active) ||
        !node.read("position", position) || !node.read("rotation", rotation) ||
        !node.read("scale", scale) || !node.read("size", size))
        return false;
    o.setName(std::move(name));
    o.setLocalPosition(position);
    o.setLocalRotation(rotation);
    o.setLocalScale(scale);
    o.setSize(size);

    // A missing node has size 0, so the loop simply does not run. An object would report its
    // member count, which is why it is refused before the loop.
    const ContentNode components = node["components"];
    if (!components.missing() && !components.isArray())
        return components.fail("\"components\" must be an array");
    for (size_t i = 0; i < components.size(); ++i) {
        const ContentNode c = components[i];
        std::string type;
        if (!c.requireObject() || !c.require("type", type)) return false;
        const ContentRegistry::ComponentLoader* loader = registry_.component(type);
        if (!loader) return c["type"].fail("unknown component type \"" + type + "\"");
        // ok() also catches a loader that recorded an error yet returned true. The generic message
        // is kept only if the loader gave none, since the first error wins.
        if (!(*loader)(o, c) || !c.ok()) return c.fail("bad \"" + type + "\" component");
    }

    const ContentNode children = node["children"];
    if (!children.missing() && !children.isArray())
        return children.fail("\"children\" must be an array");
    for (size_t i = 0; i < children.size(); ++i) {
        auto child = Object::create("");
        if (!buildInto(*child, children[i], depth + 1)) return false;
        o.addChild(std::move(child));
    }
    // Last, so that children are built under an active parent and then follow it.
    o.setActive(active);
    return true;
}

// --- scenes --------------------------------------------------------------------------------

const SceneDesc* Content::scene(std::string_view name, ContentError& err) {
    // Scenes are held by unique_ptr and never erased here, so the returned pointer stays valid
    // while this Content lives.
    if (auto it = scenes_.find(name); it != scenes_.end()) return it->second.get();
    // The document is loaded into the description itself and so lives as long as the cached scene
    // does.
    auto desc = std::make_unique<SceneDesc>();
    desc->name = std::string(name);
    const std::string path = scenePath(name);
    if (!JsonDoc::load(path, desc->doc, err)) {
        // Matches the loader's exact message text; if that wording changes, this replacement and
        // the one in prefab() stop applying.
        if (err.message == "file not found") err.message = "scene \"" + desc->name + "\" not found";
        return nullptr;
    }
    const ContentNode root(desc->doc, err);
    if (!root.requireObject() || !root.onlyKeys({"objects", "controller"})) return nullptr;

    const ContentNode objects = root["objects"];
    // Unlike the optional arrays in buildInto, this one is required: a missing node is not an
    // array either. An empty array is accepted.
    if (!objects.isArray()) {
        objects.fail("a scene needs an \"objects\" array");
        return nullptr;
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        auto o = buildObject(objects[i]);
        if (!o) return nullptr;
        desc->roots.push_back(std::move(o));
    }

    // An absent controller passes both checks. "fields" is only allowed as a key here; its
    // contents are not examined.
    const ContentNode controller = root["controller"];
    if (!controller.requireObject(true) || !controller.onlyKeys({"type", "object", "fields"}))
        return nullptr;
    if (!controller.missing()) {
        if (!controller.require("type", desc->controllerType) ||
            !controller.read("object", desc->controllerObject))
            return nullptr;
        if (!registry_.hasBehaviour(desc->controllerType)) {
            controller["type"].fail("unknown controller type \"" + desc->controllerType + "\"");
            return nullptr;
        }
        // Checked at load time, against the roots built above, so a wrong path is reported with
        // its line. An empty path means none was given.
        if (!desc->controllerObject.empty() && !findPathIn(desc->roots, desc->controllerObject)) {
            controller["object"].fail("no object at path \"" + desc->controllerObject + "\"");
            return nullptr;
        }
    }
    // Stored only after every check, so a failed scene is parsed again on the next request.
    // desc->name is still readable in this call because std::move only casts, and the key is
    // copied from it.
    return scenes_.emplace(desc->name, std::move(desc)).first->second.get();
}

// --- templates -----------------------------------------------------------------------------

const Object* Content::prefab(std::string_view pathOrName, ContentError& err) {
    // The shortened key makes "Prefabs/a" and "a" share one cache entry, while the error below
    // quotes the name as the caller wrote it.
    const std::string key(prefabKey(pathOrName));
    if (auto it = prefabs_.find(key); it != prefabs_.end()) return it->second.get();
    // Freed on return, unlike a scene's document, while the template stays cached. Component
    // loaders must therefore copy what they need and keep no ContentNode.
    JsonDoc doc;
    if (!JsonDoc::load(prefabPath(key), doc, err)) {
        if (err.message == "file not found")
            err.message = "template \"" + std::string(pathOrName) + "\" not found";
        return nullptr;
    }
    auto o = buildObject(ContentNode(doc, err));
    if (!o) return nullptr;
    return prefabs_.emplace(key, std::move(o)).first->second.get();
}

Object* Content::instantiate(World& world, std::string_view pathOrName, Object* parent,
                             ContentError* errOut) {
    ContentError local;
    ContentError& err = errOut ? *errOut : local;
    // A leftover error would make ok() false in buildInto and keep fail() from recording the new
    // problem.
    err = {};
    const Object* proto = prefab(pathOrName, err);
    if (!proto) {
        logError(err.describe());
        return nullptr;
    }
    // The cached template is passed as const and stays detached, ready for the next copy.
    return world.instantiate(*proto, parent);
}

}  // namespace velandra

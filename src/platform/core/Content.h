// Content: loads scenes and object templates from the content folder and keeps them parsed.
//   scenes:    <root>/scenes/<name>.json                       (see Scene.h for the format)
//   templates: <root>/prefabs/<path>.json, by resource path ("Prefabs/displayfade_simple") or
//              by bare name ("displayfade_simple"); the file holds one <object>.
// A file is parsed once; a bad one gives one ContentError (file, line, problem) and is tried
// again on the next request.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ContentRegistry.h"
#include "platform/core/Scene.h"

namespace velandra {

class World;

class Content {
public:
    // Registers the engine's own component types ("picture", "text", ...).
    explicit Content(std::string root);
    ~Content();

    const std::string& root() const { return root_; }
    ContentRegistry& registry() { return registry_; }

    // The parsed scene, or nullptr with err set.
    const SceneDesc* scene(std::string_view name, ContentError& err);
    // The detached template, or nullptr with err set.
    const Object* prefab(std::string_view pathOrName, ContentError& err);
    // A live copy of a template under parent (nullptr: a root of the current scene). On error
    // returns nullptr, logs the error once and fills err when given.
    Object* instantiate(World& world, std::string_view pathOrName, Object* parent = nullptr,
                        ContentError* err = nullptr);

    // Builds a detached object tree from an <object> node. Used for scenes and templates;
    // exposed for content files of other systems that embed objects.
    std::unique_ptr<Object> buildObject(const ContentNode& node) const;

    std::string scenePath(std::string_view name) const;
    std::string prefabPath(std::string_view pathOrName) const;

private:
    bool buildInto(Object& o, const ContentNode& node, int depth) const;

    std::string root_;
    ContentRegistry registry_;
    std::map<std::string, std::unique_ptr<SceneDesc>, std::less<>> scenes_;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> prefabs_;
};

}  // namespace velandra

// ContentRegistry: the component types content may name, by key. Each entry builds its
// component on the object being loaded from the JSON node. Data components, behaviours and
// screen controllers all come through here, so other systems (the animator, the screens)
// register their own types without the loader knowing them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ContentNode.h"

namespace velandra {

class Object;
class Behaviour;

class ContentRegistry {
public:
    // Adds the component described by node to target; false after node.fail(...) on bad data.
    using ComponentLoader = std::function<bool(Object& target, const ContentNode& node)>;
    // Makes a fresh behaviour of a registered type (no side effects, see Behaviour).
    using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;

    // Registering a key again replaces the earlier entry.
    void registerComponent(std::string key, ComponentLoader loader);
    // A behaviour usable as a scene controller and as a component: {"type": name, "enabled":
    // false, <its declared non-object fields>}.
    void registerBehaviour(std::string name, BehaviourFactory factory);
    template <class T>
    void registerBehaviour(std::string name) {
        registerBehaviour(std::move(name), [] { return std::unique_ptr<Behaviour>(new T()); });
    }

    const ComponentLoader* component(std::string_view key) const;
    std::unique_ptr<Behaviour> makeBehaviour(std::string_view name) const;  // nullptr if unknown
    bool hasBehaviour(std::string_view name) const;

private:
    std::map<std::string, ComponentLoader, std::less<>> components_;
    std::map<std::string, BehaviourFactory, std::less<>> behaviours_;
};

}  // namespace velandra

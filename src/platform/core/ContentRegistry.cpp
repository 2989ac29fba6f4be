// ContentRegistry: the key tables; a behaviour entry also loads as a component.
#include "platform/core/ContentRegistry.h"

#include "platform/core/JsonFieldBinder.h"
#include "platform/core/Object.h"

namespace velandra {

// Keeps two tables: keys to functions that add a component to an object, and names to factories
// that make a behaviour. Registering a behaviour fills both, so one name serves as a component key
// and for making a behaviour on its own. Lookups change nothing and answer null or false for an
// unknown name.
void ContentRegistry::registerComponent(std::string key, ComponentLoader loader) {
    components_[std::move(key)] = std::move(loader);
}

void ContentRegistry::registerBehaviour(std::string name, BehaviourFactory factory) {
    // The lambda copies factory, because the original is still moved into the second table below.
    registerComponent(name, [factory](Object& target, const ContentNode& node) {
        std::unique_ptr<Behaviour> b = factory();
        bool enabled = true;
        if (!node.read("enabled", enabled)) return false;
        b->setEnabled(enabled);
        JsonFieldBinder binder(node, nullptr, {"type", "enabled"});
        b->declareFields(binder);
        // Returning before addComponent frees b, so bad data never leaves a half-filled behaviour
        // on the target.
        if (!binder.finish()) return false;
        target.addComponent(std::move(b));
        return true;
    });
    behaviours_[std::move(name)] = std::move(factory);
}

const ContentRegistry::ComponentLoader* ContentRegistry::component(std::string_view key) const {
    auto it = components_.find(key);
    return it == components_.end() ? nullptr : &it->second;
}

std::unique_ptr<Behaviour> ContentRegistry::makeBehaviour(std::string_view name) const {
    auto it = behaviours_.find(name);
    return it == behaviours_.end() ? nullptr : it->second();
}

bool ContentRegistry::hasBehaviour(std::string_view name) const {
    return behaviours_.find(name) != behaviours_.end();
}

}  // namespace velandra

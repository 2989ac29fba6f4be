// Component and Behaviour: owner access and the behaviour's registration with its world.
#include "platform/core/Component.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace velandra {

World* Component::world() const {
    return owner_ ? owner_->world() : nullptr;
}

bool Behaviour::isActiveAndEnabled() const {
    const Object* o = object();
    return enabled_ && !removed() && o && o->activeInHierarchy() && !o->destroying();
}

void Behaviour::onEnterWorld() {
    world()->behaviours_.add(*this);
}

void Behaviour::onLeaveWorld() {
    world()->behaviours_.remove(*this);
}

}  // namespace velandra

// ComponentRef: a handle to a component that may go away - removed from its object, or its
// object destroyed (or freed with a scene). get() is the one liveness check; keep a ref, not a
// raw pointer, across frames and in callbacks that may outlive the component.
#pragma once

#include "platform/core/Object.h"

namespace velandra {

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    // A ref to c on its live object; null for nullptr or a component of a detached object.
    explicit ComponentRef(T* c) {
        if (!c || !c->object() || !c->object()->id()) return;
        owner_ = c->object()->id();
        component_ = c;
        key_ = c->typeKey();
    }

    // The component while it is still on its object and that object is live and not being
    // destroyed; nullptr otherwise. The pointer is only compared until the owner is found to
    // hold it, so a freed component is never read.
    T* get() const {
        const Object* o = owner_.get();
        if (!o || o->destroying() || !component_) return nullptr;
        for (const auto& c : o->components())
            if (c.get() == component_ && c->typeKey() == key_ && !c->removed()) return component_;
        return nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId owner() const { return owner_; }
    void reset() { *this = {}; }

private:
    ObjectId owner_;
    T* component_ = nullptr;
    TypeKey key_ = nullptr;  // the class it was made with, so a new one at the same address of
                             // another class is never handed out as T
};

}  // namespace velandra

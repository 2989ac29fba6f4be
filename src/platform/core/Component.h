// Component: a piece of data or behaviour owned by one object. Behaviour adds the per-frame
// protocol (start once, update every frame, pause reports) that controllers build on.
#pragma once

#include <memory>

namespace velandra {

class Object;
class World;
class FieldBinder;

// Identifies a concrete component class without RTTI lookups on the hot path.
using TypeKey = const void*;
template <class T>
TypeKey typeKeyOf() {
    static const char key = 0;
    return &key;
}

class Component {
public:
    virtual ~Component() = default;

    Object* object() const { return owner_; }
    // The world the owner lives in; nullptr while the owner is a detached template.
    World* world() const;
    TypeKey typeKey() const { return key_; }
    // True once removed from its object (it is freed at the end of the frame).
    bool removed() const { return removed_; }

    // A copy for a copied object: same settings, no owner, no run-time state.
    virtual std::unique_ptr<Component> clone() const = 0;

protected:
    Component() = default;
    // A copy never inherits the owner or the removed mark.
    Component(const Component& o) : key_(o.key_) {}
    Component& operator=(const Component&) = delete;

    // Called when the owner enters a world (its tree becomes live) and when it leaves it
    // (destroyed, or this component removed). Register with world systems here.
    virtual void onEnterWorld() {}
    virtual void onLeaveWorld() {}

private:
    friend class Object;
    friend class World;
    template <class T, class Base>
    friend class ComponentOf;

    Object* owner_ = nullptr;
    TypeKey key_ = nullptr;
    bool removed_ = false;
};

// Base of every concrete component: supplies the type key and a copy-constructed clone. A
// component that cannot be copied as it stands overrides clone().
//   class Picture final : public ComponentOf<Picture> { ... };
template <class T, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

protected:
    ComponentOf() { this->key_ = typeKeyOf<T>(); }
    ComponentOf(const ComponentOf& o) : Base(o) { this->key_ = typeKeyOf<T>(); }
};

// A component the engine runs every frame. Start runs once, in the first frame in which the
// behaviour is enabled on an active object, just before its first update; a behaviour added
// during the update pass starts in the next frame. Updates run in the order behaviours were
// added. Pause reports reach every live behaviour, enabled or not.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // Enabled, on an object active in the hierarchy, and neither removed nor being destroyed.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    virtual void start() {}
    virtual void update() {}
    // paused = true when the application goes to the background, false when it returns.
    virtual void onPause(bool paused) { (void)paused; }

    // Names the fields that content may set: a scene binds its controller's layout objects
    // here, a template sets a behaviour's numbers and texts. Constructors must stay free of side
    // effects; binding happens before the behaviour enters the world.
    virtual void declareFields(FieldBinder& binder) { (void)binder; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}
    void onEnterWorld() override;
    void onLeaveWorld() override;

private:
    friend class World;
    bool enabled_ = true;
    bool started_ = false;
    int listIndex_ = -1;  // slot in the world's behaviour list while live, else -1
};

// Base of concrete behaviours, as ComponentOf is for data components.
template <class T>
using BehaviourOf = ComponentOf<T, Behaviour>;

}  // namespace velandra

// World: live registration, deferred destruction, scene unloads, global finds and the
// behaviour passes of the frame.
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Camera.h"

namespace velandra {

// Owns the live object trees through their roots and carries them through each frame. New trees
// come in through adopt, which tells their components that they have entered. runBehaviours starts
// and updates the registered behaviours, while destroy and unloadScene only mark objects and queue
// their ids. endFrame then takes the queued objects out, lets their components leave and frees
// them. It also closes the holes in the behaviour list, so it must not run inside a behaviour
// pass.
World::World(Engine* engine) : engine_(engine) {}

World::~World() {
    // Components unregister from the systems they joined.
    for (auto& r : roots_)
        leaveWorld(*r);
    for (auto& r : unloaded_)
        leaveWorld(*r);
    // Nothing is freed until both lists have left, so an onLeaveWorld hook can still reach objects
    // in other trees.
    roots_.clear();
    unloaded_.clear();
    retired_.clear();
}

// --- creating ------------------------------------------------------------------------------

Object* World::create(std::string name, Object* parent) {
    return adopt(Object::create(std::move(name)), parent);
}

Object* World::adopt(std::unique_ptr<Object> tree, Object* parent) {
    // Only a detached tree is taken. The tree is passed by value, so a refused one is freed on
    // return.
    if (!tree || tree->world_ || tree->parent_) return nullptr;
    if (parent) {
        if (parent->world_ != this) return nullptr;
        return parent->addChild(std::move(tree));
    }
    Object* raw = tree.get();
    raw->refreshActive(true);
    // The root is listed before its hooks run, so a find made from onEnterWorld covers the new
    // tree too.
    putRoot(std::move(tree));
    enterWorld(*raw);
    return raw;
}

Object* World::instantiate(const Object& source, Object* parent) {
    return adopt(source.clone(), parent);
}

// Parents enter before their children, and the world is set before the hooks that may need it.
void World::enterWorld(Object& o) {
    o.setWorld(this);
    // By index: a component's onEnterWorld may add another.
    for (size_t i = 0; i < o.components_.size(); ++i)
        o.components_[i]->onEnterWorld();
    for (size_t i = 0; i < o.children_.size(); ++i)
        enterWorld(*o.children_[i]);
}

// The reverse of enterWorld: children leave first, and the world is cleared only after the
// object's own hooks have run.
void World::leaveWorld(Object& o) {
    for (auto& c : o.children_)
        leaveWorld(*c);
    for (auto& c : o.components_)
        c->onLeaveWorld();
    o.setWorld(nullptr);
}

// Returns null when o is not a root; endFrame relies on that to go on and search unloaded_.
std::unique_ptr<Object> World::takeRoot(Object& o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &o; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::putRoot(std::unique_ptr<Object> o) {
    roots_.push_back(std::move(o));
}

// --- destroying ----------------------------------------------------------------------------

void World::markDestroying(Object& o) {
    // Marking the whole subtree makes a later destroy of a descendant a no-op, since it goes with
    // this object.
    o.destroying_ = true;
    for (auto& c : o.children_)
        markDestroying(*c);
}

void World::destroy(Object* o) {
    if (!o || o->world_ != this || o->destroying_) return;
    markDestroying(*o);
    // The object stays in its tree until endFrame. The queue holds ids, not pointers, because the
    // object may be gone before its turn comes.
    doomed_.push_back(o->id());
}

void World::unloadScene() {
    for (size_t i = 0; i < roots_.size();) {
        if (roots_[i]->persistent_) {
            ++i;
            continue;
        }
        markDestroying(*roots_[i]);
        // A root already destroyed this frame is queued twice; its second id resolves to nothing
        // and is skipped.
        doomed_.push_back(roots_[i]->id());
        // Out of roots_, the tree is no longer seen by the finds, yet it stays alive until
        // endFrame.
        unloaded_.push_back(std::move(roots_[i]));
        // The next root moves into slot i, so i must not advance.
        roots_.erase(roots_.begin() + long(i));
    }
}

void World::endFrame() {
    // onLeaveWorld may destroy more objects; a few rounds settle it.
    for (int round = 0; round < 8 && !doomed_.empty(); ++round) {
        std::vector<ObjectId> batch;
        // The hooks below may add to doomed_, so the loop walks a batch of its own. Whatever is
        // left after eight rounds waits for the next endFrame.
        batch.swap(doomed_);
        for (ObjectId id : batch) {
            Object* o = id.get();
            if (!o) continue;  // went with an ancestor
            std::unique_ptr<Object> owned;
            if (o->parent_) {
                auto& list = o->parent_->children_;
                auto it =
                    std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == o; });
                owned = std::move(*it);
                list.erase(it);
            } else if (!(owned = takeRoot(*o))) {
                auto it = std::find_if(unloaded_.begin(), unloaded_.end(),
                                       [&](auto& r) { return r.get() == o; });
                if (it == unloaded_.end()) continue;
                owned = std::move(*it);
                unloaded_.erase(it);
            }
            // The tree is already off its list but still whole while the hooks run; owned frees it
            // when this pass of the loop ends.
            leaveWorld(*owned);
        }
    }
    retired_.clear();
    // Compacting renumbers the slots, which would make a running pass skip or repeat behaviours.
    behaviours_.compact();
}

void World::retire(std::unique_ptr<Component> c) {
    retired_.push_back(std::move(c));
}

// --- behaviours ----------------------------------------------------------------------------

void World::runBehaviours() {
    // Behaviours added during these passes are beyond n and wait for the next frame.
    const size_t n = behaviours_.slots();
    // All starts come before the first update, so an update can count on the other behaviours
    // active at the start pass having started.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // The slot is read afresh each time, as an earlier start may have emptied it. An inactive
        // behaviour stays unstarted until a later frame finds it active.
        if (b && !b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->start();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // One that became active after the start pass is not updated until it has been started
        // next frame.
        if (b && b->started_ && b->isActiveAndEnabled()) b->update();
    }
}

// Reaches inactive and not yet started behaviours too, so onPause can't assume that start has run.
void World::broadcastPause(bool paused) {
    const size_t n = behaviours_.slots();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]) b->onPause(paused);
}

// --- finding -------------------------------------------------------------------------------

Object* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // A leading slash ties the name to the roots: "/hud" matches only a root, while plain
        // "hud" is looked for throughout each tree.
        if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
        const size_t slash = nameOrPath.find('/');
        const std::string_view first = nameOrPath.substr(0, slash);
        for (const auto& r : roots_) {
            if (!r->activeInHierarchy() || r->name() != first) continue;
            Object* o = slash == std::string_view::npos ? r.get()
                                                        : r->findPath(nameOrPath.substr(slash + 1));
            // A match in an inactive branch doesn't end the search; a later root of the same name
            // may still hold an active one.
            if (o && o->activeInHierarchy()) return o;
        }
        return nullptr;
    }
    for (const auto& r : roots_)
        if (Object* o = r->findInTree(nameOrPath, false)) return o;
    return nullptr;
}

Component* World::findComponentImpl(TypeKey key, Component* (*cast)(Component*),
                                    bool includeInactive) const {
    Component* found = nullptr;
    for (const auto& r : roots_) {
        r->walk(
            [&](Object& o) {
                for (const auto& c : o.components()) {
                    // The key settles an exact type match at once; the cast also accepts
                    // components of a derived type.
                    if (c->typeKey() == key || cast(c.get())) {
                        found = c.get();
                        return false;
                    }
                }
                return true;
            },
            includeInactive);
        if (found) break;
    }
    return found;
}

Camera* World::mainCamera() const {
    Camera* first = nullptr;
    Camera* main = nullptr;
    for (const auto& r : roots_) {
        r->walk(
            [&](Object& o) {
                if (Camera* c = o.get<Camera>()) {
                    if (!first) first = c;
                    // A camera flagged main wins even when others come before it. Without one, the
                    // first active camera found is the fallback.
                    if (c->main) main = c;
                }
                return main == nullptr;
            },
            false);
        if (main) return main;
    }
    return first;
}

}  // namespace velandra

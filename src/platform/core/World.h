// World: the live object tree of one engine - the roots of the current scene and the trees
// kept across scenes, the behaviour list the frame runs, deferred destruction and global finds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SlotList.h"

namespace velandra {

class Engine;
class Camera;

class World {
public:
    explicit World(Engine* engine = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine* engine() const { return engine_; }
    // Counts the times a live object's world transform went stale (it or an ancestor moved),
    // so that caches of world positions know when to look again.
    uint64_t transformEpoch() const { return transformEpoch_; }

    // Sprites a screen about to come will show: the renderer gets their pages ready ahead.
    void expectSprites(std::vector<std::string> names) { expectedSprites_ = std::move(names); }
    const std::vector<std::string>& expectedSprites() const { return expectedSprites_; }

    // --- creating ----------------------------------------------------------------------------
    // A new live object under parent (nullptr: a root of the current scene).
    Object* create(std::string name, Object* parent = nullptr);
    // Makes a detached tree live under parent (nullptr: a root of the current scene).
    Object* adopt(std::unique_ptr<Object> tree, Object* parent = nullptr);
    // A live deep copy of source (live or detached) under parent, keeping source's local
    // transform; with no parent the copy becomes a root of the current scene.
    Object* instantiate(const Object& source, Object* parent = nullptr);

    // --- destroying --------------------------------------------------------------------------
    // Marks the subtree; it stops updating at once and is removed at the end of the frame
    // (or at the next endFrame when called between frames). Ids resolve until then.
    void destroy(Object* o);
    // Destroys every root not kept across scenes. They leave the root list at once, so finds
    // no longer see them; they are freed with the frame's other destroyed objects.
    void unloadScene();
    // Frees everything marked for destruction. Run by the engine at the end of each frame.
    void endFrame();

    // --- finding -----------------------------------------------------------------------------
    const Object::Children& roots() const { return roots_; }
    // An active object by name, searched depth-first over the roots in order; a name with "/"
    // is a path whose first part names a root ("/canvas/header" also works).
    Object* find(std::string_view nameOrPath) const;
    // The first component of type T in root order, depth-first; by default only on objects
    // active in the hierarchy.
    template <class T>
    T* findComponent(bool includeInactive = false) const;
    // The first enabled camera marked main on an active object, else the first enabled camera
    // on an active object; nullptr when there is none.
    Camera* mainCamera() const;

    // --- frame (driven by Engine) -----------------------------------------------------------
    // Starts the behaviours due to start, then updates every started, active one.
    void runBehaviours();
    void broadcastPause(bool paused);
    size_t behaviourCount() const { return behaviours_.live(); }

private:
    friend class Object;
    friend class Behaviour;
    void enterWorld(Object& o);  // registers the subtree: ids, components
    void leaveWorld(Object& o);
    void retire(std::unique_ptr<Component> c);
    static void markDestroying(Object& o);
    std::unique_ptr<Object> takeRoot(Object& o);
    void putRoot(std::unique_ptr<Object> o);
    Component* findComponentImpl(TypeKey key, Component* (*cast)(Component*),
                                 bool includeInactive) const;

    Engine* engine_;
    std::vector<std::string> expectedSprites_;
    uint64_t transformEpoch_ = 0;
    Object::Children roots_;
    std::vector<std::unique_ptr<Object>> unloaded_;           // roots of unloaded scenes
    std::vector<ObjectId> doomed_;                            // objects marked by destroy()
    std::vector<std::unique_ptr<Component>> retired_;         // removed components
    SlotList<Behaviour, &Behaviour::listIndex_> behaviours_;  // in the order added
};

template <class T>
T* World::findComponent(bool includeInactive) const {
    auto cast = [](Component* c) -> Component* { return dynamic_cast<T*>(c) ? c : nullptr; };
    return static_cast<T*>(findComponentImpl(typeKeyOf<T>(), cast, includeInactive));
}

}  // namespace velandra

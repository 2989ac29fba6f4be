// Object: a node of the object tree - name, active flag, parent and ordered children, a local
// transform in 3D, a layout size, and the components it owns.
//
// An object is either live (inside a World: it has an id, its behaviours run, its colliders
// answer queries) or detached (a template or a copy being prepared, owned by a unique_ptr).
// Raw Object pointers are fine within a frame; keep an ObjectId across frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectId.h"

namespace velandra {

class World;

class Object {
public:
    using Children = std::vector<std::unique_ptr<Object>>;

    // A detached object; hand it to World::adopt to make it live.
    static std::unique_ptr<Object> create(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // --- identity and state ------------------------------------------------------------------
    ObjectId id() const { return id_; }  // null while detached
    World* world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Destroyed this frame; it is removed at the end of the frame and does not update again.
    bool destroying() const { return destroying_; }
    // Destroy this object and its subtree at the end of the frame (live objects only).
    void destroy();
    // The tree this object belongs to survives scene loads (marks the root of its tree).
    void keepAcrossScenes();
    bool keptAcrossScenes() const;

    // --- tree --------------------------------------------------------------------------------
    Object* parent() const { return parent_; }
    const Children& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Object* child(int i) const;  // nullptr when out of range
    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped to the sibling range
    // Moves this object under parent (nullptr: a root of the current scene) keeping its local
    // transform. Refused (false) for a parent in this object's own subtree, a parent in another
    // world, or a live object under a detached one. A detached object can be put under a
    // detached parent only; use World::adopt to make it live.
    bool setParent(Object* parent);
    // Moves a detached tree under this object and returns it (live when this one is live).
    Object* addChild(std::unique_ptr<Object> child);
    Object* root();

    // --- finding -----------------------------------------------------------------------------
    // The direct child of that name (inactive ones included); the first when names repeat.
    Object* findChild(std::string_view name) const;
    // A "/"-joined path of child names below this object ("header/money/font_1"); inactive
    // objects included. An empty path or an empty segment finds nothing.
    Object* findPath(std::string_view path) const;
    // Depth-first pre-order walk over this object and its descendants, returning the first
    // whose name equals name. Unless includeInactive, objects not active in the hierarchy are
    // skipped together with their subtrees.
    Object* findInTree(std::string_view name, bool includeInactive) const;
    // Calls fn(Object&) on this object and its descendants in depth-first pre-order; same rule
    // for inactive objects as findInTree. fn returns false to stop the walk early.
    template <class Fn>
    bool walk(Fn&& fn, bool includeInactive = true);

    // --- transform ---------------------------------------------------------------------------
    Vec3 localPosition() const { return localPosition_; }
    Vec3 localRotation() const { return localRotation_; }  // Euler degrees, Z then X then Y
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Vec3 eulerDegrees);
    void setLocalScale(Vec3 s);
    // Layout rectangle size, centred on the object's position (pictures, texts, colliders).
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Mat4 localMatrix() const;
    // Parent's world matrix * local matrix; cached until this object or an ancestor moves.
    const Mat4& worldMatrix() const;
    Vec3 worldPosition() const { return worldMatrix().translationPart(); }
    // Sets the local position so that the world position becomes p (needs an invertible parent).
    void setWorldPosition(Vec3 p);

    // --- components --------------------------------------------------------------------------
    template <class T, class... Args>
    T* add(Args&&... args);
    Component* addComponent(std::unique_ptr<Component> c);
    // The first component of type T (exact class first, then anything derived from T).
    template <class T>
    T* get() const;
    // The first T on this object or its ancestors, nearest first.
    template <class T>
    T* getInParents() const;
    // Removes the component at once: it is no longer found and never runs again. Its memory is
    // released at the end of the frame, so a behaviour may remove itself from its own update.
    bool remove(Component* c);
    template <class T>
    bool remove() {
        return remove(get<T>());
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- copies ------------------------------------------------------------------------------
    // A detached deep copy: names, flags, transforms, sizes, components (cloned), children.
    std::unique_ptr<Object> clone() const;

private:
    friend class World;
    explicit Object(std::string name);
    void markDirty();
    void refreshActive(bool parentActive);
    void setWorld(World* w);
    static bool walkImpl(Object& o, bool includeInactive, void* ctx, bool (*fn)(void*, Object&));

    std::string name_;
    ObjectId id_;
    World* world_ = nullptr;
    Object* parent_ = nullptr;
    Children children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Vec3 localRotation_;
    Vec3 localScale_{1, 1, 1};
    Vec2 size_{100, 100};
    mutable Mat4 world_matrix_;
    mutable bool worldDirty_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;  // meaningful on roots only
};

// --- templates ---------------------------------------------------------------------------------

template <class Fn>
bool Object::walk(Fn&& fn, bool includeInactive) {
    auto thunk = [](void* ctx, Object& o) -> bool {
        using R = decltype((*static_cast<std::remove_reference_t<Fn>*>(ctx))(o));
        if constexpr (std::is_void_v<R>) {
            (*static_cast<std::remove_reference_t<Fn>*>(ctx))(o);
            return true;
        } else {
            return bool((*static_cast<std::remove_reference_t<Fn>*>(ctx))(o));
        }
    };
    return walkImpl(*this, includeInactive, const_cast<void*>(static_cast<const void*>(&fn)),
                    thunk);
}

template <class T, class... Args>
T* Object::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::get() const {
    const TypeKey key = typeKeyOf<T>();
    for (const auto& c : components_)
        if (c->typeKey() == key) return static_cast<T*>(c.get());
    if constexpr (!std::is_final_v<T>) {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Object::getInParents() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->get<T>()) return t;
    return nullptr;
}

}  // namespace velandra

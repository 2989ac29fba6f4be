// Object: tree edits, finds, transforms, components and copies; the process-wide id table.
// Sections: id table, life, tree, finding, transform, components, copies.
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/World.h"

namespace velandra {

// --- id table ------------------------------------------------------------------------------

namespace {

// Maintains a tree in which parents own their children, plus the id table that lets a stale
// ObjectId resolve to null. Entering a world allocates an id and leaving it releases that id. Tree
// edits and setters push two cached facts down the subtree, activity through refreshActive() and
// stale matrices through markDirty(), and worldMatrix() recomputes when read. Roots of live trees
// are held by the World, so moves to or from the top level go through takeRoot() and putRoot().
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;  // the generation the next id of this slot gets
    uint32_t nextFree = 0;
};

// Slot 0 is never handed out, so a zero id is always null.
std::vector<Slot>& slots() {
    static std::vector<Slot> s(1);
    return s;
}
uint32_t g_freeHead = 0;

ObjectId allocateId(Object* o) {
    auto& s = slots();
    uint32_t index;
    // Freed slots are reused before the table grows. Since slot 0 is reserved, a zero head can
    // mean an empty free list.
    if (g_freeHead) {
        index = g_freeHead;
        g_freeHead = s[index].nextFree;
    } else {
        index = uint32_t(s.size());
        s.emplace_back();
    }
    s[index].object = o;
    return {index, s[index].generation};
}

void releaseId(ObjectId id) {
    auto& s = slots();
    // A null or already released id is ignored, which keeps a slot from being linked into the free
    // list twice.
    if (!id || id.index >= s.size() || s[id.index].generation != id.generation) return;
    s[id.index].object = nullptr;
    // Outdates every copy of the old id: once {5, 1} is released, the next owner of slot 5 gets
    // {5, 2}.
    ++s[id.index].generation;
    s[id.index].nextFree = g_freeHead;
    g_freeHead = id.index;
}

}  // namespace

Object* ObjectId::get() const {
    const auto& s = slots();
    if (!index || index >= s.size() || s[index].generation != generation) return nullptr;
    return s[index].object;
}

// --- life ----------------------------------------------------------------------------------

Object::Object(std::string name) : name_(std::move(name)) {}

std::unique_ptr<Object> Object::create(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

Object::~Object() {
    // The world takes objects out before freeing them; this only guards the id table.
    releaseId(id_);
}

void Object::setWorld(World* w) {
    if (w == world_) return;
    if (world_) {
        releaseId(id_);
        id_ = {};
    }
    world_ = w;
    if (w) id_ = allocateId(this);
}

void Object::destroy() {
    if (world_) world_->destroy(this);
}

void Object::keepAcrossScenes() {
    root()->persistent_ = true;
}

bool Object::keptAcrossScenes() const {
    const Object* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->persistent_;
}

void Object::setActive(bool active) {
    activeSelf_ = active;
    // A root counts as having an active parent.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Children depend on this object only through this value, so when it is unchanged the subtree
    // is already right.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto& c : children_)
        c->refreshActive(now);
}

// --- tree ----------------------------------------------------------------------------------

Object* Object::child(int i) const {
    if (i < 0 || i >= int(children_.size())) return nullptr;
    return children_[size_t(i)].get();
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

namespace {
const Object::Children* siblingsOf(const Object& o) {
    if (o.parent()) return &o.parent()->children();
    if (o.world()) return &o.world()->roots();
    return nullptr;
}
}  // namespace

int Object::siblingIndex() const {
    const Children* list = siblingsOf(*this);
    // A detached root has no sibling list and reports 0.
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return int(i);
    return 0;
}

void Object::setSiblingIndex(int index) {
    auto* list = const_cast<Children*>(siblingsOf(*this));
    if (!list || list->empty()) return;
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, int(list->size()) - 1);
    if (from == to) return;
    auto first = list->begin();
    // Shifts only the stretch between the two positions, keeping the others in order: in A B C D,
    // moving index 0 to 2 rotates the first three into B C A D.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

bool Object::setParent(Object* parent) {
    if (parent == parent_) return true;
    // Walking up from the new parent also catches parent == this, and prevents a cycle in which
    // objects own each other.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return false;
    if (parent && parent->world_ != world_) return false;
    if (!parent && !world_) return false;  // a detached root belongs to its unique_ptr
    if (!parent_ && !world_) return false;

    // Holds ownership between the two lists, so erasing the old entry does not free the object.
    std::unique_ptr<Object> self;
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
        self = std::move(*it);
        list.erase(it);
    } else {
        self = world_->takeRoot(*this);
        if (!self) return false;  // a root of an unloaded scene, on its way out
    }
    // The mark belongs to a root and is dropped on every move, even when the object becomes a root
    // again.
    persistent_ = false;
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        world_->putRoot(std::move(self));
    refreshActive(parent ? parent->activeInHierarchy_ : true);
    markDirty();
    return true;
}

Object* Object::addChild(std::unique_ptr<Object> child) {
    // A refused child is destroyed when the call ends, because the parameter owns it.
    if (!child || child->parent_ || child->world_ || child.get() == this) return nullptr;
    Object* raw = child.get();
    raw->parent_ = this;
    raw->persistent_ = false;
    children_.push_back(std::move(child));
    raw->refreshActive(activeInHierarchy_);
    raw->markDirty();
    // Comes last, so the subtree is linked and its flags refreshed before the world handles it.
    if (world_) world_->enterWorld(*raw);
    return raw;
}

// --- finding -------------------------------------------------------------------------------

Object* Object::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Object* Object::findPath(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Object* o = this;
    while (o) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Rejects "a//b", a leading slash and a trailing one, since each yields an empty segment.
        if (part.empty()) return nullptr;
        o = o->findChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(o);
}

Object* Object::findInTree(std::string_view name, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (name_ == name) return const_cast<Object*>(this);
    for (const auto& c : children_)
        if (Object* f = c->findInTree(name, includeInactive)) return f;
    return nullptr;
}

bool Object::walkImpl(Object& o, bool includeInactive, void* ctx, bool (*fn)(void*, Object&)) {
    // Returning true skips this subtree but lets the walk go on to siblings; false ends the whole
    // walk.
    if (!includeInactive && !o.activeInHierarchy_) return true;
    if (!fn(ctx, o)) return false;
    // By index: the callback may add children.
    for (size_t i = 0; i < o.children_.size(); ++i)
        if (!walkImpl(*o.children_[i], includeInactive, ctx, fn)) return false;
    return true;
}

// --- transform -----------------------------------------------------------------------------

void Object::markDirty() {
    // A dirty object's descendants are all dirty already (they read their world matrix through
    // it), so the walk stops there.
    if (worldDirty_) return;
    worldDirty_ = true;
    // Counts only the change from clean to dirty, so several setters in a row with no matrix read
    // between them add one per object.
    if (world_) ++world_->transformEpoch_;
    for (auto& c : children_)
        c->markDirty();
}

void Object::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Object::setLocalRotation(Vec3 r) {
    localRotation_ = r;
    markDirty();
}

void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

Mat4 Object::localMatrix() const {
    return Mat4::trs(localPosition_, localRotation_, localScale_);
}

const Mat4& Object::worldMatrix() const {
    if (worldDirty_) {
        // Asking the parent first cleans the whole ancestor chain, which preserves the rule
        // markDirty() relies on: nothing clean sits below something dirty.
        world_matrix_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
        worldDirty_ = false;
    }
    return world_matrix_;
}

void Object::setWorldPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    Mat4 inv;
    // With a parent at (10, 0, 0) scaled by 2, a world position of (14, 0, 0) becomes local (2, 0,
    // 0). If the parent can't be inverted, the position stays as it was.
    if (parent_->worldMatrix().inverse(inv)) setLocalPosition(inv.transformPoint(p));
}

// --- components ----------------------------------------------------------------------------

Component* Object::addComponent(std::unique_ptr<Component> c) {
    if (!c || c->owner_) return nullptr;
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // Runs after the owner and list entry are set, so the component can already be found on its
    // object.
    if (world_) raw->onEnterWorld();
    return raw;
}

bool Object::remove(Component* c) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == c; });
    if (!c || it == components_.end()) return false;
    // Taken out of the list before onLeaveWorld() runs, so get() no longer finds it there. On a
    // detached object it is freed on return.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    owned->removed_ = true;
    if (world_) {
        owned->onLeaveWorld();
        world_->retire(std::move(owned));
    }
    return true;
}

// --- copies --------------------------------------------------------------------------------

std::unique_ptr<Object> Object::clone() const {
    // The copy has no id or world, and its persistent_ and destroying_ flags keep their defaults.
    auto copy = create(name_);
    copy->activeSelf_ = activeSelf_;
    // The copy is a root of its own, so inactive ancestors of the original don't count.
    copy->activeInHierarchy_ = activeSelf_;
    copy->localPosition_ = localPosition_;
    copy->localRotation_ = localRotation_;
    copy->localScale_ = localScale_;
    copy->size_ = size_;
    for (const auto& c : components_) {
        std::unique_ptr<Component> cc = c->clone();
        cc->owner_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& c : children_) {
        std::unique_ptr<Object> cc = c->clone();
        cc->parent_ = copy.get();
        // Each child was cloned as a root, so its activity has to be worked out again under the
        // copied parent.
        cc->refreshActive(copy->activeInHierarchy_);
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

}  // namespace velandra

// ObjectId: a small value handle to a live object. Zero is null; once the object is gone the
// id resolves to nothing, so tweens, callbacks and sound voices that outlive it become no-ops.
#pragma once

#include <cstdint>
#include <functional>

namespace velandra {

class Object;

struct ObjectId {
    uint32_t index = 0;       // slot in the process-wide object table; 0 is never used
    uint32_t generation = 0;  // bumped each time the slot is freed

    explicit operator bool() const { return index != 0; }
    bool operator==(const ObjectId&) const = default;
    // The live object, or nullptr when the id is null or stale.
    Object* get() const;
};

}  // namespace velandra

template <>
struct std::hash<velandra::ObjectId> {
    size_t operator()(const velandra::ObjectId& id) const noexcept {
        return std::hash<uint64_t>()(uint64_t(id.generation) << 32 | id.index);
    }
};

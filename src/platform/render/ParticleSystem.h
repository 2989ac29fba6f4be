// ParticleSystem: runs the particle emitters of a world - emission by burst and rate, motion
// under gravity, ageing - so that any backend can draw the particles. Particles live in their
// emitter's drawing space (the canvas they are on, or the 3D world) and do not follow the
// emitter once emitted.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Rng.h"

namespace velandra {

class Object;
class World;

// The top-most object with a Canvas above o (o included), or nullptr when o is in the 3D world.
const Object* canvasRootOf(const Object& o);
// o's matrix in its drawing space: relative to its canvas root, or its world matrix.
Mat4 spaceMatrix(const Object& o, const Object* canvasRoot);

struct Particle {
    Vec3 position;  // drawing-space units
    Vec3 velocity;  // units per second
    float age = 0;  // seconds
};

class ParticleSystem {
public:
    explicit ParticleSystem(uint64_t seed = 1);
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Steps with every frame of the engine (animation phase) until this system goes.
    void attach(Engine& engine);

    // One step of every emitter on an active object. An emitter switched on (playing going
    // from false to true) starts a new cycle; a non-looping one switches itself off at the
    // end of its cycle, so that switching it on again replays it. Emitters that are gone or
    // inactive lose their particles.
    void step(World& world, float dt);

    // The live particles of the emitter on object id; nullptr when it has none.
    const std::vector<Particle>* particlesOf(ObjectId id) const;
    size_t liveCount() const;

private:
    struct State {
        std::vector<Particle> particles;
        float cycle = 0;  // seconds into the current emission cycle
        float debt = 0;   // fractional particles owed by the rate
        bool wasPlaying = false;
        bool burstDone = false;
        uint64_t seen = 0;
    };
    void stepEmitter(Object& o, State& st, float dt);
    static uint64_t key(ObjectId id) { return uint64_t(id.index) << 32 | id.generation; }

    SeededRng rng_;
    std::unordered_map<uint64_t, State> states_;
    uint64_t steps_ = 0;
    Engine* engine_ = nullptr;
    HookId hook_;
};

}  // namespace velandra

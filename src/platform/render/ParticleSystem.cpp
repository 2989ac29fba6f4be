// ParticleSystem: emission cycles, motion and the drawing-space helpers.
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Visuals.h"
#include "platform/core/World.h"

namespace velandra {

// Steps the emitters of a world and keeps their particles in states_, keyed by object id, for a
// renderer to read through particlesOf. attach hooks step into the animation phase; step walks the
// roots, hands each emitter it meets to stepEmitter, then erases the states the walk did not
// reach. New particles are placed through spaceMatrix, relative to the canvas that canvasRootOf
// picks: its climb does not stop at the first Canvas, so the outermost one wins.
const Object* canvasRootOf(const Object& o) {
    const Object* root = nullptr;
    for (const Object* p = &o; p; p = p->parent())
        if (p->get<Canvas>()) root = p;
    return root;
}

Mat4 spaceMatrix(const Object& o, const Object* canvasRoot) {
    if (!canvasRoot) return o.worldMatrix();
    Mat4 inv;
    // A canvas matrix without an inverse, such as one scaled to zero, falls back to the world
    // matrix.
    if (!canvasRoot->worldMatrix().inverse(inv)) return o.worldMatrix();
    return inv * o.worldMatrix();
}

ParticleSystem::ParticleSystem(uint64_t seed) : rng_(seed) {}

ParticleSystem::~ParticleSystem() {
    // The hook captures this, so it must go before the object does; the engine has to be alive
    // still.
    if (engine_) engine_->removeHook(hook_);
}

void ParticleSystem::attach(Engine& engine) {
    if (engine_) engine_->removeHook(hook_);
    engine_ = &engine;
    hook_ = engine.addHook(FramePhase::Animation,
                           [this, &engine](const FrameTime& t) { step(engine.world(), t.dt); });
}

void ParticleSystem::step(World& world, float dt) {
    ++steps_;
    for (const auto& root : world.roots()) {
        root->walk(
            [&](Object& o) {
                if (!o.get<ParticleEmitter>()) return;
                State& st = states_[key(o.id())];
                st.seen = steps_;
                stepEmitter(o, st, dt);
            },
            false);
    }
    // The whole state goes, wasPlaying included, so an emitter that comes back while playing
    // starts a fresh cycle.
    std::erase_if(states_, [&](const auto& kv) { return kv.second.seen != steps_; });
}

void ParticleSystem::stepEmitter(Object& o, State& st, float dt) {
    auto& e = *o.get<ParticleEmitter>();
    // Ageing and motion first, so a particle emitted this step is drawn where it was born.
    const float life = std::max(e.lifetime, 0.0f);
    std::erase_if(st.particles, [&](Particle& p) {
        p.age += dt;
        if (p.age >= life) return true;
        p.velocity.y -= e.gravity * dt;
        p.position += p.velocity * dt;
        return false;
    });

    if (e.playing && !st.wasPlaying) {
        st.cycle = 0;
        st.debt = 0;
        st.burstDone = false;
    }
    if (e.playing) {
        int count = 0;
        if (!st.burstDone) {
            count += e.burst;
            st.burstDone = true;
        }
        // The fraction carries over: at rate 10 and dt 0.25 the debt is 2.5, which emits 2 and
        // keeps 0.5; the next step reaches 3.0 and emits 3.
        st.debt += e.rate * dt;
        const float whole = std::floor(st.debt);
        st.debt -= whole;
        count += int(std::min(whole, 1e6f));
        // Particles that find no room are dropped, not owed, as the debt is already reduced.
        count = std::min(count, std::max(e.maxParticles - int(st.particles.size()), 0));
        if (count > 0 && life > 0) {
            const Mat4 m = spaceMatrix(o, canvasRootOf(o));
            const Vec3 origin = m.translationPart();
            for (int i = 0; i < count; ++i) {
                const float half = std::clamp(e.spreadDegrees, 0.0f, 360.0f) * 0.5f;
                const float a = rng_.rangeFloat(-half, half) * std::numbers::pi_v<float> / 180;
                Vec3 dir = m.transformVector({-std::sin(a), std::cos(a), 0});
                const float len = dir.length();
                // Normalised so that the object's scale does not change the speed.
                dir = len > 0 ? dir * (1 / len) : Vec3{0, 1, 0};
                st.particles.push_back({origin, dir * e.speed, 0});
            }
        }
        st.cycle += dt;
        if (st.cycle >= e.duration) {
            if (e.loop) {
                // Keeps the overshoot: with duration 2, a cycle of 2.1 goes on from 0.1.
                st.cycle = e.duration > 0 ? std::fmod(st.cycle, e.duration) : 0;
                st.burstDone = false;
            } else {
                e.playing = false;
            }
        }
    }
    st.wasPlaying = e.playing;
}

const std::vector<Particle>* ParticleSystem::particlesOf(ObjectId id) const {
    const auto it = states_.find(key(id));
    return it == states_.end() || it->second.particles.empty() ? nullptr : &it->second.particles;
}

size_t ParticleSystem::liveCount() const {
    size_t n = 0;
    for (const auto& [k, st] : states_)
        n += st.particles.size();
    return n;
}

}  // namespace velandra

/*
 * Simulates particle emitters: each step moves the live particles, emits new ones, rebuilds the
 * draw list and then reports collisions. Simulate fixes that order, and OnLateUpdate calls it
 * while the system is playing or has particles left. Moving comes first because EmitOne already
 * carries a stream's newborn particles to the end of the step. Particles stay in the simulation
 * space, local or world, and are converted for ray casts and drawing. Enabled systems sit in one
 * shared registry, which ActiveSystems exposes.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleCollisionQuery.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float Gravity = 9.81f; // m/s²
// A frame longer than this many cycles of a short looping emitter only emits for the last few;
// the cap keeps a stall from stalling again.
constexpr int MaxCyclesPerStep = 8;
// Shorter cycles than this (seconds) count as this long, so that a zero duration cannot spin.
constexpr float MinDuration = 0.001f;

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

glm::vec3 Point(const glm::mat4& m, glm::vec3 p) {
    return glm::vec3(m * glm::vec4(p, 1));
}
glm::vec3 Direction(const glm::mat4& m, glm::vec3 d) {
    return glm::mat3(m) * d;
}

// Visits the systems on all descendants, depth first. The root's own components are left out;
// ForTree visits the calling system itself.
template <class Visit>
void VisitTree(const Transform& root, Visit& visit) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        const Transform& child = root.Child(i);
        for (const auto& component : child.gameObject().Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) {
                visit(*system);
            }
        }
        VisitTree(child, visit);
    }
}

} // namespace

ParticleSystem::~ParticleSystem() {
    std::erase(Registry(), this);
}

const std::vector<ParticleSystem*>& ParticleSystem::ActiveSystems() {
    return Registry();
}

template <class Visit>
void ParticleSystem::ForTree(bool withChildren, Visit&& visit) {
    visit(*this);
    if (withChildren) {
        VisitTree(transform(), visit);
    }
}

// Seeds once; Emit can come before Play, so both call this. With seed 0 a later Play carries on
// the same random sequence instead of starting over.
void ParticleSystem::SeedIfNeeded() {
    if (!seeded_) {
        random_.Seed(seed != 0 ? seed : Random::Shared().NextUInt());
        seeded_ = true;
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) {
        if (system.emitting_) {
            return;
        }
        // A fixed seed replays the same effect every time it is played.
        if (system.seed != 0) {
            system.seeded_ = false;
        }
        system.SeedIfNeeded();
        system.playing_ = system.emitting_ = true;
        system.time_ = 0;
        system.delay_ = system.startDelay;
        system.pending_ = 0;
        system.burstsFired_.assign(system.bursts.size(), 0);
        system.hasLastOrigin_ = false; // it may have been moved to where it plays now
    });
}

void ParticleSystem::Stop(ParticleStop behaviour, bool withChildren) {
    ForTree(withChildren, [behaviour](ParticleSystem& system) {
        system.playing_ = system.emitting_ = false;
        if (behaviour == ParticleStop::StopEmittingAndClear) {
            system.particles_.clear();
            system.drawItems_.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) {
        system.particles_.clear();
        system.drawItems_.clear();
    });
}

void ParticleSystem::Emit(int count) {
    Emit(ParticleEmitParams{}, count);
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
    SeedIfNeeded();
    const glm::mat4& toWorld = transform().LocalToWorld();
    for (int i = 0; i < count; ++i) {
        EmitOne(&params, toWorld);
    }
}

// The random values are drawn even when `params` replaces them, so overrides do not shift the
// sequence for later particles. At maxParticles the particle is dropped before any draw, not
// postponed.
void ParticleSystem::EmitOne(const ParticleEmitParams* params, const glm::mat4& toWorld, float lag) {
    if (int(particles_.size()) >= maxParticles) {
        return;
    }
    glm::vec3 position, direction;
    shape.Sample(random_, position, direction);
    Particle particle;
    particle.velocity = direction * startSpeed.Draw(random_);
    particle.lifetime = startLifetime.Draw(random_);
    particle.startSize = startSize.Draw(random_);
    particle.startColour = startColour.Draw(random_);
    particle.rotation = startRotation.Draw(random_);
    particle.angularVelocity = angularVelocity.Draw(random_);
    bool world = simulationSpace == ParticleSpace::World;
    if (params != nullptr && params->position) {
        particle.position = *params->position + (params->applyShapeToPosition ? position : glm::vec3(0));
    } else {
        particle.position = world ? Point(toWorld, position) : position;
    }
    if (params != nullptr && params->velocity) {
        particle.velocity = *params->velocity;
    } else if (world) {
        // Rotation only: the emitter's scale spreads the start positions but leaves the speed as
        // drawn.
        particle.velocity = transform().Rotation() * particle.velocity;
    }
    if (params != nullptr) {
        particle.startColour = params->startColour.value_or(particle.startColour);
        particle.startSize = params->startSize.value_or(particle.startSize);
        particle.lifetime = params->startLifetime.value_or(particle.lifetime);
        particle.rotation = params->rotation.value_or(particle.rotation);
    }
    // Places a stream particle as if born mid-step: back along the emitter's path, then forward by
    // its own velocity. With a step of 0.02 s and a lag of 0.01 s it starts halfway between the
    // two origins and is already 0.01 s old.
    if (lag > 0) {
        if (world && stepSeconds_ > 0) {
            particle.position += backstep_ * (lag / stepSeconds_);
        }
        particle.position += particle.velocity * lag;
        particle.age = lag;
    }
    particles_.push_back(particle);
}

void ParticleSystem::RunEmission(double seconds, const glm::mat4& toWorld) {
    if (!emitting_) {
        return;
    }
    // Time left over when the delay runs out still emits: a delay of 0.05 s and a step of 0.2 s
    // leave 0.15 s.
    if (delay_ > 0) {
        delay_ -= seconds;
        if (delay_ > 0) {
            return;
        }
        seconds = -delay_;
        delay_ = 0;
    }
    double cycle = std::max(duration, MinDuration);
    double total = seconds; // of the step, after the start delay
    // Each pass runs to the end of the step or of the cycle, whichever comes first. A 1 s step
    // over 0.1 s cycles runs eight passes, 0.8 s, and the other 0.2 s is dropped.
    for (int pass = 0; pass < MaxCyclesPerStep; ++pass) {
        double end = std::min(time_ + seconds, cycle);
        // The counters are sized by Play, so a burst added while emitting waits for the next Play.
        for (std::size_t b = 0; b < bursts.size() && b < burstsFired_.size(); ++b) {
            const ParticleBurst& burst = bursts[b];
            // The counter lives on between steps, so no repeat fires twice in a cycle. With time
            // 1, interval 0.5 and 3 cycles, repeats fall due at 1, 1.5 and 2; a step ending at 1.6
            // fires the first two. A failed chance uses up its repeat as well.
            for (int& fired = burstsFired_[b];
                 fired < burst.cycles && burst.time + fired * burst.interval < end; ++fired) {
                if (burst.probability >= 1 || random_.Chance(burst.probability)) {
                    for (int i = 0; i < burst.count; ++i) {
                        EmitOne(nullptr, toWorld);
                    }
                }
            }
        }
        // The stream's particles are born evenly through the step: the k-th whole particle owed
        // fell due (k - owed) / rate seconds after this segment began.
        double owed = pending_;
        // At a rate of 10 with 0.5 owed, a 0.1 s step brings pending_ to 1.5: one particle is born
        // 0.05 s in, with a lag of 0.05 s, and 0.5 carries over. At rate zero pending_ stays below
        // 1, so the division is never reached.
        pending_ += rateOverTime * (end - time_);
        for (int k = 1; pending_ >= 1; pending_ -= 1, ++k) {
            double born = (total - seconds) + (k - owed) / rateOverTime;
            EmitOne(nullptr, toWorld, float(std::max(0.0, total - born)));
        }
        seconds -= end - time_;
        time_ = end;
        if (time_ < cycle) {
            return;
        }
        if (!looping) {
            emitting_ = false;
            return;
        }
        time_ = 0;
        std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
        if (seconds <= 0) {
            return;
        }
    }
}

void ParticleSystem::Move(float seconds, const glm::mat4& toWorld, const glm::mat4& toLocal) {
    bool local = simulationSpace == ParticleSpace::Local;
    glm::vec3 gravity(0, -Gravity * gravityModifier, 0);
    if (local) {
        gravity = Direction(toLocal, gravity);
    }
    // Clamped at zero so that a long step with strong drag stops the particle instead of reversing
    // it.
    float keep = std::max(0.0f, 1 - drag * seconds);
    bool collide = collision.enabled;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += seconds;
        bool dead = particle.age >= particle.lifetime;
        if (!dead) {
            glm::vec3 from = particle.position;
            particle.velocity = (particle.velocity + gravity * seconds) * keep;
            particle.position += particle.velocity * seconds;
            particle.rotation += particle.angularVelocity * seconds;
            dead = collide && Collide(particle, from, toWorld, toLocal);
        }
        if (dead) {
            // Overwrites the dead particle with the last one, which saves shifting the array but
            // does not keep its order; `i` stays put so that the moved particle gets its turn.
            particle = particles_.back();
            particles_.pop_back();
        } else {
            ++i;
        }
    }
}

bool ParticleSystem::Collide(Particle& particle, glm::vec3 from, const glm::mat4& toWorld,
                             const glm::mat4& toLocal) {
    bool local = simulationSpace == ParticleSpace::Local;
    glm::vec3 start = local ? Point(toWorld, from) : from;
    glm::vec3 end = local ? Point(toWorld, particle.position) : particle.position;
    float length = glm::length(end - start);
    ParticleHit hit;
    auto& query = ParticleCollisionQuery::Current();
    // The ray reaches one radius past the path so that a particle stops before its centre meets
    // the surface. A miss, or no movement, forgets the touched object, so the next hit on it is
    // reported again.
    if (length <= 0 || !query.Raycast(start, (end - start) / length, length + collision.radius,
                                      collision.layerMask, collision.hitTriggers, hit)) {
        particle.touching = nullptr;
        return false;
    }
    // Queued before the lifetime loss, so a hit that kills the particle is still reported.
    if (collision.sendCollisionMessages && hit.object != nullptr && hit.object != particle.touching) {
        hits_.emplace_back(hit.object);
    }
    particle.touching = hit.object;
    particle.age += collision.lifetimeLoss * particle.lifetime;
    if (particle.age >= particle.lifetime) {
        return true;
    }
    glm::vec3 velocity = local ? Direction(toWorld, particle.velocity) : particle.velocity;
    float into = glm::dot(velocity, hit.normal);
    // Only motion into the surface is changed. At 4 m/s inwards, a bounce of 0.5 adds 6 m/s along
    // the normal and leaves 2 m/s outwards; a bounce of 0 leaves only the sliding part.
    if (into < 0) {
        velocity -= (1 + collision.bounce) * into * hit.normal;
    }
    glm::vec3 rest = hit.point + hit.normal * collision.radius;
    particle.position = local ? Point(toLocal, rest) : rest;
    particle.velocity = local ? Direction(toLocal, velocity) : velocity;
    return false;
}

void ParticleSystem::SendCollisions() {
    // Handlers may emit, clear or stop this system: deliver from a list they cannot touch.
    std::swap(hits_, dispatching_);
    for (const Ref<GameObject>& other : dispatching_) {
        // Checked for every entry, since an earlier handler may have destroyed either side.
        if (!other || !Life()->IsAlive()) {
            continue;
        }
        GameObject& own = gameObject();
        own.SendParticleCollision(*other);
        if (other.Get() != &own) {
            other->SendParticleCollision(own);
        }
    }
    dispatching_.clear();
}

void ParticleSystem::BuildDrawItems(const glm::mat4& toWorld) {
    bool local = simulationSpace == ParticleSpace::Local;
    drawItems_.resize(particles_.size());
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& particle = particles_[i];
        // A lifetime of zero counts as fully aged, which avoids dividing by it.
        float life = particle.lifetime > 0 ? std::min(particle.age / particle.lifetime, 1.0f) : 1.0f;
        ParticleDrawItem& item = drawItems_[i];
        item.position = local ? Point(toWorld, particle.position) : particle.position;
        item.size = particle.startSize * (1 + (endSize - 1) * life);
        item.colour = particle.startColour * (glm::vec4(1) + (endColour - glm::vec4(1)) * life);
        item.rotation = particle.rotation;
    }
}

void ParticleSystem::Simulate(float seconds) {
    seconds = std::max(seconds, 0.0f);
    const glm::mat4& toWorld = transform().LocalToWorld();
    glm::mat4 toLocal = glm::inverse(toWorld);
    Move(seconds, toWorld, toLocal);
    glm::vec3 origin(toWorld[3]);
    // Zero on the first step after Play, when there is no earlier origin to lay the stream back
    // to.
    backstep_ = hasLastOrigin_ ? lastOrigin_ - origin : glm::vec3(0);
    lastOrigin_ = origin;
    hasLastOrigin_ = true;
    stepSeconds_ = seconds;
    RunEmission(seconds, toWorld);
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
    BuildDrawItems(toWorld);
    SendCollisions();
}

void ParticleSystem::OnEnabled() {
    Registry().push_back(this);
    if (playOnAwake) {
        // Children start through their own OnEnabled and playOnAwake.
        Play(false);
    }
}

void ParticleSystem::OnDisabled() {
    std::erase(Registry(), this);
    Stop(ParticleStop::StopEmittingAndClear, false);
}

void ParticleSystem::OnLateUpdate() {
    if (IsAlive()) {
        Simulate(Time::Delta());
    }
}

} // namespace engine

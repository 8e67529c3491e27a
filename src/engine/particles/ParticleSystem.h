#pragma once

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleDrawItem.h"
#include "engine/particles/ParticleEmitParams.h"
#include "engine/particles/ParticleRange.h"
#include "engine/particles/ParticleShape.h"
#include "engine/scene/Component.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class ParticleSpace {
    Local, ///< particles move with the emitter (a muzzle flash on a swaying gun)
    World, ///< particles stay where they were born (smoke, a flame that trails as the gun turns)
};

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// What a particle does when its path meets a collider.
struct ParticleCollision {
    bool enabled = false;
    std::uint32_t layerMask = ~0u;
    bool hitTriggers = false;          ///< also stop at trigger volumes
    float radius = 0.05f;              ///< metres: the particle stops this far from the surface
    float bounce = 0;                  ///< 0 slides along the surface, 1 bounces back at full speed
    float lifetimeLoss = 1;            ///< fraction of its lifetime a hit takes; 1 kills the particle
    bool sendCollisionMessages = true; ///< OnParticleCollision on the emitter's object and the one hit
};

/// A particle emitter on its object: bursts and continuous streams with randomised starts, gravity, drag,
/// colour and size over life, and collisions with the world. It simulates once a frame in game time
/// (OnLateUpdate, after everything has moved), from one seeded generator, so one seed gives one result.
///
/// The renderer reads DrawItems() of each system in ActiveSystems() and draws them with the image
/// named by `material`.
class ParticleSystem : public Component {
public:
    // Main.
    float duration = 5; ///< seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;          ///< seconds between Play and the first emission
    FloatRange startLifetime{5};   ///< seconds
    FloatRange startSpeed{5};      ///< metres per second along the shape's direction
    FloatRange startSize{1};       ///< metres
    FloatRange startRotation{0};   ///< degrees
    FloatRange angularVelocity{0}; ///< degrees per second
    ColourRange startColour;
    glm::vec4 endColour{1};    ///< multiplies the start colour by the end of life, linearly over it
    float endSize = 1;         ///< multiplies the start size by the end of life
    float gravityModifier = 0; ///< multiples of 9.81 m/s² downwards in the world
    float drag = 0;            ///< per second: the fraction of speed lost each second
    ParticleSpace simulationSpace = ParticleSpace::Local;
    /// Particles beyond this are not emitted. Memory and drawing grow with it.
    int maxParticles = 1000;
    /// 0 takes a seed from the engine's shared generator when the system is first played.
    std::uint32_t seed = 0;

    // Emission.
    float rateOverTime = 10; ///< particles per second while emitting
    std::vector<ParticleBurst> bursts;

    ParticleShape shape;
    ParticleCollision collision;
    /// The image the renderer draws each particle with (a resource name), and how it blends: additive
    /// for fire and sparks, which must glow rather than darken what is behind them.
    std::string material;
    bool additive = false;

    ~ParticleSystem() override;

    /// Starts emitting from the top of the cycle (again, if it was stopped or its one cycle is over); the
    /// children's systems too. A system that is emitting goes on undisturbed.
    void Play(bool withChildren = true);
    void Stop(ParticleStop behaviour = ParticleStop::StopEmitting, bool withChildren = true);
    /// Removes every particle at once.
    void Clear(bool withChildren = true);
    /// Emits now, playing or not; the particles then live out their lives.
    void Emit(int count);
    void Emit(const ParticleEmitParams& params, int count);
    /// Advances by `seconds` of game time; the frame does this itself.
    void Simulate(float seconds);

    /// Emitting, or a finished non-looping cycle whose particles are still alive; false after Stop.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int AliveCount() const { return int(particles_.size()); }
    /// Seconds into the current cycle.
    float CycleTime() const { return float(time_); }

    struct Particle {
        glm::vec3 position{0}; ///< in the simulation space
        glm::vec3 velocity{0};
        glm::vec4 startColour{1};
        float startSize = 1;
        float rotation = 0;
        float angularVelocity = 0;
        float age = 0;
        float lifetime = 1;
        /// The object it rests against: a particle pressed onto a surface reports that hit only once.
        const GameObject* touching = nullptr;
    };
    const std::vector<Particle>& Particles() const { return particles_; }
    /// The live particles in world space, rebuilt by each Simulate.
    const std::vector<ParticleDrawItem>& DrawItems() const { return drawItems_; }

    /// The enabled systems of active objects, for the renderer.
    static const std::vector<ParticleSystem*>& ActiveSystems();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

    template <class Visit>
    void ForTree(bool withChildren, Visit&& visit);
    void SeedIfNeeded();
    /// `lag`: seconds between the particle's birth and the end of this step (streams only).
    void EmitOne(const ParticleEmitParams* params, const glm::mat4& toWorld, float lag = 0);
    void RunEmission(double seconds, const glm::mat4& toWorld);
    void Move(float seconds, const glm::mat4& toWorld, const glm::mat4& toLocal);
    bool Collide(Particle& particle, glm::vec3 from, const glm::mat4& toWorld, const glm::mat4& toLocal);
    void SendCollisions();
    void BuildDrawItems(const glm::mat4& toWorld);

    Random random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    // Doubles, so that many short frames add up to whole particles and whole cycles.
    double time_ = 0;    ///< seconds into the cycle, after the start delay
    double delay_ = 0;   ///< start delay still to wait
    double pending_ = 0; ///< fractional particles owed to the rate
    std::vector<int> burstsFired_;
    // Where the emitter stood at the previous step, so that a stream from a moving emitter is laid along
    // its path instead of in clumps, one a frame.
    glm::vec3 lastOrigin_{0};
    glm::vec3 backstep_{0}; ///< from this step's origin back to the previous one, world space
    float stepSeconds_ = 0;
    bool hasLastOrigin_ = false;
    std::vector<Particle> particles_;
    std::vector<ParticleDrawItem> drawItems_;
    std::vector<Ref<GameObject>> hits_;
    std::vector<Ref<GameObject>> dispatching_;
};

} // namespace engine

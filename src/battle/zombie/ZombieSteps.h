#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace engine {
class AudioSource;
}

namespace Grimhollow {

class Zombie;

/// A walking zombie's footfalls: one each time its body has travelled a stride, so they follow the walk
/// clip's feet at any pace. Only zombies near the player are heard, and only a few at once, so that a
/// crowd of thirty shuffles instead of drumming.
class ZombieSteps : public engine::Component {
public:
    /// Footfalls of all zombies heard at once. More makes a crowd a roll of noise and takes voices the
    /// shots need.
    static constexpr int MaxVoices = 4;
    /// Metres of travel in one frame beyond which the zombie was put elsewhere rather than walked.
    static constexpr float LeapDistance = 1;

    engine::Ref<Zombie> zombie;
    /// One of these plays for each footfall, picked at random, so that feet do not repeat.
    std::vector<engine::Ref<engine::AudioSource>> sfxSteps;
    float stride = 0.7f;        ///< metres between two footfalls: half a walk cycle's travel
    float hearingDistance = 10; ///< metres from the player beyond which footfalls are not played

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    bool Walking() const;
    void PlayStep();
    /// Books one of the shared footfall voices for `source`; false when all are still sounding.
    static bool TakeVoice(engine::AudioSource& source);

    glm::vec3 last_{0};
    float travelled_ = 0;
    static inline std::array<engine::Ref<engine::AudioSource>, MaxVoices> voices_;
};

} // namespace Grimhollow

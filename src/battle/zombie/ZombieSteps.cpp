/*
 * Turns the ground distance a zombie walks into footfall sounds. Each update adds the frame's
 * movement to a running total, and when that reaches a stride near the player, a random source is
 * picked. It plays only if it can book one of the voices that all zombies share.
 */
#include "battle/zombie/ZombieSteps.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

namespace {

/// Its own generator: which foot sounds must not shift the draws that steer the battle.
engine::Random& StepRandom() {
    static engine::Random random(0x57e9);
    return random;
}

} // namespace

void ZombieSteps::OnCreated() {
    if (!zombie) {
        zombie = gameObject().GetComponent<Zombie>();
    }
}

void ZombieSteps::OnEnabled() {
    last_ = transform().Position();
    travelled_ = 0;
}

bool ZombieSteps::Walking() const {
    return zombie && zombie->zombieState == Zombie::ZombieState::Live && zombie->CurrentState == Zombie::MOVE;
}

void ZombieSteps::OnUpdate() {
    glm::vec3 now = transform().Position();
    float moved = glm::length(glm::vec2(now.x - last_.x, now.z - last_.z));
    // Stored before the early return, so that a leap or a move made while not walking is not
    // measured again in the next frame.
    last_ = now;
    if (!Walking() || moved > LeapDistance) {
        return;
    }
    travelled_ += moved;
    if (travelled_ < stride) {
        return;
    }
    // Removes whole strides and keeps the rest: 1.5 m at a stride of 0.7 leaves 0.1 and sounds one
    // step, not two.
    travelled_ -= stride * float(int(travelled_ / stride));
    Player* player = Player::Instance();
    if (player != nullptr && glm::distance(now, player->transform().Position()) <= hearingDistance) {
        PlayStep();
    }
}

void ZombieSteps::PlayStep() {
    if (sfxSteps.empty()) {
        return;
    }
    auto& source = sfxSteps[std::size_t(StepRandom().Range(0, int(sfxSteps.size())))];
    if (source && TakeVoice(*source)) {
        ZombieSound::Play(source);
    }
}

bool ZombieSteps::TakeVoice(engine::AudioSource& source) {
    for (auto& voice : voices_) {
        if (!voice || voice.Get() == &source || !voice->IsPlaying()) {
            voice = engine::Ref<engine::AudioSource>(source);
            return true;
        }
    }
    return false;
}

} // namespace Grimhollow

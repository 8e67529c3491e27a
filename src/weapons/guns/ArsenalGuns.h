#pragma once

#include "weapons/guns/Gun.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Grimhollow {

class Flame;
class LightningManager;

/// Guns with an engine or a pilot light that hums while they are in hand: showing one starts its hum
/// and cuts any shot sound still playing, hiding it silences both.
class IdlingGun : public Gun {
public:
    engine::Ref<engine::AudioSource> sfxIdle;

    void SetActive(bool value) override;

protected:
    /// The hum follows the sound setting at once, also while it plays.
    void OnUpdate() override;
};

class Flamethrower : public IdlingGun {
public:
    engine::Ref<Flame> flame;

    /// The flame goes with the gun.
    void SetActive(bool value) override;
};

class ThunderGun : public IdlingGun {
public:
    engine::Ref<LightningManager> lightning;

    /// The bolts go with the gun.
    void SetActive(bool value) override;
};

class SawLauncher : public IdlingGun {};

class ChainSaw : public IdlingGun {};

class RocketLauncher : public Gun {
public:
    std::string rocketPrefab; ///< the pool tag of its rockets
    engine::Ref<engine::GameObject> rocketModel;
};

} // namespace Grimhollow

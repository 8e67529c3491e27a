#pragma once

#include "weapons/guns/Gun.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Grimhollow {

class Flame;
class LightningManager;

/// Guns with an engine or a pilot light that hums while they are in hand.
class IdlingGun : public Gun {
public:
    engine::Ref<engine::AudioSource> sfxIdle;
};

class Flamethrower : public IdlingGun {
public:
    engine::Ref<Flame> flame;
};

class ThunderGun : public IdlingGun {
public:
    engine::Ref<LightningManager> lightning;
};

class SawLauncher : public IdlingGun {};

class ChainSaw : public IdlingGun {};

class RocketLauncher : public Gun {
public:
    std::string rocketPrefab; ///< the pool tag of its rockets
    engine::Ref<engine::GameObject> rocketModel;
};

} // namespace Grimhollow

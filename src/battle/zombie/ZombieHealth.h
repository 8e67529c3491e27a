#pragma once

#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Health.h"

/// The zombies' kind of health: weapons hurt it through the hit box they met.
class ZombieHealth : public Grimhollow::Health {
public:
    /// A head hit counts twice and raises the headshot feedback; `isNoDie` deals nothing.
    virtual void TakeDamageByBodyPart(const Grimhollow::ShootingMechanism::Impact& impact, int damage,
                                      bool isNoDie, engine::Transform* att, int gunID);
};

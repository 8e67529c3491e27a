#pragma once

#include "weapons/mechanism/AutomaticShootingMechanism.h"

namespace Grimhollow {

/// The firework launcher: one bullet sends a salvo of five small rockets, 0.05 s apart, to five points
/// on a ring about the aimed point 50 m ahead. The salvo starts on the shot clip's launch event.
class ShootFireworkFromCamera : public AutomaticShootingMechanism {
public:
    static constexpr int SalvoSize = 5;
    static constexpr float SalvoSpacing = 0.05f; ///< real seconds between two rockets
    static constexpr float AimDistance = 50;     ///< metres ahead of the ring's centre
    static constexpr float BlastRadius = 5;      ///< metres of each rocket's blast

    engine::Ref<engine::Transform> aimingCamera;
    float spreadRadius = 2; ///< metres of the ring's radius
    engine::Ref<engine::GameObject> fireworkModel;

    void CheckReload() override;
    void Fire() override;
    /// The launch event.
    void LaunchFirework();
    void SpawnFirework(const std::string& fireworkName, int fireworkIndex);
    glm::vec3 FireworkDestination(int fireworkIndex) const;
    void EnableModel();
    void DisableModel();

private:
    engine::Routine ShootFirework();
};

} // namespace Grimhollow

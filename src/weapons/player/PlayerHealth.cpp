/*
 * Filters blows before the shared Health code applies them, and adds the player's own reactions. A
 * blow passes the invincible test, then the early-days test, then reaches Health::TakeDamage,
 * which calls back into Die here when the points run out. The first-aid handler captures this
 * object, so the connection made in OnStart must be undone in OnDestroyed.
 */
#include "weapons/player/PlayerHealth.h"

#include "battle/zombie/Zombie.h"
#include "data/UserData.h"
#include "data/tables/ItemConfig.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "services/tracking/BattleDataProvider.h"
#include "weapons/guns/WeaponSound.h"
#include "weapons/player/PlayBehitEffect2D.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Grimhollow {

void PlayerHealth::OnStart() {
    Health::OnStart();
    auto items = Tolvane::ItemConfig::Instance();
    // Without a table row or a value in it the share stays as it was, 0 by default, and a kit then
    // restores nothing.
    if (items && !items->dataArray.empty() && !items->dataArray[0].floatDatas.empty()) {
        _firstAid.healthRegainPercent = items->dataArray[0].floatDatas[0];
    }
    firstAidConnection_ = UserData::OnConsumeFirstAid().Connect([this] { Handle_OnConsumeFirstAid(); });
}

void PlayerHealth::OnDestroyed() {
    UserData::OnConsumeFirstAid().Disconnect(firstAidConnection_);
}

void PlayerHealth::Reset(ResetMode mode) {
    // The percentage must be set before Health::Reset, which refills to the maximum computed from
    // it.
    if (auto* waves = WaveConfigLoader::Instance()) {
        healthPointPercent = player && !player->IsNormalMode()
                                 ? waves->currentEndlessWaveConfig.PlayerHpPercent
                                 : waves->currentWaveConfig.PlayerHpPercent;
    }
    Health::Reset(mode);
}

void PlayerHealth::TakeDamage(int damage, engine::Transform* attacker, int /*gunID*/) {
    if (!IsInvincible()) {
        // The first two days cannot be lost: a blow that would kill is ignored whole.
        if (UserData::CurrentWave().Value() < 2 && damage >= healthPointValue) {
            // At 10 points a blow of 10 stops here, with no scratch and no OnTakeDamage, while one
            // of 9 goes on.
            return;
        }
        ShowScratchOnScreen(attacker);
        if (auto* tracking = Tolvane::Tracking::BattleDataProvider::Instance()) {
            tracking->TrackPlayerHit(attacker != nullptr ? attacker->gameObject().GetComponent<Zombie>()
                                                         : nullptr);
        }
        Health::TakeDamage(damage, attacker, -1);
    }
    OnTakeDamage.OnNext({});
}

int PlayerHealth::ScratchSide(glm::vec3 viewForward, glm::vec3 toAttacker) {
    if (glm::length(viewForward) < 1e-6f || glm::length(toAttacker) < 1e-6f) {
        return 0;
    }
    glm::vec3 from = glm::normalize(viewForward);
    glm::vec3 to = glm::normalize(toAttacker);
    // Rounding can push the dot product just past 1, where acos would give NaN.
    float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f)));
    // The sign of the cross product's y tells right from left: looking along +z at an attacker on
    // +x gives +90, so 1. Exactly 30 degrees still counts as the centre.
    if (glm::dot(glm::cross(from, to), glm::vec3(0, 1, 0)) < 0) {
        angle = -angle;
    }
    return angle < -ScratchSideAngle ? -1 : angle > ScratchSideAngle ? 1 : 0;
}

void PlayerHealth::ShowScratchOnScreen(engine::Transform* attacker) {
    if (attacker == nullptr || !mainCamera || !player || !player->behitEffect) {
        return;
    }
    glm::vec3 toAttacker = attacker->Position() - player->transform().Position();
    player->behitEffect->PlayEffect(ScratchSide(mainCamera->transform().Forward(), toAttacker));
}

void PlayerHealth::Die() {
    if (lastAttacker && mainCamera) {
        glm::vec3 toKiller = lastAttacker->Position() - transform().Position();
        // A zero vector cannot be normalised, so a killer at the same point causes no turn.
        if (glm::length(toKiller) > 0) {
            glm::quat to = glm::quatLookAtLH(glm::normalize(toKiller), glm::vec3(0, 1, 0));
            Run(TurnCamera(mainCamera->transform().Rotation(), to));
        }
    }
    Health::Die();
}

engine::Routine PlayerHealth::TurnCamera(glm::quat from, glm::quat to) {
    for (float t = 0; t < DeathTurnSeconds;) {
        co_await engine::NextFrame{};
        // Real time: the result screen stops the game while the camera is still turning.
        t += engine::Time::UnscaledDelta();
        if (mainCamera) {
            // The cap ends the turn exactly on the target when the last frame runs past the half
            // second.
            mainCamera->transform().SetRotation(glm::slerp(from, to, std::min(t / DeathTurnSeconds, 1.0f)));
        }
    }
}

void PlayerHealth::PlayHitSound() {
    PlayWeaponSound(sfxHit.Get());
}

void PlayerHealth::PlayHitSoundByBarrel() {
    PlayWeaponSound(sfxHitByBarrel.Get());
}

void PlayerHealth::Handle_OnConsumeFirstAid() {
    SetHealthPoint(healthPointValue + int(_firstAid.healthRegainPercent * float(MaxHealthPoint())));
    SetHealthPoint(std::min(healthPointValue, MaxHealthPoint()));
}

} // namespace Grimhollow

#include "weapons/loadout/GunConfigLoader.h"

#include "data/UserData.h"
#include "data/profile/WeaponList.h"
#include "data/tables/GunUpgradeConfig.h"
#include "data/weapons/GunSpec.h"
#include "data/weapons/GunUpgrader.h"

namespace Grimhollow {

bool GunConfigLoader::IsUnlocked() const {
    return gunSpec->gunLevel != 0;
}

void GunConfigLoader::OnStart() {
    // Delivers the current list at once, then every change and raise.
    subscription_ =
        UserData::WeaponList().Subscribe([self = engine::Ref<GunConfigLoader>(this)](const auto&) {
            if (self) {
                self->LoadConfigs();
            }
        });
}

void GunConfigLoader::OnDestroyed() {
    subscription_.Dispose();
}

void GunConfigLoader::LoadConfigs() {
    gunUpgrader->GunId = gunId;
    if (auto guns = Tolvane::GunConfig::Instance()) {
        for (const auto& row : guns->dataArray) {
            if (row.GunID == gunId) {
                config_ = row; // the last row of an id wins
            }
        }
    }
    gunUpgrader->Upgrades.clear();
    if (auto upgrades = Tolvane::GunUpgradeConfig::Instance()) {
        for (const auto& row : upgrades->dataArray) {
            if (row.GunID == gunId) {
                gunUpgrader->Upgrades.push_back(row);
            }
        }
    }
    // After the upgrade rows: the level read is capped by their count, so with none yet a saved upgrade
    // would read as locked and be set back to level 1.
    if (!gunUpgrader->IsUnlocked() && config_.UnlockOnDefault) {
        gunUpgrader->GunLevel(1); // saved and raised: every loader loads again
    }
    ApplyConfigsToGun();
    if (!attached_) {
        attached_ = true;
        gunUpgrader->gunUpgraded = [self = engine::Ref<GunConfigLoader>(this)] {
            if (self) {
                self->ApplyConfigsToGun();
            }
        };
    }
    isReady_ = true;
}

void GunConfigLoader::ApplyConfigsToGun() {
    gunSpec->gunLevel = gunUpgrader->GunLevel();
    gunSpec->ApplyConfigs(config_, gunUpgrader->CurrentUpgradeConfig(), gunUpgrader->OriginalConfig());
}

void GunConfigLoader::ApplyConfigsToGun(int level) {
    gunUpgrader->GunLevel(level);
    gunSpec->gunLevel = level;
    gunSpec->ApplyConfigs(config_, gunUpgrader->CurrentUpgradeConfig(), gunUpgrader->OriginalConfig());
}

} // namespace Grimhollow

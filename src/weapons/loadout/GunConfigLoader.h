#pragma once

#include "data/tables/GunConfig.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"

namespace Grimhollow {

class GunSpec;
class GunUpgrader;

/// Binds one rack weapon to the gun tables and the saved weapon list: copies its table row, unlocks it
/// when it is owned by default, hands its upgrade rows to the upgrader and writes the saved level's
/// statistics into its spec; again whenever the saved list is raised.
class GunConfigLoader : public engine::Component {
public:
    engine::Ref<GunSpec> gunSpec;
    engine::Ref<GunUpgrader> gunUpgrader;
    int gunId = 0;

    bool IsReady() const { return isReady_; }
    bool IsUnlocked() const;
    const Tolvane::GunConfigData& GunConfig() const { return config_; }

    void LoadConfigs();
    void ApplyConfigsToGun();
    /// Saves `level` (raised when it differs) and applies its statistics.
    void ApplyConfigsToGun(int level);

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    Tolvane::GunConfigData config_;
    engine::Disposable subscription_;
    bool isReady_ = false;
    bool attached_ = false;
};

} // namespace Grimhollow

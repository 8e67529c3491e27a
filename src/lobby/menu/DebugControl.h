#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Grimhollow {

/// Development commands of the in-game console: the day, the currencies, energy and a print of the
/// profile. Its object starts switched off; the commands exist only once something activates it
/// (`--debug-console`).
class DebugControl : public engine::Component {
public:
    /// Set by the launch (`--debug-console`) before the lobby is made: the object then stays switched on.
    static inline bool activatedAtLaunch = false;

    /// The day counts from 1; a day outside the wave table is refused, so no bad index is saved.
    static std::string SetCurrentWave(int wave);
    static std::string SetGold(int gold);
    static std::string SetDiamond(int diamond);
    static std::string SetEnergy(int energy);
    /// Every profile value as JSON, except the tables that hold service keys.
    static std::string PrintUserData();

protected:
    void OnCreated() override;
    void OnStart() override;
};

} // namespace Grimhollow
